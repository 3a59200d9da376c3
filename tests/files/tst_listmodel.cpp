// A model-based test of the list file: seeded random runs of what a learner
// does (add, delete, import, close and start again) and what an editor does
// meanwhile (add, delete, reorder and change lines, a change of the same size
// with its time put back, a switch of encoding or of line ends, a link swapped
// to a new file), checked after every step against a small model of what the
// file must hold: the lines as texts with their line ends, the encoding, and
// the classes the lexicon filled in that wait for the learner's next change.
// The model writes its own bytes, so every byte of the file is checked:
// nothing lost, no line changed that nobody changed.
//
// Every line of a run names a verb (or comment) of its own, so that a line
// is known by its text. The runs are short by default; MORVADO_MODEL_RUNS
// sets how many (the "fuzz" label runs many more).
#include "core/trainer/Trainer.h"
#include "core/trainer/verbs/VerbListStore.h"

#include <QtTest>

#include <fcntl.h>
#include <map>
#include <memory>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Start and EditorSwitchesEncoding cast Pick(4) to this type, so a new value needs a larger number
// there and a case of its own in Bytes.
enum class Coding { kWindows1252, kUtf8, kUtf8Mark, kUtf16 };

// A line without its end; end is "\r\n", "\n" or empty. Empty is allowed on the last line only,
// and each method that adds, moves or removes lines has to keep it so, or two lines would run
// together in Bytes.
struct Line {
    QString text;
    QByteArray end;
};

// -ere verbs the lexicon knows, written without class: filled in at start.
const std::map<QString, int> kLexiconClass = {
    {QStringLiteral("regere,rexi,rectus"), 1},
    {QStringLiteral("capere,cepi,captus"), 2},
    {QStringLiteral("monere,monui,monitus"), 0},
};

// Writes the number as four base-26 digits, lowest first, with 'b' for zero: Tag("ed", 27) is
// "edccbb". Numbers below 26^4 give different tags, which keeps the lines of a run apart.
QString Tag(const char* prefix, int number)
{
    QString tag = QString::fromLatin1(prefix);
    for (int i = 0; i < 4; ++i, number /= 26)
        tag += QChar('b' + number % 26);
    return tag;
}

// An editor's step changes this model and writes Bytes() to the file; a learner's step changes the
// model and the trainer alike and leaves the writing to the trainer. Either way the file must then
// equal Bytes().
struct Model {
    Coding coding = Coding::kWindows1252;
    QList<Line> lines;
    // Lexicon verbs (text without ",-1") whose class waits for the learner's
    // next change.
    QSet<QString> pendingFills;

    // Windows-1252 keeps just the low byte of a character other than the euro, so the lines must
    // pass FitsWindows1252 before that coding is chosen.
    QByteArray Bytes() const
    {
        QByteArray out;
        if (coding == Coding::kUtf8Mark)
            out = "\xEF\xBB\xBF";
        if (coding == Coding::kUtf16)
            out = QByteArray("\xFF\xFE", 2);
        for (const Line& line : lines) {
            const QString all = line.text + QString::fromLatin1(line.end);
            switch (coding) {
            case Coding::kWindows1252:
                for (const QChar c : all)
                    out += c == QChar(0x20AC) ? '\x80' : char(c.unicode());  // the test uses Latin-1 and the euro
                break;
            case Coding::kUtf8:
            case Coding::kUtf8Mark:
                out += all.toUtf8();
                break;
            case Coding::kUtf16:
                // Low byte first, as the mark FF FE announces: 'a' becomes 61 00 and the macron a
                // (0x101) becomes 01 01.
                for (const QChar c : all)
                    out.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
                break;
            }
        }
        return out;
    }

    // True when Bytes can write each character as one byte: u umlaut (0xFC) and the euro pass, a
    // macron a (0x101) or a Greek letter does not. Line ends are ASCII and need no look.
    bool FitsWindows1252() const
    {
        for (const Line& line : lines)
            for (const QChar c : line.text)
                if (c.unicode() > 0xFF && c != QChar(0x20AC))
                    return false;
        return true;
    }

    // The verbs as the trainer holds them: comments, empty lines and lines
    // with letters beyond the code page give none; macrons are dropped.
    std::vector<VerbEntry> Verbs(bool filled) const
    {
        std::vector<VerbEntry> verbs;
        for (const Line& line : lines) {
            if (line.text.isEmpty() || line.text.startsWith('#'))
                continue;
            QString plain = line.text;
            // Macrons go before the test for letters beyond 0xFF; the other way round a line with
            // a macron would be dropped like a Greek one.
            plain.replace(QChar(0x101), 'a').replace(QChar(0x113), 'e');
            if (std::any_of(plain.begin(), plain.end(), [](QChar c) { return c.unicode() > 0xFF; }))
                continue;
            const QStringList fields = plain.split(',');
            VerbEntry verb{fields[0].toStdString(), fields[1].toStdString(), fields[2].toStdString(), fields[3].toInt()};
            const QString key = fields.mid(0, 3).join(',');
            // With filled set, the verbs are as the trainer has them right after loading: the
            // class is known in memory while the file still says -1.
            if (filled && verb.conjugation == -1 && pendingFills.contains(key))
                verb.conjugation = kLexiconClass.at(key);
            verbs.push_back(verb);
        }
        return verbs;
    }

    // Gives the index in lines of the first line with this infinitive and perfect, or -1. The
    // participle is left for the caller to compare.
    int Find(const VerbEntry& verb) const
    {
        const std::vector<VerbEntry> all = Verbs(false);
        // k counts the verbs in all, i the lines. The two skips below must match those in Verbs
        // exactly, or k would point at the verb of another line.
        int k = 0;
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i].text.isEmpty() || lines[i].text.startsWith('#'))
                continue;
            QString plain = lines[i].text;
            plain.replace(QChar(0x101), 'a').replace(QChar(0x113), 'e');
            if (std::any_of(plain.begin(), plain.end(), [](QChar c) { return c.unicode() > 0xFF; }))
                continue;
            if (all[std::size_t(k)].infinitive == verb.infinitive && all[std::size_t(k)].perfect == verb.perfect)
                return i;
            ++k;
        }
        return -1;
    }

    // The end a new line takes: that of the last line that has one, so a final line without its
    // end is passed over. An empty list, or a single line without end, gives CR LF.
    QByteArray LastEnd() const
    {
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if (!line->end.isEmpty())
                return line->end;
        return "\r\n";
    }

    // The learner's change saved: the filled classes go in with it.
    void LearnerSaved()
    {
        for (Line& line : lines) {
            // The fill goes by text and not by position, so it still finds its line after an
            // editor reordered the file: "regere,rexi,rectus,-1" becomes "regere,rexi,rectus,1". A
            // verb the editor deleted meanwhile matches nothing.
            const QString key = line.text.section(',', 0, 2);
            if (line.text.endsWith(",-1") && pendingFills.contains(key))
                line.text = key + ',' + QString::number(kLexiconClass.at(key));
        }
        pendingFills.clear();
    }
    void Append(const QString& text)
    {
        // A last line without end is closed first. After "x\n" and a bare "y", y gets "\n" and so
        // does the new line.
        if (!lines.isEmpty() && lines.back().end.isEmpty())
            lines.back().end = LastEnd();
        lines.append({text, LastEnd()});
    }
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened must not look like an empty one, since a model without lines
    // can have no bytes at all.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

std::string Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// One run in a folder of its own. The QVERIFY and QCOMPARE in its methods leave only the method
// they stand in, so the test function has to ask for a failure after Start and after each Step.
class Run {
public:
    Run(const QString& folder, std::uint32_t seed) : m_folder(folder), m_random(seed), m_seed(seed) {}

    void Start()
    {
        m_path = m_folder + "/Morvado.txt";
        // One run in three keeps the list behind a link. Its target is relative to the folder of
        // the link and does not exist until Write creates it.
        m_useLink = Chance(3);
        if (m_useLink) {
            QDir(m_folder).mkpath("a");
            QDir(m_folder).mkpath("b");
            m_target = m_folder + "/a/Morvado.txt";
            QVERIFY(QFile::link("a/Morvado.txt", m_path));
        }
        m_model.coding = Coding(Pick(4));
        // Lexicon verbs come into a run only here; EditorLine makes none. Each is taken with a
        // chance of one half.
        for (const auto& [verb, klass] : kLexiconClass)
            if (Chance(2))
                m_model.lines.append({verb + ",-1", "\r\n"});
        for (int i = Pick(5); i-- > 0;)
            m_model.lines.append({EditorLine(), Chance(2) ? "\r\n" : "\n"});
        if (m_model.coding == Coding::kWindows1252 && !m_model.FitsWindows1252())
            m_model.coding = Coding::kUtf8Mark;
        if (!m_model.lines.isEmpty() && Chance(4))
            m_model.lines.back().end.clear();
        // The file must be there before Open, which loads it and compares the trainer's list with
        // the model.
        Write(false);
        Open();
    }

    void Step(int step)
    {
        // One of 13 actions, 0 to 12, with single adds and deletes twice as likely as an editor's
        // action. The seed and step are noted before the action runs, so that a failure inside it
        // is reported under the right step.
        const int action = Pick(13);
        m_last = QStringLiteral("seed %1 step %2 action %3").arg(m_seed).arg(step).arg(action);
        switch (action) {
        case 0: case 1: LearnerAdds(1); break;
        case 2: LearnerAdds(1 + Pick(3)); break;
        case 3: case 4: LearnerDeletes(); break;
        case 5: Reopen(); break;
        case 6: EditorAdds(); break;
        case 7: EditorDeletes(); break;
        case 8: EditorReorders(); break;
        case 9: EditorChanges(); break;
        case 10: EditorChangesSameSize(); break;
        case 11: EditorSwitchesEncoding(); break;
        case 12: EditorSwapsLink(); break;
        }
        Check();
    }

    QString Last() const { return m_last; }

private:
    // Gives 0 to n - 1; n must be at least 1, so callers check for an empty list first or add one
    // to its size.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    // True once in n times on average: Chance(2) is an even choice, Chance(4) one in four.
    bool Chance(int n) { return Pick(n) == 0; }

    QString EditorLine()
    {
        // The counter is shared with LearnerAdds and moves on with each line, so no number is used
        // twice in a run.
        const int n = m_next++;
        switch (Pick(6)) {
        case 0:
            return QString::fromUtf8("# Liste für die Prüfung ") + Tag("", n);
        case 1: {
            const QString tag = Tag("ed", n);
            return QString::fromUtf8("%1āre,%1āvi,%1ātus,-1").arg(tag);
        }
        case 2:
            // Has the shape of a verb, but its Greek letters fit no Windows-1252 file and the
            // trainer leaves it out of its list; the line itself must stay in the file.
            return QString::fromUtf8("λόγος %1,b,c,0").arg(n);
        default: {
            const QString tag = Tag("ed", n);
            return QStringLiteral("%1are,%1avi,%1atus,-1").arg(tag);
        }
        }
    }

    void Open()
    {
        m_store = std::make_unique<VerbListStore>(Native(m_path));
        m_keeper = std::make_unique<StoreListKeeper>(*m_store);
        m_trainer = std::make_unique<Trainer>(CRandom(m_seed));
        m_trainer->LoadVerbs([this](VerbList& verbs) { m_store->Load(verbs); });
        // Worked out afresh from the file's lines: a class already written, as in
        // "regere,rexi,rectus,1", no longer waits.
        m_model.pendingFills.clear();
        for (const Line& line : m_model.lines)
            if (kLexiconClass.count(line.text.section(',', 0, 2)) && line.text.endsWith(",-1"))
                m_model.pendingFills.insert(line.text.section(',', 0, 2));
        // The trainer's list is compared only here, just after loading. Later steps compare the
        // file, because an editor's change can be in the file before the trainer has read it.
        CompareList(true);
    }

    void Reopen()
    {
        // Taken down in the reverse order of Open. Without the resets, the old store would still
        // exist while Open makes a new one for the same path.
        m_trainer.reset();
        m_keeper.reset();
        m_store.reset();
        Open();
    }

    void Save()
    {
        const KeepOutcome outcome = m_trainer->SaveList(*m_keeper);
        QVERIFY2(outcome.kind == KeepOutcome::Saved, qPrintable(m_last + ": " + QString::fromStdString(outcome.message)));
        // Reached only after a successful save. The callers have already put their own add or
        // delete into the model; this adds the waiting classes.
        m_model.LearnerSaved();
    }

    void LearnerAdds(int count)
    {
        VerbList from;
        for (int i = 0; i < count; ++i) {
            const QString tag = Tag("le", m_next++);
            // Plain ASCII, so that each of the four codings can hold a learner's verb and the file
            // never has to change its coding for it.
            const VerbEntry verb{(tag + "ire").toStdString(), (tag + "ivi").toStdString(), (tag + "itus").toStdString(), -1};
            from.Append(verb);
            m_model.Append(QStringLiteral("%1ire,%1ivi,%1itus,-1").arg(tag));
        }
        // One verb goes the way of the learner's form, several go the way of an import. All of
        // them are new, so the import must report the full count.
        if (count == 1) {
            const AddOutcome added = m_trainer->AddVerb(*from.begin());
            QVERIFY2(added.added, added.refusal.c_str());
        } else {
            QCOMPARE(m_trainer->AddVerbs(from).added, std::uint32_t(count));
        }
        Save();
    }

    void LearnerDeletes()
    {
        if (m_trainer->Verbs().IsEmpty())
            return;
        // Back to the first verb, then 0 to Count - 1 steps forward, so that each verb is equally
        // likely to be deleted.
        while (m_trainer->PreviousVerb()) {
        }
        for (int steps = Pick(int(m_trainer->Verbs().Count())); steps > 0; --steps)
            m_trainer->NextVerb();
        // A copy, taken before DeleteVerb, because the model still has to be searched for this
        // verb afterwards.
        const VerbEntry gone = m_trainer->CurrentVerb();
        m_trainer->DeleteVerb();
        // Its line goes where it still stands as the trainer read it.
        if (const int at = m_model.Find(gone); at >= 0) {
            // All three forms must agree, with macrons dropped as the trainer drops them. If an
            // editor changed the line since it was read, it is no longer the deleted verb and
            // stays in the file.
            QString plain = m_model.lines[at].text;
            plain.replace(QChar(0x101), 'a').replace(QChar(0x113), 'e');
            if (plain.section(',', 0, 2).toStdString() == gone.infinitive + "," + gone.perfect + "," + gone.participle)
                m_model.lines.removeAt(at);
        }
        Save();
    }

    void EditorAdds()
    {
        // Any place from before the first line to after the last. Only behind a last line without
        // end is something to mend first, or the new text would join that line.
        const int at = Pick(int(m_model.lines.size()) + 1);
        if (at == m_model.lines.size() && !m_model.lines.isEmpty() && m_model.lines.back().end.isEmpty())
            m_model.lines.back().end = "\n";
        m_model.lines.insert(at, {EditorLine(), Chance(2) ? "\r\n" : "\n"});
        FitCoding();
        Write(Chance(2));
    }

    void EditorDeletes()
    {
        if (m_model.lines.isEmpty())
            return;
        const int at = Pick(int(m_model.lines.size()));
        const QByteArray end = m_model.lines[at].end;
        m_model.lines.removeAt(at);
        // The file goes on having no final line end when its last line is deleted. In
        // LearnerDeletes it is different: there the line before keeps its end.
        if (end.isEmpty() && !m_model.lines.isEmpty())
            m_model.lines.back().end.clear();
        Write(Chance(2));
    }

    void EditorReorders()
    {
        if (m_model.lines.size() < 2)
            return;
        // Done before the shuffle, which could otherwise carry the line without end into the
        // middle of the file.
        if (m_model.lines.back().end.isEmpty())
            m_model.lines.back().end = "\n";
        std::shuffle(m_model.lines.begin(), m_model.lines.end(), m_random);
        Write(Chance(2));
    }

    // A line of the editor's own (not a lexicon verb) becomes another.
    int ChangeableLine()
    {
        QList<int> lines;
        // Lexicon verbs are left out, with or without their class, because pendingFills knows them
        // by their text and a changed text would no longer be found.
        for (int i = 0; i < m_model.lines.size(); ++i)
            if (!kLexiconClass.count(m_model.lines[i].text.section(',', 0, 2)))
                lines.append(i);
        return lines.isEmpty() ? -1 : lines[Pick(int(lines.size()))];
    }

    void EditorChanges()
    {
        if (const int at = ChangeableLine(); at >= 0) {
            m_model.lines[at].text = EditorLine();
            FitCoding();
            Write(Chance(2));
        }
    }

    // The same number of bytes, written into the same file, its time put
    // back: only the bytes tell.
    void EditorChangesSameSize()
    {
        const int at = ChangeableLine();
        if (at < 0)
            return;
        const QByteArray before = m_model.Bytes();
        QString& text = m_model.lines[at].text;
        // An ASCII letter replaced by its neighbour takes the same number of bytes in each coding:
        // "ed..." becomes "fd...", and a 'z' goes back to 'y'.
        const int letter = text.indexOf(QRegularExpression("[b-z]"));
        if (letter < 0)
            return;
        text[letter] = text[letter] == 'z' ? 'y' : QChar(text[letter].unicode() + 1);
        const QByteArray after = m_model.Bytes();
        QCOMPARE(after.size(), before.size());
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(m_path).constData(), &info), 0);
        // Opened without truncating, so the bytes are written over the old ones in the same file,
        // through the link if there is one.
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, after.constData(), std::size_t(after.size())), ssize_t(after.size()));
        const timespec times[2] = {info.st_atim, info.st_mtim};
        // Must follow the write, which itself sets a new modification time.
        QCOMPARE(::futimens(fd, times), 0);
        ::close(fd);
    }

    void EditorSwitchesEncoding()
    {
        const Coding coding = Coding(Pick(4));
        if (coding == Coding::kWindows1252 && !m_model.FitsWindows1252())
            return;
        m_model.coding = coding;
        // Half of the time each line end is turned to the other kind as well; a missing end stays
        // missing.
        if (Chance(2))
            for (Line& line : m_model.lines)
                if (!line.end.isEmpty())
                    line.end = line.end == "\n" ? "\r\n" : "\n";
        FitCoding();
        Write(true);
    }

    // The list is a link, and the editor saves to a new file and turns the
    // link to it.
    void EditorSwapsLink()
    {
        if (!m_useLink)
            return;
        if (!m_model.lines.isEmpty() && m_model.lines.back().end.isEmpty())
            m_model.lines.back().end = "\n";
        m_model.lines.append({EditorLine(), "\n"});
        FitCoding();
        // The target changes between the folders a and b. An older file there is removed first, so
        // the list is a newly made file.
        m_target = m_folder + (m_target.contains("/a/") ? "/b/Morvado.txt" : "/a/Morvado.txt");
        QFile::remove(m_target);
        QFile file(m_target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(m_model.Bytes());
        file.close();
        const QString relative = m_target.mid(m_folder.size() + 1);
        // The new link is made under another name and renamed over the old one, so the list's path
        // exists at each moment. QFile::link would not replace a link that is already there.
        QFile::remove(m_folder + "/link.tmp");
        QVERIFY(QFile::link(relative, m_folder + "/link.tmp"));
        QVERIFY(::rename(QFile::encodeName(m_folder + "/link.tmp").constData(), QFile::encodeName(m_path).constData()) == 0);
    }

    // A Windows-1252 file that would be read as UTF-8, or cannot hold a
    // line, is the editor's to save in UTF-8.
    void FitCoding()
    {
        if (m_model.coding == Coding::kWindows1252 && !m_model.FitsWindows1252())
            m_model.coding = Coding::kUtf8;
        // Pure ASCII has the same bytes in both codings, so no byte changes now. It decides how a
        // later line is written: the u umlaut as the one byte FC instead of C3 BC.
        if (m_model.coding == Coding::kUtf8 &&
            std::all_of(m_model.lines.begin(), m_model.lines.end(), [](const Line& line) {
                return std::all_of(line.text.begin(), line.text.end(), [](QChar c) { return c.unicode() < 0x80; });
            }))
            m_model.coding = Coding::kWindows1252;
    }

    // Replaced as an editor that writes a new file does, or in place.
    void Write(bool replace)
    {
        // The file behind the link is written, not the link's path: a rename onto that path would
        // put a plain file in place of the link, and Check would fail.
        const QString target = m_useLink ? m_target : m_path;
        if (replace) {
            QFile file(target + ".neu");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(m_model.Bytes());
            file.close();
            QVERIFY(::rename(QFile::encodeName(target + ".neu").constData(), QFile::encodeName(target).constData()) == 0);
        } else {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(m_model.Bytes());
        }
    }

    void CompareList(bool filled)
    {
        const std::vector<VerbEntry> expected = m_model.Verbs(filled);
        const VerbList& list = m_trainer->Verbs();
        // The order counts too, as both lists are walked side by side from the first verb to the
        // last.
        if (std::equal(list.begin(), list.end(), expected.begin(), expected.end()))
            return;
        QString shown = m_last + ": the trainer's list is not the file's\n  trainer:";
        for (const VerbEntry& verb : list)
            shown += QStringLiteral(" %1/%2").arg(QString::fromStdString(verb.infinitive)).arg(verb.conjugation);
        shown += "\n  model:  ";
        for (const VerbEntry& verb : expected)
            shown += QStringLiteral(" %1/%2").arg(QString::fromStdString(verb.infinitive)).arg(verb.conjugation);
        // Percent-encoded, so that line ends, marks and letters beyond ASCII can be read off byte
        // by byte, such as %0D%0A for CR LF.
        QFAIL(qPrintable(shown + "\n  file: " + QString::fromLatin1(ReadAll(m_path).toPercentEncoding(" ,#"))));
    }

    void Check()
    {
        QCOMPARE(ReadAll(m_path), m_model.Bytes());
        // The trainer's save must go through the link and leave it a link; comparing bytes alone
        // would not notice a plain file in its place.
        if (m_useLink) {
            QVERIFY2(QFileInfo(m_path).isSymLink(), qPrintable(m_last));
        }
    }

    QString m_folder;
    QString m_path;
    // The file the link points to at present; empty in a run without a link.
    QString m_target;
    bool m_useLink = false;
    std::mt19937 m_random;
    std::uint32_t m_seed;
    int m_next = 0;
    Model m_model;
    QString m_last = QStringLiteral("start");
    // Declared in the order they are built, so that at the end of a run the trainer goes first and
    // the store last.
    std::unique_ptr<VerbListStore> m_store;
    std::unique_ptr<StoreListKeeper> m_keeper;
    std::unique_ptr<Trainer> m_trainer;
};

} // namespace

class TestListModel : public QObject {
    Q_OBJECT

private slots:
    void randomRuns()
    {
        const int runs = qEnvironmentVariableIsSet("MORVADO_MODEL_RUNS") ? qEnvironmentVariableIntValue("MORVADO_MODEL_RUNS") : 40;
        constexpr int kSteps = 30;
        for (int r = 0; r < runs; ++r) {
            // Declared before the run, so the run and its store are gone before the folder is
            // deleted.
            QTemporaryDir dir;
            // The seed depends only on the run's number, so run 7 has seed 1007 however many runs
            // are asked for, and a reported failure can be repeated.
            Run run(dir.path(), std::uint32_t(1000 + r));
            run.Start();
            if (QTest::currentTestFailed())
                return;
            for (int step = 0; step < kSteps; ++step) {
                run.Step(step);
                if (QTest::currentTestFailed()) {
                    qWarning("%s", qPrintable(run.Last()));
                    return;
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestListModel)
#include "tst_listmodel.moc"
