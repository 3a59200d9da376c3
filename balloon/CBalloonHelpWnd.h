// A pop-up in the shape of a speech balloon: a rounded body with a tail whose
// tip points at an anchor on the screen, showing an optional icon, a bold
// one-line title, an optional close button and a wrapped content text. It
// takes no focus and closes by itself by the rules its options select
// (BalloonOptions): a button or key anywhere in the program, the mouse moving
// away, a timeout, its close button or a click on its link.
//
//     CBalloonHelpWnd::ShowHelpBalloon(u"Titel"_s, u"Text"_s, QCursor::pos(),
//                                      IDI_INFORMATION, CBalloonHelpWnd::CloseOnKeyDown);
//
// The launch creates, shows and forgets a self-deleting balloon. Any number
// may be open at once; each watches the program's input through its own
// application-wide event filter, which only ever posts a close request to its
// own balloon and never swallows an event.
//
// The arithmetic (sizes, quadrant, tail, placement, client area) lives in
// BalloonLayout; this class measures texts, asks the screen and paints.
//
// Limits: the window's owner is the parent's top-level window or, without a
// parent, the program's active (or first visible) top-level window; without
// one nothing is shown. The balloon is a child object of its owner, so it
// dies with it. The drop shadow is the desktop's business (NoDropShadow is
// kept but changes nothing here). Fading uses window opacity, which shows only
// where the desktop composites windows.
#pragma once

#include "balloon/BalloonOptions.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QRegion>
#include <QString>
#include <QWidget>

class QBitmap;
class QIcon;
struct HelpBalloonRequest;

class CBalloonHelpWnd : public QWidget, public BalloonOptions {
    Q_OBJECT

public:
    CBalloonHelpWnd();
    ~CBalloonHelpWnd() override;

    // Creates, shows and forgets one balloon with DeleteOnDestroy added.
    // `iconId` names a desktop icon (IDI_INFORMATION) or is 0 for none.
    // Without a parent the anchor is in screen coordinates, else in the
    // parent's.
    static void ShowHelpBalloon(const QString& title, const QString& content, QPoint anchor, int iconId,
                                quint32 options, QWidget* parent = nullptr, const QString& url = {},
                                quint32 timeout = 0);
    // The same for a request of the window-free help code (Windows-1252 texts).
    static void ShowHelpBalloon(const HelpBalloonRequest& request);
    // Makes the help code's balloons appear through ShowHelpBalloon, and
    // prepares the icon and fonts once the event loop runs.
    static void InstallHelpPresenter();

    // Stores the values, creates the window, places and shows it. False when
    // there is no owner window for it.
    bool Create(const QString& title, const QString& content, QPoint anchor, quint32 options,
                QWidget* parent = nullptr, const QString& url = {}, quint32 timeout = 0,
                const QIcon* icon = nullptr);

    // The icon at its own size, or rendered at width x height.
    void SetIcon(const QIcon& icon);
    void SetIcon(const QIcon& icon, int width, int height);
    // A bitmap whose pixels of `transparent` do not show; a colour bitmap
    // with a mask. A null bitmap removes the icon.
    void SetIconBitmap(const QPixmap& bitmap, const QColor& transparent);
    void SetIconBitmaps(const QPixmap& colour, const QBitmap& mask);

    // 0 stops the close timer; more starts or restarts it once the window exists.
    void SetTimeout(quint32 milliseconds);
    // With an anchor window the point is in its coordinates, and the balloon
    // follows when that window moves.
    void SetAnchorPoint(QPoint point, QWidget* anchorWnd = nullptr);
    QPoint GetAnchorPoint() const;
    // The work area of the screen nearest to the anchor, cached until the
    // next PositionWindow.
    QRect GetWorkArea();
    int GetQuadrant();
    QSize CalcClientSize();
    QSize CalcWindowSize();
    // Moves and sizes the window for the anchor and applies its shape.
    void PositionWindow();

    void ShowBalloon();
    // The close request: starts lingering under DelayClose, else hides (with
    // fading unless NoFadeOut) and destroys the window.
    void HideBalloon();

    quint32 Options() const { return m_options; }
    // Client rectangle in widget coordinates.
    QRect ClientRect();
    // The close button in widget coordinates (ShowCloseButton).
    QRect CloseButtonRect();

protected:
    virtual void DrawNonClientArea(QPainter& painter);
    virtual void DrawClientArea(QPainter& painter);
    // Measure, and with a painter also draw, in client coordinates.
    virtual QSize DrawHeader(QPainter* painter);
    virtual QSize DrawContent(QPainter* painter, int top);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static QSize CaptionButtonSize();
    // Desktop icons in a balloon: the larger of small icon and caption button.
    static QSize HelpIconSize();
    static QWidget* MainWindow();
    void UpdateFilter();
    void PostCloseRequest();
    void DestroyBalloon();
    void Fade(bool in);
    void MouseHook(const QMouseEvent& event);
    void TrackCloseButton(QPoint widgetPos);
    void DrawCloseButton(QPainter& painter, const QRect& button, int state);

    bool m_keyboardHook = false;
    bool m_mouseHook = false;
    bool m_anchorMoveHook = false;
    bool m_filterInstalled = false;
    quint32 m_options = 0;
    quint32 m_timeout = 0;
    int m_timerId = 0;
    QString m_content;
    QString m_url;
    QPointer<QWidget> m_anchorWnd;
    QPoint m_anchorPoint;
    QPixmap m_icon;
    QFont m_titleFont;
    QFont m_contentFont;
    bool m_fontsMade = false;
    QColor m_backColor;
    QColor m_textColor;
    QRect m_workArea;
    QRegion m_region;
    QPoint m_mouseStart;
    int m_closeButtonState = 0;
    int m_hoverDistance = 3;

    bool m_windowExists = false;
    bool m_closing = false;
    bool m_closePosted = false;
    bool m_captureOnShow = false;
};
