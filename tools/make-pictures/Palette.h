// Reduces a picture to at most 256 colours (median cut over its histogram) so
// that the PNG files stay small: they are compiled into the program.
#pragma once

#include <QImage>

namespace palette {

// An 8-bit indexed copy of `image` (opaque pixels only). With `dither` the
// rounding error is spread to the neighbours, which hides bands in soft
// gradients at the cost of a somewhat larger file.
QImage Reduce(const QImage& image, int colours = 256, bool dither = false);

}  // namespace palette
