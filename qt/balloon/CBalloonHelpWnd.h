// A help balloon: a pop-up in the shape of a speech balloon, a rounded body
// with a tail whose tip points at an anchor on the screen, showing an icon, a
// bold one-line title and a wrapped content text. It takes no focus, closes by
// itself by the rules its options select (BalloonOptions) and deletes itself
// once closed. The help code asks for one with a HelpBalloonRequest.
//
// The launch creates, shows and forgets a balloon. Any number may be open at
// once; each watches the program's mouse input through its own
// application-wide event filter, which only ever posts a close request to its
// own balloon and never swallows an event.
//
// The arithmetic (sizes, quadrant, tail, placement, client area) lives in
// BalloonLayout; this class measures texts, asks the screen and paints.
//
// Limits: the window's owner is the program's active (or first visible)
// top-level window; without one nothing is shown. The balloon is a child
// object of its owner, so it dies with it. The drop shadow is the desktop's
// business. Fading uses window opacity, which shows only where the desktop
// composites windows.
#pragma once

#include "core/help/BalloonOptions.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRegion>
#include <QString>
#include <QWidget>

struct HelpBalloonRequest;

class CBalloonHelpWnd : public QWidget {
    Q_OBJECT

public:
    ~CBalloonHelpWnd() override;

    // Creates, shows and forgets one balloon for the request. Its timeout
    // runs from the show, or under DelayClose from the first close request.
    static void ShowHelpBalloon(const HelpBalloonRequest& request);
    // Makes the help code's balloons appear through ShowHelpBalloon.
    static void InstallHelpPresenter();
    // Looks up and renders the icon and loads the bold font, which the first
    // balloon of a session would otherwise do itself, taking longer than a
    // frame. The program calls it a little after its window stands painted,
    // so that it costs the first paint nothing.
    static void PrepareFirstBalloon();

    BalloonOptions Options() const { return m_options; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Made, placed and watching the mouse, but not yet shown.
    CBalloonHelpWnd(QWidget* owner, const HelpBalloonRequest& request);

    // Starts the close timer, unless it runs already or there is no timeout.
    void StartTimeout();
    // Moves and sizes the window for the anchor and applies its shape.
    void PositionWindow();
    QRect ClientRect();

    void ShowBalloon();
    // The close request: starts lingering under DelayClose, else hides (with
    // fading unless NoAnimation) and destroys the window.
    void HideBalloon();
    void Fade(bool in);
    void PostCloseRequest();

    // Measure, and with a painter also draw, in client coordinates.
    QSize DrawHeader(QPainter* painter);
    QSize DrawContent(QPainter* painter, int top);

    // Desktop icons in a balloon: the larger of small icon and caption button.
    static QSize HelpIconSize();
    static QWidget* MainWindow();

    BalloonOptions m_options;
    quint32 m_timeout = 0;
    int m_timerId = 0;
    QString m_content;
    QPoint m_anchorPoint;  // screen coordinates
    QPixmap m_icon;
    QFont m_titleFont;
    QFont m_contentFont;
    QColor m_backColor;
    QColor m_textColor;
    QRect m_workArea;  // of the screen nearest to the anchor
    QRegion m_region;
    QPoint m_mouseStart;
    static constexpr int kHoverDistance = 3;

    bool m_closing = false;
    bool m_closePosted = false;
};
