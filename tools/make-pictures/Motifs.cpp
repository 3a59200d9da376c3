/*
 * Builds shapes as QPainterPath values and paints them through the caller's QPainter. The outline,
 * bolt and text functions only compute geometry; the two painting functions ask for those paths
 * and lay them down from back to front, so the order of fills and strokes decides what stays
 * visible. Nothing is kept between calls, and save and restore give the caller back its pen, brush
 * and clip.
 */
#include "Motifs.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace motifs {

QPainterPath ShieldOutline(const QRectF& box)
{
    const double l = box.left(), r = box.right(), t = box.top(), b = box.bottom();
    const double cx = box.center().x();
    const double shoulder = t + box.height() * 0.48;
    QPainterPath path;
    path.moveTo(l, t);
    path.lineTo(r, t);
    path.lineTo(r, shoulder);
    // The first control point lies straight below the shoulder, so the curve leaves the side
    // without a kink; the second lies off the centre line, so the two halves meet in a point. In a
    // box 100 high the side ends at 48 and the control points sit at 78 and 94.
    path.cubicTo(r, t + box.height() * 0.78, cx + box.width() * 0.18, b - box.height() * 0.06, cx, b);
    path.cubicTo(cx - box.width() * 0.18, b - box.height() * 0.06, l, t + box.height() * 0.78, l, shoulder);
    path.closeSubpath();
    return path;
}

// The order is upper left, upper right, lower left, lower right, and the table of sides in
// PaintShield depends on it.
void ShieldCorners(const QRectF& box, double inset, QPointF corners[4])
{
    corners[0] = {box.left() + inset, box.top() + inset};
    corners[1] = {box.right() - inset, box.top() + inset};
    // The lower corners sit where the sides begin to curve in.
    const double lowY = box.top() + box.height() * 0.72 - inset * 0.4;
    const double lowX = box.width() * 0.16 + inset * 0.7;
    corners[2] = {box.left() + lowX, lowY};
    corners[3] = {box.right() - lowX, lowY};
}

QPainterPath Bolt(QPointF from, QPointF to, double width, double amplitude, int side)
{
    const QPointF axis = to - from;
    const double length = std::hypot(axis.x(), axis.y());
    // `from` and `to` must differ, because this divides by their distance.
    const QPointF u = axis / length;
    const QPointF n(-u.y() * side, u.x() * side);
    auto at = [&](double along, double across) { return from + u * (along * length) + n * (across * length); };

    // The classic bolt: a broad stroke, a sharp sideways step back, then a
    // narrowing stroke to the tip. Each step is drawn as its two edges.
    const double a = amplitude;
    const double w = width / length / 2;  // half width as a share of the length
    QPainterPath path;
    // Runs out along one edge to the tip and back along the other. With `a` and `w` both 0.1 the
    // across values are -0.1, 0.01, -0.08, 0 at the tip, then 0.09, 0.19 and 0.1.
    path.moveTo(at(0, -w));
    path.lineTo(at(0.52, a - w * 0.9));
    path.lineTo(at(0.44, -a + w * 0.2));
    path.lineTo(at(1.0, 0));
    path.lineTo(at(0.50, -a + w * 1.9));
    path.lineTo(at(0.58, a + w * 0.9));
    path.lineTo(at(0, w));
    path.closeSubpath();
    return path;
}

void PaintShield(QPainter& painter, const QRectF& box, const ShieldStyle& style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outer = ShieldOutline(box);

    // Field: a diagonal gradient with a soft light spot at the upper left.
    QLinearGradient field(box.topLeft(), box.bottomRight());
    field.setColorAt(0, style.light);
    field.setColorAt(1, style.dark);
    painter.fillPath(outer, field);
    QRadialGradient shine(box.left() + box.width() * 0.32, box.top() + box.height() * 0.25, box.width() * 0.6);
    shine.setColorAt(0, QColor(255, 255, 255, 70));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillPath(outer, shine);

    const double inset = style.rimWidth;
    const QRectF inner = box.adjusted(inset, inset, -inset, -inset * 1.3);
    if (style.rimWidth > 0) {
        QPainterPath rim = outer.subtracted(ShieldOutline(inner));
        painter.fillPath(rim, style.rim);
    }

    // Bolts, clipped to the field inside the rim, then the boss on top of
    // where they start.
    painter.save();
    painter.setClipPath(style.rimWidth > 0 ? ShieldOutline(inner) : outer);
    const QPointF centre(box.center().x(), box.top() + box.height() * 0.45);
    QPointF corners[4];
    ShieldCorners(box, inset + style.boltWidth * 0.25, corners);
    // Left and right bolts get opposite signs, which makes them mirror images across the shield's
    // vertical axis.
    const int sides[4] = {1, -1, -1, 1};
    for (int i = 0; i < 4; ++i) {
        const QPainterPath bolt = Bolt(centre, corners[i], style.boltWidth, style.zigAmplitude, sides[i]);
        // A stroke is centred on its path, hence the doubled width: the fill that follows hides
        // the inner half.
        if (style.boltEdgeWidth > 0)
            painter.strokePath(bolt, QPen(style.boltEdge, style.boltEdgeWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        painter.fillPath(bolt, style.boltFill);
    }
    // Lifts the clip before the boss and the outline are drawn; the outline straddles the shield's
    // edge and would otherwise lose its outer half.
    painter.restore();

    const double r = style.bossRadius;
    QRadialGradient boss(centre - QPointF(r * 0.35, r * 0.4), r * 1.3);
    boss.setColorAt(0, style.bossLight);
    boss.setColorAt(1, style.bossDark);
    painter.setPen(style.outlineWidth > 0 ? QPen(style.outline, style.outlineWidth) : Qt::NoPen);
    painter.setBrush(boss);
    painter.drawEllipse(centre, r, r);

    if (style.outlineWidth > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(style.outline, style.outlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter.drawPath(outer);
    }
    painter.restore();
}

QPainterPath TextPath(const QString& text, const QFont& font, QPointF origin)
{
    QPainterPath path;
    path.addText(origin, font, text);
    return path;
}

void PaintLettering(QPainter& painter, const QString& text, QPointF origin, const Lettering& style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = TextPath(text, style.font, origin);
    const QRectF bounds = path.boundingRect();

    // A soft shadow: the letters' shape stroked ever wider with fading alpha.
    const QPainterPath shadow = path.translated(style.shadowOffset);
    const int steps = int(std::ceil(style.shadowSoftness));
    // A softness of 3 gives strokes 6, 4 and 2 pixels wide, reaching 3, 2 and 1 pixels beyond the
    // letters. They overlap most close to the letters, so the shadow fades outwards although each
    // stroke has the same alpha.
    for (int i = steps; i >= 1; --i) {
        QColor c = style.shadow;
        c.setAlphaF(style.shadow.alphaF() * 0.22);
        painter.strokePath(shadow, QPen(c, 2.0 * i, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.fillPath(shadow, style.shadow);

    if (style.edgeWidth > 0)
        painter.strokePath(path, QPen(style.edge, style.edgeWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient fill(0, bounds.top(), 0, bounds.bottom());
    fill.setColorAt(0, style.top);
    fill.setColorAt(1, style.bottom);
    painter.fillPath(path, fill);
    painter.restore();
}

// Tries sizes downwards, so the first that fits is the largest; the size `font` came with is
// overwritten. If none fits, the result has size 7 and is wider than `width`. With `maxSize` at 6
// or less the font comes back unchanged.
QFont FitFont(QFont font, const QString& text, double width, int maxSize)
{
    for (int size = maxSize; size > 6; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

}  // namespace motifs
