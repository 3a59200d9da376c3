/*
 * Turns a help request into a shaped pop-up window and sees it through to its own deletion. The
 * constructor collects colours, fonts, icon and title and then places the window; ShowBalloon
 * shows it, fades it in and starts the timeout. Mouse events caught by the application filter
 * become one posted request, and that request, the timer and a close from elsewhere all end in
 * HideBalloon. DrawHeader and DrawContent both measure and paint, so PositionWindow sizes the
 * window with the same code that paintEvent draws with.
 */
#include "qt/balloon/CBalloonHelpWnd.h"

#include "core/help/BalloonLayout.h"
#include "core/help/HelpBalloon.h"
#include "core/resources/ResourceIds.h"
#include "core/text/Windows1252.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFadeMilliseconds = 200;

// Registered at run time, so the number does not collide with Qt's own events or with others
// registered this way.
const QEvent::Type kCloseRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

// A RECT's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
// itself. QRect(10, 20, 30, 40) therefore becomes {10, 20, 40, 60}; right() would have given 39.
RECT ToRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
QRect ToQRect(const RECT& r) { return {r.left, r.top, r.Width(), r.Height()}; }
QSize ToQSize(SIZE s) { return {s.cx, s.cy}; }
SIZE ToSize(QSize s) { return {s.width(), s.height()}; }

// A rounded rectangle as rows of pixels: the corner rows are inset along a
// circle through the pixel centres, so the four corners are mirror images.
QRegion RoundedBody(const RECT& body)
{
    constexpr int radius = kBalloonCorner / 2;
    QRegion region;
    const int height = body.Height();
    const int width = body.Width();
    if (width <= 0 || height <= 0)
        return region;
    // At most half the height, so that the top and bottom corner rows do not overlap in a low
    // body. A height of 5 with a radius of 8 gives 2 rows at each end and leaves 1 for the middle.
    const int cornerRows = std::min(radius, height / 2);
    for (int d = 0; d < cornerRows; ++d) {
        const double dy = radius - (d + 0.5);
        // With a radius of 8, row 0 has dy = 7.5 and an inset of 8 - 2.78, rounded to 5; row 7 has
        // dy = 0.5 and an inset of 0. The limit of half the width keeps the row from getting a
        // negative width.
        const int inset = std::min(width / 2, int(std::lround(radius - std::sqrt(radius * radius - dy * dy))));
        const QRect row(body.left + inset, 0, width - 2 * inset, 1);
        region += row.translated(0, body.top + d);
        region += row.translated(0, body.bottom - 1 - d);
    }
    if (height > 2 * cornerRows)
        region += QRect(body.left, body.top + cornerRows, width, height - 2 * cornerRows);
    return region;
}

// The pixels of `region` that have a neighbour outside it: the one-pixel
// band along the inside of its outline.
QRegion InsideEdge(const QRegion& region)
{
    // Each shifted copy holds the pixels whose neighbour on one side is in the region, so their
    // intersection is the interior, and subtracting it leaves the edge. A 3 by 3 square loses only
    // its centre pixel. Diagonal neighbours do not count.
    return region - (region & region.translated(1, 0) & region.translated(-1, 0) & region.translated(0, 1) &
                     region.translated(0, -1));
}

// Desktop icons are rendered once per size and kept for the next balloon.
QPixmap DesktopIcon(int iconId, QSize size)
{
    // Any other icon gives a null pixmap, which DrawHeader treats as no icon.
    if (iconId != IDI_INFORMATION)
        return {};
    static QHash<quint64, QPixmap> cache;
    // Width in the upper half, height in the lower: 16 by 16 gives 0x1000000010.
    const quint64 key = (quint64(size.width()) << 32) | quint32(size.height());
    auto it = cache.find(key);
    if (it == cache.end()) {
        const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
        QPixmap pixmap = icon.pixmap(size);
        // QIcon may return a pixmap smaller than asked for. The scaling counts device pixels, so a
        // size of 16 at a ratio of 2 is scaled to 32.
        if (!pixmap.isNull() && pixmap.deviceIndependentSize().toSize() != size)
            pixmap = pixmap.scaled(size * pixmap.devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        it = cache.insert(key, pixmap);
    }
    return *it;
}

constexpr int kTitleFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs;
// Used for measuring and for drawing alike; if the two differed, the text could wrap differently
// from the size reserved for it.
constexpr int kContentFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;

// The work area of the screen under `a`, else of the one nearest to it.
QRect WorkAreaAround(QPoint a)
{
    // Horizontal plus vertical distance to the screen's edges, 0 along an axis where the point
    // lies within them. For a screen with x from 0 to 1919, a point at x = 1930 is 11 away
    // horizontally.
    const auto distance = [a](const QScreen* screen) {
        const QRect g = screen->geometry();
        return std::max({g.left() - a.x(), 0, a.x() - g.right()}) + std::max({g.top() - a.y(), 0, a.y() - g.bottom()});
    };
    // Null when the point lies on no screen, for example in a gap between two of different height.
    QScreen* nearest = QGuiApplication::screenAt(a);
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!nearest && !screens.isEmpty())
        nearest = *std::min_element(screens.begin(), screens.end(),
                                    [&](QScreen* one, QScreen* other) { return distance(one) < distance(other); });
    return nearest ? nearest->availableGeometry() : QRect();
}

} // namespace

// m_workArea is computed from m_anchorPoint, so the class must go on declaring the anchor first:
// members are initialised in the order of their declaration.
CBalloonHelpWnd::CBalloonHelpWnd(QWidget* owner, const HelpBalloonRequest& request)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_options(request.options), m_timeout(request.timeout),
      m_content(QString::fromStdString(ansi::ToUtf8(request.content))),
      m_anchorPoint(request.anchor.x, request.anchor.y), m_workArea(WorkAreaAround(m_anchorPoint))
{
    const QPalette tip = QToolTip::palette();
    m_backColor = tip.color(QPalette::Inactive, QPalette::ToolTipBase);
    m_textColor = tip.color(QPalette::Inactive, QPalette::ToolTipText);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Qt need not clear the background, because paintEvent fills the whole window. A paintEvent
    // that left pixels out would show garbage there.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    if (request.iconId != 0)
        m_icon = DesktopIcon(request.iconId, HelpIconSize());
    m_contentFont = QApplication::font();
    m_titleFont = m_contentFont;
    m_titleFont.setWeight(QFont::Bold);
    // Fading follows the desktop's tooltip settings.
    if (!QApplication::isEffectEnabled(Qt::UI_AnimateTooltip) || !QApplication::isEffectEnabled(Qt::UI_FadeTooltip))
        m_options |= BalloonOption::NoAnimation;
    // The window title is also where DrawHeader reads the title from. It must be set before
    // PositionWindow, which measures the header, as must the icon and the fonts.
    setWindowTitle(QString::fromStdString(ansi::ToUtf8(request.title)));
    PositionWindow();
    if (m_options.Has(BalloonOption::CloseOnRButtonUp) || m_options.Has(BalloonOption::CloseOnMouseMove)) {
        // The start point stays fixed, so movement is measured from here and many small steps add
        // up.
        m_mouseStart = QCursor::pos();
        qApp->installEventFilter(this);
    }
}

CBalloonHelpWnd::~CBalloonHelpWnd()
{
    // Removing a filter that was never installed does nothing.
    qApp->removeEventFilter(this);
}

// The pointer is not kept: the owner holds the balloon as its child, and HideBalloon deletes it
// once it has closed.
void CBalloonHelpWnd::ShowHelpBalloon(const HelpBalloonRequest& request)
{
    // Without a window of the program to own it, nothing is shown.
    if (QWidget* owner = MainWindow())
        (new CBalloonHelpWnd(owner, request))->ShowBalloon();
}

void CBalloonHelpWnd::InstallHelpPresenter()
{
    SetHelpBalloonPresenter([](const HelpBalloonRequest& request) { ShowHelpBalloon(request); });
}

void CBalloonHelpWnd::PrepareFirstBalloon()
{
    // The result is dropped; the call fills the cache. The size must be the one the constructor
    // asks for, or the entry is not found.
    DesktopIcon(IDI_INFORMATION, HelpIconSize());
    QFont bold = QApplication::font();
    bold.setWeight(QFont::Bold);
    QFontMetrics(bold).size(Qt::TextSingleLine, QStringLiteral("Hilfe"));
    QFontMetrics(QApplication::font()).boundingRect(QRect(0, 0, 200, 200), kContentFlags, QStringLiteral("Hilfe"));
}

QSize CBalloonHelpWnd::HelpIconSize()
{
    const QStyle* style = QApplication::style();
    const int button = style->pixelMetric(QStyle::PM_TitleBarButtonSize);
    // A style that reports no button size falls back to the title bar's height: small icon 16,
    // button 0 and title bar 24 give 24.
    const int side = std::max(style->pixelMetric(QStyle::PM_SmallIconSize),
                              button > 0 ? button : style->pixelMetric(QStyle::PM_TitleBarHeight));
    return {side, side};
}

void CBalloonHelpWnd::StartTimeout()
{
    // A timer that already runs is left alone, so a later call does not extend the time. The
    // timeout is unsigned and is capped, as a value above INT_MAX would turn negative in the
    // conversion.
    if (m_timeout > 0 && m_timerId == 0)
        m_timerId = startTimer(int(std::min<quint32>(m_timeout, INT_MAX)));
}

void CBalloonHelpWnd::PositionWindow()
{
    // Without a painter both methods only measure, so the window's size follows from its texts
    // before anything is shown.
    const SIZE client = BalloonClientSize(ToSize(DrawHeader(nullptr)), ToSize(DrawContent(nullptr, 0)));
    const QSize size = ToQSize(BalloonWindowSize(client));
    const BalloonPlacement p =
        PlaceBalloon(ToSize(size), {m_anchorPoint.x(), m_anchorPoint.y()}, ToRect(m_workArea));

    setGeometry(p.origin.x, p.origin.y, size.width(), size.height());
    QPolygon tail;
    for (const POINT& point : p.tail)
        tail << QPoint(point.x, point.y);
    // Body and tail are in window coordinates, as setMask needs, while p.origin is on the screen.
    // The region is kept because paintEvent draws the outline from it.
    m_region = RoundedBody(p.body) + QRegion(tail, Qt::OddEvenFill);
    setMask(m_region);
}

QRect CBalloonHelpWnd::ClientRect()
{
    // Anchor and work area do not change after construction, so this finds the same quadrant each
    // time.
    const int quadrant = BalloonQuadrant({m_anchorPoint.x(), m_anchorPoint.y()}, ToRect(m_workArea));
    return ToQRect(BalloonClientRect(RECT{0, 0, width(), height()}, quadrant));
}

void CBalloonHelpWnd::ShowBalloon()
{
    // The mouse can only be taken by a visible window: taken right after
    // showing, before any fading.
    const bool grab = m_options.Has(BalloonOption::CloseOnRButtonUp) && !QWidget::mouseGrabber();
    const bool fade = !m_options.Has(BalloonOption::NoAnimation);
    // Must come before show(), or the balloon would flash at full opacity before fading in.
    if (fade)
        setWindowOpacity(0.0);
    show();
    raise();
    if (grab)
        grabMouse();
    if (fade)
        Fade(true);
    // The timeout starts after the fade, so the fade takes nothing off the reading time. Under
    // DelayClose, HideBalloon starts it at the first close request instead.
    if (!m_options.Has(BalloonOption::DelayClose))
        StartTimeout();
}

void CBalloonHelpWnd::HideBalloon()
{
    // Fading out processes events, so a timer event or another close can call this again before
    // the first call is done.
    if (m_closing)
        return;
    // Taking DelayClose out of the options makes the next call close the balloon for good.
    if (m_options.Has(BalloonOption::DelayClose)) {
        // Linger: the mouse no longer closes it, the timeout does.
        m_options = m_options.Without(BalloonOption::DelayClose | BalloonOption::CloseOnMouseMove |
                                      BalloonOption::CloseOnRButtonUp);
        StartTimeout();
        return;
    }
    m_closing = true;
    qApp->removeEventFilter(this);
    if (m_timerId != 0)
        killTimer(m_timerId);
    if (!m_options.Has(BalloonOption::NoAnimation))
        Fade(false);
    hide();
    // Another widget may hold the grab, which must then stay with it.
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    // Not a plain delete: this runs inside the balloon's own event handlers, which still use the
    // object when the call returns.
    deleteLater();
}

// Runs the whole fade before returning, as the desktop's own animation
// would; windows are repainted meanwhile, input waits until it is over.
void CBalloonHelpWnd::Fade(bool in)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Taken from the clock, not from a step count, so slow repaints make the fade coarser but
        // hardly longer. After 50 ms done is 0.25: opacity 0.25 fading in, 0.75 fading out.
        const double done = std::min(1.0, double(clock.elapsed()) / kFadeMilliseconds);
        setWindowOpacity(in ? done : 1.0 - done);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (done >= 1.0)
            break;
        QThread::msleep(10);
    }
    setWindowOpacity(1.0);
}

QWidget* CBalloonHelpWnd::MainWindow()
{
    // Balloons, tooltips and pop-ups are ruled out as owners because they are short-lived, and a
    // balloon is destroyed with its owner.
    const auto usable = [](QWidget* w) {
        return w && w->isVisible() && !qobject_cast<CBalloonHelpWnd*>(w) && w->windowType() != Qt::ToolTip
            && w->windowType() != Qt::Popup;
    };
    if (QWidget* active = QApplication::activeWindow(); usable(active))
        return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (usable(w))
            return w;
    return nullptr;
}

void CBalloonHelpWnd::PostCloseRequest()
{
    // One input event is seen several times on its way (by the window, the
    // widget, its parents): one request is enough.
    if (m_closePosted)
        return;
    m_closePosted = true;
    // Posted, not called directly, so that the mouse event is delivered to the end before a fade
    // begins. The event queue owns the new event.
    QCoreApplication::postEvent(this, new QEvent(kCloseRequest));
}

bool CBalloonHelpWnd::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The non-client types cover title bars and window frames, which send no ordinary mouse
    // events.
    if (type == QEvent::MouseButtonRelease || type == QEvent::NonClientAreaMouseButtonRelease) {
        if (static_cast<const QMouseEvent*>(event)->button() == Qt::RightButton &&
            m_options.Has(BalloonOption::CloseOnRButtonUp))
            PostCloseRequest();
    } else if (type == QEvent::MouseMove || type == QEvent::NonClientAreaMouseMove) {
        const QPoint now = static_cast<const QMouseEvent*>(event)->globalPosition().toPoint();
        if (m_options.Has(BalloonOption::CloseOnMouseMove) &&
            BalloonMovedBeyond({m_mouseStart.x(), m_mouseStart.y()}, {now.x(), now.y()}, kHoverDistance))
            PostCloseRequest();
    }
    return false;
}

bool CBalloonHelpWnd::event(QEvent* event)
{
    if (event->type() == kCloseRequest) {
        m_closePosted = false;
        HideBalloon();
        return true;
    }
    return QWidget::event(event);
}

void CBalloonHelpWnd::closeEvent(QCloseEvent* event)
{
    // A close from elsewhere is a close request like any other.
    event->ignore();
    // The event was ignored so that Qt does not hide the window itself; HideBalloon decides
    // whether the balloon lingers or fades.
    HideBalloon();
}

void CBalloonHelpWnd::timerEvent(QTimerEvent* event)
{
    // The timer runs only when the balloon closes at its end.
    if (event->timerId() == m_timerId)
        HideBalloon();
    else
        QWidget::timerEvent(event);
}

void CBalloonHelpWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Background and outline; the client area shares the background, so the
    // whole window is filled at once, and the mask keeps it to body and tail.
    painter.fillRect(rect(), m_backColor);
    // The outline lies inside the shape, as pixels outside the mask would not be seen.
    for (const QRect& r : InsideEdge(m_region))
        painter.fillRect(r, m_textColor);
    // Header, then content.
    const QRect client = ClientRect();
    // From here on (0, 0) is the client area's corner, which is where DrawHeader and DrawContent
    // place their parts.
    painter.translate(client.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), client.size()));
    const QSize header = DrawHeader(&painter);
    DrawContent(&painter, header.height() + kBalloonGap);
}

QSize CBalloonHelpWnd::DrawHeader(QPainter* painter)
{
    BalloonHeaderParts parts;
    parts.hasIcon = !m_icon.isNull();
    if (parts.hasIcon)
        parts.icon = ToSize(m_icon.deviceIndependentSize().toSize());
    const QString title = windowTitle();
    parts.hasTitle = !title.isEmpty();
    if (parts.hasTitle)
        parts.title = ToSize(QFontMetrics(m_titleFont).size(Qt::TextSingleLine | Qt::TextExpandTabs, title));
    const QSize size = ToQSize(BalloonHeaderSize(parts));
    if (!painter)
        return size;

    QRect r(QPoint(0, 0), ClientRect().size());
    if (parts.hasIcon) {
        painter->drawPixmap(0, 0, m_icon);
        // The title is centred in the space right of the icon, not in the whole width: with a
        // client width of 200 and an icon of 16, between 16 and 199.
        r.setLeft(r.left() + parts.icon.cx);
    }
    if (parts.hasTitle) {
        painter->setFont(m_titleFont);
        painter->setPen(m_textColor);
        painter->drawText(r, kTitleFlags, title);
    }
    return size;
}

QSize CBalloonHelpWnd::DrawContent(QPainter* painter, int top)
{
    if (m_content.isEmpty())
        return {0, 0};
    const QRect area = m_workArea;
    // The height is at least 1, so the rectangle is not empty in height even without a known work
    // area.
    const QRect limit(0, top, BalloonContentWidthLimit(ToRect(area)), std::max(area.height(), 1));
    const QRect bounds = QFontMetrics(m_contentFont).boundingRect(limit, kContentFlags, m_content);
    if (painter) {
        painter->setFont(m_contentFont);
        painter->setPen(m_textColor);
        painter->drawText(QRect(0, top, bounds.width(), bounds.height()), kContentFlags, m_content);
    }
    return bounds.size();
}
