// Where the window "Übung" goes: a pure function of sizes and rectangles, so
// that it can be tested without a screen. All in global pixels.
//
// The window must leave `keepFree` (the main window's question, answer and
// solution) uncovered and stay inside `workArea`. It takes the first of these
// places that does both: the remembered place; right of the main window; left
// of it; below the free area; above it; the work area's corners. A place is
// moved into the work area before it is judged, so a remembered place on a
// screen that is gone comes back. When no place leaves the area free (a
// small screen), the one that covers the least of it is taken.
//
//     PlacePracticeWindow({300, 400}, {100, 300, 400, 100}, {50, 50, 500, 400},
//                         {0, 0, 1280, 1024}, std::nullopt)  ->  (550, 50)
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

QPoint PlacePracticeWindow(QSize window, QRect keepFree, QRect mainWindow, QRect workArea,
                           std::optional<QPoint> remembered);
