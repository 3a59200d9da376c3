// A status bar at the bottom of a frame: a message pane that takes the width
// the others leave, and indicator panes as wide as their texts, each showing
// its text while its lock key is on and nothing otherwise. The indicators are
// read again whenever the program is idle after a key event or after it came
// to the foreground.
#pragma once

#include <QPointer>
#include <QStatusBar>
#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

class CFrameWnd;
class QLabel;

class QObject;

// Indicator ids (string numbers) of the lock keys; 0 is the message pane.
inline constexpr int ID_SEPARATOR = 0;

enum : std::uint32_t {
    CBRS_BOTTOM = 0x2000,
};

class CStatusBar {
public:
    // Creates the bar in `parent` with child id `id`; false when it could not.
    bool Create(CFrameWnd* parent, std::uint32_t style, int id);
    // One pane per entry: ID_SEPARATOR for the message pane, or the number of
    // the string that an indicator shows.
    bool SetIndicators(const int* ids, int count);

    void SetMessageText(const QString& text);
    // Reads the lock keys now.
    void UpdateIndicators();

    QStatusBar* GetWidget() const { return m_bar; }

private:
    struct Pane {
        int id;
        QLabel* label;
    };
    QPointer<QStatusBar> m_bar;
    std::vector<Pane> m_panes;
    QObject* m_watch = nullptr;  // re-reads the lock keys after key events
};
