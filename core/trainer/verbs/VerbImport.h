// Adding the verbs of another list file to the learner's list ("Verbliste
// öffnen"): each verb is checked as "hinzufügen" checks a typed one, and a
// verb already in the list (all four fields equal) is not added again, nor
// one that stands twice in the file. Window-free.
#pragma once

#include "core/trainer/verbs/VerbList.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <cstdint>
#include <string>
#include <string_view>

// True when the infinitive is one the trainer can conjugate: it ends in
// "are", "ere" or "ire", or it is an irregular verb the engine knows.
bool IsConjugableInfinitive(std::string_view infinitive);

// The checks of "hinzufügen": a conjugable infinitive, a perfect ending in
// "i", and no comma or line break in the three principal parts.
bool PassesEntryChecks(const VerbEntry& verb);

struct ImportCounts {
    std::uint32_t added = 0;
    std::uint32_t failedChecks = 0;  // lines whose verb fails the entry checks
    std::uint32_t duplicates = 0;    // lines whose verb is in the list already
};

// Appends to `list` the verbs of `from` that pass the checks and are not in
// `list` yet, in the order of `from`; an irregular verb is stored without a
// class, as "hinzufügen" stores it. Linear in the sizes of both.
ImportCounts MergeVerbs(VerbList& list, const VerbList& from);

// The learner's message after an import of the file named `fileName`
// (Windows-1252): how many verbs were added, how many lines skipped and why.
std::string DescribeImport(std::string_view fileName, const ImportCounts& counts, const LoadResult& loaded);
