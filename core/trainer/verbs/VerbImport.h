// The checks a verb passes before it enters the learner's list, and the form
// it is stored in; "hinzufügen" applies them to the verb typed, "Verbliste
// öffnen" to each verb of another list file. The import adds no verb already
// in the list (the same infinitive and perfect), nor one that stands twice
// in the file; an "-ere" line without class whose verb the lexicon knows
// gets the lexicon's class, and then passes the checks of CheckVerb
// (VerbCheck.h). Window-free.
#pragma once

#include "core/trainer/verbs/VerbList.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// True when the infinitive is one the trainer can conjugate: it ends in
// "are", "ere" or "ire", it is an irregular verb the engine knows, or a
// deponent's (hortari, sequi: IsDeponentInfinitive).
bool IsConjugableInfinitive(std::string_view infinitive);

// Why `verb` cannot enter the list, as the message box tells it; empty when
// it can. It needs a conjugable infinitive, a perfect ending in "i" (for a
// deponent or a semi-deponent in "us sum": hortatus sum), and no comma or
// line break in the three principal parts: the list file has no quoting, so
// a comma would split a principal part into two fields and a line break the
// verb into two lines. CheckVerb says more about a deponent.
std::string_view EntryRefusal(const VerbEntry& verb);

// The verb as the list keeps it: an irregular verb has no class to store.
VerbEntry StoredEntry(VerbEntry verb);

struct ImportCounts {
    std::uint32_t added = 0;
    std::uint32_t failedChecks = 0;  // lines whose verb fails the entry checks
    std::uint32_t duplicates = 0;    // lines whose verb is in the list already
    // The verbs would have taken the list file past `maxBytes`, so none was
    // added (`added` is 0); the size the file would have had.
    bool tooBig = false;
    std::uint64_t wouldBeBytes = 0;
    std::uint32_t classesFromLexicon = 0;  // "-ere" lines without class given the lexicon's
    // Each line refused by the checks, as the message names it: the verb
    // (control and invisible characters shown as "?") and why, e.g.
    // "„stare, steti, staturus“: „staturus“ ist ein Partizip Futur Aktiv. ...";
    // the first kNamedRefusals of them.
    std::vector<std::string> refusals{};
    static constexpr std::size_t kNamedRefusals = 12;
};

// Appends to `list` the verbs of `from` that pass the checks and are not in
// `list` yet, in the order of `from`, each as StoredEntry gives it; none at
// all when the list file would then be larger than `maxBytes`, since it
// could not be read back. Linear in the sizes of both.
ImportCounts MergeVerbs(VerbList& list, const VerbList& from, std::uint64_t maxBytes = kVerbListMaxBytes);

// Why an added verb or an import is refused when the list file would grow
// past its limit to `wouldBeBytes`, and what to do (Windows-1252).
std::string DescribeListTooBig(std::uint64_t wouldBeBytes);

// The learner's message after an import of the file named `fileName`
// (Windows-1252): how many verbs were added, how many lines skipped and why.
std::string DescribeImport(std::string_view fileName, const ImportCounts& counts, const LoadResult& loaded);
