/*
 * Draws the program's pictures in code, each function returning a finished QImage. Most begin with
 * a ground, either a flat fill or noise written straight into the pixels, and then open a QPainter
 * for shadows, shapes and lettering, with the shield and the larger text delegated to the motifs
 * functions. Positions are pixel values tied to each picture's fixed size; only the icon scales.
 * Layers are painted from back to front, so moving a call changes what is covered.
 */
#include "Pictures.h"

#include "Motifs.h"
#include "Texture.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

QColor Mix(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor Scale(const QColor& c, double factor)
{
    return QColor::fromRgbF(float(std::clamp(c.redF() * factor, 0.0, 1.0)),
                            float(std::clamp(c.greenF() * factor, 0.0, 1.0)),
                            float(std::clamp(c.blueF() * factor, 0.0, 1.0)));
}

// Eases from 0 to 1 between `lo` and `hi`, which must differ, and stays flat outside them. With
// limits 0.3 and 0.7, x = 0.4 gives t = 0.25 and a result of about 0.16.
double SmoothStep(double lo, double hi, double x)
{
    const double t = std::clamp((x - lo) / (hi - lo), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// A mottled ground between two colours: large clouds pick the colour, a finer
// layer varies the brightness. `stretch` > 1 draws the clouds out sideways.
void Mottle(QImage& image, std::uint32_t seed, const QColor& a, const QColor& b, double scale, double stretch)
{
    const Texture clouds(seed);
    // A second seed derived from the first keeps the brightness layer from repeating the clouds;
    // unsigned arithmetic simply wraps for large seeds.
    const Texture grain(seed * 7919u + 17u);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Noise below 0.3 gives pure `a` and above 0.7 pure `b`, so only the range between is
            // blended. Dividing x by a stretch of 3.5 makes pixel 35 sample position 10, which
            // widens the clouds 3.5 times.
            const double t = SmoothStep(0.3, 0.7, clouds.Fractal(x / stretch, y, scale, 5));
            const double light = 0.86 + 0.28 * grain.Fractal(x / stretch, y, scale / 5, 3);
            line[x] = Scale(Mix(a, b, t), light).rgb();
        }
    }
}

// Darkens the picture towards its edges, which holds the eye in the middle.
void Vignette(QImage& image, double strength)
{
    QPainter painter(&image);
    const QRectF r = image.rect();
    // The radius is half the diagonal, so the full shade is reached exactly in the corners. For
    // 598 by 450 pixels that is about 374, and the middle stays clear out to 55 percent of it,
    // about 206 pixels.
    QRadialGradient shade(r.center(), std::hypot(r.width(), r.height()) / 2);
    shade.setColorAt(0.55, QColor(0, 0, 0, 0));
    shade.setColorAt(1.0, QColor(0, 0, 0, int(255 * strength)));
    painter.fillRect(r, shade);
}

// The 16-pixel icon is set pixel by pixel: at that size drawn curves only
// blur. The left half is given; the right half mirrors it.
constexpr const char* kIcon16[16] = {
    "........",
    ".mmmmmmm",
    ".mYLLLLL",
    ".mLYLLLL",
    ".mLYYYLL",
    ".mLLLYLL",
    ".mRRRRYG",
    ".mRRRRGW",
    ".mRRRRgG",
    ".mRRRRYg",
    ".mrRRYRR",
    "..mYYYRr",
    "..mYrrrr",
    "...mrrrr",
    "....mmrr",
    "......mm",
};

QColor Icon16Colour(char key)
{
    switch (key) {
    case 'm': return QColor(0x80, 0x08, 0x08);
    case 'L': return QColor(0xF0, 0x40, 0x30);
    case 'R': return QColor(0xD8, 0x22, 0x1A);
    case 'r': return QColor(0xB0, 0x12, 0x0E);
    case 'Y': return QColor(0xFF, 0xE0, 0x30);
    case 'W': return QColor(0xF4, 0xF4, 0xF4);
    case 'G': return QColor(0xB4, 0xB4, 0xBA);
    case 'g': return QColor(0x6A, 0x6A, 0x70);
    default: return Qt::transparent;  // '.', outside the shield
    }
}

// The image starts uninitialised, but columns 0 to 7 and their mirrors 15 to 8 together set each
// pixel, so no fill is needed.
QImage PixelIcon16()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            const QRgb c = Icon16Colour(kIcon16[y][x]).rgba();
            image.setPixel(x, y, c);
            image.setPixel(15 - x, y, c);
        }
    return image;
}

// The proportions follow the size `s`, with limits where scaling would make details too thin. At
// 24 pixels a bolt would be only 2.76 wide, so sizes up to 32 use 3.6 and a stronger zigzag. The
// outline starts at 48, where it is 0.75 wide; below that it is left out.
motifs::ShieldStyle IconStyle(double s)
{
    motifs::ShieldStyle style;
    style.light = QColor(0xF0, 0x3A, 0x2C);
    style.dark = QColor(0xA0, 0x0C, 0x0A);
    style.rim = QColor(0x74, 0x06, 0x06);
    style.rimWidth = std::max(1.0, std::round(s * 0.06));
    style.outline = QColor(0x2A, 0x00, 0x00);
    style.outlineWidth = s >= 48 ? s / 64.0 : 0;
    style.boltFill = QColor(0xFF, 0xE0, 0x30);
    style.boltEdge = QColor(0x7A, 0x3C, 0x00);
    style.boltEdgeWidth = s >= 48 ? s / 96.0 : 0.5;
    style.boltWidth = s <= 32 ? 3.6 : s * 0.115;
    style.zigAmplitude = s <= 32 ? 0.15 : 0.1;
    style.bossRadius = s <= 32 ? 3.6 : s * 0.115;
    style.bossLight = QColor(0xF2, 0xF2, 0xF2);
    style.bossDark = QColor(0x6A, 0x6A, 0x70);
    return style;
}

QFont Font(const QString& family, bool bold, bool italic, int pixels)
{
    QFont font(family);
    font.setBold(bold);
    font.setItalic(italic);
    font.setPixelSize(pixels);
    // Hinting would snap the glyph outlines to the pixel grid and distort letters that are drawn
    // as paths.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A light grey tile as the form's result pictures have it.
QImage ResultGround()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(0xD8, 0xD8, 0xD8));
    return image;
}

// Strokes the open path several times, each layer over the last. The shadow shows only where its
// offset carries it past the edge colour, and the fill, 4.6 wide on 7, leaves 1.2 pixels of edge
// on each side. The ends reach 3.5 pixels beyond the path's points, so a mark needs that much room
// in the tile.
void PaintMark(QImage& image, const QPainterPath& mark, const QColor& fill, const QColor& edge)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(mark.translated(0.7, 0.9), QPen(QColor(0, 0, 0, 50), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(mark, QPen(edge, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(mark, QPen(fill, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A light streak along the upper edge gives the stroke some body.
    painter.strokePath(mark.translated(-0.5, -0.8), QPen(QColor(255, 255, 255, 70), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace

QImage Icon(int size)
{
    if (size == 16)
        return PixelIcon16();
    // Transparent outside the shield: the desktop shows the icon on grounds
    // of its own (docks, menus, file managers).
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const double s = size;
    // The shield's edges fall on whole pixels at the small sizes, so its
    // outline stays sharp.
    const double margin = std::max(1.0, std::round(s * 0.06));
    // For 32 pixels the margin is 2 and the top 1, which gives a box 28 wide and 30.04 high. Only
    // the bottom may fall between pixels, where the shield ends in a point and has no straight
    // edge to blur.
    const QRectF box(margin, std::max(1.0, std::round(s * 0.04)), s - 2 * margin, s - std::max(1.0, std::round(s * 0.04)) - std::max(0.5, s * 0.03));
    motifs::PaintShield(painter, box, IconStyle(s));
    return image;
}

QImage Check()
{
    QImage image = ResultGround();
    QPainterPath mark;
    mark.moveTo(11, 16);
    mark.lineTo(17.5, 22.5);
    mark.lineTo(29.5, 7.5);
    PaintMark(image, mark, QColor(0x2C, 0xB0, 0x34), QColor(0x0E, 0x5C, 0x14));
    return image;
}

QImage Cross()
{
    QImage image = ResultGround();
    QPainterPath mark;
    mark.moveTo(13, 8);
    mark.lineTo(27, 22);
    mark.moveTo(27, 8);
    mark.lineTo(13, 22);
    PaintMark(image, mark, QColor(0xE0, 0x22, 0x1C), QColor(0x70, 0x06, 0x06));
    return image;
}

QImage Banner()
{
    QImage image(1196, 44, QImage::Format_RGB32);
    Mottle(image, 135, QColor(0xB8, 0x16, 0x2A), QColor(0x58, 0x14, 0x74), 60, 3.5);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A bevel: lighter top edge, darker bottom edge.
    QLinearGradient bevel(0, 0, 0, 44);
    bevel.setColorAt(0, QColor(255, 255, 255, 60));
    bevel.setColorAt(0.12, QColor(255, 255, 255, 0));
    bevel.setColorAt(0.8, QColor(0, 0, 0, 0));
    bevel.setColorAt(1, QColor(0, 0, 0, 110));
    painter.fillRect(image.rect(), bevel);

    // The style for 34 pixels comes without an outline, so one is added here to set the shield off
    // from the mottled ground.
    motifs::ShieldStyle shield = IconStyle(34);
    shield.outlineWidth = 1;
    shield.boltWidth = 4;
    shield.bossRadius = 3.6;
    motifs::PaintShield(painter, QRectF(10, 5, 28, 34), shield);

    motifs::Lettering title;
    title.font = Font(QStringLiteral("DejaVu Serif"), true, true, 30);
    title.top = QColor(0xFF, 0xF6, 0x90);
    title.bottom = QColor(0xF2, 0xB8, 0x10);
    title.edge = QColor(0x50, 0x20, 0x00);
    title.edgeWidth = 0.7;
    title.shadow = QColor(0, 0, 0, 200);
    title.shadowOffset = QPointF(2.5, 2.5);
    title.shadowSoftness = 2;
    motifs::PaintLettering(painter, QStringLiteral("Morvado"), QPointF(48, 33), title);

    motifs::Lettering subtitle = title;
    subtitle.font = Font(QStringLiteral("DejaVu Sans"), true, false, 13);
    subtitle.top = subtitle.bottom = QColor(0xFF, 0xE8, 0xA8);
    subtitle.edgeWidth = 0;
    subtitle.shadowOffset = QPointF(1.2, 1.2);
    subtitle.shadowSoftness = 1;
    // Both baselines start at fixed positions and nothing is measured, so a longer or larger title
    // would run into this text at x = 212.
    motifs::PaintLettering(painter, QStringLiteral("Lateinische Verben konjugieren"), QPointF(212, 30), subtitle);
    return image;
}

QImage TitlePicture()
{
    QImage image(598, 450, QImage::Format_RGB32);
    Mottle(image, 102, QColor(0xA8, 0x10, 0x32), QColor(0x4C, 0x12, 0x66), 150, 1.0);
    Vignette(image, 0.55);
    // Opened only now because Vignette uses a painter of its own, and an image can have just one
    // active at a time. Mottle also has to come earlier, since it overwrites each pixel.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // A thin gold frame.
    painter.setPen(QPen(QColor(0xE8, 0xB8, 0x40, 170), 2));
    painter.drawRect(QRectF(10, 10, 578, 430));
    painter.setPen(QPen(QColor(0xE8, 0xB8, 0x40, 90), 1));
    painter.drawRect(QRectF(15.5, 15.5, 567, 419));

    // The shield with a soft shadow behind it.
    const QRectF box(42, 72, 224, 296);
    {
        QPainterPath soft = motifs::ShieldOutline(box.translated(8, 10));
        // Ten faint strokes, 20 down to 2 pixels wide, pile up towards the shape, so the shadow
        // fades out over 10 pixels.
        for (int i = 10; i >= 1; --i)
            painter.strokePath(soft, QPen(QColor(0, 0, 0, 14), 2.0 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(soft, QColor(0, 0, 0, 90));
    }
    motifs::ShieldStyle shield;
    shield.light = QColor(0xFF, 0x9C, 0x86);
    shield.dark = QColor(0xD0, 0x48, 0x40);
    shield.rim = QColor(0x9A, 0x24, 0x22);
    shield.rimWidth = 13;
    shield.outline = QColor(0x3A, 0x06, 0x06);
    shield.outlineWidth = 3;
    shield.boltFill = QColor(0xFF, 0xE2, 0x2A);
    shield.boltEdge = QColor(0x6E, 0x34, 0x00);
    shield.boltEdgeWidth = 2;
    shield.boltWidth = 30;
    shield.zigAmplitude = 0.1;
    shield.bossRadius = 30;
    shield.bossLight = QColor(0xF4, 0xF4, 0xF4);
    shield.bossDark = QColor(0x64, 0x64, 0x6C);
    motifs::PaintShield(painter, box, shield);

    // The title, two lines centred in the right half.
    motifs::Lettering title;
    title.top = QColor(0xFF, 0xF8, 0x9A);
    title.bottom = QColor(0xF5, 0xB4, 0x08);
    title.edge = QColor(0x40, 0x18, 0x00);
    title.edgeWidth = 1.2;
    title.shadow = QColor(0, 0, 0, 230);
    title.shadowOffset = QPointF(5, 5);
    title.shadowSoftness = 3;
    const double left = 286, width = 292;
    const QString lines[2] = {QStringLiteral("MORVADO"), QStringLiteral("LATEIN")};
    QFont condensed = Font(QStringLiteral("DejaVu Serif"), true, false, 80);
    condensed.setStretch(QFont::SemiCondensed);
    // Only the first line is measured and both share the font, so the wider text must stay first.
    // The size may end above the 80 set before, because the search starts at 90.
    const QFont font = motifs::FitFont(condensed, lines[0], width, 90);
    title.font = font;
    const QFontMetricsF metrics(font);
    // One and a half cap heights between baselines leave a gap of half a cap height: with capitals
    // 50 high the second baseline is 281 and its letters begin at 231.
    const double baselines[2] = {206, 206 + metrics.capHeight() * 1.5};
    for (int i = 0; i < 2; ++i) {
        const double w = metrics.horizontalAdvance(lines[i]);
        motifs::PaintLettering(painter, lines[i], QPointF(left + (width - w) / 2, baselines[i]), title);
    }
    return image;
}

QImage LogoPicture()
{
    QImage image(386, 191, QImage::Format_RGB32);
    const Texture grain(136);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Dividing by 385, the last column, makes t run from exactly 0 to 1; the factor 0.95
            // below stops the blend just short of the dark colour.
            const double t = SmoothStep(0, 1, x / 385.0);
            QColor c = Mix(QColor(0xA4, 0xB2, 0xC8), QColor(0x24, 0x2C, 0x40), t * 0.95);
            const double light = 0.94 + 0.1 * grain.Fractal(x, y, 40, 3) + 0.05 * (1 - y / 190.0);
            line[x] = Scale(c, light).rgb();
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The crescent: a disc with a smaller disc taken out towards the upper right.
    QPainterPath disc;
    disc.addEllipse(QPointF(88, 96), 74, 74);
    QPainterPath bite;
    bite.addEllipse(QPointF(123, 81), 62, 62);
    // The centres are about 38 apart, so the crescent is 74 + 38 - 62 = 50 pixels thick at its
    // widest. On the opposite side the smaller disc reaches 100 from the large one's centre, past
    // its radius of 74, which opens the ring into two horns.
    const QPainterPath crescent = disc.subtracted(bite);
    {
        QPainterPath soft = crescent.translated(5, 5);
        for (int i = 6; i >= 1; --i)
            painter.strokePath(soft, QPen(QColor(0, 0, 0, 16), 2.0 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(soft, QColor(0, 0, 0, 70));
    }
    QLinearGradient moon(QPointF(40, 30), QPointF(120, 175));
    moon.setColorAt(0, QColor(0x3C, 0x8C, 0xFF));
    moon.setColorAt(0.5, QColor(0x4A, 0x50, 0xE0));
    moon.setColorAt(1, QColor(0x8E, 0x2E, 0xC8));
    painter.fillPath(crescent, moon);
    QRadialGradient gloss(QPointF(34, 80), 70);
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(crescent, gloss);
    painter.strokePath(crescent, QPen(QColor(0x1A, 0x12, 0x50), 1.5));

    // The maker's name across the middle, in blue with a light edge.
    motifs::Lettering name;
    QFont nameFont = Font(QStringLiteral("DejaVu Serif"), true, true, 62);
    nameFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    // The width left is 256 pixels: the picture less the start at 108 and a margin of 22. The
    // letter spacing has to be set before this call so that it counts in the measured width.
    name.font = motifs::FitFont(nameFont, QStringLiteral("Halvorn"), 386 - 108 - 22, 62);
    name.top = QColor(0x9C, 0xD2, 0xFF);
    name.bottom = QColor(0x16, 0x48, 0xC8);
    name.edge = QColor(0xF0, 0xF6, 0xFF);
    name.edgeWidth = 1.6;
    name.shadow = QColor(0x06, 0x0A, 0x20, 200);
    name.shadowOffset = QPointF(3.5, 3.5);
    name.shadowSoftness = 3;
    motifs::PaintLettering(painter, QStringLiteral("Halvorn"), QPointF(108, 114), name);

    // A swash under the name, from the crescent's tip outwards.
    QPainterPath swash;
    swash.moveTo(116, 128);
    swash.cubicTo(184, 140, 282, 136, 362, 120);
    // The gradient spans the same x range as the curve, so the stroke fades to nothing exactly at
    // its right end.
    QLinearGradient swashFill(116, 0, 362, 0);
    swashFill.setColorAt(0, QColor(0x4A, 0x80, 0xF0, 230));
    swashFill.setColorAt(1, QColor(0x9A, 0x5A, 0xE8, 0));
    painter.strokePath(swash, QPen(QBrush(swashFill), 3, Qt::SolidLine, Qt::RoundCap));

    painter.setFont(Font(QStringLiteral("DejaVu Sans"), false, false, 12));
    painter.setPen(Qt::white);
    const QString line = QStringLiteral("Lernprogramme für die Schule");
    const double w = QFontMetricsF(painter.font()).horizontalAdvance(line);
    painter.drawText(QPointF(386 - 14 - w, 191 - 14), line);
    return image;
}

}  // namespace pictures
