// The start-up benchmark's probe, loaded into the measured program (the
// trainer or the floor) by bench-measure through LD_PRELOAD, so that neither
// program carries any code for it. As Qt's application is made, it starts to
// watch for the first paint of a main window; once that paint has been
// flushed, it prints the monotonic clock in nanoseconds to stdout
// ("first-paint <ns>") and ends the program. Splash windows and other
// top-level windows are not main windows and are not waited for.
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

class FirstPaintProbe : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_seen && qobject_cast<QMainWindow*>(watched)) {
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
    bool m_seen = false;
};

void InstallProbe()
{
    qApp->installEventFilter(new FirstPaintProbe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
