// A small PNG encoder for the generator's two kinds of output, 8-bit indexed
// and 24-bit RGB. It picks a row filter per line and compresses at the
// highest level, which gives files several times smaller than QImageWriter's
// for our textured grounds; the pictures are compiled into the program.
#pragma once

#include <QImage>
#include <QString>

namespace png {

// Writes an Format_Indexed8 image with its colour table, or any other image
// as opaque RGB. Returns false when the file cannot be written.
bool Write(const QImage& image, const QString& fileName);

}  // namespace png
