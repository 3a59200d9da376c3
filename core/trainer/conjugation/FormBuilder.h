// Builds one finite form of a verb from its stems. The four task codes name the
// form; the 72 combinations in range each select exactly one entry of the
// ending tables (EndingTables.h), and one mechanism reads them:
//
//     StemSet amare{"ama", 'a', "amav", "amat"};
//     BuildForm(amare, 2, 1, 0, 0);   // "amas"
//     BuildForm(amare, 1, 2, 2, 1);   // "amati erimus"
//
// Nothing is checked or changed in the stems: they are used as they stand, and
// an empty stem gives the bare endings. ConjugateVerb (Conjugation.h) checks
// the principal parts first and is what the trainer asks; these are its parts.
#pragma once

#include "core/trainer/conjugation/StemSet.h"
#include "core/trainer/conjugation/TaskCode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace endings {
struct TableVerb;
}

// The pieces a form is joined from, in this order, as the builders below
// pick them. They view the stems given and the ending tables.
struct FormPieces {
    enum class From {
        kPresentStem,     // the regular present system
        kPerfectStem,     // the perfect active, contracted or not
        kParticipleStem,  // the perfect-system passive
        kTable,           // a table verb's present system
    };
    From from;
    // The stem less the letters the ending cuts; for kTable the compound's
    // prefix ("" for the simple verb).
    std::string_view stem;
    // The entry of the ending tables; for kTable the simple verb's form.
    std::string_view ending;
    // After the participle, " sum", " eram" ...; empty elsewhere.
    std::string_view auxiliary;

    std::string Join() const;
};

// The pieces of the form the task codes name, from the builder that applies:
// for a table verb (`table` not null) its table's form where the table lists
// the tense and voice, and its contracted perfect where one applies (with the
// perfect stem of `stems`); otherwise the regular endings on `stems`, as
// BuildForm. std::nullopt where no builder applies. ConjugateVerb picks the
// builders in the same order.
std::optional<FormPieces> FindFormPieces(const StemSet& stems, const endings::TableVerb* table, const TaskCode& code);

// The form the task codes name, built from the stems; std::nullopt when no builder applies
// (a code out of range, or a present-system form without one of the five class letters).
std::optional<std::string> BuildForm(const StemSet& stems, std::int32_t person, std::int32_t number,
                                     std::int32_t tense, std::int32_t voice);

// The present-system form of a verb conjugated from a table: its prefix and
// the simple verb's form (ab + sum, pro + sum, prod + est). std::nullopt
// where the table lists no such tense and voice, or for a code out of range.
std::optional<std::string> BuildTableForm(const endings::TableVerb& verb, const TaskCode& code);

// The perfect active of a table verb whose table contracts it (ire: isti,
// istis), for a perfect stem ending in "i"; std::nullopt where no contraction
// applies, and then the regular perfect stands.
std::optional<std::string> BuildContractedPerfect(const endings::TableVerb& verb, std::string_view perfectStem,
                                                  const TaskCode& code);
