/*
 * Leaves new documents to the base class and serializes nothing.
 */
#include "trainer/CMorvadoDoc.h"

bool CMorvadoDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

void CMorvadoDoc::Serialize(std::string&, bool)
{
}
