// The two splash pictures as widgets: when they open, where, how big, which
// input closes the start picture, its timer, and that each object goes away
// by itself.
#include "qt/app/CExitSplashWnd.h"
#include "qt/app/CStartSplashWnd.h"
#include "qt/platform/AfxResources.h"
#include "core/resources/Accelerators.h"
#include "core/resources/ResourceIds.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QScreen>
#include <QTest>

namespace {

// Opens the picture of one class; the rows of the data-driven tests name it.
struct SplashClass {
    // Both splash classes offer these as static members, so plain function pointers let one test
    // body drive either class.
    void (*enable)(bool);
    void (*show)(QWidget*);
    // A function rather than a stored pointer: s_current changes as pictures open and go away, so
    // each check has to read it afresh.
    QWidget* (*current)();
    int bitmapId;
    QSize pictureSize;
};

// The lambda captures nothing, which is what lets it convert to a plain function pointer. The test
// rows hold the address of this constant, so it has to outlive them.
const SplashClass kStart{&CStartSplashWnd::EnableSplash, &CStartSplashWnd::ShowSplash,
                         [] { return static_cast<QWidget*>(CStartSplashWnd::s_current); }, IDB_SPLASH, QSize(598, 450)};
const SplashClass kExit{&CExitSplashWnd::EnableSplash, &CExitSplashWnd::ShowSplash,
                        [] { return static_cast<QWidget*>(CExitSplashWnd::s_current); }, IDB_EXIT_SPLASH, QSize(386, 191)};

// Shared by the _data slots that run a test once per picture class. The column name must match the
// variable name in QFETCH, which looks the value up by it.
void AddClassRows()
{
    QTest::addColumn<const SplashClass*>("splash");
    QTest::newRow("start picture") << &kStart;
    QTest::newRow("exit picture") << &kExit;
}

// The default key is an ordinary letter, so a key message built without one counts as a press and
// not as a lone modifier.
MSG Message(std::uint32_t number, std::uint32_t key = 'A')
{
    MSG message;
    message.message = number;
    message.wParam = key;
    return message;
}

}  // namespace

// Needed for a pointer to our own type to travel through a test data column. It specialises a Qt
// template and so stands outside the unnamed namespace.
Q_DECLARE_METATYPE(const SplashClass*)

class TestSplashWnd : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test pairs a slot with its _data slot by name and runs it once per row, with init() and
    // cleanup() around each row.
    void disabledShowsNothing_data() { AddClassRows(); }
    void disabledShowsNothing();
    void opensCentredAtPictureSize_data() { AddClassRows(); }
    void opensCentredAtPictureSize();
    void secondShowWhileOpenDoesNothing_data() { AddClassRows(); }
    void secondShowWhileOpenDoesNothing();
    void goesAwayWithItsOwner_data() { AddClassRows(); }
    void goesAwayWithItsOwner();

    void filterClosesOnPressesOnly_data();
    void filterClosesOnPressesOnly();
    void filterConsumesOnlyTheFirstPress();
    void filterWithoutPictureConsumesNothing();
    void timerClosesAfterThreeSeconds();
    void showAfterCloseOpensNewPicture();

private:
    // Made by init() and deleted by cleanup(). A test that deletes it earlier must set it to null.
    QWidget* m_owner = nullptr;
};

void TestSplashWnd::init()
{
    // The owner stays hidden; a picture is a window of its own and can be visible all the same.
    m_owner = new QWidget;
    m_owner->resize(300, 200);
}

void TestSplashWnd::cleanup()
{
    // The switches belong to the classes, not to a picture, so they would carry over into the next
    // test.
    CStartSplashWnd::EnableSplash(false);
    CExitSplashWnd::EnableSplash(false);
    delete m_owner;  // takes any picture it owns along
    // Deferred deletions otherwise wait for an event loop, and none runs before the checks below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(CStartSplashWnd::s_current, nullptr);
    QCOMPARE(CExitSplashWnd::s_current, nullptr);
}

void TestSplashWnd::disabledShowsNothing()
{
    QFETCH(const SplashClass*, splash);
    splash->show(m_owner);
    QCOMPARE(splash->current(), nullptr);
    // The last call decides: switching on and off again must leave nothing behind that opens a
    // picture.
    splash->enable(true);
    splash->enable(false);
    splash->show(m_owner);
    QCOMPARE(splash->current(), nullptr);
}

void TestSplashWnd::opensCentredAtPictureSize()
{
    QFETCH(const SplashClass*, splash);
    splash->enable(true);
    splash->show(m_owner);
    QWidget* window = splash->current();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->isWindow());
    QCOMPARE(window->parentWidget(), m_owner);
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window->focusPolicy(), Qt::NoFocus);
    QCOMPARE(window->size(), splash->pictureSize);
    const QRect area = window->screen()->availableGeometry();
    // Integer centres hide the odd pixel. In an 800 by 600 area at (0, 0) the centre is (399,
    // 299); a 598 by 450 picture at (101, 75) reaches to (698, 524) and has the same centre.
    QCOMPARE(window->geometry().center(), area.center());
    // It shows the picture, pixel for pixel.
    const QImage shown = window->grab().toImage();
    // QImage counts images of different formats as unequal, so the resource is first brought to
    // the format of the grab.
    QCOMPARE(shown, LoadBitmapResource(splash->bitmapId).toImage().convertToFormat(shown.format()));
}

void TestSplashWnd::secondShowWhileOpenDoesNothing()
{
    QFETCH(const SplashClass*, splash);
    splash->enable(true);
    splash->show(m_owner);
    QWidget* first = splash->current();
    QVERIFY(first);
    splash->show(m_owner);
    QCOMPARE(splash->current(), first);
    // An unchanged s_current would not reveal a second window that was opened but not registered,
    // so the visible windows of this size are counted too. The owner is hidden and adds nothing.
    int windows = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        windows += widget->isVisible() && widget->size() == splash->pictureSize;
    QCOMPARE(windows, 1);
}

void TestSplashWnd::goesAwayWithItsOwner()
{
    QFETCH(const SplashClass*, splash);
    splash->enable(true);
    splash->show(m_owner);
    QPointer<QWidget> window = splash->current();
    QVERIFY(window);
    delete m_owner;
    // cleanup() deletes m_owner again, which is harmless only for null.
    m_owner = nullptr;
    QVERIFY(window.isNull());
    QCOMPARE(splash->current(), nullptr);
}

void TestSplashWnd::filterClosesOnPressesOnly_data()
{
    QTest::addColumn<quint32>("message");
    QTest::addColumn<quint32>("key");
    QTest::addColumn<bool>("closes");
    const struct {
        const char* name;
        std::uint32_t message;
        bool closes;
        // Last in the struct, so that rows without a key of their own can leave it out and get
        // 'A'.
        std::uint32_t key = 'A';
    } rows[] = {
        {"key down", WM_KEYDOWN, true},
        {"system key down", WM_SYSKEYDOWN, true},
        {"left button down", WM_LBUTTONDOWN, true},
        {"right button down", WM_RBUTTONDOWN, true},
        {"middle button down", WM_MBUTTONDOWN, true},
        // A modifier alone waits for the key of its chord.
        {"Ctrl alone", WM_KEYDOWN, false, VK_CONTROL},
        {"Shift alone", WM_KEYDOWN, false, VK_SHIFT},
        {"Alt alone", WM_SYSKEYDOWN, false, VK_MENU},
        {"F10", WM_SYSKEYDOWN, true, VK_F1 + 9},
        {"Escape", WM_KEYDOWN, true, VK_ESCAPE},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << quint32(row.message) << quint32(row.key) << row.closes;
}

void TestSplashWnd::filterClosesOnPressesOnly()
{
    QFETCH(quint32, message);
    QFETCH(quint32, key);
    QFETCH(bool, closes);
    CStartSplashWnd::EnableSplash(true);
    CStartSplashWnd::ShowSplash(m_owner);
    QPointer<CStartSplashWnd> window = CStartSplashWnd::s_current;
    QVERIFY(window);

    const MSG input = Message(message, key);
    // The return value tells whether the press was used up by the picture, which must happen
    // exactly when it closes.
    QCOMPARE(CStartSplashWnd::FilterSplashInput(&input), closes);
    QCOMPARE(window->isVisible(), !closes);
    // Deletion needs the event loop, which QTRY_VERIFY runs while it waits. In the other rows the
    // picture stays open until cleanup() deletes its owner.
    if (closes) {
        // Gone from the screen at once, and the object deletes itself.
        QTRY_VERIFY(window.isNull());
        QCOMPARE(CStartSplashWnd::s_current, nullptr);
    }
}

void TestSplashWnd::filterConsumesOnlyTheFirstPress()
{
    CStartSplashWnd::EnableSplash(true);
    CStartSplashWnd::ShowSplash(m_owner);
    QVERIFY(CStartSplashWnd::s_current);
    const MSG key = Message(WM_KEYDOWN);
    QVERIFY(CStartSplashWnd::FilterSplashInput(&key));
    // The next press, even before the object is deleted, acts as usual.
    QVERIFY(!CStartSplashWnd::FilterSplashInput(&key));
    const MSG click = Message(WM_LBUTTONDOWN);
    QVERIFY(!CStartSplashWnd::FilterSplashInput(&click));
}

void TestSplashWnd::filterWithoutPictureConsumesNothing()
{
    const MSG key = Message(WM_KEYDOWN);
    QVERIFY(!CStartSplashWnd::FilterSplashInput(&key));
    // A null message must be turned down as well, here with no picture open.
    QVERIFY(!CStartSplashWnd::FilterSplashInput(nullptr));
    // The exit picture does not make the start picture's filter act.
    CExitSplashWnd::EnableSplash(true);
    CExitSplashWnd::ShowSplash(m_owner);
    QVERIFY(CExitSplashWnd::s_current);
    QVERIFY(!CStartSplashWnd::FilterSplashInput(&key));
    QVERIFY(CExitSplashWnd::s_current->isVisible());
}

void TestSplashWnd::timerClosesAfterThreeSeconds()
{
    CStartSplashWnd::EnableSplash(true);
    QElapsedTimer clock;
    clock.start();
    // The clock already runs, so the time measured includes the opening and cannot come out
    // shorter than the picture's real life.
    CStartSplashWnd::ShowSplash(m_owner);
    QPointer<CStartSplashWnd> window = CStartSplashWnd::s_current;
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 6000);
    // The lower bound allows 50 ms for a timer that fires slightly early; the 6000 ms above is
    // only the limit for waiting.
    QVERIFY2(clock.elapsed() >= CStartSplashWnd::kShowMilliseconds - 50,
             qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(CStartSplashWnd::s_current, nullptr);
}

void TestSplashWnd::showAfterCloseOpensNewPicture()
{
    // A closed picture whose object still waits for deletion does not block a
    // new one, and its deletion leaves the new one registered.
    CStartSplashWnd::EnableSplash(true);
    CStartSplashWnd::ShowSplash(m_owner);
    QPointer<CStartSplashWnd> first = CStartSplashWnd::s_current;
    const MSG key = Message(WM_KEYDOWN);
    QVERIFY(CStartSplashWnd::FilterSplashInput(&key));
    CStartSplashWnd::ShowSplash(m_owner);
    QPointer<CStartSplashWnd> second = CStartSplashWnd::s_current;
    QVERIFY(second);
    // No events have been processed since the first picture closed, so both objects still exist
    // and must have different addresses.
    QVERIFY(second != first);
    QVERIFY(second->isVisible());
    // The first object's deletion must not forget the second picture.
    QTRY_VERIFY(first.isNull());
    // Holds only if a picture going away clears s_current just when it is itself the one
    // registered.
    QCOMPARE(CStartSplashWnd::s_current, second.data());
}

// Real widgets need a QApplication, which this macro creates and the guiless variant does not.
QTEST_MAIN(TestSplashWnd)
#include "tst_splashwnd.moc"
