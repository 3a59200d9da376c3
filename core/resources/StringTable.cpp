/*
 * Looks up texts by number in two fixed tables and cuts newline-separated texts into fields. The
 * look-ups return views of static literals; a field is a view into the caller's text and lives
 * only as long as that.
 */
#include "core/resources/StringTable.h"

#include "core/resources/ResourceIds.h"
#include "core/text/Windows1252.h"

namespace {

struct StringEntry {
    int id;
    std::string_view text;
};

// Texts with umlauts need _ansi to become Windows-1252; pure ASCII has the same bytes either way.
constexpr StringEntry kStrings[] = {
    // Window title, document name, new document name, filter name, filter
    // extension, file type id, file type name.
    {IDR_MAINFRAME, "Morvado\n\nMorvad\n\n\nMorvado.Document\nMorvad Document"},
    {IDS_APP_TITLE, "Morvado"},
    {IDS_IDLE_MESSAGE, "für Hilfe F1 oder rechte Maustaste drücken"_ansi},
    {ID_INDICATOR_CAPS, "UF"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "RF"},
    {IDS_FAILED_TO_CREATE_DOC, "Fehler beim Erzeugen eines leeren Dokuments."},
    {IDS_FAILED_TO_OPEN_DOC, "Das Dokument konnte nicht geöffnet werden."_ansi},
    {IDS_VERB_LIST_FILTER, "Verblisten (*.txt);;Alle Dateien (*)"},
    {IDS_OPEN_VERB_LIST, "Verbliste öffnen"_ansi},
    {IDS_SAVE_VERB_LIST_AS, "Verbliste speichern unter"},
};

constexpr StringEntry kPictureNames[] = {
    {IDB_CHECK, "richtig"},
    {IDB_CROSS, "falsch"},
};

} // namespace

std::string_view LoadPictureName(int bitmapId)
{
    for (const StringEntry& entry : kPictureNames)
        if (entry.id == bitmapId)
            return entry.text;
    return {};
}

std::string_view LoadStringResource(int id)
{
    for (const StringEntry& entry : kStrings)
        if (entry.id == id)
            return entry.text;
    return {};
}

// Drops one field per step: index 2 of "Morvado\n\nMorvad\n" loses "Morvado\n", then "\n", and
// gives "Morvad".
std::string_view StringField(std::string_view text, int index)
{
    for (; index > 0; --index) {
        const auto newline = text.find('\n');
        if (newline == std::string_view::npos)
            return {};
        text.remove_prefix(newline + 1);
    }
    // The last field has no newline: find gives npos and substr takes the rest.
    return text.substr(0, text.find('\n'));
}
