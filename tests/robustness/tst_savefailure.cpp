#include "trainer/CMorvadoView.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

const QByteArray kOldList = "amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n";

} // namespace

// A list that cannot be written: the caller is told why, the old file stays
// whole, and the list, the cursor and the form's members stay as they were,
// so that a later save can still write everything. The situations fail for
// every user, root included.
class TestSaveFailure : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previous;

private slots:
    void init()
    {
        m_previous = QDir::currentPath();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir(m_dir->path()).mkdir("trainer"));
        QVERIFY(QDir::setCurrent(m_dir->filePath("trainer")));
        QFile file("Morvado.txt");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kOldList);
    }

    void cleanup()
    {
        QDir::setCurrent(m_previous);
        m_dir.reset();
    }

    // The disk refuses the new file part way: here a file size limit, which
    // binds root as well.
    void writeFailsPartWay()
    {
        const QString path = m_dir->filePath("trainer/Morvado.txt");
        {
            CMorvadoView view;
            for (int i = 0; i < 500; ++i)
                view.m_verbs.Append({"laudare", "laudavi", "laudatus", i % 3});
            view.m_listChanged = true;
            view.OnNextVerb();
            const VerbList::Position cursor = view.m_current;
            const std::string infinitive = view.m_infinitive;

            rlimit old {};
            QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
            rlimit small = old;
            small.rlim_cur = 4096;
            const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
            const SaveResult result = view.SaveVerbList();
            ::setrlimit(RLIMIT_FSIZE, &old);
            std::signal(SIGXFSZ, previousHandler);

            QVERIFY(!result.ok);
            QCOMPARE(result.error, EFBIG);
            QVERIFY(view.m_saveFailed);
            QCOMPARE(ReadBytes(path), kOldList);
            QCOMPARE(QDir(m_dir->filePath("trainer")).entryList(QDir::Files), QStringList{"Morvado.txt"});
            QCOMPARE(view.m_verbs.Count(), 502u);
            QVERIFY(view.m_current == cursor);
            QCOMPARE(view.m_infinitive, infinitive);
        }
        // The end of the program writes the whole list after all.
        VerbList back;
        QVERIFY(ReadVerbListFile(path.toStdString(), back));
        QCOMPARE(back.Count(), 502u);
        QCOMPARE(back.At(back.First()).infinitive, std::string("amare"));
        QCOMPARE(back.At(back.Last()).conjugation, 499 % 3);
    }

    // The folder the list lives in is gone (removed, or its drive taken away).
    void folderIsGone()
    {
        CMorvadoView view;
        view.m_verbs.Append({"laudare", "laudavi", "laudatus", -1});
        view.m_listChanged = true;
        QVERIFY(QFile::remove(m_dir->filePath("trainer/Morvado.txt")));
        QVERIFY(QDir(m_dir->path()).rmdir("trainer"));

        const SaveResult result = view.SaveVerbList();
        QVERIFY(!result.ok);
        QCOMPARE(result.error, ENOENT);
        QCOMPARE(DescribeSaveError(result.error), std::string("Der Ordner existiert nicht mehr."));
        QVERIFY(view.m_saveFailed);
        QCOMPARE(view.m_verbs.Count(), 3u);
        QCOMPARE(view.m_infinitive, std::string("amare"));
    }
};

QTEST_GUILESS_MAIN(TestSaveFailure)
#include "tst_savefailure.moc"
