/*
 * Shows a help balloon: a window cut to a rounded body with a tail towards its anchor. Create
 * stores texts and options, places the window, switches on the event filter and calls ShowBalloon.
 * Input seen by the filter posts a close request, while the timer, the close button and a followed
 * link call HideBalloon directly; that either lets the balloon linger or fades it out and tears it
 * down. Measuring and painting share DrawHeader and DrawContent, which only measure when the
 * painter is null, so the layout and the picture rest on the same numbers.
 */
#include "balloon/CBalloonHelpWnd.h"

#include "balloon/BalloonLayout.h"
#include "balloon/HelpBalloon.h"
#include "resources/ResourceIds.h"
#include "trainer/Windows1252.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// Close button states: flat, hot, hot and pushed; the press mark.
constexpr int kButtonFlat = 0x4000;
constexpr int kButtonHot = 0x1000;
constexpr int kButtonPushed = 0x0200;

constexpr int kFadeMilliseconds = 200;

// Registered at run time, so the number cannot clash with another event type registered in the
// program.
const QEvent::Type kCloseRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

// RECT's right and bottom lie one past the last pixel, whereas QRect::right() is the last pixel
// itself. Hence left plus width: a QRect at 10, 10 of size 100 by 50 becomes {10, 10, 110, 60}.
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
    // At most half the height, so that the top and bottom corner rows of a low body do not
    // overlap.
    const int cornerRows = std::min(radius, height / 2);
    for (int d = 0; d < cornerRows; ++d) {
        // The half puts the sample in the middle of the pixel row. If the radius were 8, row 0
        // would have dy = 7.5 and an inset of 8 - 2.78, rounded to 5; row 7 would have dy = 0.5
        // and an inset of 0.
        const double dy = radius - (d + 0.5);
        const int inset = std::min(width / 2, int(std::lround(radius - std::sqrt(radius * radius - dy * dy))));
        const QRect row(body.left + inset, 0, width - 2 * inset, 1);
        region += row.translated(0, body.top + d);
        region += row.translated(0, body.bottom - 1 - d);
    }
    // The straight middle part; it is absent when the corner rows already fill the height.
    if (height > 2 * cornerRows)
        region += QRect(body.left, body.top + cornerRows, width, height - 2 * cornerRows);
    return region;
}

// What is left of `region` after taking `width` pixels off its inside edge
// on every side: the band a frame of that width paints.
QRegion InsideBand(const QRegion& region, int width)
{
    QRegion inner = region;
    // A pixel stays in the inner part only if its neighbours at distance d to the left, right, top
    // and bottom also belong to the region. A 10 by 10 square with width 2 keeps an inner 6 by 6
    // square, and the band is the ring around it.
    for (int d = 1; d <= width; ++d)
        inner &= region.translated(d, 0) & region.translated(-d, 0) & region.translated(0, d) & region.translated(0, -d);
    return region - inner;
}

void FillRegion(QPainter& painter, const QRegion& region, const QColor& colour)
{
    for (const QRect& r : region)
        painter.fillRect(r, colour);
}

QColor EdgeColour(const QColor& back, const QColor& text, bool light)
{
    // Channels are computed one by one. The light edge depends on the background alone, the dark
    // edge on the text colour too.
    const auto channel = [&](int b, int t) { return light ? BalloonLightChannel(b) : BalloonDarkChannel(b, t); };
    return QColor(channel(back.red(), text.red()), channel(back.green(), text.green()),
                  channel(back.blue(), text.blue()));
}

// Desktop icons are rendered once per size and kept for the next balloon.
QPixmap DesktopIcon(int iconId, QSize size)
{
    // Other icon numbers give a null pixmap, which ShowHelpBalloon takes as no icon.
    if (iconId != IDI_INFORMATION)
        return {};
    static QHash<quint64, QPixmap> cache;
    // Width and height share one key, the width in the upper 32 bits, so 16 by 24 and 24 by 16 are
    // different entries.
    const quint64 key = (quint64(size.width()) << 32) | quint32(size.height());
    auto it = cache.find(key);
    if (it == cache.end()) {
        const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
        QPixmap pixmap = icon.pixmap(size);
        // An icon may deliver another size than asked for. Scaling happens in device pixels, hence
        // the factor, so that the logical size comes out as requested on a scaled display too.
        if (!pixmap.isNull() && pixmap.deviceIndependentSize().toSize() != size)
            pixmap = pixmap.scaled(size * pixmap.devicePixelRatio(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        it = cache.insert(key, pixmap);
    }
    return *it;
}

constexpr int kTitleFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs;
// DrawContent measures and draws with these same flags; if they differed, lines could wrap
// differently from the measured box.
constexpr int kContentFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;

} // namespace

CBalloonHelpWnd::CBalloonHelpWnd()
{
    const QPalette tip = QToolTip::palette();
    m_backColor = tip.color(QPalette::Inactive, QPalette::ToolTipBase);
    m_textColor = tip.color(QPalette::Inactive, QPalette::ToolTipText);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // This promises Qt that painting covers every pixel; DrawNonClientArea keeps the promise by
    // filling the whole window first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

CBalloonHelpWnd::~CBalloonHelpWnd()
{
    // With all three hooks off, UpdateFilter takes this object out of the application's event
    // filters if it is still there.
    m_mouseHook = m_keyboardHook = m_anchorMoveHook = false;
    UpdateFilter();
}

void CBalloonHelpWnd::ShowHelpBalloon(const QString& title, const QString& content, QPoint anchor, int iconId,
                                      quint32 options, QWidget* parent, const QString& url, quint32 timeout)
{
    auto* balloon = new CBalloonHelpWnd;
    if (iconId != 0) {
        const QPixmap icon = DesktopIcon(iconId, HelpIconSize());
        if (!icon.isNull())
            balloon->m_icon = icon;
    }
    // DeleteOnDestroy makes the balloon free itself when it closes. A failed Create never gets as
    // far as DestroyBalloon, so the object has to be deleted here.
    if (!balloon->Create(title, content, anchor, options | DeleteOnDestroy, parent, url, timeout))
        delete balloon;
}

void CBalloonHelpWnd::ShowHelpBalloon(const HelpBalloonRequest& request)
{
    // The request carries Windows-1252 text, which goes through UTF-8 to become a QString. With no
    // parent passed, the anchor counts as a screen position and Create looks for an owner window
    // itself.
    const auto text = [](const std::string& ansiText) { return QString::fromStdString(ansi::ToUtf8(ansiText)); };
    ShowHelpBalloon(text(request.title), text(request.content), QPoint(request.anchor.x, request.anchor.y),
                    request.iconId, request.options, nullptr, text(request.url), request.timeout);
}

namespace {
constexpr int kPrepareDelayMs = 300;
} // namespace

void CBalloonHelpWnd::InstallHelpPresenter()
{
    SetHelpBalloonPresenter([](const HelpBalloonRequest& request) { ShowHelpBalloon(request); });
    // The first balloon of a session would otherwise look up and render the
    // icon and load the bold font itself, which takes longer than a frame.
    // Done a little after start-up, once the main window stands painted, so
    // that it costs the start nothing and is ready before the learner asks.
    QTimer::singleShot(kPrepareDelayMs, qApp, [] {
        // The same icon and size that ShowHelpBalloon asks for, so the first balloon finds its
        // pixmap in the cache.
        DesktopIcon(IDI_INFORMATION, HelpIconSize());
        QFont bold = QApplication::font();
        bold.setWeight(QFont::Bold);
        QFontMetrics(bold).size(Qt::TextSingleLine, QStringLiteral("Hilfe"));
        QFontMetrics(QApplication::font()).boundingRect(QRect(0, 0, 200, 200), kContentFlags, QStringLiteral("Hilfe"));
    });
}

QSize CBalloonHelpWnd::HelpIconSize()
{
    // At least as large as a caption button in both directions: a small icon of 16 beside a button
    // of 18 gives 18 by 18.
    const int smallIcon = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    const QSize caption = CaptionButtonSize();
    return {std::max(smallIcon, caption.width()), std::max(smallIcon, caption.height())};
}

bool CBalloonHelpWnd::Create(const QString& title, const QString& content, QPoint anchor, quint32 options,
                             QWidget* parent, const QString& url, quint32 timeout, const QIcon* icon)
{
    m_content = content;
    // While m_windowExists is false, anchor and icon are merely stored. Placing the window waits
    // for PositionWindow below, when the fonts and title that determine its size are known.
    SetAnchorPoint(anchor, parent);
    m_options = options;
    m_url = url;
    m_timeout = timeout;
    if (icon)
        SetIcon(*icon);

    // An owner is required: without a parent and without a usable main window no balloon is shown.
    QWidget* owner = parent ? parent->window() : MainWindow();
    if (!owner)
        return false;

    if (!m_fontsMade) {
        m_contentFont = QApplication::font();
        m_titleFont = m_contentFont;
        m_titleFont.setWeight(QFont::Bold);
        m_fontsMade = true;
    }

    // Fading follows the desktop's tooltip settings.
    if (!QApplication::isEffectEnabled(Qt::UI_AnimateTooltip) || !QApplication::isEffectEnabled(Qt::UI_FadeTooltip))
        m_options |= NoAnimation;

    Qt::WindowFlags flags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    if (m_options & Topmost)
        flags |= Qt::WindowStaysOnTopHint;
    // The flags keep the balloon a top-level window although it has a parent. As a child object it
    // is deleted along with its owner.
    setParent(owner, flags);
    // The window title doubles as storage for the heading: DrawHeader reads it from there, so it
    // must be set before the size is calculated.
    setWindowTitle(title);
    // The close button lights up under a mouse with no button held, and Qt reports such moves only
    // with tracking on.
    setMouseTracking((m_options & ShowCloseButton) != 0);
    m_windowExists = true;

    PositionWindow();
    // CloseOnAnyMouse is the mask 0x007F of all mouse triggers, so one of them is enough to switch
    // the hook on. The cursor's present position becomes the reference point for CloseOnMouseMove.
    if (m_options & CloseOnAnyMouse) {
        m_mouseStart = QCursor::pos();
        m_mouseHook = true;
    }
    // The mouse can only be taken by a visible window: ShowBalloon takes it
    // right after showing, before any fading.
    m_captureOnShow = (m_options & (CloseOnLButtonUp | CloseOnMButtonUp | CloseOnRButtonUp)) && !QWidget::mouseGrabber();
    if (m_options & CloseOnKeyDown)
        m_keyboardHook = true;
    UpdateFilter();
    ShowBalloon();
    return true;
}

void CBalloonHelpWnd::SetIcon(const QIcon& icon)
{
    // The icon's first listed size is used; an icon that lists none is asked what it would deliver
    // for 32 by 32.
    const QList<QSize> sizes = icon.availableSizes();
    const QSize size = sizes.isEmpty() ? icon.actualSize(QSize(32, 32)) : sizes.first();
    SetIcon(icon, size.width(), size.height());
}

void CBalloonHelpWnd::SetIcon(const QIcon& icon, int width, int height)
{
    QPixmap pixmap = icon.pixmap(QSize(width, height));
    if (!pixmap.isNull() && pixmap.deviceIndependentSize().toSize() != QSize(width, height))
        pixmap = pixmap.scaled(QSize(width, height) * pixmap.devicePixelRatio(), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
    m_icon = pixmap;
    // The icon's size counts towards the header, so a balloon already on display has to be
    // measured and placed again.
    if (m_windowExists)
        PositionWindow();
}

void CBalloonHelpWnd::SetIconBitmap(const QPixmap& bitmap, const QColor& transparent)
{
    QPixmap pixmap = bitmap;
    // Pixels of the given colour become transparent.
    if (!pixmap.isNull())
        pixmap.setMask(pixmap.createMaskFromColor(transparent, Qt::MaskInColor));
    m_icon = pixmap;
    if (m_windowExists)
        PositionWindow();
}

void CBalloonHelpWnd::SetIconBitmaps(const QPixmap& colour, const QBitmap& mask)
{
    QPixmap pixmap = colour;
    // A mask of another size than the picture is ignored, and the picture is then shown without
    // it.
    if (!pixmap.isNull() && !mask.isNull() && mask.size() == pixmap.size())
        pixmap.setMask(mask);
    m_icon = pixmap;
    if (m_windowExists)
        PositionWindow();
}

void CBalloonHelpWnd::SetTimeout(quint32 milliseconds)
{
    m_timeout = milliseconds;
    // Before the window exists the value is only remembered. Later calls replace a running timer,
    // so the full time starts again; 0 leaves the balloon without a timer.
    if (!m_windowExists)
        return;
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    // startTimer takes an int, so a larger value is cut to INT_MAX: 3000000000 becomes 2147483647
    // milliseconds.
    if (milliseconds > 0)
        m_timerId = startTimer(int(std::min<quint32>(milliseconds, INT_MAX)));
}

void CBalloonHelpWnd::SetAnchorPoint(QPoint point, QWidget* anchorWnd)
{
    m_anchorPoint = point;
    m_anchorWnd = anchorWnd;
    // Only an anchor inside a window needs watching: the balloon follows when that window moves.
    m_anchorMoveHook = anchorWnd != nullptr;
    UpdateFilter();
    if (m_windowExists)
        PositionWindow();
}

QPoint CBalloonHelpWnd::GetAnchorPoint() const
{
    // With an anchor window the point is in that window's coordinates and is converted anew on
    // each call; without one it is a screen position.
    return m_anchorWnd ? m_anchorWnd->mapToGlobal(m_anchorPoint) : m_anchorPoint;
}

QRect CBalloonHelpWnd::GetWorkArea()
{
    // The area is kept until PositionWindow empties it, so drawing and hit tests in between use
    // one and the same work area.
    if (m_workArea.isEmpty()) {
        const QPoint anchor = GetAnchorPoint();
        QScreen* nearest = QGuiApplication::screenAt(anchor);
        if (!nearest) {
            // An anchor outside every screen goes to the nearest one, by horizontal plus vertical
            // distance. For a screen covering 0 to 1919 by 0 to 1079 and an anchor at 2000, 500,
            // dx is 81 and dy is 0, so the distance is 81.
            int best = INT_MAX;
            for (QScreen* screen : QGuiApplication::screens()) {
                const QRect g = screen->geometry();
                const int dx = std::max({g.left() - anchor.x(), 0, anchor.x() - g.right()});
                const int dy = std::max({g.top() - anchor.y(), 0, anchor.y() - g.bottom()});
                if (dx + dy < best) {
                    best = dx + dy;
                    nearest = screen;
                }
            }
        }
        if (nearest)
            m_workArea = nearest->availableGeometry();
    }
    return m_workArea;
}

int CBalloonHelpWnd::GetQuadrant()
{
    // ClientRect asks for the quadrant on every call instead of storing it, so anchor and work
    // area must still be those the window was placed by.
    const QPoint anchor = GetAnchorPoint();
    return BalloonQuadrant({anchor.x(), anchor.y()}, ToRect(GetWorkArea()));
}

QSize CBalloonHelpWnd::CalcClientSize()
{
    return ToQSize(BalloonClientSize(ToSize(DrawHeader(nullptr)), ToSize(DrawContent(nullptr, 0))));
}

QSize CBalloonHelpWnd::CalcWindowSize()
{
    return ToQSize(BalloonWindowSize(ToSize(CalcClientSize())));
}

void CBalloonHelpWnd::PositionWindow()
{
    const QSize size = CalcWindowSize();
    // Emptying the stored area makes GetWorkArea choose the screen again, as the anchor may have
    // moved to another one.
    m_workArea = QRect();
    const QPoint anchor = GetAnchorPoint();
    const BalloonPlacement p = PlaceBalloon(ToSize(size), {anchor.x(), anchor.y()}, ToRect(GetWorkArea()));

    setGeometry(p.origin.x, p.origin.y, size.width(), size.height());
    QPolygon tail;
    for (const POINT& point : p.tail)
        tail << QPoint(point.x, point.y);
    const QRegion shape = RoundedBody(p.body) + QRegion(tail, Qt::OddEvenFill);
    // The shape is in window coordinates, so a plain move leaves it equal. A balloon following its
    // anchor then keeps its mask and is not asked to repaint.
    if (shape == m_region)
        return;
    m_region = shape;
    setMask(shape);
    update();
}

QRect CBalloonHelpWnd::ClientRect()
{
    return ToQRect(BalloonClientRect(RECT{0, 0, width(), height()}, GetQuadrant()));
}

QRect CBalloonHelpWnd::CloseButtonRect()
{
    const QRect client = ClientRect();
    const QSize button = CaptionButtonSize();
    // The upper right corner of the client area. DrawHeader works out the same place for painting;
    // change both together, or clicks will miss the visible button.
    return QRect(client.left() + client.width() - button.width(), client.top(), button.width(), button.height());
}

void CBalloonHelpWnd::ShowBalloon()
{
    const bool fade = !(m_options & NoFadeIn);
    // Made transparent before show(), so the balloon does not flash up at full strength ahead of
    // the fade.
    if (fade)
        setWindowOpacity(0.0);
    show();
    raise();
    if (m_captureOnShow) {
        m_captureOnShow = false;
        grabMouse();
    }
    if (fade)
        Fade(true);
    // With DelayClose the timeout is held back until HideBalloon receives the first close request.
    if (!(m_options & DelayClose))
        SetTimeout(m_timeout);
}

void CBalloonHelpWnd::HideBalloon()
{
    // Fade handles events while it runs, so another close request can arrive in the middle of
    // closing; m_closing turns it away.
    if (!m_windowExists || m_closing)
        return;
    // Options 0x0144, which are DelayClose, CloseOnMouseMove and CloseOnRButtonUp, become 0 here.
    // The next call finds no DelayClose and really closes.
    if (m_options & DelayClose) {
        // Linger: the mouse no longer closes it, the timeout does.
        m_options &= ~(DelayClose | CloseOnAnyMouse);
        SetTimeout(m_timeout);
        return;
    }
    m_closing = true;
    if (!(m_options & NoFadeOut))
        Fade(false);
    hide();
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    DestroyBalloon();
}

void CBalloonHelpWnd::DestroyBalloon()
{
    // Hooks and timer go first, so that neither can ask a balloon without a window to close or
    // move.
    m_mouseHook = m_keyboardHook = m_anchorMoveHook = false;
    UpdateFilter();
    if (m_timerId != 0) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
    m_windowExists = false;
    // Deletion is deferred because this is reached from the balloon's own event handlers, which
    // still have to return. Without the option the native window goes and the object stays.
    if (m_options & DeleteOnDestroy)
        deleteLater();
    else
        destroy();
}

// Runs the whole fade before returning, as the desktop's own animation
// would; windows are repainted meanwhile, input waits until it is over.
void CBalloonHelpWnd::Fade(bool in)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Opacity follows the clock, not a count of steps, so slow repainting skips steps instead
        // of stretching the fade. After 50 of the 200 milliseconds it is 0.25 on the way in and
        // 0.75 on the way out.
        const double done = std::min(1.0, double(clock.elapsed()) / kFadeMilliseconds);
        setWindowOpacity(in ? done : 1.0 - done);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (done >= 1.0)
            break;
        QThread::msleep(10);
    }
    setWindowOpacity(1.0);
}

QSize CBalloonHelpWnd::CaptionButtonSize()
{
    const QStyle* style = QApplication::style();
    int side = style->pixelMetric(QStyle::PM_TitleBarButtonSize);
    // A style may report no size for title bar buttons; the height of the title bar then serves as
    // the side of the square.
    if (side <= 0)
        side = style->pixelMetric(QStyle::PM_TitleBarHeight);
    return {side, side};
}

QWidget* CBalloonHelpWnd::MainWindow()
{
    // Tooltips, popups and other balloons are passed over: they are short-lived, and a balloon
    // owned by one would be deleted with it.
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

void CBalloonHelpWnd::UpdateFilter()
{
    // One application-wide filter serves the three hooks. It stays installed while at least one is
    // on, and m_filterInstalled keeps it from being added or removed twice.
    const bool wanted = m_mouseHook || m_keyboardHook || m_anchorMoveHook;
    if (wanted == m_filterInstalled)
        return;
    if (wanted)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
    m_filterInstalled = wanted;
}

void CBalloonHelpWnd::PostCloseRequest()
{
    // One input event is seen several times on its way (by the window, the
    // widget, its parents): one request is enough.
    if (m_closePosted)
        return;
    // The request is posted because closing may run a whole fade; the filter can return first and
    // the input event goes on its way.
    m_closePosted = true;
    QCoreApplication::postEvent(this, new QEvent(kCloseRequest));
}

bool CBalloonHelpWnd::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
        // Qt delivers all six types above as QMouseEvent, which makes the cast valid.
        if (m_mouseHook && m_windowExists)
            MouseHook(*static_cast<QMouseEvent*>(event));
        break;
    case QEvent::KeyPress:
        // Not tested against the option: a key also ends the lingering.
        if (m_keyboardHook && m_windowExists)
            PostCloseRequest();
        break;
    case QEvent::Move:
        // The filter sees the moves of every widget in the program, hence the comparison with the
        // anchor window.
        if (m_anchorMoveHook && m_windowExists && watched == m_anchorWnd)
            PositionWindow();
        break;
    default:
        break;
    }
    // The balloon just watches: the input that closes it still reaches the window it was meant
    // for.
    return false;
}

void CBalloonHelpWnd::MouseHook(const QMouseEvent& event)
{
    const bool press = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::NonClientAreaMouseButtonPress;
    const bool release = event.type() == QEvent::MouseButtonRelease || event.type() == QEvent::NonClientAreaMouseButtonRelease;
    quint32 option = 0;
    // A button event is translated into its one option bit. Releasing the right button gives
    // CloseOnRButtonUp, 0x0004, and a request follows if that bit is set; buttons beyond the three
    // have no option and are ignored.
    if (press || release) {
        switch (event.button()) {
        case Qt::LeftButton: option = press ? CloseOnLButtonDown : CloseOnLButtonUp; break;
        case Qt::MiddleButton: option = press ? CloseOnMButtonDown : CloseOnMButtonUp; break;
        case Qt::RightButton: option = press ? CloseOnRButtonDown : CloseOnRButtonUp; break;
        default: return;
        }
        if (m_options & option)
            PostCloseRequest();
        return;
    }
    // Small movements around the starting point are tolerated; the request comes once the cursor
    // is beyond m_hoverDistance.
    if (m_options & CloseOnMouseMove) {
        const QPoint now = event.globalPosition().toPoint();
        if (BalloonMovedBeyond({m_mouseStart.x(), m_mouseStart.y()}, {now.x(), now.y()}, m_hoverDistance))
            PostCloseRequest();
    }
}

bool CBalloonHelpWnd::event(QEvent* event)
{
    if (event->type() == kCloseRequest) {
        // Cleared before HideBalloon, because a lingering balloon must be able to receive a second
        // request, such as a key press.
        m_closePosted = false;
        HideBalloon();
        return true;
    }
    return QWidget::event(event);
}

// Ignoring the event keeps Qt from hiding the window by itself, which would bypass lingering,
// fading and the clean-up in DestroyBalloon.
void CBalloonHelpWnd::closeEvent(QCloseEvent* event)
{
    // A close from elsewhere is a close request like any other.
    event->ignore();
    HideBalloon();
}

void CBalloonHelpWnd::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerId || m_timerId == 0) {
        QWidget::timerEvent(event);
        return;
    }
    // Qt timers repeat, so this one is stopped before HideBalloon; otherwise it could fire again
    // during the fade.
    killTimer(m_timerId);
    m_timerId = 0;
    HideBalloon();
}

void CBalloonHelpWnd::mousePressEvent(QMouseEvent* event)
{
    if ((m_options & ShowCloseButton) && event->button() == Qt::LeftButton
        && CloseButtonRect().contains(event->position().toPoint())) {
        m_closeButtonState |= kButtonPushed;
        // With the mouse grabbed, the release arrives here even if the cursor has left the balloon
        // by then.
        grabMouse();
        TrackCloseButton(event->position().toPoint());
    }
}

void CBalloonHelpWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (m_options & ShowCloseButton)
        TrackCloseButton(event->position().toPoint());
}

void CBalloonHelpWnd::TrackCloseButton(QPoint widgetPos)
{
    // Between events the pushed bit remembers that a press is held; during painting it means that
    // the button looks sunken. It is taken out for the comparison and put back at the end. A press
    // dragged outside turns 0x1200 into 0x4000, which is painted flat, and then 0x4200, so the
    // press is not forgotten.
    const bool pressed = m_closeButtonState & kButtonPushed;
    m_closeButtonState &= ~kButtonPushed;
    const QRect button = CloseButtonRect();
    int state = kButtonFlat;
    if (button.contains(widgetPos))
        state = pressed ? kButtonHot | kButtonPushed : kButtonHot;
    // While pressed inside, every move redraws, like the desktop's own button.
    if (state != m_closeButtonState || state == (kButtonHot | kButtonPushed)) {
        // Stored before repaint(), which paints at once and reads the state from this member.
        m_closeButtonState = state;
        repaint(button);
    }
    if (pressed)
        m_closeButtonState |= kButtonPushed;
}

void CBalloonHelpWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    // A press that began on the close button ends here wherever it is released: inside it closes
    // the balloon, outside it does nothing, and in neither case does it open the link.
    if (m_closeButtonState & kButtonPushed) {
        releaseMouse();
        m_closeButtonState &= ~kButtonPushed;
        if (CloseButtonRect().contains(pos))
            HideBalloon();
        return;
    }
    // With a link set, letting go of the left button over the client area opens it and then closes
    // the balloon.
    if (!m_url.isEmpty() && ClientRect().contains(pos)) {
        QDesktopServices::openUrl(QUrl::fromUserInput(m_url));
        HideBalloon();
    }
}

void CBalloonHelpWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawNonClientArea(painter);
    const QRect client = ClientRect();
    // Moves the origin to the client area's corner, so the drawing code below counts from 0, 0;
    // the clip keeps it off the margin and the tail.
    painter.translate(client.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), client.size()));
    DrawClientArea(painter);
}

void CBalloonHelpWnd::DrawNonClientArea(QPainter& painter)
{
    // The client area shares the background, so the whole window is filled
    // at once; the mask keeps it to body and tail.
    painter.fillRect(rect(), m_backColor);
    // Two rings, shifted one pixel down right and one up left, leave a light edge at the top left
    // and a dark one at the bottom right. Across a part 10 pixels high, light remains on rows 1
    // and 2 and dark on rows 7 and 8; the outline drawn last covers rows 0 and 9.
    if (m_options & RaisedEdge) {
        FillRegion(painter, InsideBand(m_region.translated(1, 1), 2), EdgeColour(m_backColor, m_textColor, true));
        FillRegion(painter, InsideBand(m_region.translated(-1, -1), 2), EdgeColour(m_backColor, m_textColor, false));
    }
    FillRegion(painter, InsideBand(m_region, 1), m_textColor);
}

void CBalloonHelpWnd::DrawClientArea(QPainter& painter)
{
    const QSize header = DrawHeader(&painter);
    DrawContent(&painter, header.height() + kBalloonGap);
}

QSize CBalloonHelpWnd::DrawHeader(QPainter* painter)
{
    // The parts are measured the same way with and without a painter, so the header painted is the
    // one the window was sized for.
    BalloonHeaderParts parts;
    parts.hasIcon = !m_icon.isNull();
    if (parts.hasIcon)
        parts.icon = ToSize(m_icon.deviceIndependentSize().toSize());
    parts.closeButton = m_options & ShowCloseButton;
    parts.captionButton = ToSize(CaptionButtonSize());
    const QString title = windowTitle();
    parts.hasTitle = !title.isEmpty();
    if (parts.hasTitle)
        parts.title = ToSize(QFontMetrics(m_titleFont).size(Qt::TextSingleLine | Qt::TextExpandTabs, title));
    const QSize size = ToQSize(BalloonHeaderSize(parts));
    if (!painter)
        return size;

    // The rectangle shrinks as parts are placed, and the title is centred in what remains.
    // QRect::right() is the last pixel: in a width of 100, a button of 18 starts at 99 + 1 - 18 =
    // 82 and the title's space ends at 81.
    QRect r(QPoint(0, 0), ClientRect().size());
    if (parts.hasIcon) {
        painter->drawPixmap(0, 0, m_icon);
        r.setLeft(r.left() + parts.icon.cx);
    }
    if (parts.closeButton) {
        const QSize button = CaptionButtonSize();
        const QRect b(r.right() + 1 - button.width(), 0, button.width(), button.height());
        // Any repaint shows the button as the mouse left it; a press held
        // outside the button shows it flat.
        const int state = (m_closeButtonState & kButtonHot) ? m_closeButtonState & (kButtonHot | kButtonPushed) : kButtonFlat;
        DrawCloseButton(*painter, b, state);
        r.setRight(r.right() - button.width());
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
    const QRect area = GetWorkArea();
    // The text wraps at a width derived from the work area. The height is kept at 1 or more in
    // case no screen was found and the area is empty.
    const QRect limit(0, top, BalloonContentWidthLimit(ToRect(area)), std::max(area.height(), 1));
    const QRect bounds = QFontMetrics(m_contentFont).boundingRect(limit, kContentFlags, m_content);
    if (painter) {
        painter->setFont(m_contentFont);
        painter->setPen(m_textColor);
        painter->drawText(QRect(0, top, bounds.width(), bounds.height()), kContentFlags, m_content);
    }
    return bounds.size();
}

void CBalloonHelpWnd::DrawCloseButton(QPainter& painter, const QRect& button, int state)
{
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.rect = button;
    option.state = QStyle::State_Enabled | QStyle::State_AutoRaise;
    if (state & kButtonHot)
        option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
    if (state & kButtonPushed)
        option.state |= QStyle::State_Sunken;
    // Wipes out the highlight of an earlier state; a flat button then gets no panel, just the
    // glyph.
    painter.fillRect(button, m_backColor);
    if (state != kButtonFlat)
        style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);
    const QIcon close = style()->standardIcon(QStyle::SP_TitleBarCloseButton, &option, this);
    // Two pixels stay free on each side, but the glyph does not go below 8: a button of 18 gives
    // 14, one of 10 gives 8.
    const int side = std::max(8, std::min(button.width(), button.height()) - 4);
    QRect glyph(0, 0, side, side);
    // A pushed button shows its glyph one pixel further right and down.
    glyph.moveCenter(button.center() + ((state & kButtonPushed) ? QPoint(1, 1) : QPoint()));
    close.paint(&painter, glyph);
}
