// The arithmetic of a help balloon: how big it is, which way it opens, where
// its tail points, where it lands inside the work area and which part of it is
// client area. Pure functions of sizes, the anchor and the work area; the
// window class measures texts and asks the screen, then hands the numbers here.
//
// All coordinates are pixels. Window coordinates have their origin at the
// window's top left corner; anchors and work areas are screen coordinates.
//
// The four quadrants, named after where the anchor lies relative to the centre
// of the work area (a point on a centre line counts as lower or right):
//
//     1 | 0        0, 1: tail at the top, body below the anchor
//     --+--        2, 3: tail at the bottom, body above the anchor
//     3 | 2        0, 2: tail near the right end; 1, 3: near the left end
#pragma once

#include "core/form/Afx.h"

#include <array>
#include <cstdint>

// Fixed proportions of the shape.
inline constexpr std::int32_t kBalloonTailHeight = 20;  // the band the tail takes
inline constexpr std::int32_t kBalloonMargin = 8;       // around the client area
inline constexpr std::int32_t kBalloonTailBase = 20;
inline constexpr std::int32_t kBalloonCorner = 24;   // corner ellipse, both axes
inline constexpr std::int32_t kBalloonGap = 8;       // between header parts, header and content

// What the header holds, already measured.
struct BalloonHeaderParts {
    bool hasIcon = false;
    SIZE icon;
    bool hasTitle = false;       // the title is not empty
    SIZE title;                  // one line, bold
};

// Icon and title side by side, a gap between them.
SIZE BalloonHeaderSize(const BalloonHeaderParts& parts);

// The widest the content may wrap to: half the work area, rounded up.
std::int32_t BalloonContentWidthLimit(const RECT& workArea);

// Header above content with a gap, the gap kept even without content.
SIZE BalloonClientSize(SIZE header, SIZE content);

// The client plus the margins and the tail band.
SIZE BalloonWindowSize(SIZE client);

int BalloonQuadrant(POINT anchor, const RECT& workArea);

struct BalloonPlacement {
    int quadrant = 0;
    POINT origin;                    // the window's top left corner, screen
    RECT body;                       // window coordinates
    std::array<POINT, 3> tail;       // base, tip, base; window coordinates
};

// Where a window of size `window` goes for `anchor`. The tail base is clamped
// into [8, W - 8]; the window is then shifted to stay inside the work area's
// sides (the tip follows a sideways shift, so it still touches the anchor)
// and inside its top and bottom except for the tail band (a vertical shift
// moves the tip off the anchor).
BalloonPlacement PlaceBalloon(SIZE window, POINT anchor, const RECT& workArea);

// The client rectangle inside a window rectangle: the margin on every side and
// the tail band on the tail's side; collapsed to zero size when too small.
RECT BalloonClientRect(const RECT& window, int quadrant);

// True when `now` is more than `distance` pixels from `start` on either axis.
bool BalloonMovedBeyond(POINT start, POINT now, std::int32_t distance);
