#include "core/lexicon/VerbCheck.h"

#include "core/lexicon/Lexicon.h"
#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/verbs/VerbImport.h"

namespace {

std::string Quoted(std::string_view text)
{
    return std::string("„"_ansi) + std::string(text) + std::string("“"_ansi);
}

// Every verb of this infinitive the lexicon knows is a deponent (hortari),
// or a semi-deponent (audere; only when the perfect is not an active one).
bool AllOfThem(std::string_view infinitive, bool LexiconVerb::*flag)
{
    const auto verbs = FindLexiconVerbs(infinitive);
    if (verbs.empty())
        return false;
    for (const LexiconVerb& verb : verbs)
        if (!(verb.*flag))
            return false;
    return true;
}

} // namespace

std::string DeponentRefusal(std::string_view infinitive, std::string_view perfect)
{
    if (AllOfThem(infinitive, &LexiconVerb::deponent))
        return Quoted(infinitive) + " ist ein Deponens; Deponentien kann Morvado noch nicht abfragen";
    if ((perfect.empty() || perfect.back() != 'i') && AllOfThem(infinitive, &LexiconVerb::semiDeponent))
        return Quoted(infinitive) + " ist ein Semideponens; Semideponentien kann Morvado noch nicht abfragen";
    return {};
}

std::string ParticipleRefusal(std::string_view participle)
{
    if (participle.empty())
        return {};
    std::string_view what;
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
    // A deponent's infinitive (hortari, sequi) never has an active ending,
    // so the lexicon is asked only for a verb refused anyway: a list of
    // good verbs is checked without it.
    const std::string_view refusal = EntryRefusal(verb);
    if (!refusal.empty()) {
        const std::string deponent = DeponentRefusal(verb.infinitive, verb.perfect);
        return deponent.empty() ? std::string(refusal) : deponent;
    }
    if (!HasNeededClass(verb))
        return std::string(no_form::kClassNotChosen);
    return ParticipleRefusal(verb.participle);
}

bool HasNeededClass(const VerbEntry& verb)
{
    if (ClassifyInfinitive(verb.infinitive) != InfinitiveKind::kRegularEre)
        return true;
    return verb.conjugation >= 0 && verb.conjugation <= 2;
}

std::optional<std::int32_t> LexiconClass(const VerbEntry& verb)
{
    if (HasNeededClass(verb))
        return std::nullopt;
    const auto verbs = FindLexiconVerbs(verb.infinitive);
    std::optional<std::int32_t> found;
    for (const LexiconVerb& known : verbs) {
        if (known.conjugation < 0 || known.conjugation > 2)
            continue;
        if (known.perfect == verb.perfect)
            return known.conjugation;
        if (found && *found != known.conjugation)
            found = -1;  // homonyms of two classes, and the perfect names neither
        else if (!found)
            found = known.conjugation;
    }
    if (found && *found < 0)
        return std::nullopt;
    return found;
}
