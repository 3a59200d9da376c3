// The splash pictures as the learner sees them: the real program on an X
// display (run under xvfb-run), observed through the X server itself: which
// windows of the program are mapped, where, how big, and what is on the
// screen there.
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

const QSize kStartSize(598, 450);
const QSize kExitSize(386, 191);

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Own(T* reply)
{
    return Reply<T>(reply, &std::free);
}

// A connection of our own to the display the program runs on.
class XServer {
public:
    XServer() : m_connection(xcb_connect(nullptr, nullptr))
    {
        if (!xcb_connection_has_error(m_connection))
            m_screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    }
    ~XServer() { xcb_disconnect(m_connection); }

    bool IsOpen() const { return m_screen != nullptr; }
    QRect ScreenRect() const { return QRect(0, 0, m_screen->width_in_pixels, m_screen->height_in_pixels); }

    // The mapped top-level windows of process `pid` with their geometry. With
    // no window manager on the display, top-level windows are the root's
    // children and their positions are screen positions.
    QList<QPair<xcb_window_t, QRect>> VisibleWindows(qint64 pid)
    {
        QList<QPair<xcb_window_t, QRect>> windows;
        const xcb_atom_t pidAtom = Atom("_NET_WM_PID");
        auto tree = Own(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_screen->root), nullptr));
        if (!tree)
            return windows;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            const xcb_window_t window = children[i];
            auto attributes = Own(xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
            if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            auto property = Own(xcb_get_property_reply(
                m_connection, xcb_get_property(m_connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
            if (!property || xcb_get_property_value_length(property.get()) != 4 ||
                *static_cast<const quint32*>(xcb_get_property_value(property.get())) != quint32(pid))
                continue;
            auto geometry = Own(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
            if (geometry)
                windows.append({window, QRect(geometry->x, geometry->y, geometry->width, geometry->height)});
        }
        return windows;
    }

    // What the screen shows in `rect`.
    QImage Grab(const QRect& rect)
    {
        auto image = Own(xcb_get_image_reply(
            m_connection,
            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_screen->root, qint16(rect.x()),
                          qint16(rect.y()), quint16(rect.width()), quint16(rect.height()), ~0u),
            nullptr));
        if (!image || xcb_get_image_data_length(image.get()) != rect.width() * rect.height() * 4)
            return QImage();
        return QImage(xcb_get_image_data(image.get()), rect.width(), rect.height(), rect.width() * 4,
                      QImage::Format_RGB32)
            .copy();
    }

    // Whether a window manager runs on the display: a compliant one names its
    // check window on the root.
    bool HasWindowManager()
    {
        auto property = Own(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, m_screen->root, Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
            nullptr));
        return property && xcb_get_property_value_length(property.get()) == 4;
    }

    // The size of `window`; invalid for a window that is gone.
    QSize Size(xcb_window_t window)
    {
        auto geometry = Own(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
        return geometry ? QSize(geometry->width, geometry->height) : QSize();
    }

    // The window the window manager made the active one (none without one).
    xcb_window_t ActiveWindow()
    {
        auto property = Own(xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, m_screen->root, Atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1),
            nullptr));
        if (!property || xcb_get_property_value_length(property.get()) != 4)
            return XCB_WINDOW_NONE;
        return *static_cast<const xcb_window_t*>(xcb_get_property_value(property.get()));
    }

    // Asks `window` to close, as a window manager's close button does.
    void Close(xcb_window_t window)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = Atom("WM_PROTOCOLS");
        event.data.data32[0] = Atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        auto reply = Own(xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, quint16(qstrlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    xcb_connection_t* m_connection;
    xcb_screen_t* m_screen = nullptr;
};

QRect Centred(const QRect& screen, const QSize& size)
{
    return QRect(QPoint(screen.x() + (screen.width() - size.width()) / 2,
                        screen.y() + (screen.height() - size.height()) / 2),
                 size);
}

QImage Picture(int id)
{
    return QImage(QStringLiteral(MORVADO_PICTURES "/bitmap%1.png").arg(id)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestSplashOnScreen : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startPictureStandsThreeSeconds();
    void keyClosesStartPictureEarly();
    void exitPictureStandsDuringPause();
    void switchTurnsBothPicturesOff_data();
    void switchTurnsBothPicturesOff();
    void startPictureAboveMainWindowUnderWindowManager();

private:
    void Start(const QStringList& arguments = {});
    std::optional<QRect> WindowOfSize(const QSize& size);
    std::optional<QRect> WaitForWindow(const QSize& size, int timeoutMs);
    bool WaitUntilGone(const QSize& size, int timeoutMs);
    xcb_window_t MainWindow();
    xcb_window_t MainWindowUnderManager(int timeoutMs);
    void PressKey();

    std::unique_ptr<XServer> m_display;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QProcess> m_program;
};

void TestSplashOnScreen::initTestCase()
{
    m_display = std::make_unique<XServer>();
    QVERIFY2(m_display->IsOpen(), "needs an X display: run under xvfb-run -a");
    QVERIFY(!Picture(102).isNull());
}

void TestSplashOnScreen::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
}

void TestSplashOnScreen::cleanup()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(5000);
    }
    m_program.reset();
}

void TestSplashOnScreen::Start(const QStringList& arguments)
{
    m_program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath(QStringLiteral("config")));
    m_program->setProcessEnvironment(environment);
    m_program->setWorkingDirectory(m_home->path());
    m_program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_program->start(QStringLiteral(MORVADO_BINARY), arguments);
    QVERIFY(m_program->waitForStarted(5000));
}

std::optional<QRect> TestSplashOnScreen::WindowOfSize(const QSize& size)
{
    for (const auto& [window, rect] : m_display->VisibleWindows(m_program->processId()))
        if (rect.size() == size)
            return rect;
    return std::nullopt;
}

std::optional<QRect> TestSplashOnScreen::WaitForWindow(const QSize& size, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        if (auto rect = WindowOfSize(size))
            return rect;
        QThread::msleep(20);
    } while (clock.elapsed() < timeoutMs);
    return std::nullopt;
}

bool TestSplashOnScreen::WaitUntilGone(const QSize& size, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        if (!WindowOfSize(size))
            return true;
        QThread::msleep(20);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

xcb_window_t TestSplashOnScreen::MainWindow()
{
    for (const auto& [window, rect] : m_display->VisibleWindows(m_program->processId()))
        if (rect.size() != kStartSize && rect.size() != kExitSize)
            return window;
    return XCB_WINDOW_NONE;
}

// A window manager puts each top-level window into a frame of its own, so the
// program's windows are no longer the root's children: xdotool finds them
// through the whole tree. The main window is the one of neither picture's size.
xcb_window_t TestSplashOnScreen::MainWindowUnderManager(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(m_program->processId())});
        if (search.waitForFinished(5000)) {
            for (const QByteArray& id : search.readAllStandardOutput().split('\n')) {
                const xcb_window_t window = id.trimmed().toUInt();
                const QSize size = m_display->Size(window);
                if (window != XCB_WINDOW_NONE && size.isValid() && size != kStartSize && size != kExitSize)
                    return window;
            }
        }
        QThread::msleep(20);
    } while (clock.elapsed() < timeoutMs);
    return XCB_WINDOW_NONE;
}

void TestSplashOnScreen::PressKey()
{
    // The key goes to the window with the keyboard focus: the main window,
    // once it is on the screen.
    QElapsedTimer clock;
    clock.start();
    while (MainWindow() == XCB_WINDOW_NONE && clock.elapsed() < 5000)
        QThread::msleep(20);
    QThread::msleep(200);
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("a")}), 0);
}

void TestSplashOnScreen::startPictureStandsThreeSeconds()
{
    Start();
    const auto rect = WaitForWindow(kStartSize, 5000);
    QVERIFY2(rect, "no start picture");
    QElapsedTimer seen;
    seen.start();
    QCOMPARE(*rect, Centred(m_display->ScreenRect(), kStartSize));
    // The window is mapped a moment before it is painted and, with no window
    // manager, the main window mapped after it covers a corner of it until
    // the picture raises itself; a loaded machine stretches both moments.
    QTRY_COMPARE_WITH_TIMEOUT(m_display->Grab(*rect), Picture(102), 1000);

    QVERIFY(WaitUntilGone(kStartSize, 6000));
    // Three seconds from its creation, which lies a moment before it was seen.
    QVERIFY2(seen.elapsed() > 2000 && seen.elapsed() < 4500, qPrintable(QString::number(seen.elapsed())));
    QVERIFY(MainWindow() != XCB_WINDOW_NONE);
    QCOMPARE(m_program->state(), QProcess::Running);
}

void TestSplashOnScreen::keyClosesStartPictureEarly()
{
    Start();
    QVERIFY(WaitForWindow(kStartSize, 5000));
    QElapsedTimer clock;
    clock.start();
    PressKey();
    QVERIFY(WaitUntilGone(kStartSize, 2000));
    QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(m_program->state(), QProcess::Running);
}

void TestSplashOnScreen::exitPictureStandsDuringPause()
{
    Start();
    QVERIFY(WaitForWindow(kStartSize, 5000));
    PressKey();
    QVERIFY(WaitUntilGone(kStartSize, 2000));
    const xcb_window_t main = MainWindow();
    QVERIFY(main != XCB_WINDOW_NONE);

    QElapsedTimer clock;
    clock.start();
    m_display->Close(main);
    QThread::msleep(1500);
    const auto rect = WindowOfSize(kExitSize);
    QVERIFY2(rect, "no exit picture 1.5 s after closing");
    QCOMPARE(*rect, Centred(m_display->ScreenRect(), kExitSize));
    QCOMPARE(m_display->Grab(*rect), Picture(136));
    QCOMPARE(MainWindow(), XCB_WINDOW_NONE);

    QVERIFY(m_program->waitForFinished(10000));
    QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
}

void TestSplashOnScreen::switchTurnsBothPicturesOff_data()
{
    QTest::addColumn<QString>("argument");
    QTest::newRow("/Embedding") << QStringLiteral("/Embedding");
    QTest::newRow("-automation") << QStringLiteral("-automation");
}

void TestSplashOnScreen::switchTurnsBothPicturesOff()
{
    QFETCH(QString, argument);
    Start({argument});
    xcb_window_t main = XCB_WINDOW_NONE;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) {
        QVERIFY2(!WindowOfSize(kStartSize), "start picture shown");
        if (main == XCB_WINDOW_NONE)
            main = MainWindow();
        QThread::msleep(20);
    }
    QVERIFY(main != XCB_WINDOW_NONE);

    clock.restart();
    m_display->Close(main);
    while (m_program->state() == QProcess::Running && clock.elapsed() < 10000) {
        QVERIFY2(!WindowOfSize(kExitSize), "exit picture shown");
        m_program->waitForFinished(20);
    }
    QCOMPARE(m_program->state(), QProcess::NotRunning);
    // The pause at the end stays.
    QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
}

// A window manager raises the main window as it maps and focuses it, which
// happens after the picture has been shown; the picture must still be the
// one on the screen. (The other cases run without a manager, where top-level
// windows are the root's children and easy to find.)
void TestSplashOnScreen::startPictureAboveMainWindowUnderWindowManager()
{
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    QVERIFY2(!openbox.isEmpty(), "needs openbox (tools/install-deps installs it)");
    QProcess manager;
    manager.setProcessChannelMode(QProcess::ForwardedChannels);
    manager.start(openbox, {});
    QVERIFY(manager.waitForStarted(5000));
    const auto stopManager = qScopeGuard([&manager] {
        manager.terminate();
        if (!manager.waitForFinished(3000))
            manager.kill();
        manager.waitForFinished(3000);
    });
    QTRY_VERIFY_WITH_TIMEOUT(m_display->HasWindowManager(), 10000);

    Start();
    // The main window mapped, and taken by the manager: made the active
    // window, which raises it. Only then can the picture be covered.
    const xcb_window_t main = MainWindowUnderManager(10000);
    QVERIFY2(main != XCB_WINDOW_NONE, "no main window");
    QTRY_COMPARE_WITH_TIMEOUT(m_display->ActiveWindow(), main, 10000);
    // The picture stands three seconds from its start; the main window comes
    // a small part of a second after it.
    const QRect where = Centred(m_display->ScreenRect(), kStartSize);
    QTRY_VERIFY2_WITH_TIMEOUT(m_display->Grab(where) == Picture(102), "the start picture is not on top", 3000);
}

QTEST_GUILESS_MAIN(TestSplashOnScreen)
#include "tst_splash_e2e.moc"
