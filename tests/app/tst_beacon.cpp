// The call from a second trainer to the one that owns a list: it is answered
// only on the same folder, a socket left by a killed trainer does not stand
// in the way, and a socket folder that others could enter is never used.
#include "qt/app/TrainerBeacon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class TestBeacon : public QObject {
    Q_OBJECT

    QTemporaryDir m_temporary;

    // The sockets' folder as the beacon makes it under TMPDIR.
    QString SocketFolder() const { return m_temporary.filePath(QStringLiteral("morvado-%1").arg(::getuid())); }

    // Calls from another thread while this one runs the event loop, as the
    // running trainer does.
    static bool Call(const std::string& folder)
    {
        auto answer = std::async(std::launch::async, [folder] { return CTrainerBeacon::CallRunningTrainer(folder); });
        while (answer.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return answer.get();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_temporary.isValid());
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(m_temporary.path()));
    }

    void cleanup() { QDir(SocketFolder()).removeRecursively(); }

    void answersOnlyItsOwnFolder()
    {
        CTrainerBeacon beacon;
        QVERIFY(beacon.Listen("/home/a/Morvado"));
        QVERIFY(Call("/home/a/Morvado"));
        QVERIFY(Call("/home/a/Morvado"));  // again: each call is served
        QVERIFY(!Call("/home/b/Morvado"));

        struct stat info {};
        QVERIFY(::stat(QFile::encodeName(SocketFolder()).constData(), &info) == 0);
        QCOMPARE(info.st_mode & 0777, 0700u);
    }

    // A killed trainer leaves its socket file; the next owner listens in its
    // place, and the socket goes when the owner ends.
    void leftSocketIsReplaced()
    {
        QByteArray path;
        {
            CTrainerBeacon first;
            QVERIFY(first.Listen("/home/a/Morvado"));
            const QStringList names = QDir(SocketFolder()).entryList(QDir::System | QDir::NoDotAndDotDot);
            QCOMPARE(names.size(), 1);
            path = QFile::encodeName(QDir(SocketFolder()).filePath(names[0]));
        }
        QVERIFY(!QFileInfo::exists(QFile::decodeName(path)));  // gone with its owner

        // A dead socket where the owner's was, as a kill leaves it.
        const int dead = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()) + 1);
        QVERIFY(::bind(dead, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
        ::close(dead);
        QVERIFY(!Call("/home/a/Morvado"));

        CTrainerBeacon owner;
        QVERIFY(owner.Listen("/home/a/Morvado"));
        QVERIFY(Call("/home/a/Morvado"));
    }

    // A socket folder that others may enter, or that is no folder, is not
    // used: no listening, no call.
    void openSocketFolderRefused_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("open to all") << true;
        QTest::newRow("a file") << false;
    }

    void openSocketFolderRefused()
    {
        QFETCH(bool, folder);
        const QByteArray path = QFile::encodeName(SocketFolder());
        if (folder)
            QVERIFY(::mkdir(path.constData(), 0777) == 0 && ::chmod(path.constData(), 0777) == 0);
        else
            QVERIFY(QFile(SocketFolder()).open(QIODevice::WriteOnly));
        CTrainerBeacon beacon;
        QVERIFY(!beacon.Listen("/home/a/Morvado"));
        QVERIFY(!Call("/home/a/Morvado"));
        QFile::remove(SocketFolder());
    }
};

QTEST_MAIN(TestBeacon)
#include "tst_beacon.moc"
