// The document of a single-document program: the steps that renew it and
// open it from a file. Window-free; the window layer's
// document template drives it.
#pragma once

#include <string>

class CDocument {
public:
    CDocument() = default;
    virtual ~CDocument() = default;
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    // Renews the document: contents dropped.
    virtual bool OnNewDocument();
    // Makes `path` the document's file. The file must open for reading; what
    // Serialize takes from it is up to the document.
    virtual bool OnOpenDocument(const std::string& path);
    virtual void DeleteContents() {}

    // `bytes` receives the contents when storing and supplies them when loading.
    virtual void Serialize(std::string& bytes, bool storing) { (void)bytes; (void)storing; }
};
