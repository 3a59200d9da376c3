// Measures what a learner waits for between a right-button press (or F1) and
// the help balloon on the screen: the launch through the help code's presenter
// up to the balloon's first paint. The floor, measured in the same run, is a
// plain frameless label with the same title and text shown and painted the
// same way; the balloon adds its icon, shape, outline and input filter.
//
//   bench-balloon [repeats]
//
// Runs on any Qt platform (QT_QPA_PLATFORM=offscreen needs no display).
// Output, one item a line:
//   time|<name>|1|<median ms>|0|<sample ms> <sample ms> ...
//   ratio|balloon-launch/label-show|<ratio>
// Names: balloon-first-launch (the session's first), balloon-launch (right
// button), balloon-f1-launch (F1, fading off), label-show (the floor).
#include "qt/balloon/CBalloonHelpWnd.h"
#include "core/help/ControlHelp.h"
#include "core/help/HelpBalloon.h"
#include "core/help/HelpTable.h"
#include "core/resources/ResourceIds.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// Each sample times one operation; `after` tidies up outside the clock.
std::vector<double> Sample(int repeats, const std::function<void()>& operation, const std::function<void()>& after)
{
    std::vector<double> samples;
    for (int r = 0; r < repeats; ++r) {
        const auto start = Clock::now();
        operation();
        samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        after();
    }
    return samples;
}

double Report(const char* name, const std::vector<double>& samples)
{
    const double median = Median(samples);
    std::printf("time|%s|1|%.4f|0|", name, median);
    for (double s : samples)
        std::printf(" %.4f", s);
    std::printf("\n");
    return median;
}

void CloseBalloons()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* balloon = qobject_cast<CBalloonHelpWnd*>(w); balloon && balloon->isVisible())
            balloon->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;

    QWidget owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    QCoreApplication::processEvents();
    CBalloonHelpWnd::InstallHelpPresenter();   // as the program does at start-up
    // The program prepares the help icon and fonts a little after its window
    // stands painted; a learner's first request comes later than that.
    QTimer::singleShot(300, &CBalloonHelpWnd::PrepareFirstBalloon);
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();

    const ControlHelpEntry* entry = FindControlHelp(IDC_ADD_VERB);
    HelpBalloonRequest request;
    request.title = std::string(entry->title);
    request.content = std::string(entry->text);
    request.anchor = {400, 250};
    request.iconId = IDI_INFORMATION;
    request.options = kRightButtonHelpOptions;

    // The first help of a session, reported apart: whatever the start-up's
    // preparation left to do shows here.
    const std::vector<double> first = Sample(1, [&] {
        PresentHelpBalloon(request);
        QCoreApplication::processEvents();
    }, CloseBalloons);
    Report("balloon-first-launch", first);

    const double balloon = Report("balloon-launch", Sample(repeats, [&] {
        PresentHelpBalloon(request);
        QCoreApplication::processEvents();
    }, CloseBalloons));

    // F1 balloons fade where the desktop fades tooltips; measured without.
    HelpBalloonRequest f1 = request;
    f1.options = kF1HelpOptions | BalloonOption::NoAnimation;
    Report("balloon-f1-launch", Sample(repeats, [&] {
        PresentHelpBalloon(f1);
        QCoreApplication::processEvents();
    }, CloseBalloons));

    const QString text = QString::fromStdString(request.title) + u'\n' + QString::fromStdString(request.content);
    QLabel* label = nullptr;
    const double floor = Report("label-show", Sample(repeats, [&] {
        label = new QLabel(text, &owner, Qt::ToolTip | Qt::FramelessWindowHint);
        label->move(400, 250);
        label->show();
        QCoreApplication::processEvents();
    }, [&] {
        delete label;
        QCoreApplication::processEvents();
    }));
    std::printf("ratio|balloon-launch/label-show|%.2f\n", floor > 0 ? balloon / floor : 0.0);
    return 0;
}
