#include "qt/platform/CFrameWnd.h"

#include "qt/platform/AfxDialogs.h"
#include "qt/platform/AfxInput.h"
#include "qt/platform/AfxResources.h"
#include "core/form/CDocument.h"
#include "core/form/CFormView.h"
#include "qt/platform/CFormWnd.h"
#include "qt/platform/CSingleDocTemplate.h"
#include "qt/platform/CStatusBar.h"
#include "qt/platform/CWinApp.h"
#include "qt/platform/FirstPaintProbe.h"
#include "core/resources/Accelerators.h"
#include "core/resources/FormTemplate.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StringTable.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLayout>
#include <QStatusBar>
#include <QTimer>

CFrameWnd::CFrameWnd() : QMainWindow(nullptr) {}

CFrameWnd::~CFrameWnd()
{
    if (!m_destroyed) {
        m_destroyed = true;
        if (m_form)
            m_form->Detach();
        m_view.reset();
        if (m_docTemplate)
            m_docTemplate->OnFrameDestroyed(this);
    }
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
}

bool CFrameWnd::LoadFrame(int resourceId, CSingleDocTemplate* docTemplate)
{
    m_docTemplate = docTemplate;
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs))
        return false;

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (cs.style & WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if (cs.style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (cs.style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (cs.style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    // The caption is the template string's first field and stays so: the
    // document's name is never added.
    setWindowTitle(ResourceString(resourceId, 0));
    setWindowIcon(LoadIconResource(resourceId));
    m_accelerators = FindAcceleratorTable(resourceId);
    resize(cs.cx, cs.cy);

    return OnCreate(cs) != -1;
}

int CFrameWnd::OnCreate(CREATESTRUCT&)
{
    // The client: the view and the form of its template.
    if (!m_docTemplate)
        return -1;
    m_view = m_docTemplate->CreateView();
    const DialogTemplate* dialog = m_view ? FindDialogTemplate(m_view->GetTemplateId()) : nullptr;
    if (!dialog)
        return -1;
    m_form = new CFormWnd(this, *m_view, *dialog);
    setCentralWidget(m_form);
    m_view->AttachSite(m_form);
    // The idle prompt appears once the message loop runs.
    QTimer::singleShot(0, this, [this] { SetMessageText({}); });
    return 0;
}

bool CFrameWnd::PreCreateWindow(CREATESTRUCT&)
{
    return true;
}

void CFrameWnd::InitialUpdateFrame(CDocument* document, bool makeVisible)
{
    m_document = document;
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
    if (m_form) {
        m_form->Detach();
        m_view->AttachSite(nullptr);
    }
    m_view.reset();
    if (m_docTemplate)
        m_docTemplate->OnFrameDestroyed(this);
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        QCoreApplication::exit(0);
    }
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
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(command);
}

void CFrameWnd::SetMessageText(const QString& text)
{
    if (m_messageBar)
        m_messageBar->SetMessageText(text.isEmpty() ? ResourceString(IDS_IDLE_MESSAGE) : text);
}

void CFrameWnd::RecalcLayout()
{
    if (layout())
        layout()->activate();
}

void CFrameWnd::ResizeParentToFit()
{
    if (!m_form)
        return;
    const int barHeight = m_messageBar && m_messageBar->GetWidget() ? m_messageBar->GetWidget()->sizeHint().height() : 0;
    const QSize fits(m_form->width(), m_form->height() + barHeight);
    const QSize now = size();
    setFixedSize(std::min(now.width(), fits.width()), std::min(now.height(), fits.height()));
}

void CFrameWnd::closeEvent(QCloseEvent* event)
{
    // The frame goes only with its document.
    event->ignore();
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd == this && !app->SaveAllModified())
        return;
    hide();
    // Off the screen now, not after the pause that the destruction may make.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (m_docTemplate && m_docTemplate->GetFrame() == this)
        m_docTemplate->CloseAllDocuments();
    else
        DestroyWindow();
}
