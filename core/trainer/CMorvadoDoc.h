// The trainer's document. The single-document framework needs one; it holds
// nothing and is never modified, so closing the program never asks to save
// it. The file commands work on the learner's verb list instead (see
// qt/app/VerbListCommands.h); the document itself reads no file it is opened
// with (a file named on the command line must only be a regular file that
// opens) and is never written, so that it can never put an empty file over a list.
#pragma once

#include "core/form/CDocument.h"

class CMorvadoDoc : public CDocument {
public:
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    void Serialize(std::string& bytes, bool storing) override;
};
