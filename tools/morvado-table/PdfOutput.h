// morvado-table --pdf: the tables of forms of some verbs as a PDF, one verb
// a page (qt/table/FormTablePage.h). Built only where Qt is there; a build of
// the core alone has a morvado-table without it.
#pragma once

#include "core/trainer/conjugation/VerbEntry.h"

#include <string>
#include <vector>

// Writes the tables of `verbs` to `path` (in the file system's encoding),
// the long vowels marked where `lengths`.
// False when the file could not be written. Needs no display: it draws with
// Qt's offscreen platform unless another one is set.
bool WriteTablesPdf(const std::string& path, const std::vector<VerbEntry>& verbs, bool lengths);
