/*
 * Decides whether one verb can be kept and conjugated, and words the refusal in German where it
 * cannot. CheckVerb runs its tests in a fixed order and stops at the first objection: the form of
 * the entry (EntryRefusal), the class, the two stems, then the participle or the deponent's
 * fields. EntryRefusal in turn calls IsEnteredAsDeponent and IsSumPerfect here, so a change to
 * either moves both stages. ClassChoiceOf, read from the infinitive alone, is the base on which
 * HasNeededClass, ClassRefusal and LexiconClass rest.
 */
#include "core/trainer/verbs/VerbCheck.h"

#include "core/lexicon/Lexicon.h"
#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Endings.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/conjugation/Deponency.h"
#include "core/trainer/verbs/VerbImport.h"

namespace {

std::string Quoted(std::string_view text)
{
    return std::string("„"_ansi) + std::string(text) + std::string("“"_ansi);
}

// Every verb of this infinitive the lexicon knows is a semi-deponent (audere).
bool AllSemiDeponents(std::string_view infinitive)
{
    const auto verbs = FindLexiconVerbs(infinitive);
    // An unknown infinitive has to be answered here: the loop below would run over nothing and end
    // in true for it.
    if (verbs.empty())
        return false;
    for (const LexiconVerb& verb : verbs)
        if (!verb.semiDeponent)
            return false;
    return true;
}

// The class sentence where the infinitive leaves the class open and none
// that fits is chosen.
std::string ClassRefusal(const VerbEntry& verb)
{
    // Called once HasNeededClass has failed, so the choice is kConsonantal or kAll. After the two
    // deponent cases an active infinitive such as regere remains.
    if (ClassChoiceOf(verb.infinitive) == ClassChoice::kConsonantal)
        return std::string("Bei einem Deponens auf 'i' (nicht 'ari', 'eri' oder 'iri') muss kons.-Konj. (sequi) "
                           "oder kons.-Konj. mit i (pati) gewählt sein"_ansi);
    if (IsDeponentInfinitive(verb.infinitive))
        return std::string("Bei einem Deponens auf 'eri' muss die Konjugation gewählt sein: e-Konj. (vereri) "
                           "oder kons.-Konj. (queri)"_ansi);
    return std::string(no_form::kClassNotChosen);
}

} // namespace

bool IsDeponentInfinitive(std::string_view infinitive)
{
    return IsPassiveInfinitive(infinitive) && ClassifyInfinitive(infinitive) != InfinitiveKind::kIrregular;
}

bool IsSumPerfect(std::string_view perfect)
{
    return PerfectFieldParticiple(perfect).has_value();
}

bool IsEnteredAsDeponent(const VerbEntry& verb)
{
    // Only the ending " sum" is looked at, so "amata sum" counts as a deponent's entry and then
    // meets the stricter IsSumPerfect in EntryRefusal, not the rule for active perfects in -i.
    return IsDeponentInfinitive(verb.infinitive) || verb.perfect.ends_with(" sum");
}

// The lexicon goes first and the rule for -ari is the fallback: hortari loses its last two
// letters, and "horta" with "tus sum" gives "hortatus sum".
std::optional<std::string> DeponentPerfect(std::string_view infinitive)
{
    // The first entry with a participle wins. One without is passed over, since " sum" alone would
    // be no perfect.
    for (const LexiconVerb& known : FindLexiconVerbs(infinitive))
        if ((known.deponent || known.semiDeponent) && !known.participle.empty())
            return std::string(known.participle) + " sum";
    // Every deponent of the a-conjugation has its participle in -atus.
    if (IsDeponentInfinitive(infinitive) && EndsIn(infinitive, "ari"))
        return std::string(infinitive.substr(0, infinitive.size() - 2)) + "tus sum";
    return std::nullopt;
}

std::string DeponentRefusal(const VerbEntry& verb)
{
    const bool deponent = IsDeponentInfinitive(verb.infinitive);
    // An active perfect given to audere is no semi-deponent's only when the
    // lexicon says so; one in " sum" always makes one.
    const bool activePerfect = !verb.perfect.empty() && verb.perfect.back() == 'i';
    const bool semiDeponent = !deponent && IsConjugableInfinitive(verb.infinitive) &&
                              (verb.perfect.ends_with(" sum") || (!activePerfect && AllSemiDeponents(verb.infinitive)));
    if (!deponent && !semiDeponent)
        return {};
    const bool perfectRight = IsSumPerfect(verb.perfect);
    // The one accepted shape: a perfect in "-us sum" and no participle. Past this point a sentence
    // is built in either case.
    if (perfectRight && verb.participle.empty())
        return {};
    // amare with "amata sum" is no semi-deponent the lexicon knows: the
    // perfect in "sum" makes it one.
    const std::string what = deponent ? Quoted(verb.infinitive) + " ist ein Deponens: "
                             : AllSemiDeponents(verb.infinitive)
                                 ? Quoted(verb.infinitive) + " ist ein Semideponens: "
                                 : std::string("Ein Perfekt mit „sum“ macht "_ansi) + Quoted(verb.infinitive) +
                                       " zum Semideponens: ";
    // The perfect is told before the participle. The last sentence is reached only with a right
    // perfect, which it can therefore quote as the place where the participle stands.
    if (!perfectRight) {
        // Where no perfect can be given, the sentence shows a model of the same kind instead:
        // hortatus sum for a deponent, ausus sum for a semi-deponent.
        const std::optional<std::string> perfect = DeponentPerfect(verb.infinitive);
        const std::string example = perfect ? ", also " + Quoted(*perfect)
                                            : " (wie " + Quoted(deponent ? "hortatus sum" : "ausus sum") + ")";
        return what + std::string("In das Feld „1. Sg. Perfekt“ gehört sein Perfekt: das Partizip auf -us mit „sum“"_ansi) +
               example + ".";
    }
    return what + std::string("Das Feld „Partizip Perfekt Passiv“ bleibt leer; sein Partizip steht im Perfekt ("_ansi) +
           Quoted(verb.perfect) + ").";
}

std::string ParticipleRefusal(std::string_view participle)
{
    if (participle.empty())
        return {};
    std::string_view what;
    // The future endings must be tested first: staturus also ends in "us" and would pass the next
    // test as a perfect participle. The bare ending "us" has no stem, fails the size test there
    // and falls through to the last sentence.
    if (participle.ends_with("urus") || participle.ends_with("ura") || participle.ends_with("urum"))
        what = " ist ein Partizip Futur Aktiv. "_ansi;
    else if (participle.ends_with("us") && participle.size() > 2)
        return {};
    else if (participle.ends_with("um"))
        what = " ist ein Supinum oder die sächliche Form. "_ansi;
    else if (participle.ends_with("a"))
        what = " ist die weibliche Form. "_ansi;
    else
        what = " ist kein Partizip Perfekt Passiv. "_ansi;
    return Quoted(participle) + std::string(what) +
           std::string("In das Feld „Partizip Perfekt Passiv“ gehört die männliche Form auf -us "
                       "(amatus); ein intransitives Verb ohne Passiv lässt es leer."_ansi);
}

std::string CheckVerb(const VerbEntry& verb)
{
    // The lexicon is asked only for a verb refused anyway (audere without
    // its perfect in "sum"): a list of good verbs is checked without it.
    const std::string_view refusal = EntryRefusal(verb);
    if (!refusal.empty()) {
        // A sentence from DeponentRefusal replaces the general one where it has something to say.
        // For an infinitive that cannot be conjugated it would come back empty, so the call is
        // spared.
        if (refusal != no_form::kInfinitiveEnding) {
            if (std::string deponent = DeponentRefusal(verb); !deponent.empty())
                return deponent;
        }
        return std::string(refusal);
    }
    // Tested before anything is conjugated, so that an open class is told by its own sentence.
    if (!HasNeededClass(verb))
        return ClassRefusal(verb);
    // An ending with no stem before it ("are" alone, the perfect "i" alone)
    // would be asked as bare endings.
    for (const Tense tense : {Tense::kPresent, Tense::kPerfect}) {
        // The present shows a missing infinitive stem, the perfect a missing perfect stem. Any
        // other reason is ignored here and the check goes on.
        const FormOutcome built = ConjugateVerb(verb, {Person::kFirst, Number::kSingular, tense, Voice::kActive});
        if (built.reason == no_form::kInfinitiveStemMissing || built.reason == no_form::kPerfectStemMissing)
            return built.reason;
    }
    // EntryRefusal has already accepted the perfect, so for a deponent only a filled participle
    // field can still be refused here.
    if (IsEnteredAsDeponent(verb))
        return DeponentRefusal(verb);
    return ParticipleRefusal(verb.participle);
}

ClassChoice ClassChoiceOf(std::string_view infinitive)
{
    if (IsDeponentInfinitive(infinitive)) {
        if (!DeponentClassIsOpen(infinitive))
            return ClassChoice::kNone;  // hortari, largiri
        // vereri is e-Konj., queri kons.-Konj.: the ending cannot tell them apart.
        return EndsIn(infinitive, "eri") ? ClassChoice::kAll : ClassChoice::kConsonantal;
    }
    switch (ClassifyInfinitive(infinitive)) {
    case InfinitiveKind::kRegular:
    case InfinitiveKind::kIrregular:
        return ClassChoice::kNone;
    case InfinitiveKind::kRegularEre:
        return ClassChoice::kAll;
    case InfinitiveKind::kNone:
        break;
    }
    return ClassChoice::kUnknown;
}

namespace {

bool FitsChoice(ClassChoice choice, std::int32_t conjugation)
{
    // Code 0 is the e-conjugation, 1 the consonantal one, 2 the consonantal one with i. The -1 of
    // a verb without a class fails both range tests, while kNone and kUnknown ask for nothing and
    // accept any code.
    switch (choice) {
    case ClassChoice::kAll:
        return conjugation >= 0 && conjugation <= 2;
    case ClassChoice::kConsonantal:
        return conjugation == 1 || conjugation == 2;
    case ClassChoice::kNone:
    case ClassChoice::kUnknown:
        break;
    }
    return true;
}

} // namespace

bool HasNeededClass(const VerbEntry& verb)
{
    return FitsChoice(ClassChoiceOf(verb.infinitive), verb.conjugation);
}

std::optional<std::int32_t> LexiconClass(const VerbEntry& verb)
{
    const ClassChoice choice = ClassChoiceOf(verb.infinitive);
    // Either no class is needed or the verb has a fitting one, which the lexicon does not
    // override.
    if (FitsChoice(choice, verb.conjugation))
        return std::nullopt;
    const auto verbs = FindLexiconVerbs(verb.infinitive);
    std::optional<std::int32_t> found;
    for (const LexiconVerb& known : verbs) {
        const std::int32_t code = ConjugationCode(known.conjugation);
        if (code < 0 || !FitsChoice(choice, code))
            continue;
        // An equal perfect settles it at once, even after found has become -1: parere with parui
        // gives 0, with peperi 2. With a perfect that matches neither, found goes from the one
        // code to -1 and the answer is nothing.
        if (known.perfect == verb.perfect)
            return code;
        // The -1 stays once set, because a code that gets this far is never negative and so always
        // differs from it.
        if (found && *found != code)
            found = -1;  // homonyms of two classes, and the perfect names neither
        else if (!found)
            found = code;
    }
    if (found && *found < 0)
        return std::nullopt;
    return found;
}
