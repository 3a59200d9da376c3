// The drawing pieces the pictures share: the shield with its four lightning
// bolts and grey boss (the program's emblem), and lettering with a shadow.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace motifs {

struct ShieldStyle {
    QColor light;          // the field's colour at its upper left
    QColor dark;           // ... and at its lower right
    QColor rim;            // the border band
    double rimWidth;       // in pixels; 0 for none
    QColor outline;        // the thin line around everything
    double outlineWidth;
    QColor boltFill;
    QColor boltEdge;
    double boltEdgeWidth;  // 0 draws the bolts without an edge
    double boltWidth;      // the bolt's width where it leaves the boss
    double zigAmplitude;   // sideways jump of the zigzag, as a share of its length
    double bossRadius;
    QColor bossLight;
    QColor bossDark;
};

// The outline of an upright shield filling `box`: a flat top, straight sides
// down to the middle, then curves meeting in a point at the bottom.
QPainterPath ShieldOutline(const QRectF& box);

// The four points the bolts run to, inside the rim.
void ShieldCorners(const QRectF& box, double inset, QPointF corners[4]);

// One zigzag lightning bolt from `from` to `to` that narrows to a point at
// `to`. `side` (+1 or -1) mirrors the zigzag, so that opposite bolts match.
QPainterPath Bolt(QPointF from, QPointF to, double width, double amplitude, int side);

void PaintShield(QPainter& painter, const QRectF& box, const ShieldStyle& style);

struct Lettering {
    QFont font;
    QColor top;            // the letters' fill, from the top ...
    QColor bottom;         // ... to the baseline
    QColor edge;           // thin line around each letter; transparent for none
    double edgeWidth = 0;
    QColor shadow;
    QPointF shadowOffset;
    double shadowSoftness = 0;  // pixels of blur around the shadow
};

// The text as a path with its left end of the baseline at `origin`.
QPainterPath TextPath(const QString& text, const QFont& font, QPointF origin);

void PaintLettering(QPainter& painter, const QString& text, QPointF origin, const Lettering& style);

// The largest pixel size of `font` (up to `maxSize`) at which `text` fits
// into `width` pixels.
QFont FitFont(QFont font, const QString& text, double width, int maxSize);

}  // namespace motifs
