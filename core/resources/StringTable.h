// The program's string table: texts by number, Windows-1252 bytes.
#pragma once

#include <string>
#include <string_view>

// The text of string `id`, or an empty view when the table has none.
std::string_view LoadStringResource(int id);

// Field `index` (0-based) of a newline-separated string such as the document
// template string 128; empty when the string has fewer fields.
std::string_view StringField(std::string_view text, int index);

// What a screen reader says for bitmap `bitmapId` when the program shows it in
// a picture control to tell something: "richtig" for the check, "falsch" for
// the cross. Empty for the pictures that only decorate.
std::string_view LoadPictureName(int bitmapId);
