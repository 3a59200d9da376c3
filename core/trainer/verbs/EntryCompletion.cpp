#include "core/trainer/verbs/EntryCompletion.h"

#include "core/lexicon/Lexicon.h"
#include "core/text/Windows1252.h"

#include <optional>
#include <string_view>

namespace {

std::string Quoted(std::string_view text)
{
    return std::string("„"_ansi) + std::string(text) + std::string("“"_ansi);
}

// Typed for this verb: something the form did not put there. An emptied
// field is the learner's way of asking for the lexicon's part again.
bool IsTyped(const std::string& field, const std::string& shown)
{
    return !field.empty() && field != shown;
}

// The parts the lexicon gives a verb, as the entry wants them: a deponent's
// or semi-deponent's perfect is its participle with "sum" (hortatus sum),
// and its participle field stays empty.
struct KnownParts {
    std::string perfect;
    std::string participle;
    bool deponent = false;
};

KnownParts PartsOf(const LexiconVerb& known, std::string_view infinitive)
{
    KnownParts parts;
    parts.deponent = known.deponent || known.semiDeponent;
    if (parts.deponent) {
        parts.perfect = DeponentPerfect(infinitive).value_or("");
        return parts;
    }
    parts.perfect = known.perfect;
    parts.participle = known.participle;
    return parts;
}

// Where the learner's parts differ from the lexicon's, one sentence naming
// the lexicon's; empty where they agree.
std::string Differences(const VerbEntry& verb, bool perfectTyped, bool participleTyped, const KnownParts& known)
{
    std::string differs;
    const auto note = [&differs](std::string_view what) {
        differs += differs.empty() ? "Das Lexikon hat " : ", ";
        differs += what;
    };
    // Where the lexicon knows no perfect, it has none to differ from.
    if (perfectTyped && verb.perfect != known.perfect && !known.perfect.empty())
        note("als Perfekt " + Quoted(known.perfect));
    if (participleTyped && verb.participle != known.participle) {
        if (known.deponent)
            note("kein Partizip (beim Deponens steht es im Perfekt)");
        else
            note(known.participle.empty() ? std::string("kein Partizip (kein Passiv)")
                                          : "als Partizip " + Quoted(known.participle));
    }
    return differs.empty() ? differs : differs + "; verwendet wird Ihre Eingabe.";
}

} // namespace

std::string MeaningOf(const VerbEntry& verb)
{
    if (verb.infinitive.empty())
        return {};
    const LexiconVerb* known = FindLexiconVerb(verb.infinitive, verb.perfect);
    if (known == nullptr || known->meaning.empty())
        return {};
    return "Bedeutung: " + std::string(known->meaning);
}

EntryCompletion CompleteEntry(const EntryFields& fields)
{
    EntryCompletion result;
    result.verb = fields.typed;
    VerbEntry& verb = result.verb;
    const ClassChoice choice = ClassChoiceOf(verb.infinitive);
    // Where the infinitive fits no rule, the buttons are off, as for a verb
    // that needs none.
    result.radios = choice == ClassChoice::kUnknown ? ClassChoice::kNone : choice;
    const bool classOpen = choice == ClassChoice::kAll || choice == ClassChoice::kConsonantal;
    // No class is guessed: the lexicon's, or none, and the learner chooses.
    verb.conjugation = -1;

    const bool perfectTyped = IsTyped(verb.perfect, fields.shownPerfect);
    const bool participleTyped = IsTyped(verb.participle, fields.shownParticiple);
    // A perfect the learner typed tells homonyms apart (parere: parui, peperi).
    const LexiconVerb* known =
        perfectTyped ? FindLexiconVerb(verb.infinitive, verb.perfect) : FindLexiconVerb(verb.infinitive);
    const KnownParts parts = known != nullptr ? PartsOf(*known, verb.infinitive) : KnownParts{};
    // Every field not typed for this verb gets the lexicon's part, or is
    // emptied for a verb it does not know: the previous verb's parts never
    // stay behind.
    if (!perfectTyped)
        verb.perfect = parts.perfect;
    if (!participleTyped)
        verb.participle = parts.participle;
    // What the fields hold now was typed for, or filled for, this
    // infinitive: at the next change of it only what is typed from here on
    // counts as typed for that verb (trahi typed for trahere is not kept
    // for ducere).
    result.shownPerfect = verb.perfect;
    result.shownParticiple = verb.participle;

    if (known == nullptr) {
        if (verb.infinitive.empty() || choice == ClassChoice::kUnknown)
            return result;
        result.status = Quoted(verb.infinitive) +
                        (classOpen ? std::string(" steht nicht im Lexikon: bitte die Konjugation wählen"_ansi)
                                   : std::string(" steht nicht im Lexikon: bitte Perfekt und Partizip eingeben"));
        return result;
    }
    if (classOpen && known->conjugation != EreClass::kNone)
        verb.conjugation = ConjugationCode(known->conjugation);
    if (!known->meaning.empty())
        result.meaning = "Bedeutung: " + std::string(known->meaning);

    result.status = Differences(verb, perfectTyped, participleTyped, parts);
    // A verb the lexicon knows without a perfect the trainer can take: the
    // learner is told at once what to type.
    if (result.status.empty() && parts.perfect.empty() && !perfectTyped)
        result.status = std::string("Das Lexikon kennt das Perfekt von "_ansi) + Quoted(verb.infinitive) +
                        (parts.deponent ? std::string(" nicht: bitte mit „sum“ eingeben (wie „hortatus sum“)"_ansi)
                                        : std::string(" nicht: bitte die 1. Person Singular auf „i“ eingeben (wie „amavi“)"_ansi));
    return result;
}
