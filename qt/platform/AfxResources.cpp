#include "qt/platform/AfxResources.h"

#include "core/trainer/conjugation/Quantities.h"

#include "core/resources/StringTable.h"
#include "core/text/Windows1252.h"

#include <QImageReader>

QString AnsiToQString(std::string_view ansiText)
{
    // A solution or answer with its long vowels marked shows them with macrons.
    const std::string utf8 = ansiText.find(kLongMark) != std::string_view::npos ? MarkedToUtf8(ansiText)
                                                                                 : ansi::ToUtf8(ansiText);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string QStringToAnsi(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return ansi::FromUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

QString ResourceString(int id, int field)
{
    return AnsiToQString(StringField(LoadStringResource(id), field));
}

namespace {

// The pictures are PNG files compiled into the program. Naming the format and
// switching detection off keeps the reader from loading every image plugin of
// the system just to ask whether one of them would rather read PNG, which
// would cost each start several milliseconds. The pixmap keeps the PNG's own
// format: a picture with a colour table stays one byte a pixel (the title
// picture is 1196 x 44, 51 KiB instead of 206 KiB widened to 32 bits) and is
// drawn through its table.
QPixmap ReadPicture(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read(), Qt::NoFormatConversion);
}

} // namespace

QPixmap LoadBitmapResource(int id)
{
    return ReadPicture(QStringLiteral(":/pictures/bitmap%1.png").arg(id));
}

QIcon LoadIconResource(int id)
{
    QIcon icon;
    // The window needs the small sizes only; the large ones are for the
    // desktop's icon theme, and decoding them would slow every start.
    for (const int size : {16, 32, 48}) {
        const QPixmap picture = ReadPicture(QStringLiteral(":/pictures/icon%1-%2.png").arg(id).arg(size));
        if (!picture.isNull())
            icon.addPixmap(picture);
    }
    return icon;
}
