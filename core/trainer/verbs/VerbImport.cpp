/*
 * Merges the verbs of another list into the learner's and words the result in German. MergeVerbs
 * takes each verb through StoredEntry, LexiconClass, CheckVerb and the duplicate test, gathers
 * those that pass, and touches the list only when the size of the whole is known, so they are
 * added together or not at all. DescribeImport then joins its counts with those of the file reader
 * in one message. EntryRefusal is the first stage of CheckVerb and leans on the deponent tests
 * there.
 */
#include "core/trainer/verbs/VerbImport.h"

#include "core/trainer/verbs/VerbCheck.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/text/InputFilter.h"
#include "core/text/Windows1252.h"

#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>
#include <utility>

namespace {

// A verb is its infinitive and perfect: parere, parui and parere, peperi
// are two verbs, regere, rexi in two classes is one. The lengths keep
// "a" + "bc" apart from "ab" + "c".
std::string KeyOf(const VerbEntry& verb)
{
    // Parere, parui becomes "6:parere5:parui". Participle and class are left out, so a verb that
    // differs only in these counts as a duplicate.
    std::string key;
    key.reserve(verb.infinitive.size() + verb.perfect.size() + 24);
    for (const std::string* text : {&verb.infinitive, &verb.perfect}) {
        key += std::to_string(text->size());
        key += ':';
        key += *text;
    }
    return key;
}

std::string Counted(std::uint32_t count, std::string_view one, std::string_view many)
{
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

// A refused line as the import's message names it: the verb as it stood,
// with what must not reach the screen shown as "?", and why; for a control
// or invisible character, which one and in which part.
std::string NamedRefusal(const VerbEntry& verb, const std::string& why)
{
    const auto shown = [](const std::string& part) {
        std::string text = part;
        // Windows-1252 has one byte for each character, so every byte can be tested by itself and
        // only the refused ones turn into "?".
        for (char& c : text)
            if (input::CheckAnsi(std::string_view(&c, 1)).fault != input::Fault::kNone)
                c = '?';
        return text;
    };
    std::string named = std::string("„"_ansi) + shown(verb.infinitive) + ", " + shown(verb.perfect) + ", " +
                        shown(verb.participle) + std::string("“: "_ansi);
    const std::pair<const std::string*, std::string_view> parts[] = {
        {&verb.infinitive, "im Infinitiv"}, {&verb.perfect, "im Perfekt"}, {&verb.participle, "im Partizip"}};
    // The first part with a refused character decides the sentence and takes the place of `why`,
    // whatever that says.
    for (const auto& [part, where] : parts)
        if (const input::Checked checked = input::CheckAnsi(*part); !checked)
            return named + std::string(where) + " steht " + input::DescribeRefused(checked) + ".";
    return named + why;
}

} // namespace

bool IsConjugableInfinitive(std::string_view infinitive)
{
    return ClassifyInfinitive(infinitive) != InfinitiveKind::kNone || IsDeponentInfinitive(infinitive);
}

std::string_view EntryRefusal(const VerbEntry& verb)
{
    // CheckVerb compares the result with this same constant to tell an unusable infinitive from
    // the other refusals, so this branch must go on returning it.
    if (!IsConjugableInfinitive(verb.infinitive))
        return no_form::kInfinitiveEnding;
    // Chooses the rule for the perfect: "us sum" for a deponent's entry, a final i for the others.
    // In the second branch empty() must stand before back(), which is undefined on an empty
    // string.
    if (IsEnteredAsDeponent(verb)) {
        if (!IsSumPerfect(verb.perfect))
            return "Das 1. Sg. Perfekt eines Deponens endet auf 'us sum' (hortatus sum)";
    } else if (verb.perfect.empty() || verb.perfect.back() != 'i') {
        return no_form::kPerfectEnding;
    }
    const std::string_view parts[] = {verb.infinitive, verb.perfect, verb.participle};
    // A comma or a line break gets its own sentence before the general filter is asked.
    for (const std::string_view part : parts)
        if (part.find(',') != std::string_view::npos)
            return "Die Stammformen dürfen kein Komma enthalten"_ansi;
    for (const std::string_view part : parts)
        if (part.find_first_of("\r\n") != std::string_view::npos)
            return "Die Stammformen dürfen keinen Zeilenumbruch enthalten"_ansi;
    // The filter every text passes (InputFilter.h); a list read from a file
    // meets it here.
    for (const std::string_view part : parts)
        if (input::CheckAnsi(part).fault != input::Fault::kNone)
            return "Die Stammformen dürfen keine Steuerzeichen und keine unsichtbaren Zeichen enthalten"_ansi;
    return {};
}

VerbEntry StoredEntry(VerbEntry verb)
{
    // ClassChoiceOf asks no class for an irregular verb, so a code it carries is reset to -1.
    // Other verbs keep theirs, even where the ending already tells the class.
    if (ClassifyInfinitive(verb.infinitive) == InfinitiveKind::kIrregular)
        verb.conjugation = -1;
    return verb;
}

ImportCounts MergeVerbs(VerbList& list, const VerbList& from, std::uint64_t maxBytes)
{
    // Holds the keys of the list and of the verbs accepted so far, so a verb that comes twice in
    // `from` is a duplicate the second time.
    std::unordered_set<std::string> known;
    known.reserve(list.Count() + from.Count());
    for (const VerbEntry& verb : list)
        known.insert(KeyOf(verb));
    ImportCounts counts;
    std::vector<VerbEntry> adding;
    for (const VerbEntry& listed : from) {
        VerbEntry verb = StoredEntry(listed);
        // Has to come before CheckVerb, which would refuse trahere without a class.
        if (const std::optional<std::int32_t> klass = LexiconClass(verb)) {
            verb.conjugation = *klass;
            ++counts.classesFromLexicon;
        }
        if (std::string why = CheckVerb(verb); !why.empty()) {
            // Only the first kNamedRefusals lines are kept with their reason, while failedChecks
            // counts on. The verb is named as it was listed, not as changed above.
            if (counts.refusals.size() < ImportCounts::kNamedRefusals)
                counts.refusals.push_back(NamedRefusal(listed, why));
            ++counts.failedChecks;
            continue;
        }
        // The insert tests and records in one step. It follows the check, so a refused line leaves
        // no key behind that would turn a later, correct one into a duplicate.
        if (!known.insert(KeyOf(verb)).second)
            ++counts.duplicates;
        else
            adding.push_back(std::move(verb));
    }
    if (adding.empty())
        return counts;
    // A list of 1000 bytes and two new lines of 20 and 25 make 1045: with a limit of 1045 they are
    // added, with 1044 neither is.
    std::uint64_t size = VerbListFileSize(list);
    for (const VerbEntry& verb : adding)
        size += VerbLineSize(verb);
    counts.wouldBeBytes = size;
    if (size > maxBytes) {
        counts.tooBig = true;
        return counts;
    }
    for (VerbEntry& verb : adding)
        list.Append(std::move(verb));
    // The moves above empty the entries but do not remove them, so the size is still the number
    // added.
    counts.added = static_cast<std::uint32_t>(adding.size());
    return counts;
}

std::string DescribeListTooBig(std::uint64_t wouldBeBytes)
{
    return std::string("Die Verbliste würde mit "_ansi) + DescribeSize(wouldBeBytes, kVerbListMaxBytes) +
           std::string(" größer als "_ansi) + DescribeSize(kVerbListMaxBytes) +
           std::string(" und ließe sich beim nächsten Start nicht mehr lesen. Löschen Sie Verben, die Sie nicht "
                       "mehr üben, oder legen Sie eine zweite Liste in einem anderen Ordner an."_ansi);
}

std::string DescribeImport(std::string_view fileName, const ImportCounts& counts, const LoadResult& loaded)
{
    // Two failed checks, one duplicate and one line refused by the reader make four skipped lines;
    // the paragraphs below tell them apart.
    const std::uint32_t skipped = counts.failedChecks + counts.duplicates + static_cast<std::uint32_t>(loaded.refusedLines);
    if (counts.tooBig)
        return std::string("Aus „"_ansi) + std::string(fileName) + std::string("“ wurde nichts hinzugefügt.\n"_ansi) +
               DescribeListTooBig(counts.wouldBeBytes);
    std::string text = std::string("Aus „"_ansi) + std::string(fileName) + std::string("“ "_ansi);
    text += counts.added == 1 ? "wurde " : "wurden ";
    text += Counted(counts.added, "Verb", "Verben");
    text += std::string(" hinzugefügt, "_ansi);
    text += Counted(skipped, "Zeile", "Zeilen");
    text += std::string(" übersprungen."_ansi);
    if (counts.failedChecks > 0) {
        text += '\n';
        text += Counted(counts.failedChecks, "Zeile ist", "Zeilen sind");
        text += " kein Verb, das Morvado richtig konjugiert (Infinitiv auf „are“, „ere“ oder „ire“ und bei „ere“ "
                "die Konjugation, Perfekt auf „i“, Partizip Perfekt Passiv auf „us“ oder leer; ein Deponens mit dem "
                "Perfekt auf „us sum“ und leerem Partizip)."_ansi;
    }
    for (const std::string& refusal : counts.refusals)
        text += "\n" + refusal;
    // With eight failed checks and five of them named, this adds "und 3 weitere Zeilen." The
    // comparison also keeps the unsigned subtraction from wrapping.
    if (!counts.refusals.empty() && counts.failedChecks > counts.refusals.size())
        text += "\n" + std::string("und ") + Counted(counts.failedChecks - static_cast<std::uint32_t>(counts.refusals.size()),
                                                   "weitere Zeile", "weitere Zeilen") + ".";
    if (counts.classesFromLexicon > 0) {
        text += '\n';
        text += Counted(counts.classesFromLexicon, "Verb ohne Konjugation hat sie"_ansi, "Verben ohne Konjugation haben sie"_ansi);
        text += " aus dem Lexikon erhalten.";
    }
    if (counts.duplicates > 0) {
        text += '\n';
        text += Counted(counts.duplicates, "Verb stand", "Verben standen");
        text += " schon in der Liste.";
    }
    // Lines the reader refused never became verbs and are missing from the counts above, so they
    // are told separately.
    if (const std::string refused = DescribeRefusedLines(loaded); !refused.empty()) {
        text += '\n';
        text += refused;
    }
    return text;
}
