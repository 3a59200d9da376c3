#include "qt/platform/CFrameWnd.h"

#include "qt/platform/AfxInput.h"
#include "qt/platform/AfxResources.h"
#include "qt/platform/CFormWnd.h"
#include "qt/platform/FirstPaintProbe.h"
#include "qt/platform/KeyboardIndicators.h"
#include "core/form/CFormView.h"
#include "core/resources/Accelerators.h"
#include "core/resources/FormTemplate.h"
#include "core/resources/ResourceIds.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLayout>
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
    explicit CIndicatorWatch(CFrameWnd* frame) : QObject(frame), m_frame(frame) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ApplicationActivate) &&
            !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                m_frame->UpdateIndicators();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    CFrameWnd* m_frame;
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

} // namespace

CFrameWnd::CFrameWnd() : QMainWindow(nullptr) {}

CFrameWnd::~CFrameWnd()
{
    // The view's destruction sees no window, and the form, which goes after
    // it, reports to no view.
    if (m_form)
        m_form->Detach();
    if (m_view)
        m_view->AttachSite(nullptr);
    m_view.reset();
}

bool CFrameWnd::LoadFrame(int resourceId, std::unique_ptr<CFormView> view)
{
    m_view = std::move(view);
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs))
        return false;
    setWindowFlags(cs.flags);
    // The caption is the resource string's first field and stays so.
    setWindowTitle(ResourceString(resourceId, 0));
    setWindowIcon(LoadIconResource(resourceId));
    m_accelerators = FindAcceleratorTable(resourceId);
    resize(cs.cx, cs.cy);
    return OnCreate(cs) != -1;
}

bool CFrameWnd::PreCreateWindow(CREATESTRUCT&)
{
    return true;
}

int CFrameWnd::OnCreate(CREATESTRUCT&)
{
    const DialogTemplate* dialog = m_view ? FindDialogTemplate(m_view->GetTemplateId()) : nullptr;
    if (!dialog)
        return -1;
    m_form = new CFormWnd(this, *m_view, *dialog);
    connect(m_form, &CFormWnd::MessageTextChanged, this, &CFrameWnd::SetMessageText);
    connect(m_form, &CFormWnd::Command, this, [this](int command) { OnCmdMsg(command); });
    connect(m_form, &CFormWnd::ParentResizeRequested, this, &CFrameWnd::ResizeParentToFit);
    setCentralWidget(m_form);
    m_view->AttachSite(m_form);
    // The idle prompt appears once the message loop runs.
    QTimer::singleShot(0, this, [this] { SetMessageText({}); });
    return 0;
}

QStatusBar* CFrameWnd::CreateStatusBar(std::span<const int> indicators)
{
    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    for (const int id : indicators) {
        if (id == ID_SEPARATOR) {
            m_messagePane = new CMessagePane(bar);
            bar->addWidget(m_messagePane, 1);
        } else {
            auto* pane = new QLabel(bar);
            m_indicators.emplace_back(id, pane);
            bar->addPermanentWidget(pane);
        }
    }
    for (QLabel* pane : bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setContentsMargins(2, 0, 2, 0);
    }
    // An indicator is as wide as its text, also while it shows nothing.
    for (const auto& [id, pane] : m_indicators) {
        const QMargins m = pane->contentsMargins();
        pane->setFixedWidth(pane->fontMetrics().horizontalAdvance(ResourceString(id)) + m.left() + m.right() +
                            2 * pane->frameWidth() + 4);
        pane->setAlignment(Qt::AlignCenter);
    }
    new CIndicatorWatch(this);
    UpdateIndicators();
    return bar;
}

void CFrameWnd::UpdateIndicators()
{
    const KeyboardIndicators keys = ReadKeyboardIndicators();
    for (const auto& [id, pane] : m_indicators) {
        const bool on = (id == ID_INDICATOR_CAPS && keys.capsLock) || (id == ID_INDICATOR_NUM && keys.numLock) ||
                        (id == ID_INDICATOR_SCRL && keys.scrollLock);
        const QString text = on ? ResourceString(id) : QString();
        if (pane->text() != text)
            pane->setText(text);
    }
}

void CFrameWnd::InitialUpdateFrame(bool makeVisible)
{
    if (m_view)
        m_view->OnInitialUpdate();
    if (makeVisible && !isVisible()) {
        CFirstPaintProbe::Install(this);
        show();
        activateWindow();
    }
}

bool CFrameWnd::DestroyWindow()
{
    if (m_destroyed)
        return false;
    m_destroyed = true;
    hide();
    // The form stops reporting to the view before the view goes, so that the
    // view's destruction sees no window.
    if (m_form)
        m_form->Detach();
    if (m_view)
        m_view->AttachSite(nullptr);
    m_view.reset();
    emit WindowDestroyed();
    deleteLater();
    return true;
}

bool CFrameWnd::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN)
        return false;
    QWidget* target = WidgetFromMessage(*message);
    if (!target || target->window() != this)
        return false;
    const int command = TranslateAccelerator(m_accelerators, static_cast<int>(message->wParam),
                                             CurrentAcceleratorModifiers());
    if (command == 0)
        return false;
    // An accelerator takes the key even when no one handles its command.
    OnCmdMsg(command);
    return true;
}

bool CFrameWnd::OnCmdMsg(int command)
{
    return m_commandTarget && m_commandTarget(command);
}

void CFrameWnd::SetMessageText(const QString& text)
{
    if (auto* pane = static_cast<CMessagePane*>(m_messagePane))
        pane->SetMessage(text.isEmpty() ? ResourceString(IDS_IDLE_MESSAGE) : text);
}

void CFrameWnd::ResizeParentToFit()
{
    if (layout())
        layout()->activate();
    if (!m_form)
        return;
    const int barHeight = m_messagePane ? statusBar()->sizeHint().height() : 0;
    const QSize fits(m_form->width(), m_form->height() + barHeight);
    setFixedSize(std::min(width(), fits.width()), std::min(height(), fits.height()));
}

void CFrameWnd::closeEvent(QCloseEvent* event)
{
    // The frame goes only by DestroyWindow.
    event->ignore();
    if (m_closeGuard && !m_closeGuard())
        return;
    hide();
    // Off the screen now, not after the pause that the destruction may make.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    DestroyWindow();
}
