// Ties the one document type of a single-document program to its frame and
// view. The first open creates the document and the frame (whose creation
// makes the view); later opens renew the same document in the same frame and
// run the view's initial update again.
#pragma once

#include "core/form/CDocument.h"
#include "core/form/CFormView.h"

#include <functional>
#include <memory>
#include <string>

class CFrameWnd;

class CSingleDocTemplate {
public:
    using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
    using FrameFactory = std::function<CFrameWnd*()>;
    using ViewFactory = std::function<std::unique_ptr<CFormView>()>;

    CSingleDocTemplate(int resourceId, DocumentFactory document, FrameFactory frame, ViewFactory view);
    ~CSingleDocTemplate();

    // A new document when `path` is null, else the file `path`. Null when the
    // frame could not be made or the file not opened (the learner is told).
    CDocument* OpenDocumentFile(const std::string* path);

    // Closes the document; its frame is destroyed with it.
    void CloseAllDocuments();

    // The frame tells the template that it is gone.
    void OnFrameDestroyed(CFrameWnd* frame);

    std::unique_ptr<CFormView> CreateView() const { return m_viewFactory(); }
    CFrameWnd* GetFrame() const { return m_frame; }

private:
    int m_resourceId;
    DocumentFactory m_documentFactory;
    FrameFactory m_frameFactory;
    ViewFactory m_viewFactory;
    std::unique_ptr<CDocument> m_document;
    CFrameWnd* m_frame = nullptr;
};
