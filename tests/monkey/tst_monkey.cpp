// Random input on the real form, offscreen: typing Windows-1252 text (commas
// and line breaks included; typed, pasted or dropped) into every field, clicking every
// button, Tab, F1, right presses and releases, mouse moves and Ctrl+N. After
// every action the trainer must still hold together:
//   - the cursor stands on an entry of the list whenever the list has one;
//   - right answers never outnumber the tasks posed;
//   - "Morvado.txt" reads back as exactly the list in memory (the list is
//     saved after each addition and deletion, so the two never part);
//   - every message box is one the program means to show.
// At the end every help balloon has gone, and the file written on closing is
// the list as it stood.
//
// Each run is fixed by its seed: the monkey's choices and the trainer's own
// generator both start from it, so a failure names the seed and the action
// and reproduces with
//
//     MORVADO_MONKEY_SEEDS=<seed> MORVADO_MONKEY_ACTIONS=<action + 1> tst_monkey
//
// MORVADO_MONKEY_SEEDS is a comma-separated list of seeds, and
// MORVADO_MONKEY_ACTIONS the number of actions for each; without them a short
// run of a few thousand actions is made.
#define QTEST_QPA_MOUSE_HANDLING
#include "tests/support/TextHelpers.h"
#include "qt/balloon/CBalloonHelpWnd.h"
#include "tests/monkey/QuietOffscreen.h"
#include "tests/support/TrainerHarness.h"
#include "qt/table/CFormTableWnd.h"
#include "core/text/Windows1252.h"
#include "core/trainer/conjugation/FormBuilder.h"
#include "core/trainer/conjugation/Stems.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <array>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kDefaultSeeds[] = {1, 2, 3};
constexpr int kDefaultActions = 1000;

constexpr const char* kStartList = "amare,amavi,amatus,-1\r\n"
                                   "regere,rexi,rectus,1\r\n"
                                   "capere,cepi,captus,2\r\n";

constexpr std::array kEdits = {IDC_INFINITIVE, IDC_PERFECT, IDC_PARTICIPLE, IDC_ANSWER, IDC_SOLUTION};
constexpr std::array kControls = {IDC_INFINITIVE, IDC_ANSWER,       IDC_ADD_VERB,    IDC_NEW_TASK,
                                  IDC_SHOW_SOLUTION, IDC_PERFECT,   IDC_PARTICIPLE,  IDC_PROMPT,
                                  IDC_CONJ_E,     IDC_CONJ_K,       IDC_CONJ_KI,     IDC_SOLUTION,
                                  IDC_RESULT,     IDC_GRADE,        IDC_RANDOM_VERB, IDC_PREVIOUS_VERB,
                                  IDC_NEXT_VERB,  IDC_DELETE_VERB};
constexpr std::array kButtons = {IDC_ADD_VERB,    IDC_NEW_TASK,      IDC_SHOW_SOLUTION, IDC_GRADE,
                                 IDC_RANDOM_VERB, IDC_PREVIOUS_VERB, IDC_NEXT_VERB,     IDC_DELETE_VERB,
                                 IDC_CONJ_E,      IDC_CONJ_K,        IDC_CONJ_KI};


std::vector<VerbEntry> Entries(const VerbList& list) { return {list.begin(), list.end()}; }

QList<CBalloonHelpWnd*> LiveBalloons()
{
    QList<CBalloonHelpWnd*> found;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* balloon = qobject_cast<CBalloonHelpWnd*>(w))
            found << balloon;
    return found;
}

std::vector<std::uint32_t> SeedsFromEnvironment()
{
    const QByteArray value = qgetenv("MORVADO_MONKEY_SEEDS");
    if (value.isEmpty())
        return {std::begin(kDefaultSeeds), std::end(kDefaultSeeds)};
    std::vector<std::uint32_t> seeds;
    for (const QByteArray& part : value.split(','))
        seeds.push_back(part.trimmed().toUInt());
    return seeds;
}

class Monkey {
public:
    Monkey(TrainerHarness& trainer, std::uint32_t seed) : m_trainer(trainer), m_random(seed) {}

    // Does one random action and returns what it did, for the failure report.
    QString Act()
    {
        switch (Pick(20)) {
        case 0: case 1: case 2: return TypeNoise();
        case 3: case 4: return TypeVerbPart();
        case 5: return Paste();
        case 6: return ClearField();
        case 7: case 8: case 9: case 10: return ClickButton();
        case 11: return AddVerb();
        case 12: return Pick(4) ? Key(Qt::Key_Tab, u"Tab"_s) : Key(Qt::Key_Backtab, u"Shift+Tab"_s, Qt::ShiftModifier);
        case 13: return Key(Qt::Key_F1, u"F1"_s);
        case 14: return RightButton();
        case 15: return MoveMouse();
        case 16: return Key(Qt::Key_N, u"Ctrl+N"_s, Qt::ControlModifier);
        case 17: return Key(Qt::Key_Return, u"Return"_s);
        case 18: return ClickAnywhere();
        default: return Pick(3) ? Answer() : Key(Qt::Key_Space, u"Space"_s);
        }
    }

    // Lets go of the right button and moves the mouse, so that every balloon
    // has a reason to close.
    void LetGo()
    {
        if (m_rightHeld)
            RightButton();
        // Wherever the mouse was, one of the two points is far from it.
        QTest::mouseMove(Window(), QPoint(5, 5));
        QTest::mouseMove(Window(), QPoint(300, 200));
    }

    int Pick(int n) { return int(m_random() % std::uint32_t(n)); }

private:
    QWindow* Window() const { return m_trainer.frame()->windowHandle(); }

    QPoint WindowPos(int id) const
    {
        QWidget* control = m_trainer.control(id);
        return Window()->mapFromGlobal(control->mapToGlobal(control->rect().center()));
    }

    QPoint RandomWindowPos()
    {
        const QSize size = m_trainer.frame()->size();
        return {Pick(std::max(size.width(), 1)), Pick(std::max(size.height(), 1))};
    }

    // Windows-1252 bytes, printable or not, commas and line breaks included.
    std::string NoiseBytes(int maxLength)
    {
        std::string bytes;
        for (int n = Pick(maxLength + 1); n > 0; --n) {
            switch (Pick(8)) {
            case 0: bytes += ','; break;
            case 1: bytes += '\n'; break;
            case 2: bytes += "aeiour"[Pick(6)]; break;
            default: bytes += char(0x20 + Pick(0xE0)); break;
            }
        }
        return bytes;
    }

    std::string VerbWord(int part)
    {
        static constexpr const char* stems[] = {"am", "mon", "reg", "cap", "aud", "laud", "Port", "v", ""};
        static constexpr const char* infinitive[] = {"are", "ere", "ire", "ere", "are", "re", "ARE", "ere "};
        static constexpr const char* perfect[] = {"avi", "ui", "i", "xi", "ivi", "avit", ""};
        static constexpr const char* participle[] = {"atus", "itus", "ctus", "", "us"};
        std::string word = stems[Pick(std::size(stems))];
        switch (part) {
        case 0: word += infinitive[Pick(std::size(infinitive))]; break;
        case 1: word += perfect[Pick(std::size(perfect))]; break;
        default: word += participle[Pick(std::size(participle))]; break;
        }
        if (Pick(12) == 0)
            word.insert(std::size_t(Pick(int(word.size()) + 1)), 1, Pick(2) ? ',' : '\n');
        return word;
    }

    int RandomEdit() { return kEdits[Pick(kEdits.size())]; }

    QString TypeNoise()
    {
        const int id = RandomEdit();
        const std::string text = NoiseBytes(12);
        m_trainer.type(id, U(text));
        return u"type %1 into %2"_s.arg(Quoted(text), QString::number(id));
    }

    QString TypeVerbPart()
    {
        const int part = Pick(3);
        const int id = std::array{IDC_INFINITIVE, IDC_PERFECT, IDC_PARTICIPLE}[part];
        const std::string text = VerbWord(part);
        ReplaceText(id, text);
        return u"type %1 over %2"_s.arg(Quoted(text), QString::number(id));
    }

    // Ctrl+V and Shift+Insert are accelerators of the frame, not the field's
    // own keys; dragging text onto a field is tried as well.
    QString Paste()
    {
        if (Pick(3) == 0) {
            const int id = RandomEdit();
            const std::string text = NoiseBytes(10) + '\n';
            Drop(id, text);
            return u"drop %1 onto %2"_s.arg(Quoted(text), QString::number(id));
        }
        const int id = RandomEdit();
        const std::string text = Pick(2) ? NoiseBytes(10) : VerbWord(Pick(3));
        QGuiApplication::clipboard()->setText(U(text));
        m_trainer.focus(id);
        if (Pick(2))
            QTest::keyClick(m_trainer.control(id), Qt::Key_A, Qt::ControlModifier);
        if (Pick(2))
            QTest::keyClick(m_trainer.control(id), Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(m_trainer.control(id), Qt::Key_Insert, Qt::ShiftModifier);
        return u"paste %1 into %2"_s.arg(Quoted(text), QString::number(id));
    }

    QString ClearField()
    {
        const int id = RandomEdit();
        m_trainer.focus(id);
        QTest::keyClick(m_trainer.control(id), Qt::Key_End);
        QTest::keyClick(m_trainer.control(id), Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(m_trainer.control(id), Qt::Key_Delete);
        return u"clear %1"_s.arg(id);
    }

    // Typing drops a line break, Ctrl+V belongs to the accelerators, and the
    // fields refuse drops: a text with a line break is dragged in all the same,
    // in case one of those doors ever opens.
    void ReplaceText(int id, const std::string& text)
    {
        m_trainer.focus(id);
        QTest::keyClick(m_trainer.control(id), Qt::Key_End);
        QTest::keyClick(m_trainer.control(id), Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(m_trainer.control(id), Qt::Key_Backspace);
        if (text.find('\n') != std::string::npos)
            Drop(id, text);
        else
            m_trainer.type(id, U(text));
    }

    void Drop(int id, const std::string& text)
    {
        QWidget* field = m_trainer.control(id);
        QMimeData data;
        data.setText(U(text));
        const QPointF at = field->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
    }

    QString ClickButton()
    {
        const int id = kButtons[Pick(kButtons.size())];
        QTest::mouseClick(Window(), Qt::LeftButton, {}, WindowPos(id));
        return u"click %1"_s.arg(id);
    }

    QString ClickAnywhere()
    {
        const QPoint pos = RandomWindowPos();
        QTest::mouseClick(Window(), Qt::LeftButton, {}, pos);
        return u"click at (%1, %2)"_s.arg(pos.x()).arg(pos.y());
    }

    // A whole verb typed over the three fields and added, so that the list
    // grows as often as "löschen" shrinks it.
    QString AddVerb()
    {
        std::string parts[3];
        for (int part = 0; part < 3; ++part) {
            parts[part] = VerbWord(part);
            ReplaceText(std::array{IDC_INFINITIVE, IDC_PERFECT, IDC_PARTICIPLE}[part], parts[part]);
        }
        const int radio = Pick(4);
        if (radio < 3)
            QTest::mouseClick(Window(), Qt::LeftButton, {}, WindowPos(IDC_CONJ_E + radio));
        QTest::mouseClick(Window(), Qt::LeftButton, {}, WindowPos(IDC_ADD_VERB));
        return u"add %1, %2, %3 with radio %4"_s.arg(Quoted(parts[0]), Quoted(parts[1]), Quoted(parts[2]),
                                                      QString::number(radio < 3 ? radio : -1));
    }

    // The form the task asks for, of the verb shown, typed over the answer
    // and mostly shown at once: the way to right answers.
    QString Answer()
    {
        // The verb as the fields show it now, which is what the solution is of.
        // The conjugation radio button checked, -1 for none.
        const int radio = int(m_trainer.radios(&QAbstractButton::isChecked).indexOf(true));
        const VerbEntry shown{A(m_trainer.text(IDC_INFINITIVE)), A(m_trainer.text(IDC_PERFECT)),
                              A(m_trainer.text(IDC_PARTICIPLE)), radio};
        const TaskCode task = m_trainer.model().Task();
        const std::string answer =
            BuildForm(DeriveStems(shown).stems, task.person, task.number, task.tense, task.voice).value_or(NoiseBytes(6));
        ReplaceText(IDC_ANSWER, answer);
        const bool show = Pick(4) != 0;
        if (show)
            QTest::mouseClick(Window(), Qt::LeftButton, {}, WindowPos(IDC_SHOW_SOLUTION));
        return u"answer %1%2"_s.arg(Quoted(answer), show ? u" and show the solution"_s : QString());
    }

    QString Key(Qt::Key key, const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        m_trainer.key(key, modifiers);
        return name;
    }

    // A press on a control (or anywhere on the frame), released by a later
    // action: other actions happen while the button is held.
    QString RightButton()
    {
        if (m_rightHeld) {
            QTest::mouseRelease(Window(), Qt::RightButton, {}, m_rightAt);
            m_rightHeld = false;
            return u"right release"_s;
        }
        m_rightAt = Pick(4) ? WindowPos(kControls[Pick(kControls.size())]) : RandomWindowPos();
        QTest::mousePress(Window(), Qt::RightButton, {}, m_rightAt);
        m_rightHeld = true;
        return u"right press at (%1, %2)"_s.arg(m_rightAt.x()).arg(m_rightAt.y());
    }

    QString MoveMouse()
    {
        const QPoint pos = RandomWindowPos();
        QTest::mouseMove(Window(), pos);
        return u"move to (%1, %2)"_s.arg(pos.x()).arg(pos.y());
    }

    static QString Quoted(const std::string& ansiText)
    {
        QString shown = U(ansiText);
        shown.replace(u'\n', u"\\n"_s);
        return u'"' + shown + u'"';
    }

    TrainerHarness& m_trainer;
    std::mt19937 m_random;
    bool m_rightHeld = false;
    QPoint m_rightAt;
};

// What the trainer may say; anything else (a failed save above all) is a fault.
const std::set<std::pair<std::string, std::string>>& ExpectedBoxes()
{
    static const std::set<std::pair<std::string, std::string>> boxes = {
        {std::string("Infinitiv muss mit 'are', 'ere' oder 'ire' enden, ein Deponens mit 'ari', 'eri', 'iri' oder 'i'"), "Morvado"},
        {std::string("1. Sg. Perfekt muss mit ' i ' enden"), "Morvado"},
        {std::string("Vor der Endung des Infinitivs fehlt der Stamm"), "Morvado"},
        {std::string("Vor dem ' i ' des Perfekts fehlt der Stamm"), "Morvado"},
        {std::string("Die Stammformen dürfen kein Komma enthalten"_ansi), "Morvado"},
        {std::string("Die Stammformen dürfen keinen Zeilenumbruch enthalten"_ansi), "Morvado"},
        {std::string("Bei einem Infinitiv auf 'ere' muss die Konjugation gewählt sein"_ansi), "Morvado"},
        {std::string("Bei einem Deponens auf 'eri' muss die Konjugation gewählt sein: e-Konj. (vereri) oder "
                     "kons.-Konj. (queri)"_ansi), "Morvado"},
        {std::string("Bei einem Deponens auf 'i' (nicht 'ari', 'eri' oder 'iri') muss kons.-Konj. (sequi) oder "
                     "kons.-Konj. mit i (pati) gewählt sein"_ansi), "Morvado"},
    };
    return boxes;
}

// The refusals that name what was typed: a verb already in the list, a
// participle that is none in -us, a deponent or semi-deponent entered wrong.
bool IsNamingRefusal(const std::string& text, const std::string& caption)
{
    const std::string_view t = text;
    return caption == "Morvado" &&
           (t.ends_with("“ steht schon in der Liste"_ansi) ||
            t.ends_with("In das Feld „Partizip Perfekt Passiv“ gehört die männliche Form auf -us (amatus); "
                        "ein intransitives Verb ohne Passiv lässt es leer."_ansi) ||
            t.find("“ ist ein Deponens: "_ansi) != std::string_view::npos ||
            t.find("“ ist ein Semideponens: "_ansi) != std::string_view::npos ||
            t.find("“ zum Semideponens: "_ansi) != std::string_view::npos);
}

// Empty when the trainer holds together, else what is wrong.
QString BrokenInvariant(TrainerHarness& trainer, std::size_t boxesSeen)
{
    if (!trainer.view())
        return u"the form is gone"_s;

    const Trainer& model = trainer.model();
    const VerbList& list = model.Verbs();
    std::uint32_t count = 0;
    bool cursorFound = false;
    for (auto p = list.First(); p != list.End(); p = list.Next(p)) {
        ++count;
        cursorFound = cursorFound || p == model.Cursor();
        if (count > list.Count())
            return u"the list is longer than its count %1"_s.arg(list.Count());
    }
    if (count != list.Count())
        return u"the list has %1 entries, its count says %2"_s.arg(count).arg(list.Count());
    if (count > 0 && !cursorFound)
        return u"the cursor is on no entry of a list of %1"_s.arg(count);

    if (model.CorrectCount() > model.TaskCount())
        return u"%1 right answers of %2 tasks"_s.arg(model.CorrectCount()).arg(model.TaskCount());

    const std::optional<QByteArray> file = trainer.listFile();
    if (!file)
        return u"Morvado.txt is gone"_s;
    VerbList onDisk;
    ParseVerbList(std::string_view(file->constData(), std::size_t(file->size())), onDisk);
    if (Entries(onDisk) != Entries(list))
        return u"Morvado.txt holds %1 verbs, memory %2:\n%3"_s.arg(onDisk.Count()).arg(list.Count())
            .arg(QString::fromLatin1(*file));

    for (std::size_t i = boxesSeen; i < trainer.boxes.size(); ++i) {
        const auto& box = trainer.boxes[i];
        const bool grade = box.caption == "Bewertung";
        const bool question = box.text.starts_with("Soll das Verb ") && box.caption == "Morvado";
        if (!grade && !question && !ExpectedBoxes().count({box.text, box.caption}) &&
            !IsNamingRefusal(box.text, box.caption))
            return u"unexpected message \"%1\" (caption \"%2\")"_s.arg(U(box.text), U(box.caption));
    }
    return {};
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fading only takes time: 400 ms of waiting per F1 balloon.
        QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
        quiet_offscreen::Install();
    }

    void randomActions_data()
    {
        QTest::addColumn<std::uint32_t>("seed");
        QTest::addColumn<int>("actions");
        const int actions = qEnvironmentVariableIsSet("MORVADO_MONKEY_ACTIONS")
            ? qEnvironmentVariableIntValue("MORVADO_MONKEY_ACTIONS") : kDefaultActions;
        for (const std::uint32_t seed : SeedsFromEnvironment())
            QTest::addRow("seed %u", seed) << seed << actions;
    }

    void randomActions()
    {
        QFETCH(std::uint32_t, seed);
        QFETCH(int, actions);
        QElapsedTimer clock;
        clock.start();

        std::vector<VerbEntry> finalList;
        std::map<QString, int> said;
        {
            TrainerHarness trainer{QByteArray(kStartList)};
            QVERIFY(trainer.started);
            trainer.model().Random().Seed(seed);
            const qsizetype widgetsAtStart = QApplication::allWidgets().size();
            Monkey monkey(trainer, seed);

            std::deque<QString> trail;
            std::size_t boxesSeen = 0;
            for (int action = 0; action < actions; ++action) {
                trail.push_back(monkey.Act());
                if (trail.size() > 12)
                    trail.pop_front();
                QCoreApplication::processEvents();
                const QString broken = BrokenInvariant(trainer, boxesSeen);
                if (!broken.isEmpty()) {
                    for (const QString& step : trail)
                        qWarning("  %s", qPrintable(step));
                    QFAIL(qPrintable(u"seed %1, action %2 (%3): %4"_s.arg(seed).arg(action).arg(trail.back(), broken)));
                }
                for (; boxesSeen < trainer.boxes.size(); ++boxesSeen) {
                    const auto& box = trainer.boxes[boxesSeen];
                    ++said[box.caption == "Bewertung" ? u"(Bewertung)"_s : U(box.text)];
                }
            }

            monkey.LetGo();
            QTRY_VERIFY_WITH_TIMEOUT(LiveBalloons().isEmpty(), 5000);
            // The practice window ("Übung…", Ctrl+U) and the table of forms
            // (Ctrl+T) are made once and kept for the run; they do not pile
            // up, so they are left out.
            delete trainer.app().GetPracticeWnd();
            delete trainer.app().GetFormTableWnd();
            // Nothing the actions made may pile up under the frame either.
            QCOMPARE(QApplication::allWidgets().size(), widgetsAtStart);
            finalList = Entries(trainer.model().Verbs());
            qInfo("seed %u: %d actions in %lld ms, %u verbs at the end, %d tasks, %d right", seed, actions,
                  clock.elapsed(), unsigned(finalList.size()), trainer.model().TaskCount(),
                  trainer.model().CorrectCount());
            trainer.close();
            QVERIFY(trainer.listFile());
            VerbList onDisk;
            ParseVerbList(std::string_view(trainer.listFile()->constData(), trainer.listFile()->size()), onDisk);
            QVERIFY(Entries(onDisk) == finalList);
        }
        for (const auto& [text, times] : said)
            qInfo("  %5d x %s", times, qPrintable(text));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(LiveBalloons().isEmpty());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }
};

MORVADO_WIDGET_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
