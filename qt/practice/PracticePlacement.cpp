/*
 * Collects candidate top left corners in order of preference, pulls each into the work area and
 * measures how much of the area to be kept free it would cover there. The first that covers
 * nothing wins at once, so the order of the list is the order of preference; the smallest overlap
 * is only the fallback.
 */
#include "qt/practice/PracticePlacement.h"

#include <algorithm>
#include <vector>

namespace {

// `place` moved the least distance that brings the window into `workArea`;
// a window larger than the area keeps its top left corner inside.
QPoint IntoWorkArea(QPoint place, QSize window, QRect workArea)
{
    if (workArea.isEmpty())
        return place;
    // The right limit is applied first and the left limit last, so the left edge wins for a window
    // that is too wide. In a work area 0 to 1279, a 300 wide window wanted at 1200 goes to 1280 -
    // 300 = 980.
    const int x = std::max(workArea.left(), std::min(place.x(), workArea.right() + 1 - window.width()));
    const int y = std::max(workArea.top(), std::min(place.y(), workArea.bottom() + 1 - window.height()));
    return {x, y};
}

long long Covered(QPoint place, QSize window, QRect keepFree)
{
    const QRect both = QRect(place, window) & keepFree;
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

} // namespace

QPoint PlacePracticeWindow(QSize window, QRect keepFree, QRect mainWindow, QRect workArea,
                           std::optional<QPoint> remembered)
{
    std::vector<QPoint> places;
    if (remembered)
        places.push_back(*remembered);
    if (!mainWindow.isEmpty()) {
        places.emplace_back(mainWindow.right() + 1, mainWindow.top());
        places.emplace_back(mainWindow.left() - window.width(), mainWindow.top());
    }
    if (!keepFree.isEmpty()) {
        places.emplace_back(mainWindow.isEmpty() ? keepFree.left() : mainWindow.left(), keepFree.bottom() + 1);
        places.emplace_back(mainWindow.isEmpty() ? keepFree.left() : mainWindow.left(), keepFree.top() - window.height());
    }
    if (!workArea.isEmpty()) {
        places.push_back(workArea.topRight() - QPoint(window.width() - 1, 0));
        places.push_back(workArea.topLeft());
        places.push_back(workArea.bottomRight() - QPoint(window.width() - 1, window.height() - 1));
        places.push_back(workArea.bottomLeft() - QPoint(0, window.height() - 1));
    }
    if (places.empty())
        return {};

    QPoint best;
    long long bestCovered = -1;
    for (const QPoint place : places) {
        const QPoint inside = IntoWorkArea(place, window, workArea);
        const long long covered = Covered(inside, window, keepFree);
        if (covered == 0)
            return inside;
        // Strictly less, so that of two places covering equally much the earlier one stays; -1
        // means none judged yet.
        if (bestCovered < 0 || covered < bestCovered) {
            best = inside;
            bestCovered = covered;
        }
    }
    return best;
}
