#include "core/help/BalloonLayout.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTest>

namespace {

POINT P(QPoint p) { return {p.x(), p.y()}; }
QPoint Q(POINT p) { return {p.x, p.y}; }
RECT R(QRect r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }
QSize Q(SIZE s) { return {s.cx, s.cy}; }

// A 1280 x 1024 screen whose work area is offset by a task bar at the left
// and one at the top, so that forgotten offsets show.
const QRect kWorkArea(100, 50, 1180, 974);   // (100, 50)-(1280, 1024), centre (690, 537)

} // namespace

class TestBalloonLayout : public QObject {
    Q_OBJECT

private slots:
    void headerSize_data()
    {
        QTest::addColumn<bool>("icon");
        QTest::addColumn<bool>("title");
        QTest::addColumn<QSize>("expected");
        // Icon 20 x 20, title 100 x 15.
        QTest::newRow("nothing: no gaps") << false << false << QSize(0, 0);
        QTest::newRow("title only") << false << true << QSize(100, 15);
        QTest::newRow("icon only") << true << false << QSize(20, 20);
        QTest::newRow("icon and title") << true << true << QSize(20 + 8 + 100, 20);
    }

    void headerSize()
    {
        QFETCH(bool, icon);
        QFETCH(bool, title);
        QFETCH(QSize, expected);
        BalloonHeaderParts parts;
        parts.hasIcon = icon;
        parts.icon = {20, 20};
        parts.hasTitle = title;
        parts.title = {100, 15};
        QCOMPARE(Q(BalloonHeaderSize(parts)), expected);
    }

    // Half the work area rounded up; client and window add the fixed bands.
    void sizes()
    {
        QCOMPARE(BalloonContentWidthLimit(RECT{100, 0, 1381, 10}), 641);
        QCOMPARE(BalloonContentWidthLimit(RECT{-1280, 0, 0, 10}), 640);
        // Empty content keeps the gap under the header.
        QCOMPARE(Q(BalloonClientSize({120, 20}, {0, 0})), QSize(120, 28));
        QCOMPARE(Q(BalloonClientSize({120, 20}, {300, 45})), QSize(300, 73));
        QCOMPARE(Q(BalloonWindowSize({190, 73})), QSize(206, 109));
    }

    void quadrant_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<int>("quadrant");
        QTest::newRow("upper right") << QPoint(900, 100) << 0;
        QTest::newRow("upper left") << QPoint(200, 100) << 1;
        QTest::newRow("lower right") << QPoint(900, 900) << 2;
        QTest::newRow("lower left") << QPoint(200, 900) << 3;
        // A point on a centre line counts as right or lower.
        QTest::newRow("on the vertical line, above") << QPoint(690, 536) << 0;
        QTest::newRow("one left of the vertical line") << QPoint(689, 536) << 1;
        QTest::newRow("on the horizontal line, left") << QPoint(689, 537) << 3;
        QTest::newRow("on both lines") << QPoint(690, 537) << 2;
    }

    void quadrant()
    {
        QFETCH(QPoint, anchor);
        QFETCH(int, quadrant);
        QCOMPARE(BalloonQuadrant(P(anchor), R(kWorkArea)), quadrant);
    }

    void placement_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<int>("quadrant");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QPoint>("base1");
        QTest::addColumn<QPoint>("tip");
        QTest::addColumn<QPoint>("base2");

        // W = 206: q = 46, tail near the end the body extends away from.
        QTest::newRow("206 upper left") << QSize(206, 109) << QPoint(300, 200) << 1
                                        << QPoint(300 - 46, 200 - 1)
                                        << QPoint(66, 21) << QPoint(46, 1) << QPoint(46, 21);
        QTest::newRow("206 upper right") << QSize(206, 109) << QPoint(900, 200) << 0
                                         << QPoint(900 - 158, 200 - 1)
                                         << QPoint(138, 21) << QPoint(158, 1) << QPoint(158, 21);
        QTest::newRow("206 lower right") << QSize(206, 109) << QPoint(900, 800) << 2
                                         << QPoint(900 - 158, 800 - 107)
                                         << QPoint(138, 87) << QPoint(158, 107) << QPoint(158, 87);
        QTest::newRow("206 lower left") << QSize(206, 109) << QPoint(300, 800) << 3
                                        << QPoint(300 - 46, 800 - 107)
                                        << QPoint(66, 87) << QPoint(46, 107) << QPoint(46, 87);
        // q = 0: the tip at x = 0 is raised to the margin.
        QTest::newRow("20 upper left, clamped") << QSize(20, 60) << QPoint(300, 200) << 1
                                                << QPoint(300 - 8, 200 - 1)
                                                << QPoint(12, 21) << QPoint(8, 1) << QPoint(8, 21);
        // q = -1 (truncation toward zero): raised to 8, then lowered to W - 8 = 8.
        QTest::newRow("16 upper right, clamped") << QSize(16, 60) << QPoint(900, 200) << 0
                                                 << QPoint(900 - 8, 200 - 1)
                                                 << QPoint(8, 21) << QPoint(8, 1) << QPoint(8, 21);
        // Near the left edge the window moves right onto the edge and the tip
        // moves left by as much, leaving the clamping range.
        QTest::newRow("left edge") << QSize(206, 109) << QPoint(120, 200) << 1
                                   << QPoint(100, 199)
                                   << QPoint(66, 21) << QPoint(20, 1) << QPoint(46, 21);
        QTest::newRow("anchor left of the work area") << QSize(206, 109) << QPoint(90, 200) << 1
                                                      << QPoint(100, 199)
                                                      << QPoint(66, 21) << QPoint(-10, 1) << QPoint(46, 21);
        // Touching the right edge counts as beyond it: the window ends on it.
        QTest::newRow("right edge") << QSize(206, 109) << QPoint(1250, 200) << 0
                                    << QPoint(1280 - 206, 199)
                                    << QPoint(138, 21) << QPoint(176, 1) << QPoint(158, 21);
        QTest::newRow("right edge exactly") << QSize(206, 109) << QPoint(1232, 200) << 0
                                            << QPoint(1280 - 206, 199)
                                            << QPoint(138, 21) << QPoint(158, 1) << QPoint(158, 21);
        // Near the bottom the body opens upwards; with too little room above,
        // the window is pushed down until its top lies 20 above the work
        // area's top, and the tip no longer touches the anchor.
        QTest::newRow("near the bottom") << QSize(206, 109) << QPoint(300, 1020) << 3
                                         << QPoint(254, 1020 - 107)
                                         << QPoint(66, 87) << QPoint(46, 107) << QPoint(46, 87);
        QTest::newRow("taller than the room above") << QSize(206, 1000) << QPoint(300, 600) << 3
                                                    << QPoint(254, 30)
                                                    << QPoint(66, 978) << QPoint(46, 998) << QPoint(46, 978);
        // The tail band may reach below the work area, the body may not.
        QTest::newRow("below the bottom") << QSize(206, 109) << QPoint(300, 1060) << 3
                                          << QPoint(254, 1024 - 109 + 20)
                                          << QPoint(66, 87) << QPoint(46, 107) << QPoint(46, 87);
        QTest::newRow("above the top") << QSize(206, 109) << QPoint(300, 10) << 1
                                       << QPoint(254, 30)
                                       << QPoint(66, 21) << QPoint(46, 1) << QPoint(46, 21);
    }

    void placement()
    {
        QFETCH(QSize, window);
        QFETCH(QPoint, anchor);
        QFETCH(int, quadrant);
        QFETCH(QPoint, origin);
        QFETCH(QPoint, base1);
        QFETCH(QPoint, tip);
        QFETCH(QPoint, base2);
        const BalloonPlacement p = PlaceBalloon({window.width(), window.height()}, P(anchor), R(kWorkArea));
        QCOMPARE(p.quadrant, quadrant);
        QCOMPARE(Q(p.origin), origin);
        QCOMPARE(Q(p.tail[0]), base1);
        QCOMPARE(Q(p.tail[1]), tip);
        QCOMPARE(Q(p.tail[2]), base2);
        const bool top = quadrant < 2;
        QVERIFY(p.body == (top ? RECT{0, 20, window.width(), window.height()}
                               : RECT{0, 0, window.width(), window.height() - 20}));
    }

    void clientRect_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<int>("quadrant");
        QTest::addColumn<QRect>("client");
        QTest::newRow("tail at the top") << QRect(0, 0, 206, 109) << 0 << QRect(8, 28, 190, 73);
        QTest::newRow("tail at the bottom") << QRect(0, 0, 206, 109) << 3 << QRect(8, 8, 190, 73);
        QTest::newRow("offset window") << QRect(40, 30, 206, 109) << 1 << QRect(48, 58, 190, 73);
        QTest::newRow("too small collapses") << QRect(0, 0, 10, 30) << 2 << QRect(8, 8, 0, 0);
    }

    void clientRect()
    {
        QFETCH(QRect, window);
        QFETCH(int, quadrant);
        QFETCH(QRect, client);
        QVERIFY(BalloonClientRect(R(window), quadrant) == R(client));
    }

    // A difference of exactly the hover distance still counts as staying.
    void movedBeyond_data()
    {
        QTest::addColumn<QPoint>("now");
        QTest::addColumn<bool>("moved");
        QTest::newRow("3 and 3") << QPoint(103, 203) << false;
        QTest::newRow("-3 and -3") << QPoint(97, 197) << false;
        QTest::newRow("4 right") << QPoint(104, 200) << true;
        QTest::newRow("4 up") << QPoint(100, 196) << true;
    }

    void movedBeyond()
    {
        QFETCH(QPoint, now);
        QFETCH(bool, moved);
        QCOMPARE(BalloonMovedBeyond({100, 200}, P(now), 3), moved);
    }
};

QTEST_GUILESS_MAIN(TestBalloonLayout)
#include "tst_balloonlayout.moc"
