#include "tests/support/ScratchFolder.h"
#include "trainer/CMorvadoView.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <optional>


namespace {

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

// The trainer's state without any window: built from the list file in the
// current folder, destroyed writing the list back exactly when it changed.
class TestTrainerState : public QObject {
    Q_OBJECT

    std::optional<ScratchFolder> m_folder;

    QString ListPath() const { return m_folder->FilePath("Morvado.txt"); }
    void WriteList(const QByteArray& bytes)
    {
        QFile file(ListPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void init()
    {
        m_folder.emplace();
        QVERIFY(m_folder->IsValid());
    }

    void cleanup() { m_folder.reset(); }

    void noFileGivesAnEmptyStateAndNoFile()
    {
        {
            CMorvadoView view;
            QCOMPARE(view.m_verbs.Count(), 0u);
            QCOMPARE(view.m_infinitive, std::string());
            QCOMPARE(view.m_perfect, std::string());
            QCOMPARE(view.m_participle, std::string());
            QCOMPARE(view.m_conjugation, -1);
            QVERIFY(!view.m_current.IsSet());
            QVERIFY(!view.m_listChanged);
            QCOMPARE(view.m_taskCount, 0);
            QCOMPARE(view.m_correctCount, 0);
            QCOMPARE(view.m_classLetter, CMorvadoView::kNoClass);
            // The task members hold no task until the first "neue Aufgabe".
            QVERIFY(view.m_person < 1 || view.m_person > 3);
            QVERIFY(view.m_tense < -3 || view.m_tense > 2);
        }
        QVERIFY(!QFile::exists(ListPath()));
    }

    void firstEntryIsCurrent()
    {
        WriteList("regere,rexi,rectus,1\r\namare,amavi,amatus,-1\r\n");
        CMorvadoView view;
        QCOMPARE(view.m_verbs.Count(), 2u);
        QVERIFY(view.m_current == view.m_verbs.First());
        QCOMPARE(view.m_infinitive, std::string("regere"));
        QCOMPARE(view.m_perfect, std::string("rexi"));
        QCOMPARE(view.m_participle, std::string("rectus"));
        QCOMPARE(view.m_conjugation, 1);
        // Construction derives no stems.
        QCOMPARE(view.m_presentStem, std::string());
        QCOMPARE(view.m_perfectStem, std::string());
    }

    void loadCurrentVerbCopiesTheEntryAtTheCursor()
    {
        WriteList("regere,rexi,rectus,1\r\ncapere,cepi,captus,2\r\n");
        CMorvadoView view;
        view.m_answer = "kept";
        view.m_current = view.m_verbs.Next(view.m_current);
        view.LoadCurrentVerb();
        QCOMPARE(view.m_infinitive, std::string("capere"));
        QCOMPARE(view.m_perfect, std::string("cepi"));
        QCOMPARE(view.m_participle, std::string("captus"));
        QCOMPARE(view.m_conjugation, 2);
        QCOMPARE(view.m_answer, std::string("kept"));
    }

    // Without a change the file is not touched, even when it is damaged.
    void unchangedListIsNotWritten()
    {
        const QByteArray damaged("amare,amavi\n\n,,,x\nregere,rexi,rectus,1");
        WriteList(damaged);
        const QDateTime before = QFileInfo(ListPath()).lastModified();
        {
            CMorvadoView view;
            QCOMPARE(view.m_verbs.Count(), 3u);
        }
        QCOMPARE(ReadBytes(ListPath()), damaged);
        QCOMPARE(QFileInfo(ListPath()).lastModified(), before);
    }

    void changedListIsWrittenAtTheEnd()
    {
        WriteList("amare,amavi,amatus,-1\n");
        {
            CMorvadoView view;
            view.m_verbs.Append({"capere", "cepi", "", 2});
            view.m_listChanged = true;
        }
        QCOMPARE(ReadBytes(ListPath()), QByteArray("amare,amavi,amatus,-1\r\ncapere,cepi,,2\r\n"));
    }

    // Removing every entry writes an empty file.
    void emptiedListIsWrittenEmpty()
    {
        WriteList("amare,amavi,amatus,-1\r\n");
        {
            CMorvadoView view;
            view.m_current = view.m_verbs.Remove(view.m_current);
            view.m_listChanged = true;
        }
        QCOMPARE(ReadBytes(ListPath()), QByteArray());
    }

    // Every window call is harmless while the view has no window.
    void windowCallsWithoutAWindow()
    {
        CMorvadoView view;
        QVERIFY(!view.UpdateData(true));
        view.GetDlgItem(IDC_ANSWER)->EnableWindow(true);
        QVERIFY(!view.GetDlgItem(IDC_ANSWER)->IsWindowEnabled());
        QCOMPARE(view.MessageBox("x"), int(IDOK));
        view.OnInitialUpdate();
        QVERIFY(view.m_checkBitmap.IsLoaded());
        QCOMPARE(view.m_crossBitmap.GetResourceId(), int(IDB_CROSS));
    }
};

QTEST_GUILESS_MAIN(TestTrainerState)
#include "tst_trainerstate.moc"
