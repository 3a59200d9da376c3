#include "tests/robustness/SaverLists.h"
#include "tests/support/ScratchFolder.h"
#include "core/trainer/verbs/VerbListFile.h"
#include "core/trainer/verbs/VerbListStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <csignal>
#include <string>
#include <vector>

namespace {

std::string Contents(char which)
{
    VerbList list;
    FillSaverList(which, list);
    return FormatVerbList(list);
}

} // namespace

// A save killed at any moment leaves "Morvado.txt" as one whole list: the one
// before the save or the one it was writing. A killed save may leave its
// temporary file ("Morvado.txt." and six characters) behind; nothing reads
// it, the next saves go on as if it were not there, and the next trainer
// that owns the list removes it.
class TestKilledSave : public QObject {
    Q_OBJECT

private slots:
    void killedSaverLeavesAWholeList()
    {
        ScratchFolder dir;
        QVERIFY(dir.IsValid());

        const std::string a = Contents('A');
        const std::string b = Contents('B');
        {
            VerbList list;
            FillSaverList('A', list);
            QVERIFY(WriteVerbListFile(kVerbListFileName, list).ok);
        }

        const QRegularExpression temporaryName(QStringLiteral("^\\.Morvado\\.txt\\.speichern-[A-Za-z0-9]{6}$"));
        QRandomGenerator random(20240611);
        int foundA = 0;
        int foundB = 0;
        for (int kill = 0; kill < 40; ++kill) {
            QProcess saver;
            saver.start(QStringLiteral(VERBLIST_SAVER), {dir.Path()});
            QVERIFY2(saver.waitForStarted(), qPrintable(saver.errorString()));
            // Let it finish 0 to 3 saves, then kill it somewhere in the next.
            for (int saves = random.bounded(4); saves > 0;) {
                QVERIFY2(saver.waitForReadyRead(10000), "the saver stopped saving");
                saves -= saver.readAll().count('\n');
            }
            QThread::usleep(random.bounded(15000));
            ::kill(static_cast<pid_t>(saver.processId()), SIGKILL);
            QVERIFY(saver.waitForFinished(10000));
            QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

            // The next start reads exactly one of the two lists.
            VerbList list;
            ReadVerbListFile(kVerbListFileName, list);
            const std::string read = FormatVerbList(list);
            QVERIFY2(read == a || read == b,
                     qPrintable(QStringLiteral("kill %1: the list holds %2 verbs of neither list")
                                    .arg(kill).arg(list.Count())));
            (read == a ? foundA : foundB) += 1;

            for (const QString& name : QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden)) {
                if (name != QLatin1String("Morvado.txt"))
                    QVERIFY2(temporaryName.match(name).hasMatch(), qPrintable(name));
            }
        }
        // The kills fell after saves of A and of B. Whether some fell in the
        // middle of a save (leaving a temporary file) is timing: only told.
        const qsizetype leftOver = QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden).size() - 1;
        qInfo("A %d times, B %d times; %lld temporary files left", foundA, foundB, static_cast<long long>(leftOver));
        QVERIFY(foundA > 0);
        QVERIFY(foundB > 0);

        // The next trainer that owns the list sweeps them, and only them.
        VerbListStore store;
        QCOMPARE(store.Lock(), VerbListStore::Owner);
        QCOMPARE(store.RemoveLeftoverTemporaries(), std::size_t(leftOver));
        QCOMPARE(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Morvado.txt"});
    }
};

QTEST_GUILESS_MAIN(TestKilledSave)
#include "tst_killedsave.moc"
