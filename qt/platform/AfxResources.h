// Resources by number on the window side: strings from the string table as Qt
// text, bitmaps and the icon from the pictures compiled into the program, and
// the conversion of Windows-1252 texts where they meet the screen.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <string>
#include <string_view>

// Windows-1252 bytes to screen text and back; a character that the code page
// cannot hold becomes '?'.
QString AnsiToQString(std::string_view ansiText);
std::string QStringToAnsi(const QString& text);

// Field `field` of string `id` (fields are separated by newlines, so a string
// without one is its own field 0); empty when there is none.
QString ResourceString(int id, int field = 0);

// Bitmap `id` at its own size; a null pixmap when the program has none.
QPixmap LoadBitmapResource(int id);

// Icon `id` with every size the program has of it.
QIcon LoadIconResource(int id);
