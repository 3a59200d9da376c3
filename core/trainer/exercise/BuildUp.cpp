#include "core/trainer/exercise/BuildUp.h"

#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Conjugation.h"

#include <string_view>

namespace {

using Kind = FormPieces::Kind;

constexpr std::string_view kDot = "·"_ansi;

std::string_view SignName(const TaskCode& task)
{
    if (task.mood == Mood::kSubjunctive)
        return "Konjunktivzeichen";
    switch (task.tense) {
    case Tense::kPresent: return "Bindevokal";
    case Tense::kFuture1:
    case Tense::kFuture2: return "Futurzeichen";
    default: return "Tempuszeichen";
    }
}

struct Built {
    std::string pieces;  // with the dots
    std::string names;   // inside the brackets
};

// sign · ending after a stem, and their names after the stem's: the pieces
// the stems of the principal parts and ire's stem have in common.
void AddSignAndEnding(Built& built, const FormPieces& form, const TaskCode& task)
{
    if (!form.sign.empty()) {
        built.pieces.append(form.sign).append(kDot);
        // reg·ere·mus: the subjunctive's -re- after the linking vowel e.
        const std::string_view sign = form.sign;
        if (task.mood == Mood::kSubjunctive && task.tense == Tense::kImperfect && sign.size() > 2 && sign.ends_with("re"))
            built.names.append(", Bindevokal -")
                .append(sign.substr(0, sign.size() - 2))
                .append("-, Konjunktivzeichen -re-");
        else
            built.names.append(", ").append(SignName(task)).append(" -").append(form.sign).append("-");
    }
    built.pieces.append(form.ending);
    // The imperative singular is the bare stem (ama, dic): it has no ending
    // to name.
    if (form.ending.empty() && form.sign.empty())
        built.names.append(", ohne Endung");
    else
        built.names.append(", Endung -").append(form.ending);
}

// stem · sign · ending, the stem named whole (ama- for am·o). A stem the
// ending takes up whole stands in the name only.
Built StemAndEnding(const FormPieces& form, std::string_view stemName, const TaskCode& task)
{
    Built built;
    // No dot where nothing follows the stem: ama, not ama·.
    if (!form.stem.empty())
        built.pieces.append(form.stem).append(form.sign.empty() && form.ending.empty() ? "" : kDot);
    built.names.append(stemName).append(" ").append(form.wholeStem).append("-");
    AddSignAndEnding(built, form, task);
    return built;
}

// participle stem · ending and auxiliary; the participles themselves have
// none (amat·urus).
Built ParticipleAndAuxiliary(const FormPieces& form)
{
    Built built;
    built.pieces.append(form.stem).append(kDot).append(form.ending).append(form.auxiliary);
    built.names.append("Partizipstamm ").append(form.stem).append("-, Endung -").append(form.ending);
    if (!form.auxiliary.empty())
        built.names.append(", Hilfsverb ").append(std::string_view(form.auxiliary).substr(1));  // after its one blank
    return built;
}

// ire has no passive, so a compound's is never named a form of ire.
Built IrePassive(const FormPieces& form, const TaskCode& task)
{
    Built built;
    built.pieces.append(form.prefix).append(kDot).append(form.stem).append(kDot);
    built.names.append("Vorsilbe ").append(form.prefix).append("-, Stamm ").append(form.stem).append("- von ire");
    AddSignAndEnding(built, form, task);
    return built;
}

Built Irregular(const FormPieces& form)
{
    return {form.ending, std::string("unregelmäßige Form von "_ansi) + form.simpleVerb};
}

// prefix · the simple verb's form.
Built Compound(const FormPieces& form)
{
    Built built;
    built.pieces.append(form.prefix).append(kDot).append(form.ending);
    built.names.append("Vorsilbe ").append(form.prefix).append("-, Form von ").append(form.simpleVerb).append(": ");
    built.names.append(form.ending);
    return built;
}

// pot- is posse's stem, not a prefix; before s it becomes pos- (pos·sum).
Built Posse(const FormPieces& form)
{
    Built built;
    built.pieces.append(form.stem).append(kDot).append(form.ending);
    built.names.append("Stamm ").append(form.wholeStem).append("-");
    if (form.stem != form.wholeStem)
        built.names.append(" (vor s zu ").append(form.stem).append("-)");
    built.names.append(" + Form von ").append(form.simpleVerb).append(": ").append(form.ending);
    return built;
}

// ii + isti is isti, redii + isti is redisti; the build-up says what the
// perfect is contracted from.
Built ContractedPerfect(const FormPieces& form, const TaskCode& task)
{
    Built built;
    if (!form.stem.empty())
        built.pieces.append(form.stem).append(kDot);
    // ab·isse·m: the subjunctive's sign between the merged i and the ending.
    built.names.append("zusammengezogen aus ").append(form.wholeStem).append(form.sign).append(form.ending);
    built.names.append(": Perfektstamm ").append(form.wholeStem).append("-");
    AddSignAndEnding(built, form, task);
    return built;
}

Built Describe(const FormPieces& form, const TaskCode& task)
{
    switch (form.kind) {
    case Kind::kPresentStem: return StemAndEnding(form, "Präsensstamm"_ansi, task);
    case Kind::kPerfectStem: return StemAndEnding(form, "Perfektstamm", task);
    case Kind::kContractedPerfect: return ContractedPerfect(form, task);
    case Kind::kParticipleStem: return ParticipleAndAuxiliary(form);
    case Kind::kIrregular: return Irregular(form);
    case Kind::kCompound: return Compound(form);
    case Kind::kPosse: return Posse(form);
    case Kind::kIrePassive: return IrePassive(form, task);
    }
    return {};
}

} // namespace

std::string DescribeBuildUp(const FormPieces& pieces, const TaskCode& task)
{
    Built built = Describe(pieces, task);
    // The future infinitive of esse and of a compound of ire on a
    // participle that is no stem of the verb's: afu·turum esse, ab·iturum esse.
    if (pieces.kind != Kind::kParticipleStem && !pieces.auxiliary.empty()) {
        built.pieces.append(pieces.auxiliary);
        built.names.append(", Hilfsverb ").append(std::string_view(pieces.auxiliary).substr(1));
    }
    return built.pieces + " (" + built.names + ")";
}

std::string DescribeBuildUp(const VerbEntry& verb, const TaskCode& task)
{
    const FormOutcome outcome = ConjugateVerb(verb, task);
    return outcome.form ? DescribeBuildUp(outcome.pieces, task) : std::string();
}
