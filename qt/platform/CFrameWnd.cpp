#include "qt/platform/CFrameWnd.h"

#include "qt/platform/AfxInput.h"
#include "qt/platform/AfxResources.h"
#include "qt/platform/CFormWnd.h"
#include "core/form/CFormView.h"
#include "core/resources/Accelerators.h"
#include "core/resources/FormTemplate.h"
#include "core/resources/ResourceIds.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include <dlfcn.h>

namespace {

// The message pane: a text too long for the pane is cut with "…" and shown
// whole as the pane's tooltip. It asks the bar for no width of its own, so no
// text can widen the frame, whose size is fixed. text() stays the whole text,
// which is also what the accessibility bus reads.
class CMessagePane : public QLabel {
public:
    explicit CMessagePane(QWidget* parent) : QLabel(parent)
    {
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    void SetMessage(const QString& text)
    {
        setText(text);
        UpdateToolTip();
    }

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

// Whether the lock key of indicator `id` is on. On X11 the keyboard extension
// of the display says so; its entry points are looked up at run time in the X
// library that Qt's X11 plugin has loaded, so that the program neither links
// it nor needs it on other window systems, where every key reads as off.
bool LockKeyOn(int id)
{
    using Display = void;
    using InternAtom = unsigned long (*)(Display*, const char*, int);
    using GetNamedIndicator = int (*)(Display*, unsigned long, int*, int*, void*, int*);
    static const auto internAtom = reinterpret_cast<InternAtom>(dlsym(RTLD_DEFAULT, "XInternAtom"));
    static const auto getIndicator = reinterpret_cast<GetNamedIndicator>(dlsym(RTLD_DEFAULT, "XkbGetNamedIndicator"));
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display || !internAtom || !getIndicator)
        return false;
    const char* name = id == ID_INDICATOR_CAPS ? "Caps Lock" : id == ID_INDICATOR_NUM ? "Num Lock" : "Scroll Lock";
    int on = 0;
    return getIndicator(display, internAtom(display, name, 0), nullptr, &on, nullptr, nullptr) && on != 0;
}

} // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    ReleaseView();
}

bool CFrameWnd::LoadFrame(int resourceId, std::unique_ptr<CFormView> view)
{
    m_view = std::move(view);
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs))
        return false;
    setWindowFlags(cs.flags);
    // The caption is the resource string's first field and stays so.
    setWindowTitle(ResourceString(resourceId));
    setWindowIcon(LoadIconResource(resourceId));
    m_accelerators = FindAcceleratorTable(resourceId);
    return OnCreate(cs) != -1;
}

int CFrameWnd::OnCreate(CREATESTRUCT&)
{
    const DialogTemplate* dialog = m_view ? FindDialogTemplate(m_view->GetTemplateId()) : nullptr;
    if (!dialog)
        return -1;
    m_form = new CFormWnd(this, *m_view, *dialog);
    connect(m_form, &CFormWnd::MessageTextChanged, this, &CFrameWnd::SetMessageText);
    connect(m_form, &CFormWnd::Command, this, &CFrameWnd::Command);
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
        auto* pane = id == ID_SEPARATOR ? new CMessagePane(bar) : new QLabel(bar);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setContentsMargins(2, 0, 2, 0);
        if (id == ID_SEPARATOR) {
            m_messagePane = pane;
            bar->addWidget(pane, 1);
            continue;
        }
        // As wide as its text, also while it shows nothing.
        pane->setFixedWidth(pane->fontMetrics().horizontalAdvance(ResourceString(id)) + 8 + 2 * pane->frameWidth());
        pane->setAlignment(Qt::AlignCenter);
        m_indicators.emplace_back(id, pane);
        bar->addPermanentWidget(pane);
    }
    qApp->installEventFilter(this);
    UpdateIndicators();
    return bar;
}

bool CFrameWnd::eventFilter(QObject* watched, QEvent* event)
{
    // The lock keys change with a key press, in this program or, while it is
    // in the background, in another one. So the indicators are read again
    // once the program is idle after a key event or after it comes to the
    // foreground, instead of by polling the display all the time.
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ApplicationActivate) &&
        !m_indicatorsDue) {
        m_indicatorsDue = true;
        QTimer::singleShot(0, this, [this] {
            m_indicatorsDue = false;
            UpdateIndicators();
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void CFrameWnd::UpdateIndicators()
{
    for (const auto& [id, pane] : m_indicators)
        if (const QString text = LockKeyOn(id) ? ResourceString(id) : QString(); pane->text() != text)
            pane->setText(text);
}

void CFrameWnd::InitialUpdateFrame()
{
    if (m_view)
        m_view->OnInitialUpdate();
    if (!isVisible()) {
        show();
        activateWindow();
    }
}

void CFrameWnd::ReleaseView()
{
    if (m_form)
        m_form->Detach();
    if (m_view)
        m_view->AttachSite(nullptr);
    m_view.reset();
}

bool CFrameWnd::DestroyWindow()
{
    if (m_destroyed)
        return false;
    m_destroyed = true;
    hide();
    ReleaseView();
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
    emit Command(command);
    return true;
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
    setFixedSize(std::min(width(), m_form->width()), std::min(height(), m_form->height() + barHeight));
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
