/*
 * Works out a balloon's geometry in stages. Header and content sizes add up to a client size,
 * margins and tail band turn that into a window size, and PlaceBalloon adds the anchor to get
 * quadrant, shape and screen position. BalloonClientRect takes off again what BalloonWindowSize
 * added, so the two must change together. Nothing is kept between calls.
 */
#include "core/help/BalloonLayout.h"

#include <algorithm>

SIZE BalloonHeaderSize(const BalloonHeaderParts& parts)
{
    SIZE size;
    if (parts.hasIcon)
        size = parts.icon;
    if (parts.hasTitle) {
        // The gap goes in only behind an icon: widths 32 and 100 give 32 + 8 + 100 = 140.
        if (size.cx > 0)
            size.cx += kBalloonGap;
        size.cx += parts.title.cx;
        size.cy = std::max(size.cy, parts.title.cy);
    }
    return size;
}

std::int32_t BalloonContentWidthLimit(const RECT& workArea)
{
    // Taking away the truncated half rounds up: 1025 - 512 = 513.
    const std::int32_t width = workArea.Width();
    return width - width / 2;
}

SIZE BalloonClientSize(SIZE header, SIZE content)
{
    return {std::max(header.cx, content.cx), header.cy + content.cy + kBalloonGap};
}

SIZE BalloonWindowSize(SIZE client)
{
    return {client.cx + 2 * kBalloonMargin,
            client.cy + 2 * kBalloonMargin + kBalloonTailHeight};
}

int BalloonQuadrant(POINT anchor, const RECT& workArea)
{
    const std::int32_t centreX = workArea.left + workArea.Width() / 2;
    const std::int32_t centreY = workArea.top + workArea.Height() / 2;
    const bool upper = anchor.y < centreY;
    const bool left = anchor.x < centreX;
    // PlaceBalloon and BalloonClientRect decode this number: below 2 means tail on top, even means
    // tail near the right end.
    return (upper ? 0 : 2) + (left ? 1 : 0);
}

BalloonPlacement PlaceBalloon(SIZE window, POINT anchor, const RECT& workArea)
{
    const std::int32_t w = window.cx;
    const std::int32_t h = window.cy;
    const std::int32_t tail = kBalloonTailHeight;
    BalloonPlacement p;
    p.quadrant = BalloonQuadrant(anchor, workArea);
    // With w = 220, q is 50: the right tail spans 150 to 170, the left one 50 to 70.
    const std::int32_t q = (w - kBalloonTailBase) / 4;

    // Rows of the tail: its base lies one row inside the body, so the two
    // join without a seam; the tip is one row inside the window.
    const bool top = p.quadrant < 2;
    const std::int32_t baseRow = top ? tail + 1 : h - tail - 2;
    const std::int32_t tipRow = top ? 1 : h - 2;
    p.body = top ? RECT{0, tail, w, h} : RECT{0, 0, w, h - tail};
    if (p.quadrant % 2 == 0)   // right end: tip on the right of the base
        p.tail = {POINT{3 * q, baseRow}, POINT{3 * q + kBalloonTailBase, tipRow},
                  POINT{3 * q + kBalloonTailBase, baseRow}};
    else                       // left end: tip on the left
        p.tail = {POINT{q + kBalloonTailBase, baseRow}, POINT{q, tipRow}, POINT{q, baseRow}};
    for (POINT& point : p.tail) {
        // Raise first, then lower: a window narrower than 16 ends at 8.
        if (point.x < kBalloonMargin)
            point.x = kBalloonMargin;
        if (point.x > w - kBalloonMargin)
            point.x = w - kBalloonMargin;
    }

    // Puts the tip exactly on the anchor; the shifts below start from there.
    const POINT origin{anchor.x - p.tail[1].x, anchor.y - p.tail[1].y};
    std::int32_t dx = 0;
    // The left side is tested first, so a window wider than the work area keeps its left edge
    // visible.
    if (origin.x < workArea.left)
        dx = workArea.left - origin.x;
    else if (origin.x + w >= workArea.right)
        dx = workArea.right - origin.x - w;
    std::int32_t dy = 0;
    if (origin.y + tail < workArea.top)
        dy = workArea.top - origin.y - tail;
    else if (origin.y + h - tail >= workArea.bottom)
        dy = workArea.bottom - origin.y - h + tail;

    // Moving the tip against the shift keeps it on the anchor: origin 830 and tip 170 shifted by
    // -26 become 804 and 196, still 1000.
    p.tail[1].x -= dx;
    p.origin = {origin.x + dx, origin.y + dy};
    return p;
}

RECT BalloonClientRect(const RECT& window, int quadrant)
{
    RECT r{window.left + kBalloonMargin, window.top + kBalloonMargin,
           window.right - kBalloonMargin, window.bottom - kBalloonMargin};
    if (quadrant < 2)
        r.top += kBalloonTailHeight;
    else
        r.bottom -= kBalloonTailHeight;
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    return r;
}

bool BalloonMovedBeyond(POINT start, POINT now, std::int32_t distance)
{
    // The comparison is strict: with distance 3, a move of 3 stays within and 4 is beyond.
    const auto away = [distance](std::int32_t a, std::int32_t b) {
        return (a > b ? a - b : b - a) > distance;
    };
    return away(now.x, start.x) || away(now.y, start.y);
}
