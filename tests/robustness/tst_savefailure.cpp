#include "tests/support/ScratchFolder.h"
#include "tests/support/TextHelpers.h"
#include "core/trainer/Trainer.h"
#include "core/trainer/verbs/ListKeeper.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QByteArray kOldList = "amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n";

} // namespace

// A list that cannot be written: the caller is told why, the old file stays
// whole, and the list, the cursor and the form's members stay as they were,
// so that a later save can still write everything. The situations fail for
// every user, root included.
class TestSaveFailure : public QObject {
    Q_OBJECT

    std::optional<ScratchFolder> m_folder;

private slots:
    void init()
    {
        m_folder.emplace();
        QVERIFY(m_folder->IsValid());
        WriteBytes(m_folder->FilePath("Morvado.txt"), kOldList);
    }

    void cleanup() { m_folder.reset(); }

    // The disk refuses the new file part way: here a file size limit, which
    // binds root as well.
    void writeFailsPartWay()
    {
        const QString path = m_folder->FilePath("Morvado.txt");
        Trainer trainer(CRandom(1));
        trainer.LoadVerbs([](VerbList& verbs) { ReadVerbListFile(kVerbListFileName, verbs); });
        for (int i = 0; i < 500; ++i)
            QVERIFY(trainer.AddVerb({"laud" + std::to_string(i) + "are", "laudavi", "laudatus", i % 3}).added);  // no verb twice
        QVERIFY(trainer.PreviousVerb());
        const VerbList::Position cursor = trainer.Cursor();
        FileListKeeper keeper(kVerbListFileName);

        rlimit old {};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
        rlimit small = old;
        small.rlim_cur = 4096;
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        const KeepOutcome outcome = keeper.Save(trainer.Verbs());
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(outcome.kind, KeepOutcome::Failed);
        QVERIFY(outcome.message.ends_with(DescribeSaveError(EFBIG)));
        QCOMPARE(ReadBytes(path), kOldList);
        QCOMPARE(QDir(m_folder->Path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Morvado.txt"});
        QCOMPARE(trainer.Verbs().Count(), 502u);
        QVERIFY(trainer.Cursor() == cursor);
        QVERIFY(trainer.ListChanged());

        // The next save writes the whole list after all.
        QCOMPARE(keeper.Save(trainer.Verbs()).kind, KeepOutcome::Saved);
        VerbList back;
        QVERIFY(ReadVerbListFile(path.toStdString(), back));
        QCOMPARE(back.Count(), 502u);
        QCOMPARE(back.At(back.First()).infinitive, std::string("amare"));
        QCOMPARE(back.At(back.Last()).conjugation, 499 % 3);
    }

    // The folder the list lives in is gone (removed, or its drive taken away).
    void folderIsGone()
    {
        Trainer trainer(CRandom(1));
        trainer.LoadVerbs([](VerbList& verbs) { ReadVerbListFile(kVerbListFileName, verbs); });
        QVERIFY(trainer.AddVerb({"laudare", "laudavi", "laudatus", -1}).added);
        QVERIFY(QFile::remove(m_folder->FilePath("Morvado.txt")));
        QVERIFY(QDir().rmdir(m_folder->Path()));

        const KeepOutcome outcome = FileListKeeper(kVerbListFileName).Save(trainer.Verbs());
        QCOMPARE(outcome.kind, KeepOutcome::Failed);
        QCOMPARE(outcome.message, std::string("Die Verbliste „Morvado.txt“ konnte nicht gespeichert werden.\n"_ansi) +
                                      "Der Ordner existiert nicht mehr.");
        QCOMPARE(trainer.Verbs().Count(), 3u);
    }
};

QTEST_GUILESS_MAIN(TestSaveFailure)
#include "tst_savefailure.moc"
