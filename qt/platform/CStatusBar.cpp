#include "qt/platform/CStatusBar.h"

#include "qt/platform/AfxResources.h"
#include "qt/platform/CFrameWnd.h"
#include "qt/platform/KeyboardIndicators.h"
#include "core/resources/ResourceIds.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

namespace {

// The lock keys change with a key press, in this program or, while it is in
// the background, in another one. So the indicators are read again once the
// program is idle after a key event or after it comes to the foreground,
// instead of by polling the display all the time.
class CIndicatorWatch : public QObject {
public:
    CIndicatorWatch(CStatusBar* bar, QObject* parent) : QObject(parent), m_bar(bar)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ApplicationActivate:
            if (!m_pending) {
                m_pending = true;
                QTimer::singleShot(0, this, [this] {
                    m_pending = false;
                    m_bar->UpdateIndicators();
                });
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CStatusBar* m_bar;
    bool m_pending = false;  // an update is already on its way
};

// The message pane: a text too long for the pane is cut with "…" and shown
// whole as the pane's tooltip. It asks the bar for no width of its own, so no
// text can widen the frame, whose size is fixed. text() stays the whole text,
// which is also what the accessibility bus reads.
class CMessagePane : public QLabel {
public:
    using QLabel::QLabel;

    void SetMessage(const QString& text)
    {
        setText(text);
        UpdateToolTip();
    }

    QSize sizeHint() const override { return {0, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        style()->drawItemText(&painter, TextArea(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), Shown(), foregroundRole());
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        UpdateToolTip();
    }

private:
    QRect TextArea() const { return contentsRect().adjusted(margin(), margin(), -margin(), -margin()); }
    QString Shown() const { return fontMetrics().elidedText(text(), Qt::ElideRight, TextArea().width()); }
    void UpdateToolTip() { setToolTip(Shown() == text() ? QString() : text()); }
};

QLabel* MakePane(QStatusBar* bar, bool message)
{
    QLabel* label = message ? new CMessagePane(bar) : new QLabel(bar);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setContentsMargins(2, 0, 2, 0);
    return label;
}

} // namespace

bool CStatusBar::Create(CFrameWnd* parent, std::uint32_t, int id)
{
    if (!parent)
        return false;
    m_bar = new QStatusBar(parent);
    m_bar->setSizeGripEnabled(false);
    m_bar->setObjectName(QStringLiteral("statusBar%1").arg(id));
    parent->setStatusBar(m_bar);
    parent->SetMessageBar(this);
    return true;
}

bool CStatusBar::SetIndicators(const int* ids, int count)
{
    if (!m_bar)
        return false;
    for (int i = 0; i < count; ++i) {
        QLabel* label = MakePane(m_bar, ids[i] == ID_SEPARATOR);
        if (ids[i] == ID_SEPARATOR) {
            m_bar->addWidget(label, 1);
        } else {
            // As wide as its text, also while it shows nothing.
            const QString text = ResourceString(ids[i]);
            const QMargins m = label->contentsMargins();
            label->setFixedWidth(label->fontMetrics().horizontalAdvance(text) + m.left() + m.right() +
                                 2 * label->frameWidth() + 4);
            label->setAlignment(Qt::AlignCenter);
            m_bar->addPermanentWidget(label);
        }
        m_panes.push_back({ids[i], label});
    }
    if (!m_watch)
        m_watch = new CIndicatorWatch(this, m_bar);
    UpdateIndicators();
    return true;
}

void CStatusBar::SetMessageText(const QString& text)
{
    for (const Pane& pane : m_panes)
        if (pane.id == ID_SEPARATOR) {
            static_cast<CMessagePane*>(pane.label)->SetMessage(text);
            return;
        }
}

void CStatusBar::UpdateIndicators()
{
    const KeyboardIndicators keys = ReadKeyboardIndicators();
    for (const Pane& pane : m_panes) {
        bool on = false;
        switch (pane.id) {
        case ID_INDICATOR_CAPS: on = keys.capsLock; break;
        case ID_INDICATOR_NUM: on = keys.numLock; break;
        case ID_INDICATOR_SCRL: on = keys.scrollLock; break;
        default: continue;
        }
        const QString text = on ? ResourceString(pane.id) : QString();
        if (pane.label->text() != text)
            pane.label->setText(text);
    }
}
