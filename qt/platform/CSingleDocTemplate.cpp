/*
 * Opens and closes one document together with its frame. OpenDocumentFile makes whichever of the
 * two is missing, has the document load or start new, and runs the frame's initial update only
 * once that succeeded. The template owns the document, but holds the frame by a plain pointer that
 * OnFrameDestroyed clears.
 */
#include "qt/platform/CSingleDocTemplate.h"

#include "qt/platform/AfxDialogs.h"
#include "core/form/CDocument.h"
#include "core/form/CFormView.h"
#include "qt/platform/CFrameWnd.h"
#include "qt/platform/CWinApp.h"
#include "core/resources/ResourceIds.h"
#include "core/resources/StringTable.h"

CSingleDocTemplate::CSingleDocTemplate(int resourceId, DocumentFactory document, FrameFactory frame, ViewFactory view)
    : m_resourceId(resourceId), m_documentFactory(std::move(document)), m_frameFactory(std::move(frame)),
      m_viewFactory(std::move(view))
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    CloseAllDocuments();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const std::string* path)
{
    bool created = false;
    if (!m_document)
        m_document = m_documentFactory();
    if (!m_frame) {
        CFrameWnd* frame = m_frameFactory();
        if (!frame->LoadFrame(m_resourceId, this)) {
            // The half-made frame is discarded without the steps of an orderly
            // destruction.
            delete frame;
            // With m_frame still null and the document gone, the next open starts afresh.
            m_document.reset();
            AfxMessageBox(nullptr, LoadStringResource(IDS_FAILED_TO_CREATE_DOC));
            return nullptr;
        }
        m_frame = frame;
        created = true;
        if (CWinApp* app = AfxGetApp(); app && !app->m_pMainWnd)
            app->m_pMainWnd = frame;
    }

    const bool ok = path ? m_document->OnOpenDocument(*path) : m_document->OnNewDocument();
    if (!ok) {
        if (path)
            AfxMessageBox(m_frame, LoadStringResource(IDS_FAILED_TO_OPEN_DOC));
        // Only a frame made by this call is taken down; one that was already open stays after a
        // failed open.
        if (created)
            CloseAllDocuments();
        return nullptr;
    }
    m_frame->InitialUpdateFrame(m_document.get(), true);
    return m_document.get();
}

void CSingleDocTemplate::CloseAllDocuments()
{
    // The frame goes first, so the document still exists while the window is torn down.
    if (m_frame)
        m_frame->DestroyWindow();
    m_document.reset();
}

void CSingleDocTemplate::OnFrameDestroyed(CFrameWnd* frame)
{
    if (m_frame == frame)
        m_frame = nullptr;
}
