// The trainer's document. The single-document framework needs one; it holds
// nothing, stores and loads nothing and is never modified, so closing the
// program never asks to save it. The verb list does not pass through it.
#pragma once

#include "platform/CDocument.h"

class CMorvadoDoc : public CDocument {
public:
    bool OnNewDocument() override;
    void Serialize(std::string& bytes, bool storing) override;
};
