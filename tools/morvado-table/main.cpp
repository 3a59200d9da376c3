// morvado-table: prints the indicative forms of a Latin verb, or of every verb
// in the learner's list, as tables or as tab-separated lines. Arguments and
// output are UTF-8; the engine works on Windows-1252 as the trainer does.
#include "VerbTable.h"

#include "trainer/Endings.h"
#include "trainer/Windows1252.h"
#include "trainer/verbs/VerbList.h"
#include "trainer/verbs/VerbListFile.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kExitListUnreadable = 1;
constexpr int kExitUsage = 2;

constexpr std::string_view kUsage = "Aufruf: morvado-table [--tsv] [INFINITIV PERFEKT PARTIZIP [e|k|l]]\n";

constexpr std::string_view kHelp =
    "\n"
    "Druckt die 72 Formen des Indikativs eines lateinischen Verbs: sechs Zeiten,\n"
    "Aktiv und Passiv, drei Personen, Singular und Plural.\n"
    "\n"
    "  INFINITIV PERFEKT PARTIZIP  die drei Stammformen, z. B. amare amavi amatus\n"
    "  e | k | l                   die Konjugation, nur bei einem Infinitiv auf „ere“:\n"
    "                              e = e-Konj., k = kons.-Konj., l = kons.-Konj. mit i\n"
    "\n"
    "Ohne Verb druckt morvado-table die Tabellen aller Verben aus der Datei\n"
    "Morvado.txt im aktuellen Ordner, in der Reihenfolge der Liste.\n"
    "\n"
    "Optionen:\n"
    "  --tsv    statt der Tabellen eine Zeile je Form, durch Tabulatoren getrennt:\n"
    "           Infinitiv, Person (1 bis 3), Numerus (1 Singular, 2 Plural),\n"
    "           Zeit (-3 Plusquamperfekt, -2 Perfekt, -1 Imperfekt, 0 Präsens,\n"
    "           1 Futur1, 2 Futur2), Genus verbi (0 Aktiv, 1 Passiv), Form\n"
    "  --help   zeigt diese Hilfe\n"
    "\n"
    "Eine Form, die sich nicht bilden lässt (keine Konjugation gewählt, ein\n"
    "Perfekt, das nicht auf „i“ endet), bleibt leer.\n"
    "\n"
    "Rückgabewert: 0 erledigt, 1 Verbliste nicht lesbar, 2 falscher Aufruf.\n";

void Write(std::FILE* stream, std::string_view utf8)
{
    std::fwrite(utf8.data(), 1, utf8.size(), stream);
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

} // namespace

int main(int argc, char* argv[])
{
    bool tsv = false;
    bool optionsEnded = false;
    std::vector<std::string_view> words;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--help") {
            Write(stdout, kUsage);
            Write(stdout, kHelp);
            return 0;
        }
        if (!optionsEnded && argument == "--tsv")
            tsv = true;
        else if (!optionsEnded && argument == "--")
            optionsEnded = true;
        else if (!optionsEnded && argument.size() > 1 && argument.front() == '-')
            return UsageError("unbekannte Option „" + std::string(argument) + "“");
        else
            words.push_back(argument);
    }

    const auto format = tsv ? FormatVerbTsv : FormatVerbTable;

    if (words.empty()) {
        VerbList list;
        if (!ReadVerbListFile(kVerbListFileName, list)) {
            Write(stderr, "morvado-table: Die Verbliste „" + std::string(kVerbListFileName) +
                              "“ im aktuellen Ordner lässt sich nicht lesen.\n");
            return kExitListUnreadable;
        }
        bool first = true;
        for (const VerbEntry& verb : list) {
            if (!tsv && !first)
                Write(stdout, "\n");
            Write(stdout, ansi::ToUtf8(format(verb)));
            first = false;
        }
        return 0;
    }

    if (words.size() < 3)
        return UsageError("es fehlen Stammformen: nötig sind Infinitiv, Perfekt und Partizip");
    if (words.size() > 4)
        return UsageError("zu viele Angaben");

    VerbEntry verb{ansi::FromUtf8(words[0]), ansi::FromUtf8(words[1]), ansi::FromUtf8(words[2]), -1};
    if (words.size() == 4) {
        const auto conjugation = ConjugationOf(words[3]);
        if (!conjugation)
            return UsageError("die Konjugation „" + std::string(words[3]) + "“ gibt es nicht, nur e, k oder l");
        verb.conjugation = *conjugation;
    } else if (EndsIn(verb.infinitive, "ere")) {
        return UsageError("für einen Infinitiv auf „ere“ fehlt die Konjugation: e, k oder l");
    }

    Write(stdout, ansi::ToUtf8(format(verb)));
    return 0;
}
