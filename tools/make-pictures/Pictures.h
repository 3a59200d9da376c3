// The program's pictures, each drawn for its own size. All randomness comes
// from fixed seeds, so every run yields the same pixels.
#pragma once

#include <QImage>

namespace pictures {

QImage Icon(int size);      // the application icon, square
QImage Check();             // 40 x 30, the right-answer mark
QImage Cross();             // 40 x 30, the wrong-answer mark
QImage Banner();            // 1196 x 44, the band above the form
QImage TitlePicture();      // 598 x 450, shown while the program starts
QImage LogoPicture();       // 386 x 191, shown while the program closes

}  // namespace pictures
