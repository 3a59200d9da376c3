#include "core/trainer/conjugation/FormBuilder.h"

#include "core/trainer/conjugation/EndingTables.h"
#include "core/trainer/conjugation/MoodTables.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace {

using Kind = FormPieces::Kind;

// The personal endings by voice and paradigm row, longer ones first.
constexpr std::array<std::array<std::array<std::string_view, 2>, 6>, 2> kPersonal{{
    {{{"o", "m"}, {"s"}, {"t"}, {"mus"}, {"tis"}, {"nt"}}},
    {{{"or", "r"}, {"ris"}, {"tur"}, {"mur"}, {"mini"}, {"ntur"}}},
}};

// The one way an ending meets its stem, for the regular classes and the
// tables alike: the stem loses the letters the ending cuts.
std::string_view LessCut(std::string_view stem, std::size_t cut)
{
    stem.remove_suffix(std::min(cut, stem.size()));
    return stem;
}

// An entry of the tables as tense sign and personal ending (see the header).
// The forms without person (and the imperative) keep their ending whole.
void SetSignAndEnding(FormPieces& pieces, std::string_view entry, const TaskCode& code)
{
    pieces.ending = entry;
    if (code.mood != Mood::kIndicative && code.mood != Mood::kSubjunctive)
        return;
    if (code.mood == Mood::kIndicative && code.tense == Tense::kPerfect && code.voice == Voice::kActive)
        return;
    for (const std::string_view personal : kPersonal[static_cast<std::size_t>(CodeOf(code.voice))][ParadigmRow(code)]) {
        if (!personal.empty() && entry.ends_with(personal)) {
            pieces.sign = entry.substr(0, entry.size() - personal.size());
            pieces.ending = personal;
            return;
        }
    }
}

// stem · sign · ending, the stem less the letters the entry cuts.
FormPieces StemAndEnding(Kind kind, std::string_view stem, std::size_t cut, std::string_view entry,
                         const TaskCode& code)
{
    FormPieces pieces;
    pieces.kind = kind;
    pieces.stem = LessCut(stem, cut);
    pieces.wholeStem = stem;
    SetSignAndEnding(pieces, entry, code);
    return pieces;
}

// The codes name a row of some paradigm: the indicative's 72, or a mood's
// cell in the voice it is built in (a deponent's imperative is built in the
// passive, which is no cell of its own).
bool IsShapeInRange(const TaskCode& code)
{
    return IsInRange(code) && kMoodCodes.Contains(CodeOf(code.mood));
}

std::size_t RowOf(const TaskCode& code)
{
    return endings::MoodRow(code);
}

// The entry of a table verb's row for the codes, or nullptr; `moods` for
// the forms beyond the indicative.
const endings::Ending* FindEntry(std::span<const endings::RowParadigm> paradigms,
                                 std::span<const endings::MoodRowParadigm> moods, const TaskCode& code)
{
    if (!IsShapeInRange(code))
        return nullptr;
    if (code.mood != Mood::kIndicative) {
        const endings::MoodRowParadigm* paradigm = endings::FindMoodRow(moods, code.mood, code.tense, code.voice);
        return paradigm != nullptr && !paradigm->onPerfectStem ? &paradigm->forms[RowOf(code)] : nullptr;
    }
    const endings::RowParadigm* paradigm = endings::FindParadigm(paradigms, code.tense, code.voice);
    return paradigm != nullptr ? &paradigm->forms[ParadigmRow(code)] : nullptr;
}

bool StartsWithVowel(std::string_view text)
{
    return !text.empty() && std::string_view("aeiou").find(text.front()) != std::string_view::npos;
}

// The simple verb whose table a compound uses: the entry of the same table
// without a prefix.
std::string_view SimpleVerb(const endings::TableVerb& verb)
{
    // facere's table holds the forms of fieri, its passive (fio, fiebam);
    // posse's, those of esse.
    if (verb.table == &endings::kFacereTable)
        return "fieri";
    if (verb.table == &endings::kPosseTable)
        return "esse";
    for (const endings::TableVerb& entry : endings::kTableVerbs)
        if (entry.table == verb.table && entry.prefix.empty() && entry.prefixBeforeConsonant.empty())
            return entry.infinitive;
    return verb.infinitive;
}

} // namespace

namespace {

// The participle's stem, its nominative ending and the auxiliary after it:
// monit · us · " est".
FormPieces ParticiplePieces(const std::string& participleStem, const endings::Pieces& entry)
{
    FormPieces pieces;
    pieces.kind = Kind::kParticipleStem;
    pieces.stem = participleStem;
    pieces.wholeStem = participleStem;
    pieces.ending = entry.ending;
    pieces.auxiliary = entry.auxiliary;
    return pieces;
}

std::optional<FormPieces> MoodPieces(const StemSet& stems, const TaskCode& code)
{
    if (!IsShapeInRange(code))
        return std::nullopt;
    const std::size_t row = RowOf(code);
    if (const endings::MoodParadigm* paradigm = endings::FindMoodPresent(code.mood, code.tense, code.voice)) {
        if (!HasEndings(stems.verbClass))
            return std::nullopt;
        const endings::Ending& entry = paradigm->forms[row][ColumnOf(stems.verbClass)];
        return StemAndEnding(Kind::kPresentStem, stems.presentStem, entry.cut, entry.text, code);
    }
    const endings::MoodPerfectParadigm* paradigm = endings::FindMoodPerfect(code.mood, code.tense, code.voice);
    if (paradigm == nullptr)
        return std::nullopt;
    const endings::Pieces& entry = paradigm->forms[row];
    if (paradigm->stem == endings::BuiltOn::kPerfectStem)
        return StemAndEnding(Kind::kPerfectStem, stems.perfectStem, 0, entry.ending, code);
    return ParticiplePieces(stems.participleStem, entry);
}

} // namespace

std::optional<FormPieces> RegularPieces(const StemSet& stems, const TaskCode& code)
{
    if (code.mood != Mood::kIndicative)
        return MoodPieces(stems, code);
    if (!IsInRange(code))
        return std::nullopt;
    const std::size_t row = ParadigmRow(code);

    if (const endings::PresentParadigm* paradigm = endings::FindPresent(code.tense, code.voice)) {
        // A verb of no class has no column; the form is then not built at
        // all rather than guessed.
        if (!HasEndings(stems.verbClass))
            return std::nullopt;
        const endings::Ending& entry = paradigm->forms[row][ColumnOf(stems.verbClass)];
        return StemAndEnding(Kind::kPresentStem, stems.presentStem, entry.cut, entry.text, code);
    }

    const endings::PerfectParadigm* paradigm = endings::FindPerfect(code.tense, code.voice);
    if (paradigm == nullptr)
        return std::nullopt;
    const endings::Pieces& entry = paradigm->forms[row];
    if (code.voice == Voice::kActive)
        return StemAndEnding(Kind::kPerfectStem, stems.perfectStem, 0, entry.ending, code);
    return ParticiplePieces(stems.participleStem, entry);
}

std::optional<std::string> BuildForm(const StemSet& stems, Person person, Number number, Tense tense, Voice voice)
{
    const std::optional<FormPieces> pieces = RegularPieces(stems, {person, number, tense, voice});
    return pieces ? std::optional<std::string>(pieces->Join()) : std::nullopt;
}

std::optional<FormPieces> TablePieces(const endings::TableVerb& verb, const TaskCode& code)
{
    const endings::Ending* entry = FindEntry(verb.table->presentSystem, verb.table->moods, code);
    if (entry == nullptr)
        return std::nullopt;
    const std::string_view prefix =
        LessCut(StartsWithVowel(entry->text) ? verb.prefix : verb.prefixBeforeConsonant, entry->cut);
    FormPieces pieces;
    pieces.simpleVerb = SimpleVerb(verb);
    if (prefix.empty()) {
        pieces.kind = Kind::kIrregular;
        pieces.ending = entry->text;
    } else if (verb.table == &endings::kIreTable && code.voice == Voice::kPassive) {
        // ire itself has no passive: a transitive compound's is built on
        // ire's stems, i- and e- (ad·i·tur, ad·e·or, ad·i·ba·tur).
        pieces.kind = Kind::kIrePassive;
        pieces.prefix = prefix;
        pieces.stem = entry->text.substr(0, 1);
        pieces.wholeStem = pieces.stem;
        SetSignAndEnding(pieces, entry->text.substr(1), code);
    } else if (verb.infinitive == "posse") {
        // pot- is posse's stem, not a prefix; before s it becomes pos-.
        pieces.kind = Kind::kPosse;
        pieces.stem = prefix;
        pieces.wholeStem = verb.prefix;
        pieces.ending = entry->text;
    } else {
        pieces.kind = Kind::kCompound;
        pieces.prefix = prefix;
        pieces.ending = entry->text;
    }
    return pieces;
}

std::optional<FormPieces> ContractedPerfectPieces(const endings::TableVerb& verb, std::string_view perfectStem,
                                                  const TaskCode& code)
{
    if (perfectStem.empty() || perfectStem.back() != 'i')
        return std::nullopt;
    const endings::Ending* entry = FindEntry(verb.table->perfectAfterI, verb.table->moodsAfterI, code);
    if (entry == nullptr)
        return std::nullopt;
    FormPieces pieces = StemAndEnding(Kind::kPerfectStem, perfectStem, entry->cut, entry->text, code);
    // ii + isti is isti, redii + isti is redisti.
    if (pieces.stem.size() < perfectStem.size())
        pieces.kind = Kind::kContractedPerfect;
    return pieces;
}

std::optional<FormPieces> PerfectStemTablePieces(const endings::TableVerb& verb, std::string_view perfectStem,
                                                 const TaskCode& code)
{
    if (code.mood == Mood::kIndicative || !IsShapeInRange(code) || perfectStem.empty())
        return std::nullopt;
    const endings::MoodRowParadigm* paradigm =
        endings::FindMoodRow(verb.table->moods, code.mood, code.tense, code.voice);
    if (paradigm == nullptr || !paradigm->onPerfectStem)
        return std::nullopt;
    FormPieces pieces = StemAndEnding(Kind::kPerfectStem, perfectStem, 0, paradigm->forms[RowOf(code)].text, code);
    pieces.simpleVerb = SimpleVerb(verb);
    return pieces;
}
