// Start-up measurement hook for the benchmark. When MORVADO_FIRST_PAINT_PROBE
// is set, the first paint of `window` prints the monotonic clock in
// nanoseconds to stdout ("first-paint <ns>") and ends the program right after
// that paint has been flushed. Unset, it costs one getenv at start-up.
// A frame installs it as it is shown for the first time; the benchmark's floor
// program installs it on its own window, so both are measured the same way.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

class CFirstPaintProbe : public QObject {
public:
    static void Install(QWidget* window)
    {
        if (std::getenv("MORVADO_FIRST_PAINT_PROBE"))
            window->installEventFilter(new CFirstPaintProbe(window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Runs once the current paint has been flushed to the window.
            QTimer::singleShot(0, this, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first-paint %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit CFirstPaintProbe(QObject* parent) : QObject(parent) {}
    bool m_seen = false;
};
