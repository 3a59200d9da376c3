// morvado-table: prints the indicative forms of a Latin verb (with --alles
// the whole verb), or of every verb in the learner's list, as tables or as
// tab-separated lines. Arguments and
// output are UTF-8; the engine works on Windows-1252 as the trainer does.
//
// It reads the list as the trainer does (regular files only, a size limit,
// UTF-8 or Windows-1252) and prints verb by verb, so that time and memory
// grow with the list and no more. Texts from the list or the arguments pass
// the trainer's one input filter (InputFilter.h): a verb with a control
// character, an invisible one (a direction mark) or one the list cannot hold
// gets no table, a message names the part and the character, and the exit
// status is 4; nothing of it reaches the terminal. Every failure ends with a German message on stderr and an
// exit code of its own; a failed write to the output is one.
#include "VerbTable.h"
#ifdef MORVADO_TABLE_PDF
#include "PdfOutput.h"
#endif

#include "core/lexicon/Lexicon.h"
#include "core/trainer/verbs/VerbCheck.h"
#include "core/trainer/conjugation/Conjugation.h"
#include "core/trainer/conjugation/Endings.h"
#include "core/text/InputFilter.h"
#include "core/text/Windows1252.h"
#include "core/trainer/verbs/VerbList.h"
#include "core/trainer/verbs/VerbImport.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kExitListUnreadable = 1;
constexpr int kExitUsage = 2;
constexpr int kExitWriteFailed = 3;
constexpr int kExitNoRule = 4;

// A principal part longer than this is no Latin word; its table would only
// repeat it seventy-two times.
constexpr std::size_t kLongestPart = 64;

constexpr std::string_view kUsage = "Aufruf: morvado-table [--alles] [--tsv] [--laengen] [INFINITIV PERFEKT PARTIZIP [e|k|l]]\n"
                                    "       morvado-table --pdf DATEI [--laengen] [INFINITIV …]\n"
                                    "       morvado-table --lexikon INFINITIV\n";

constexpr std::string_view kHelp =
    "\n"
    "Druckt die 72 Formen des Indikativs eines lateinischen Verbs: sechs Zeiten,\n"
    "Aktiv und Passiv, drei Personen, Singular und Plural.\n"
    "\n"
    "  INFINITIV PERFEKT PARTIZIP  die drei Stammformen, z. B. amare amavi amatus;\n"
    "                              ein Deponens wie im Schulbuch: hortari \"hortatus sum\" \"\"\n"
    "  e | k | l                   die Konjugation, nur bei einem Infinitiv auf „ere“\n"
    "                              (und einem Deponens auf „eri“ oder „i“):\n"
    "                              e = e-Konj., k = kons.-Konj., l = kons.-Konj. mit i;\n"
    "                              fehlt sie, gilt die des eingebauten Lexikons\n"
    "\n"
    "Ohne Verb druckt morvado-table die Tabellen aller Verben aus der Datei\n"
    "Morvado.txt im aktuellen Ordner, in der Reihenfolge der Liste.\n"
    "\n"
    "Optionen:\n"
    "  --alles  das ganze Verb: nach dem Indikativ der Konjunktiv (Präsens,\n"
    "           Imperfekt, Perfekt, Plusquamperfekt), der Imperativ, die\n"
    "           Infinitive, die Partizipien (Nominativ Singular männlich),\n"
    "           Gerundium (Genitiv) und Gerundivum; ein Feld ohne Form zeigt „-“\n"
    "  --tsv    statt der Tabellen eine Zeile je Form, durch Tabulatoren getrennt:\n"
    "           Infinitiv, Person (1 bis 3), Numerus (1 Singular, 2 Plural),\n"
    "           Zeit (-3 Plusquamperfekt, -2 Perfekt, -1 Imperfekt, 0 Präsens,\n"
    "           1 Futur1, 2 Futur2), Genus verbi (0 Aktiv, 1 Passiv), Form;\n"
    "           mit --alles als siebte Spalte die Art der Form: Indikativ,\n"
    "           Konjunktiv, Imperativ, Infinitiv, Partizip, Gerundium, Gerundivum\n"
    "  --laengen  die langen Vokale mit Längenstrich (amābāmus); wo das Lexikon\n"
    "           die Längen des Stamms nicht kennt, sind nur die Endungen markiert\n"
    "  --pdf DATEI  schreibt die Formentabellen als PDF in DATEI, ein Verb je\n"
    "           Seite, mit allen Modi und einer Kopfzeile mit dem Verb und seiner\n"
    "           Bedeutung: die Verben der Liste, oder die genannten Infinitive\n"
    "           (wie in der Liste, sonst wie im eingebauten Lexikon)\n"
    "  --lexikon INFINITIV  was die Eingabe aus dem eingebauten Lexikon einsetzt,\n"
    "           eine Zeile je Verb dieses Infinitivs, durch Tabulatoren getrennt:\n"
    "           Infinitiv, Perfekt, Partizip (oder leer), Konjugation (a, e, k,\n"
    "           l, i oder - für ein unregelmäßiges Verb), deutsche Bedeutung\n"
    "  --help   zeigt diese Hilfe\n"
    "\n"
    "In --tsv mit --alles: der Imperativ steht in der 2. Person; Infinitive,\n"
    "Partizipien, Gerundium und Gerundivum haben Person 1 und Numerus 1, die\n"
    "Zeit (0 Präsens, -2 Perfekt, 1 Futur) und das Genus verbi ihrer Form\n"
    "(Partizip: 0 0 Präsens Aktiv, -2 1 Perfekt Passiv, 1 0 Futur Aktiv;\n"
    "Gerundivum: 0 1). Eine Form, die das Verb nicht hat, steht als „-“.\n"
    "\n"
    "Ein Deponens (hortari, „hortatus sum“) steht im Aktiv, mit den Formen, die\n"
    "es hat: hortor, hortatus sum, hortare, hortari; sein Passiv bleibt wie bei\n"
    "jedem Verb ohne Passiv leer („-“, in --tsv ohne Zeile). Ein Semideponens\n"
    "(audere, „ausus sum“) ebenso, mit aktiven Formen im Präsensstamm.\n"
    "\n"
    "Eine Form, die sich nicht bilden lässt (keine Konjugation gewählt, ein\n"
    "Perfekt, das nicht auf „i“ endet), bleibt leer.\n"
    "\n"
    "Ein Verb, das zu keiner Regel passt (der Infinitiv endet nicht auf „are“,\n"
    "„ere“ oder „ire“ und ist kein bekanntes unregelmäßiges Verb), bekommt\n"
    "keine Tabelle, sondern eine Meldung; ebenso ein Verb, dessen Partizip\n"
    "keines auf „us“ ist (staturus, ventum, ornata), und ein Deponens, dessen\n"
    "Perfekt nicht auf „us sum“ endet (hortatus sum) oder dessen Partizip\n"
    "nicht leer ist.\n"
    "Ein Verb mit einem Steuerzeichen, einem unsichtbaren Zeichen (etwa einer\n"
    "Richtungsmarke) oder einem Zeichen, das die Verbliste nicht speichern kann,\n"
    "wird nicht angenommen; die Meldung nennt Teil und Zeichen.\n"
    "\n"
    "Rückgabewert: 0 erledigt, 1 Verbliste nicht lesbar, 2 falscher Aufruf,\n"
    "3 Ausgabe nicht schreibbar, 4 ein Verb passt zu keiner Regel oder wird\n"
    "nicht angenommen (mit --lexikon: das Lexikon kennt den Infinitiv nicht).\n";

// Set once a message to stderr could not be written: the run then does not
// end with 0 either.
bool g_messageLost = false;

void Write(std::FILE* stream, std::string_view utf8)
{
    if (std::fwrite(utf8.data(), 1, utf8.size(), stream) != utf8.size())
        g_messageLost = true;
}

// The output: false once a write failed, with the error kept.
class Output {
public:
    bool Put(std::string_view utf8)
    {
        if (m_error == 0 && std::fwrite(utf8.data(), 1, utf8.size(), stdout) != utf8.size())
            m_error = errno ? errno : EIO;
        return m_error == 0;
    }

    // Flushes and closes; the exit code for what happened to the output.
    int Finish(int code)
    {
        if (std::fflush(stdout) != 0 && m_error == 0)
            m_error = errno ? errno : EIO;
        if (std::fclose(stdout) != 0 && m_error == 0)
            m_error = errno ? errno : EIO;
        if (m_error == 0)
            return code == 0 && g_messageLost ? kExitWriteFailed : code;
        Write(stderr, "morvado-table: Die Ausgabe ließ sich nicht schreiben: " +
                          ansi::ToUtf8(DescribeSaveError(m_error)) + "\n");
        return kExitWriteFailed;
    }

private:
    int m_error = 0;
};

// Why a verb's texts are refused by the input filter, naming the part, in
// German (UTF-8); empty when all three pass. `check` is the filter for the
// texts' encoding.
template <typename Check>
std::string FilterRefusal(const std::string_view (&parts)[3], Check check)
{
    constexpr std::string_view kWhere[] = {"Im Infinitiv", "Im Perfekt", "Im Partizip"};
    for (std::size_t i = 0; i < 3; ++i)
        if (const input::Checked checked = check(parts[i]); !checked)
            return std::string(kWhere[i]) + " steht " + ansi::ToUtf8(input::DescribeRefused(checked)) +
                   "; das Verb wird nicht angenommen.";
    return {};
}

// Why the verb gets no table, in German (UTF-8); empty when it gets one.
std::string NoRule(const VerbEntry& verb)
{
    const std::string shown = "„" + ansi::ToUtf8(verb.infinitive) + "“";
    if (verb.infinitive.size() > kLongestPart || verb.perfect.size() > kLongestPart ||
        verb.participle.size() > kLongestPart)
        return "Die Stammformen von " + ansi::ToUtf8(verb.infinitive.substr(0, 20)) + "… sind länger als " +
               std::to_string(kLongestPart) + " Zeichen; das ist kein lateinisches Verb.";
    if (const std::string deponent = DeponentRefusal(verb); !deponent.empty())
        return ansi::ToUtf8(deponent);
    if (const std::string participle = ParticipleRefusal(verb.participle); !participle.empty())
        return ansi::ToUtf8(participle);
    if (!IsConjugableInfinitive(verb.infinitive))
        return shown + " passt zu keiner Regel: der Infinitiv endet nicht auf „are“, „ere“ oder „ire“, "
                       "und es ist kein bekanntes unregelmäßiges Verb.";
    return {};
}

int UsageError(const std::string& problem)
{
    Write(stderr, "morvado-table: " + problem + "\n");
    Write(stderr, kUsage);
    Write(stderr, "Mehr dazu: morvado-table --help\n");
    return kExitUsage;
}

// e, k, l as the three radio buttons; anything else is no class.
std::optional<std::int32_t> ConjugationOf(std::string_view letter)
{
    if (letter == "e")
        return 0;
    if (letter == "k")
        return 1;
    if (letter == "l")
        return 2;
    return std::nullopt;
}

#ifdef MORVADO_TABLE_PDF
// The verb of an infinitive for --pdf: as the list has it, else as the
// lexicon gives it (a deponent with its perfect and "sum"); nothing when
// neither knows it.
std::optional<VerbEntry> NamedVerb(const std::string& infinitive, const VerbList* list)
{
    if (list != nullptr)
        for (const VerbEntry& listed : *list)
            if (listed.infinitive == infinitive)
                return listed;
    const LexiconVerb* known = FindLexiconVerb(infinitive);
    if (known == nullptr)
        return std::nullopt;
    const bool deponent = known->deponent || known->semiDeponent;
    VerbEntry verb{infinitive, deponent ? DeponentPerfect(infinitive).value_or("") : std::string(known->perfect),
                   deponent ? std::string() : std::string(known->participle), ConjugationCode(known->conjugation)};
    return verb;
}
#endif

// --pdf DATEI [INFINITIV ...]: the tables of the named verbs, or of the list.
int WritePdf(const std::string& file, const std::vector<std::string_view>& words, bool lengths)
{
#ifdef MORVADO_TABLE_PDF
    VerbList list;
    const LoadResult loaded = LoadVerbListFile(kVerbListFileName, list);
    if (words.empty() && !loaded.ok()) {
        const std::string reason = loaded.status == LoadStatus::Missing ? std::string("Es gibt sie nicht.")
                                                                        : ansi::ToUtf8(DescribeLoadResult(loaded));
        Write(stderr, "morvado-table: Die Verbliste „" + std::string(kVerbListFileName) +
                          "“ im aktuellen Ordner lässt sich nicht lesen. " + reason + "\n");
        return kExitListUnreadable;
    }
    std::vector<VerbEntry> verbs;
    int code = 0;
    const auto take = [&](VerbEntry verb) {
        verb.conjugation = LexiconClass(verb).value_or(verb.conjugation);
        const std::string_view parts[3] = {verb.infinitive, verb.perfect, verb.participle};
        if (const std::string why = FilterRefusal(parts, input::CheckAnsi); !why.empty()) {
            Write(stderr, "morvado-table: " + why + "\n");
            code = kExitNoRule;
            return;
        }
        if (const std::string why = NoRule(verb); !why.empty()) {
            Write(stderr, "morvado-table: " + why + "\n");
            code = kExitNoRule;
            return;
        }
        verbs.push_back(std::move(verb));
    };
    if (words.empty()) {
        for (const VerbEntry& listed : list)
            take(listed);
    } else {
        for (const std::string_view word : words) {
            const std::string infinitive = ansi::FromUtf8(word);
            if (std::optional<VerbEntry> verb = NamedVerb(infinitive, loaded.ok() ? &list : nullptr)) {
                take(std::move(*verb));
            } else {
                Write(stderr, "morvado-table: „" + std::string(word) +
                                  "“ steht weder in der Verbliste noch im Lexikon; es fehlt in der PDF-Datei.\n");
                code = kExitNoRule;
            }
        }
    }
    if (verbs.empty()) {
        Write(stderr, "morvado-table: Kein Verb für die PDF-Datei; sie wird nicht geschrieben.\n");
        return code != 0 ? code : kExitNoRule;
    }
    if (!WriteTablesPdf(file, verbs, lengths)) {
        Write(stderr, "morvado-table: Die PDF-Datei „" + file + "“ ließ sich nicht schreiben.\n");
        return kExitWriteFailed;
    }
    return g_messageLost && code == 0 ? kExitWriteFailed : code;
#else
    static_cast<void>(file);
    static_cast<void>(words);
    static_cast<void>(lengths);
    Write(stderr, "morvado-table: Dieses morvado-table wurde ohne Qt gebaut und schreibt keine PDF-Dateien.\n");
    return kExitUsage;
#endif
}

// The class letter of a verb the lexicon knows: the radio choice where the
// infinitive leaves it open, else its ending (hortari a, largiri i); "-"
// for the irregular verbs and their compounds (ire, adire, posse).
char ClassLetter(const LexiconVerb& verb)
{
    switch (verb.conjugation) {
    case EreClass::kE:
        return 'e';
    case EreClass::kConsonantal:
        return 'k';
    case EreClass::kConsonantalWithI:
        return 'l';
    case EreClass::kNone:
        break;
    }
    if (!verb.base.empty() && verb.base != "facere")
        return '-';
    if (verb.infinitive.ends_with("are") || verb.infinitive.ends_with("ari"))
        return 'a';
    if (verb.infinitive.ends_with("ire") || verb.infinitive.ends_with("iri"))
        return 'i';
    return '-';
}

// --lexikon: the parts leaving "Grundform" fills, one line per verb of the
// infinitive (parere: parui, peperi), as the entry would: a deponent's
// perfect with "sum" and its participle field empty.
int PrintLexicon(std::string_view infinitiveUtf8)
{
    std::string infinitive = ansi::FromUtf8(infinitiveUtf8);
    for (char& c : infinitive)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;  // Amare is amare
    Output out;
    const std::span<const LexiconVerb> verbs = FindLexiconVerbs(infinitive);
    if (verbs.empty()) {
        Write(stderr, "morvado-table: „" + input::ShownSafely(infinitiveUtf8) + "“ steht nicht im Lexikon.\n");
        return out.Finish(kExitNoRule);
    }
    for (const LexiconVerb& verb : verbs) {
        const bool deponent = verb.deponent || verb.semiDeponent;
        std::string perfect(verb.perfect);
        if (deponent)
            perfect = verb.participle.empty() ? DeponentPerfect(verb.infinitive).value_or("")
                                              : std::string(verb.participle) + " sum";
        const std::string participle = deponent ? std::string() : std::string(verb.participle);
        const std::string line = std::string(verb.infinitive) + "\t" + perfect + "\t" + participle + "\t" +
                                 ClassLetter(verb) + "\t" + std::string(verb.meaning) + "\n";
        if (!out.Put(ansi::ToUtf8(line)))
            break;
    }
    return out.Finish(0);
}

} // namespace

int main(int argc, char* argv[])
{
    bool tsv = false;
    Extent extent = Extent::kIndicative;
    bool optionsEnded = false;
    std::optional<std::string> pdfFile;
    bool lengths = false;
    std::vector<std::string_view> words;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--help") {
            Output help;
            help.Put(kUsage);
            help.Put(kHelp);
            return help.Finish(0);
        }
        if (!optionsEnded && argument == "--lexikon") {
            if (i + 2 != argc)
                return UsageError("--lexikon braucht genau einen Infinitiv");
            return PrintLexicon(argv[i + 1]);
        }
        if (!optionsEnded && argument == "--pdf") {
            if (i + 1 >= argc)
                return UsageError("nach --pdf fehlt der Name der Datei");
            pdfFile = argv[++i];
        } else if (!optionsEnded && argument == "--tsv")
            tsv = true;
        else if (!optionsEnded && argument == "--laengen")
            lengths = true;
        else if (!optionsEnded && argument == "--alles")
            extent = Extent::kWhole;
        else if (!optionsEnded && argument == "--")
            optionsEnded = true;
        else if (!optionsEnded && argument.size() > 1 && argument.front() == '-')
            return UsageError("unbekannte Option „" + input::ShownSafely(argument) + "“");
        else
            words.push_back(argument);
    }

    if (pdfFile) {
        if (tsv)
            return UsageError("--pdf und --tsv schließen einander aus");
        return WritePdf(*pdfFile, words, lengths);
    }

    const auto format = [tsv, extent, lengths](const VerbEntry& verb) {
        return MarkedToUtf8(tsv ? FormatVerbTsv(verb, extent, lengths) : FormatVerbTable(verb, extent, lengths));
    };

    Output out;
    if (words.empty()) {
        VerbList list;
        const LoadResult loaded = LoadVerbListFile(kVerbListFileName, list);
        if (!loaded.ok()) {
            const std::string reason = loaded.status == LoadStatus::Missing
                                           ? std::string("Es gibt sie nicht.")
                                           : ansi::ToUtf8(DescribeLoadResult(loaded));
            Write(stderr, "morvado-table: Die Verbliste „" + std::string(kVerbListFileName) +
                              "“ im aktuellen Ordner lässt sich nicht lesen. " + reason + "\n");
            return kExitListUnreadable;
        }
        if (const std::string refused = DescribeRefusedLines(loaded); !refused.empty())
            Write(stderr, "morvado-table: " + ansi::ToUtf8(refused) + "\n");
        bool first = true;
        int code = 0;
        std::size_t number = 0;
        for (const VerbEntry& listed : list) {
            ++number;
            VerbEntry verb = listed;
            verb.conjugation = LexiconClass(verb).value_or(verb.conjugation);
            const std::string_view parts[3] = {verb.infinitive, verb.perfect, verb.participle};
            if (const std::string why = FilterRefusal(parts, input::CheckAnsi); !why.empty()) {
                Write(stderr, "morvado-table: Verb " + std::to_string(number) + " der Liste: " + why + "\n");
                code = kExitNoRule;
                continue;
            }
            if (const std::string why = NoRule(verb); !why.empty()) {
                Write(stderr, "morvado-table: " + why + "\n");
                code = kExitNoRule;
                continue;
            }
            if (!tsv && !first && !out.Put("\n"))
                break;
            if (!out.Put(format(verb)))
                break;
            first = false;
        }
        return out.Finish(code);
    }

    if (words.size() < 3)
        return UsageError("es fehlen Stammformen: nötig sind Infinitiv, Perfekt und Partizip");
    if (words.size() > 4)
        return UsageError("zu viele Angaben");

    const std::string_view given[3] = {words[0], words[1], words[2]};
    if (const std::string why = FilterRefusal(given, input::CheckUtf8); !why.empty()) {
        Write(stderr, "morvado-table: " + why + "\n");
        return out.Finish(kExitNoRule);
    }
    // Long and short marks dropped (amāre is amare), as in the trainer's fields.
    VerbEntry verb{input::CheckUtf8(words[0]).text, input::CheckUtf8(words[1]).text, input::CheckUtf8(words[2]).text,
                   -1};
    if (words.size() == 4) {
        const auto conjugation = ConjugationOf(words[3]);
        if (!conjugation)
            return UsageError("die Konjugation „" + input::ShownSafely(words[3]) + "“ gibt es nicht, nur e, k oder l");
        verb.conjugation = *conjugation;
    } else if (const std::optional<std::int32_t> known = LexiconClass(verb)) {
        verb.conjugation = *known;  // trahere: the lexicon knows it is consonantal
    } else if (ClassifyInfinitive(verb.infinitive) == InfinitiveKind::kRegularEre) {
        return UsageError("für einen Infinitiv auf „ere“, „eri“ oder „i“ fehlt die Konjugation: e, k oder l");
    }

    if (const std::string why = NoRule(verb); !why.empty()) {
        Write(stderr, "morvado-table: " + why + "\n");
        return out.Finish(kExitNoRule);
    }
    out.Put(format(verb));
    return out.Finish(0);
}
