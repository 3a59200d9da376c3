/*
 * Builds a whole PNG file in memory and writes it to disk in one step at the end. Write picks one
 * of three pixel layouts, runs each line through FilterLine together with the unfiltered line
 * above it, deflates the joined result and wraps it in chunks. Apart from the checksum table,
 * built on first use, nothing is kept between calls.
 */
#include "PngWriter.h"

#include <QFile>

#include <array>
#include <cstdlib>

namespace {

// CRC-32 as PNG asks for it, one table lookup per byte. The four bytes "IEND" alone give
// 0xAE426082.
std::uint32_t Crc(const QByteArray& bytes)
{
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char byte : bytes)
        c = table[(c ^ std::uint8_t(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Shifting makes the order independent of the machine: a width of 1196 becomes 00 00 04 AC.
void AppendBigEndian(QByteArray& out, std::uint32_t value)
{
    out.append(char(value >> 24)).append(char(value >> 16)).append(char(value >> 8)).append(char(value));
}

void AppendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    // The length counts the data alone, while the checksum covers type and data; `type` must have
    // four characters.
    AppendBigEndian(out, std::uint32_t(data.size()));
    const QByteArray body = QByteArray(type, 4) + data;
    out.append(body);
    AppendBigEndian(out, Crc(body));
}

// Returns the neighbour closest to a + b - c. With a = 100, b = 110, c = 104 the estimate is 106
// and c wins. Ties go to a, then b; decoders rely on that order.
int Paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
}

// One filtered line: the filter byte, then the line's bytes. Of the five
// filters the one with the smallest sum of signed residues wins, the usual
// guess at what deflate will like best.
QByteArray FilterLine(const QByteArray& line, const QByteArray& previous, int bytesPerPixel)
{
    QByteArray best;
    long bestCost = -1;
    for (int filter = 0; filter < 5; ++filter) {
        QByteArray out(line.size() + 1, '\0');
        out[0] = char(filter);
        long cost = 0;
        for (int i = 0; i < line.size(); ++i) {
            const int x = std::uint8_t(line[i]);
            // The left neighbour is a whole pixel back, so red is predicted from red; before the
            // first pixel it counts as 0.
            const int a = i >= bytesPerPixel ? std::uint8_t(line[i - bytesPerPixel]) : 0;
            const int b = std::uint8_t(previous[i]);
            const int c = i >= bytesPerPixel ? std::uint8_t(previous[i - bytesPerPixel]) : 0;
            int predicted = 0;
            switch (filter) {
            case 1: predicted = a; break;
            case 2: predicted = b; break;
            case 3: predicted = (a + b) / 2; break;
            case 4: predicted = Paeth(a, b, c); break;
            default: break;
            }
            const auto residue = std::uint8_t(x - predicted);
            out[i + 1] = char(residue);
            // Residues wrap modulo 256 and are costed as signed: 3 predicted as 5 gives 254, which
            // costs 2.
            cost += residue < 128 ? residue : 256 - residue;
        }
        // On equal cost the lower filter number stays.
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            best = out;
        }
    }
    return best;
}

}  // namespace

namespace png {

bool Write(const QImage& source, const QString& fileName)
{
    const bool indexed = source.format() == QImage::Format_Indexed8;
    const bool alpha = !indexed && source.hasAlphaChannel();
    // PNG keeps colours not premultiplied by their alpha.
    const QImage image = indexed ? source
                                 : source.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int bytesPerPixel = indexed ? 1 : (alpha ? 4 : 3);
    const int lineBytes = image.width() * bytesPerPixel;

    QByteArray header;
    AppendBigEndian(header, std::uint32_t(image.width()));
    AppendBigEndian(header, std::uint32_t(image.height()));
    header.append(char(8));                 // bits per sample
    header.append(char(indexed ? 3 : (alpha ? 6 : 2)));  // palette, truecolour with alpha, truecolour
    header.append(char(0)).append(char(0)).append(char(0));

    QByteArray raw;
    QByteArray previous(lineBytes, '\0');
    for (int y = 0; y < image.height(); ++y) {
        // Takes only the pixel bytes, since QImage pads its lines to four bytes: 598 RGB pixels
        // fill 1794 of 1796.
        const QByteArray line(reinterpret_cast<const char*>(image.constScanLine(y)), lineBytes);
        raw.append(FilterLine(line, previous, bytesPerPixel));
        previous = line;
    }
    // qCompress puts the length in front of a plain zlib stream.
    const QByteArray compressed = qCompress(raw, 9).mid(4);

    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(file, "IHDR", header);
    if (indexed) {
        QByteArray palette;
        for (QRgb c : image.colorTable())
            palette.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
        // The palette has to come before the image data.
        AppendChunk(file, "PLTE", palette);
    }
    AppendChunk(file, "IDAT", compressed);
    AppendChunk(file, "IEND", QByteArray());

    QFile out(fileName);
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size();
}

}  // namespace png
