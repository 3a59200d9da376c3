// The list store: one trainer owns a list folder at a time, a lock of a
// killed trainer does not block, a list that could not be read whole is never
// written, temporary files are swept only by the owner; and the merge of
// another list file into the learner's list.
#include "tests/support/TextHelpers.h"
#include "core/trainer/verbs/VerbImport.h"
#include "core/trainer/verbs/VerbListStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Drives VerbListStore on real files in temporary folders, then MergeVerbs and DescribeImport on
// lists in memory. Lock decides who owns the folder, Load remembers whether the file was read
// whole, and Save refuses if either went wrong. Save also compares the file with what Load saw, so
// that changes an editor made in between survive. Results are checked as bytes on disk, which
// makes line ends and order count. The declaration here lets a QVariant carry the verb vectors of
// merge_data().
Q_DECLARE_METATYPE(std::vector<VerbEntry>)

namespace {

const QByteArray kList = "amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n";

// Built on the first call and shared afterwards. The check for an empty list keeps later calls
// from appending the verb again.
const VerbList& OneVerb()
{
    static VerbList list;
    if (list.IsEmpty())
        list.Append({"audire", "audivi", "auditus", -1});
    return list;
}

} // namespace

class TestListStore : public QObject {
    Q_OBJECT

private slots:
    // The second store on a folder finds it in use and writes nothing; the
    // lock goes with its holder, also when the holder is killed.
    void oneOwnerPerFolder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Morvado.txt");
        WriteBytes(path, kList);
        {
            // The inner block ends the life of both stores, which gives the lock back before the
            // second half begins.
            VerbListStore first(Native(path));
            QCOMPARE(first.Lock(), VerbListStore::Owner);
            // Both stores live in one process, so the lock has to tell holders apart within a
            // process too. POSIX record locks taken with fcntl would not: a process never
            // conflicts with its own.
            VerbListStore second(Native(path));
            QCOMPARE(second.Lock(), VerbListStore::InUse);
            QVERIFY(!second.CanSave());
            QVERIFY(!second.NotSavingReason().empty());
            // The file is read back afterwards because a refusal alone would not prove that
            // nothing was written.
            const SaveResult refused = second.Save(OneVerb());
            QCOMPARE(refused.refusal, SaveResult::ListInUse);
            QCOMPARE(ReadBytes(path), kList);
            QVERIFY(first.Save(OneVerb()).ok);
        }
        // The two verbs of kList are gone: this store never called Load, so the file becomes just
        // what it was given.
        QCOMPARE(ReadBytes(path), QByteArray("audire,audivi,auditus,-1\r\n"));

        // A trainer killed while it holds the lock.
        int ready[2];
        // The pipe is the signal between the processes: the parent must not try the lock before
        // the child has it.
        QVERIFY(::pipe(ready) == 0);
        const pid_t child = ::fork();
        if (child == 0) {
            // The store has to stay alive in the child while it waits in pause(). SIGKILL then
            // ends it without running a destructor.
            VerbListStore held(Native(path));
            const char answer = held.Lock() == VerbListStore::Owner ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            ::pause();
            ::_exit(0);
        }
        char answer = 0;
        // Blocks until the child has tried for the lock and written its answer.
        QCOMPARE(::read(ready[0], &answer, 1), ssize_t(1));
        QCOMPARE(answer, 'y');
        // The store is a temporary that is gone at the end of the statement, so this attempt
        // leaves nothing behind that could disturb the last one.
        QCOMPARE(VerbListStore(Native(path)).Lock(), VerbListStore::InUse);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        // Nobody in the child could unlock, so the lock has to go with the process itself. waitpid
        // comes first because the child may still hold its files just after the signal.
        QCOMPARE(VerbListStore(Native(path)).Lock(), VerbListStore::Owner);
    }

    // A list that exists but was not read whole is never written; a missing
    // one is the first start and is.
    void unreadListNeverWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("canSave");
        QTest::newRow("missing") << "missing" << true;
        QTest::newRow("readable") << "readable" << true;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("pipe") << "fifo" << false;
        // truncate stretches the file to 64 << 20 = 67,108,864 bytes without writing them, so the
        // row costs hardly any time or disk.
        QTest::newRow("too big") << "huge" << false;
        // One line is refused, but the file was read to its end, so saving stays allowed.
        QTest::newRow("line the trainer cannot hold") << "greek" << true;
        // The bytes are given with their length, 23 for the first line and 9 for the second, 32 in
        // all; otherwise they would end at the NUL.
        QTest::newRow("NUL bytes") << "nul" << false;
    }

    void unreadListNeverWritten()
    {
        QFETCH(QString, kind);
        QFETCH(bool, canSave);
        QTemporaryDir dir;
        const QString path = dir.filePath("Morvado.txt");
        if (kind == "readable")
            WriteBytes(path, kList);
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("Morvado.txt"));
        else if (kind == "fifo")
            QVERIFY(::mkfifo(Native(path).c_str(), 0644) == 0);
        else if (kind == "huge")
            QVERIFY((WriteBytes(path, kList), ::truncate(Native(path).c_str(), 64 << 20) == 0));
        else if (kind == "greek")
            WriteBytes(path, "amare,amavi,amatus,-1\r\n\xCF\x89,b,c,0\r\n");
        else if (kind == "nul")
            WriteBytes(path, QByteArray("amare,amavi,amatus,-1\r\n\0,b,c,0\r\n", 32));
        // Stays zero for a missing file. That does no harm, as the comparison below is reached
        // only when saving was refused.
        struct stat before {};
        ::stat(Native(path).c_str(), &before);

        VerbListStore store(Native(path));
        // The lock is won in each row, even with a folder or pipe in the list's place, so what
        // forbids saving must come from Load.
        QCOMPARE(store.Lock(), VerbListStore::Owner);
        VerbList list;
        store.Load(list);
        QCOMPARE(store.CanSave(), canSave);
        // Gives Save something new to write, so that an untouched file means a refusal and not a
        // lack of changes.
        list.Append({"audire", "audivi", "auditus", -1});
        const SaveResult saved = store.Save(list);
        QCOMPARE(saved.ok, canSave);
        if (canSave)
            return;
        QCOMPARE(saved.refusal, SaveResult::ListUnreadable);
        struct stat after {};
        QVERIFY(::stat(Native(path).c_str(), &after) == 0);
        // A new inode would show a file replaced by renaming; size and time would show one written
        // in place.
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_size, before.st_size);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    }

    // Only the owner sweeps what killed saves left: a trainer that finds the
    // list in use might take the owner's live temporary file.
    void onlyTheOwnerSweeps()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Morvado.txt");
        WriteBytes(path, kList);
        // The name a killed save leaves: a dot, the list's name, ".speichern-" and an ending.
        WriteBytes(dir.filePath(".Morvado.txt.speichern-k9Zq2w"), "half a list");
        // Both stores exist before either locks, so ownership comes from Lock and not from being
        // created first.
        VerbListStore owner(Native(path));
        VerbListStore other(Native(path));
        QCOMPARE(owner.Lock(), VerbListStore::Owner);
        QCOMPARE(other.Lock(), VerbListStore::InUse);
        QCOMPARE(other.RemoveLeftoverTemporaries(), std::size_t(0));
        QVERIFY(QFile::exists(dir.filePath(".Morvado.txt.speichern-k9Zq2w")));
        QCOMPARE(owner.RemoveLeftoverTemporaries(), std::size_t(1));
        // QDir::Hidden is needed to see names that begin with a dot. The owner still holds its
        // lock here, so a lock file lying beside the list would fail this too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Morvado.txt"});
    }

    // Ctrl+S to the list itself saves it, however the name is spelt.
    void listFileRecognised()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        const QString path = dir.filePath("Morvado.txt");
        WriteBytes(path, kList);
        QVERIFY(QFile::link(path, dir.filePath("sub/link.txt")));
        const VerbListStore store(Native(path));
        QVERIFY(store.IsListFile(Native(path)));
        // The folder "sub" has to exist, or the system could not follow "sub/..".
        QVERIFY(store.IsListFile(Native(dir.filePath("sub/../Morvado.txt"))));
        QVERIFY(store.IsListFile(Native(dir.filePath("sub/link.txt"))));
        // The same file name in another folder is another file.
        QVERIFY(!store.IsListFile(Native(dir.filePath("sub/Morvado.txt"))));
        QVERIFY(!store.IsListFile(Native(dir.filePath("other.txt"))));
        QFile::remove(path);
        // With the file gone there is no inode left to compare, so the answer has to come from
        // folder and name. A first Ctrl+S, before a list exists, depends on this.
        QVERIFY(store.IsListFile(Native(dir.filePath("sub/../Morvado.txt"))));
    }

    // The learner deleted a verb whose line an editor changed meanwhile:
    // the learner is asked, with both lines; without anyone to ask the
    // editor's line stays. A deletion of a line the editor left alone, or
    // only moved, needs no question.
    void bothChangedOneLine_data()
    {
        QTest::addColumn<int>("answer");  // -1: nobody asked
        QTest::addColumn<QByteArray>("expected");
        // regere is gone in all three rows: its line was moved but not changed, so the deletion
        // holds. The new line x,y,z stays although it is no verb.
        QTest::newRow("delete it too") << 1 << QByteArray("x,y,z,-1\r\n");
        QTest::newRow("keep the editor's line") << 0 << QByteArray("amare,amavi,amatus,0\r\nx,y,z,-1\r\n");
        QTest::newRow("nobody to ask") << -1 << QByteArray("amare,amavi,amatus,0\r\nx,y,z,-1\r\n");
    }
    // Plays the order that makes a conflict: Load, the learner's deletions, the editor's write,
    // then Save.
    void bothChangedOneLine()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath("Morvado.txt");
        WriteBytes(path, "amare,amavi,amatus,-1\r\nregere,rexi,rectus,1\r\n");
        VerbListStore store(Native(path));
        std::vector<std::pair<std::string, std::string>> asked;
        // With -1 no question is set at all, which is a different case from a learner who answers
        // no.
        if (answer >= 0)
            store.SetConflictQuestion([&](const std::string& deleted, const std::string& changed) {
                asked.emplace_back(deleted, changed);
                // True means delete the editor's line too.
                return answer == 1;
            });
        VerbList list;
        store.Load(list);
        // Removing the first verb makes the next one first, so the same call takes both.
        list.Remove(list.First());  // amare
        list.Remove(list.First());  // regere
        // The editor changed amare's line and moved regere's below a new one.
        EditorWrites(path, "amare,amavi,amatus,0\r\nx,y,z,-1\r\nregere,rexi,rectus,1\r\n");
        QVERIFY(store.Save(list).ok);
        QCOMPARE(ReadBytes(path), expected);
        if (answer >= 0) {
            // One question for two deletions: regere's move must not raise another.
            QCOMPARE(asked.size(), 1u);
            QCOMPARE(asked[0].first, std::string("amare,amavi,amatus,-1"));
            QCOMPARE(asked[0].second, std::string("amare,amavi,amatus,0"));
        }
    }

    // merge() starts from a list with amare and regere, so those two count as duplicates here.
    // "failed" counts verbs that break a rule, "duplicates" good ones already present.
    void merge_data()
    {
        QTest::addColumn<std::vector<VerbEntry>>("file");
        QTest::addColumn<std::vector<VerbEntry>>("added");
        QTest::addColumn<int>("failed");
        QTest::addColumn<int>("duplicates");
        using V = std::vector<VerbEntry>;
        const VerbEntry audire{"audire", "audivi", "auditus", -1};
        const VerbEntry capere{"capere", "cepi", "captus", 2};
        QTest::newRow("good verbs, in order") << V{audire, capere} << V{audire, capere} << 0 << 0;
        // Capitals fail as well: the ending is compared as written.
        QTest::newRow("infinitive fits no rule") << V{{"amo", "amavi", "", -1}, {"AMARE", "amavi", "", -1}} << V{} << 2 << 0;
        // The class 2 is dropped before the comparison, so the first esse is stored with -1 and
        // the second is its duplicate.
        QTest::newRow("irregular verb, stored without class")
            << V{{"esse", "fui", "", 2}, {"esse", "fui", "", -1}} << V{{"esse", "fui", "", -1}} << 0 << 1;
        // The second verb fails because an empty perfect is not in -i either.
        QTest::newRow("perfect not in i") << V{{"laudare", "laudavit", "laudatus", -1}, {"laudare", "", "", -1}} << V{} << 2 << 0;
        QTest::newRow("already in the list") << V{{"amare", "amavi", "amatus", -1}, audire} << V{audire} << 0 << 1;
        QTest::newRow("twice in the file") << V{audire, audire, capere} << V{audire, capere} << 0 << 1;
        // The list has regere with class 1. The class is no part of what makes two verbs the same,
        // and the list's own entry stays.
        QTest::newRow("other class is the same verb") << V{{"regere", "rexi", "rectus", 2}} << V{} << 0 << 1;
        // Infinitive and perfect together identify a verb, so both are added.
        QTest::newRow("other perfect is another verb")
            << V{{"parere", "parui", "", 0}, {"parere", "peperi", "partus", 2}}
            << V{{"parere", "parui", "", 0}, {"parere", "peperi", "partus", 2}} << 0 << 0;
        // "amar" and "eamavi" joined read like "amare" and "amavi". A key made without a separator
        // would count this as a duplicate of amare instead of a failure.
        QTest::newRow("fields do not run together") << V{{"amar", "eamavi", "", -1}} << V{} << 1 << 0;
        // "staturus" does end in -us, but it is a future participle, so the ending alone does not
        // decide. hortari fails for want of its perfect.
        QTest::newRow("participle not in -us, deponent")
            << V{{"stare", "steti", "staturus", -1}, {"venire", "veni", "ventum", -1}, {"ornare", "ornavi", "ornata", -1},
                 {"hortari", "", "", -1}} << V{} << 4 << 0;
        // sequi comes without a class and is stored with 1. The two failures are "hortatus"
        // without "sum" and pati, whose participle field should be empty for a deponent.
        QTest::newRow("deponents as a school book gives them")
            << V{{"hortari", "hortatus sum", "", -1}, {"sequi", "secutus sum", "", -1}, {"audere", "ausus sum", "", 0},
                 {"hortari", "hortatus", "", -1}, {"pati", "passus sum", "passus", 2}}
            << V{{"hortari", "hortatus sum", "", -1}, {"sequi", "secutus sum", "", 1}, {"audere", "ausus sum", "", 0}}
            << 2 << 0;
        // trahere gets class 1 from the lexicon. For blaterere the class cannot be settled, and it
        // is refused rather than guessed.
        QTest::newRow("-ere without class: the lexicon's, or refused")
            << V{{"trahere", "traxi", "tractus", -1}, {"blaterere", "blateri", "", -1}}
            << V{{"trahere", "traxi", "tractus", 1}} << 1 << 0;
    }

    void merge()
    {
        QFETCH(std::vector<VerbEntry>, file);
        QFETCH(std::vector<VerbEntry>, added);
        QFETCH(int, failed);
        QFETCH(int, duplicates);
        VerbList list;
        list.Append({"amare", "amavi", "amatus", -1});
        list.Append({"regere", "rexi", "rectus", 1});
        VerbList from;
        for (const VerbEntry& verb : file)
            from.Append(verb);
        const ImportCounts counts = MergeVerbs(list, from);
        QCOMPARE(counts.added, std::uint32_t(added.size()));
        QCOMPARE(int(counts.failedChecks), failed);
        QCOMPARE(int(counts.duplicates), duplicates);
        std::vector<VerbEntry> tail(list.begin(), list.end());
        // The first two are the verbs the list began with. The rest must be the new ones, appended
        // in the order of the file.
        tail.erase(tail.begin(), tail.begin() + 2);
        QVERIFY(tail == added);
    }

    void importMessage()
    {
        LoadResult loaded;
        loaded.refusedLines = 1;
        loaded.refusedLineNumbers = {4};
        // Three added, two failed, one duplicate; with the refused line, 2 + 1 + 1 = 4 lines are
        // skipped. A count of one takes the singular, as in "1 Verb stand". The text is
        // Windows-1252, where \x84 and \x93 are the German quotation marks, and literals are split
        // where a hex digit would follow an escape.
        QCOMPARE(DescribeImport("liste.txt", ImportCounts{3, 2, 1}, loaded),
                 std::string("Aus \x84liste.txt\x93 wurden 3 Verben hinzugef\xFCgt, 4 Zeilen \xFC" "bersprungen.\n"
                             "2 Zeilen sind kein Verb, das Morvado richtig konjugiert (Infinitiv auf \x84" "are\x93, \x84"
                             "ere\x93 oder \x84ire\x93 und bei \x84" "ere\x93 die Konjugation, Perfekt auf \x84i\x93, "
                             "Partizip Perfekt Passiv auf \x84us\x93 oder leer; ein Deponens mit dem Perfekt auf \x84us sum\x93 "
                             "und leerem Partizip).\n"
                             "1 Verb stand schon in der Liste.\n"
                             "1 Zeile enth\xE4lt Zeichen, die der Trainer nicht darstellen kann, und wurde nicht "
                             "\xFC" "bernommen (Zeile 4)."));
    }

    // Each refused line is named with its reason; a control character by
    // its part and code, never itself.
    void importNamesRefusedLines()
    {
        // Left empty, so laudare is certain to be new.
        VerbList list;
        VerbList from;
        from.Append({"stare", "steti", "staturus", -1});
        from.Append({"am\x1B]0;x\x07" "are", "amavi", "amatus", -1});
        from.Append({"laudare", "laudavi", "laudatus", -1});
        const ImportCounts counts = MergeVerbs(list, from);
        QCOMPARE(counts.added, 1u);
        QCOMPARE(counts.refusals.size(), 2u);
        // An empty LoadResult: both refusals come from the merge, none from reading the file.
        const std::string text = DescribeImport("liste.txt", counts, {});
        QVERIFY2(text.find("\n\x84stare, steti, staturus\x93: \x84staturus\x93 ist ein Partizip Futur Aktiv") !=
                     std::string::npos,
                 text.c_str());
        // The line is quoted with "?" for ESC and BEL, and the reason then gives the code of the
        // first.
        QVERIFY2(text.find("\n\x84" "am?]0;x?are, amavi, amatus\x93: im Infinitiv steht ein Steuerzeichen (U+001B).") !=
                     std::string::npos,
                 text.c_str());
        QVERIFY(text.find('\x1B') == std::string::npos && text.find('\x07') == std::string::npos);
    }
};

QTEST_GUILESS_MAIN(TestListStore)
#include "tst_liststore.moc"
