// A small PNG encoder for the generator's three kinds of output, 8-bit
// indexed, 24-bit RGB and 32-bit RGBA. It picks a row filter per line and
// compresses at the highest level, which gives files several times smaller
// than QImageWriter's for our textured grounds; the pictures are compiled into
// the program.
#pragma once

#include <QImage>
#include <QString>

namespace png {

// Writes an Format_Indexed8 image with its colour table, an image with an
// alpha channel as RGBA, and any other image as opaque RGB. Returns false when
// the file cannot be written.
bool Write(const QImage& image, const QString& fileName);

}  // namespace png
