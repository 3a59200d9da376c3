#include "core/trainer/conjugation/Quantities.h"

#include "core/lexicon/Lexicon.h"
#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/conjugation/Deponency.h"
#include "core/trainer/conjugation/Stems.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr bool IsVowel(char c)
{
    return ansi::IsPlainVowel(c);
}

// The macron letters, each with the plain vowel it marks.
struct Macron {
    char plain;
    std::string_view utf8;
};
constexpr Macron kMacrons[] = {
    {'a', "ā"}, {'e', "ē"}, {'i', "ī"}, {'o', "ō"}, {'u', "ū"}, {'y', "ȳ"},
    {'A', "Ā"}, {'E', "Ē"}, {'I', "Ī"}, {'O', "Ō"}, {'U', "Ū"}, {'Y', "Ȳ"},
};

// One letter of a UTF-8 text: its plain letter and whether it bore a macron.
// Other characters than the macron letters are read as one byte each (the
// texts compared here are Latin words).
struct Letter {
    char plain;
    bool isLong;
    std::size_t size;
};

Letter LetterAt(std::string_view text, std::size_t at)
{
    for (const Macron& macron : kMacrons)
        if (text.substr(at, macron.utf8.size()) == macron.utf8)
            return {macron.plain, true, macron.utf8.size()};
    return {text[at], false, 1};
}

// Marks the letters of `part` (which stands in `mask` from `offset`) long
// where `marked`, a word with macrons that begins with the same letters,
// has them; stops at the first letter that differs.
void MarkFrom(std::string_view marked, std::string_view part, std::vector<bool>& mask, std::size_t offset)
{
    std::size_t at = 0;
    for (std::size_t i = 0; i < part.size() && at < marked.size(); ++i) {
        const Letter letter = LetterAt(marked, at);
        if (letter.plain != part[i])
            return;
        if (letter.isLong)
            mask[offset + i] = true;
        at += letter.size;
    }
}

// Marks `text` at `offset` after a whole word with macrons of the same letters.
bool MarkWhole(std::string_view marked, std::string_view text, std::vector<bool>& mask, std::size_t offset)
{
    std::vector<bool> own(text.size(), false);
    std::size_t at = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (at >= marked.size())
            return false;
        const Letter letter = LetterAt(marked, at);
        if (letter.plain != text[i])
            return false;
        own[i] = letter.isLong;
        at += letter.size;
    }
    if (at != marked.size())
        return false;
    for (std::size_t i = 0; i < own.size(); ++i)
        mask[offset + i] = mask[offset + i] || own[i];
    return true;
}

// The forms of the irregular verbs' tables and the auxiliaries with their
// long vowels; a form not here is marked by the general rules only.
constexpr std::string_view kWholeForms[] = {
    // esse (and posse, the compounds, the auxiliaries)
    "erās", "erāmus", "erātis", "erō", "sīs", "sīmus", "sītis", "essēs", "essēmus", "essētis", "fuī", "fuistī",
    "fuērunt", "fore", "futūrus", "futūrum", "īrī",
    // ire
    "eō", "īs", "īmus", "ītis", "ībam", "ībās", "ībat", "ībāmus", "ībātis", "ībant", "ībō", "ībis", "ībit", "ībimus",
    "ībitis", "ībunt", "eās", "eāmus", "eātis", "īrem", "īrēs", "īret", "īrēmus", "īrētis", "īrent", "ī", "īte", "īre",
    "iī", "īvī", "iēns", "eundī", "eundus", "itūrus", "itūrum", "ībar", "ībāris", "ībātur", "ībāmur", "ībāminī",
    "ībantur", "ībor", "īberis", "ībitur", "ībimur", "ībiminī", "ībuntur", "ītur", "eor", "īris", "īmur", "īminī",
    "eāris", "eātur", "eāmur", "eāminī", "īrer", "īrēris", "īrētur", "īrēmur", "īrēminī", "īrentur",
    // ferre
    "ferō", "ferēbam", "ferēbās", "ferēbat", "ferēbāmus", "ferēbātis", "ferēbant", "ferēs", "ferēmus", "ferētis",
    "ferās", "ferāmus", "ferātis", "ferrēs", "ferrēmus", "ferrētis", "tulī", "tulistī", "tulērunt", "ferrī",
    "ferēns", "ferendī", "lātus", "lātum", "lātūrus", "lātūrum", "feror", "ferimur", "feriminī", "ferēbar",
    "ferēbāris", "ferēbātur", "ferēbāmur", "ferēbāminī", "ferēbantur", "ferēris", "ferētur", "ferēmur",
    "ferēminī", "ferāris", "ferātur", "ferāmur", "ferāminī", "ferrēris", "ferrētur", "ferrēmur", "ferrēminī",
    "feriminī",
    // velle, nolle, malle
    "volō", "vīs", "volēbam", "volēbās", "volēbat", "volēbāmus", "volēbātis", "volēbant", "volēs", "volēmus",
    "volētis", "velīs", "velīmus", "velītis", "vellēs", "vellēmus", "vellētis", "voluī", "voluistī", "voluērunt",
    "volēns", "volendī", "nōlō", "nōlumus", "nōlunt", "nōlēbam", "nōlēbās", "nōlēbat", "nōlēbāmus", "nōlēbātis",
    "nōlēbant", "nōlam", "nōlēs", "nōlet", "nōlēmus", "nōlētis", "nōlent", "nōlim", "nōlīs", "nōlit", "nōlīmus",
    "nōlītis", "nōlint", "nōllem", "nōllēs", "nōllet", "nōllēmus", "nōllētis", "nōllent", "nōlī", "nōlīte",
    "nōlle", "nōluī", "nōlēns", "nōlendī", "mālō", "māvīs", "māvult", "mālumus", "māvultis", "mālunt", "mālēbam",
    "mālēbās", "mālēbat", "mālēbāmus", "mālēbātis", "mālēbant", "mālam", "mālēs", "mālet", "mālēmus", "mālētis",
    "mālent", "mālim", "mālīs", "mālit", "mālīmus", "mālītis", "mālint", "māllem", "māllēs", "māllet", "māllēmus",
    "māllētis", "māllent", "mālle", "māluī", "nōn vīs", "nōn vult", "nōn vultis",
    // posse where it is not pot- and a form of esse
    "possēs", "possēmus", "possētis",
    // fieri
    "fīō", "fīs", "fīmus", "fītis", "fīunt", "fīēbam", "fīēbās", "fīēbat", "fīēbāmus", "fīēbātis", "fīēbant",
    "fīam", "fīēs", "fīet", "fīēmus", "fīētis", "fīent", "fīās", "fīat", "fīāmus", "fīātis", "fīant", "fierēs",
    "fierēmus", "fierētis", "fierī", "fī", "fīte",
};

bool MarkKnownWord(std::string_view text, std::vector<bool>& mask, std::size_t offset)
{
    for (const std::string_view marked : kWholeForms)
        if (MarkWhole(marked, text, mask, offset))
            return true;
    return false;
}

// The class that chooses the present system's endings, as ConjugateVerb
// takes it: a deponent's from its infinitive and radio.
VerbClass ClassOf(const VerbEntry& verb)
{
    if (DeponencyOf(verb) == Deponency::kDeponent)
        if (const std::optional<PresentStem> stem = DeponentPresentStem(verb.infinitive, verb.conjugation))
            return stem->verbClass;
    if (const std::optional<PresentStem> stem = DerivePresentStem(verb.infinitive, verb.conjugation))
        return stem->verbClass;
    return VerbClass::kNone;
}

// After these, a long sign or stem vowel is shortened: amat, amant, amābam,
// amābar, amantur.
bool ShortensBefore(std::string_view rest)
{
    constexpr std::string_view kShortening[] = {"m", "t", "nt", "r", "ntur"};
    if (std::find(std::begin(kShortening), std::end(kShortening), rest) != std::end(kShortening))
        return true;
    return rest.starts_with("nd") || rest.starts_with("nt") || (!rest.empty() && IsVowel(rest.front()));
}

// The personal endings before which a sign's vowel is long: amābās, amēs,
// regerēmus, amāverās.
bool LengthensBefore(std::string_view ending)
{
    constexpr std::string_view kLengthening[] = {"s", "mus", "tis", "ris", "tur", "mur", "mini"};
    return std::find(std::begin(kLengthening), std::end(kLengthening), ending) != std::end(kLengthening);
}

// The rules that hold for any word of a form: a vowel before "ns" is long
// (amāns, audiēns), a final i or o is long (amāvī, amō, regī).
void MarkWordRules(std::string_view form, std::vector<bool>& mask)
{
    for (std::size_t i = 0; i + 2 < form.size(); ++i)
        if (IsVowel(form[i]) && form[i + 1] == 'n' && form[i + 2] == 's')
            mask[i] = true;
    for (std::size_t i = 0; i < form.size(); ++i) {
        const bool wordEnd = i + 1 == form.size() || form[i + 1] == ' ';
        if (wordEnd && (form[i] == 'i' || form[i] == 'o'))
            mask[i] = true;
    }
}

std::string_view LongPartFor(const LexiconVerb* known, FormPieces::Kind kind, const VerbEntry& verb)
{
    if (known == nullptr)
        return {};
    switch (kind) {
    case FormPieces::Kind::kPresentStem:
        return known->longInfinitive;
    case FormPieces::Kind::kPerfectStem:
    case FormPieces::Kind::kContractedPerfect:
        return known->longPerfect;
    case FormPieces::Kind::kParticipleStem:
        // A deponent's participle stands in its perfect field (hortātus sum).
        return DeponencyOf(verb) == Deponency::kNone ? known->longParticiple : known->longPerfect;
    default:
        return {};
    }
}

} // namespace

std::string WithMacrons(std::string_view form, const std::vector<bool>& isLong)
{
    std::string out;
    for (std::size_t i = 0; i < form.size(); ++i) {
        const Macron* macron = nullptr;
        if (i < isLong.size() && isLong[i])
            for (const Macron& m : kMacrons)
                if (m.plain == form[i])
                    macron = &m;
        out += macron ? std::string(macron->utf8) : ansi::ToUtf8(form.substr(i, 1));
    }
    return out;
}

LongForm LongFormOf(const VerbEntry& verb, const TaskCode& task)
{
    const FormOutcome outcome = ConjugateVerb(verb, task);
    LongForm result;
    if (!outcome.form)
        return result;
    result.form = *outcome.form;
    result.isLong.assign(result.form.size(), false);
    const FormPieces& p = outcome.pieces;
    std::vector<bool>& mask = result.isLong;

    const std::size_t stemAt = p.prefix.size();
    const std::size_t signAt = stemAt + p.stem.size();
    const std::size_t endingAt = signAt + p.sign.size();
    const std::size_t auxiliaryAt = endingAt + p.ending.size();
    const bool table = p.kind == FormPieces::Kind::kIrregular || p.kind == FormPieces::Kind::kCompound ||
                       p.kind == FormPieces::Kind::kPosse;

    if (table) {
        // A whole form of the simple verb: absum as sum; possem as a whole.
        if (!MarkKnownWord(p.ending, mask, endingAt))
            MarkKnownWord(p.stem + p.ending, mask, stemAt);
    } else {
        // The stem's own vowels, where the lexicon gives them.
        const LexiconVerb* known = FindLexiconVerb(verb.infinitive, verb.perfect);
        MarkFrom(LongPartFor(known, p.kind, verb), p.prefix + p.stem, mask, 0);
        // The infinitive's long stem vowel shortens as the class's does:
        // amāre but amat, amant, amem.
        if (p.kind == FormPieces::Kind::kPresentStem && !p.stem.empty() && IsVowel(p.stem.back()) &&
            ShortensBefore(p.sign + p.ending))
            mask[signAt - 1] = false;

        // The vowel of the a-, e- and i-stems: amās, monēmus, audīre; amat,
        // moneō, audiunt, amandī.
        const VerbClass verbClass = ClassOf(verb);
        const bool longStemVowel =
            verbClass == VerbClass::kA || verbClass == VerbClass::kE || verbClass == VerbClass::kI;
        if (p.kind == FormPieces::Kind::kPresentStem && longStemVowel && !p.stem.empty() && p.stem == p.wholeStem &&
            IsVowel(p.stem.back()) && !ShortensBefore(p.sign + p.ending))
            mask[signAt - 1] = true;

        // The signs: ēbā, bā, ē and ā of the future and the subjunctive, the
        // subjunctive's rē and issē, the pluperfect's erā. The future's bi,
        // bu, be and the perfect's eri stay short, and so does the linking
        // vowel of the present (regeris).
        const bool presentLink = task.mood == Mood::kIndicative && task.tense == Tense::kPresent;
        if (!p.sign.empty() && !presentLink && p.sign != "be" && (p.sign.back() == 'a' || p.sign.back() == 'e') &&
            LengthensBefore(p.ending))
            mask[endingAt - 1] = true;
        if (p.sign.starts_with("eba"))
            mask[signAt] = true;

        // Endings that carry a long vowel of their own.
        if (p.kind == FormPieces::Kind::kPerfectStem || p.kind == FormPieces::Kind::kContractedPerfect) {
            if (p.ending == "erunt" || p.ending == "ere")
                mask[endingAt] = true;
        }
        if (p.ending == "urus" || p.ending == "urum")
            mask[endingAt] = true;
        if (p.ending == "turus" || p.ending == "turum")  // futūrus, on esse's perfect stem
            mask[endingAt + 1] = true;
        if (p.kind == FormPieces::Kind::kIrePassive)
            MarkKnownWord(p.stem + p.sign + p.ending, mask, stemAt);
    }

    // The auxiliary after its blank: erās, sīmus, īrī.
    if (!p.auxiliary.empty() && p.auxiliary.front() == ' ')
        MarkKnownWord(std::string_view(p.auxiliary).substr(1), mask, auxiliaryAt + 1);

    MarkWordRules(result.form, mask);
    result.macrons = WithMacrons(result.form, mask);
    return result;
}

std::string WithoutMacrons(std::string_view utf8)
{
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const Letter letter = LetterAt(utf8, at);
        if (letter.isLong)
            out += letter.plain;
        else
            out.append(utf8.substr(at, letter.size));
        at += letter.size;
    }
    return out;
}

QuantityMatch MatchQuantities(std::string_view solutionMacrons, std::string_view answerUtf8)
{
    if (WithoutMacrons(answerUtf8) == answerUtf8)
        return QuantityMatch::kPlain;
    return answerUtf8 == solutionMacrons ? QuantityMatch::kExact : QuantityMatch::kMisplaced;
}

std::string MarkedForm(const LongForm& form)
{
    std::string marked;
    for (std::size_t i = 0; i < form.form.size(); ++i) {
        if (form.isLong[i])
            marked += kLongMark;
        marked += form.form[i];
    }
    return marked;
}

std::string WithoutLongMarks(std::string_view marked)
{
    std::string plain;
    for (const char c : marked)
        if (c != kLongMark)
            plain += c;
    return plain;
}

std::string MarkedToUtf8(std::string_view text)
{
    std::string out;
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != kLongMark || i + 1 == text.size())
            continue;
        out += ansi::ToUtf8(text.substr(plainFrom, i - plainFrom));
        out += WithMacrons(text.substr(i + 1, 1), {true});
        plainFrom = i + 2;
        ++i;
    }
    out += ansi::ToUtf8(text.substr(plainFrom));
    return out;
}

std::string MarkedFromUtf8(std::string_view utf8)
{
    std::string out;
    std::size_t plainFrom = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const Letter letter = LetterAt(utf8, at);
        if (letter.isLong) {
            out += ansi::FromUtf8(utf8.substr(plainFrom, at - plainFrom));
            out += kLongMark;
            out += letter.plain;
            plainFrom = at + letter.size;
        }
        at += letter.size;
    }
    out += ansi::FromUtf8(utf8.substr(plainFrom));
    return out;
}

FormPieces MarkedPieces(const FormPieces& pieces, const LongForm& form)
{
    FormPieces marked = pieces;
    std::size_t at = 0;
    const auto mark = [&](std::string& piece) {
        std::string out;
        for (const char c : piece) {
            if (at < form.isLong.size() && form.isLong[at])
                out += kLongMark;
            out += c;
            ++at;
        }
        piece = std::move(out);
    };
    if (pieces.Join() != form.form)
        return marked;
    mark(marked.prefix);
    const std::size_t stemAt = at;
    mark(marked.stem);
    mark(marked.sign);
    mark(marked.ending);
    mark(marked.auxiliary);
    // ama of am·o: the letters the stem kept, marked as there.
    std::string whole;
    for (std::size_t i = 0; i < pieces.wholeStem.size(); ++i) {
        if (i < pieces.stem.size() && pieces.stem[i] == pieces.wholeStem[i] && form.isLong[stemAt + i])
            whole += kLongMark;
        whole += pieces.wholeStem[i];
    }
    marked.wholeStem = std::move(whole);
    return marked;
}
