/*
 * Builds the practice dialog, keeps a PracticeChoice in step with its check boxes, and shows the
 * learner's progress beside them. The constructor creates the controls, fills the boxes from the
 * choice it is given and ends with Refresh, which fills everything that depends on the
 * ProgressKeeper. A click runs through OnBoxClicked, which changes m_choice and passes it to the
 * listener, or puts the box back if the choice refuses. Refresh has to run again after the
 * progress changes, while Open and hideEvent restore and store the window's place. TaskArea and
 * PlaceBesideTask are static, so that CNamingWnd can place itself by the same rule.
 */
#include "qt/practice/CPracticeWnd.h"

#include "core/help/ControlHelp.h"
#include "qt/platform/AfxInput.h"
#include "qt/platform/AfxResources.h"
#include "qt/platform/CFormWnd.h"
#include "qt/practice/CHeatMap.h"
#include "qt/practice/PracticePlacement.h"
#include "qt/practice/PracticeSettings.h"
#include "core/resources/FormTemplate.h"
#include "core/resources/ResourceIds.h"
#include "core/trainer/exercise/Grade.h"
#include "core/trainer/practice/ProgressKeeper.h"
#include "core/trainer/verbs/VerbListFile.h"

#include <QCheckBox>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// A check box of the window and the value it chooses.
template <typename Value> struct BoxEntry {
    // Serves three times: as the control's id for help, as the key in m_boxes, and as the argument
    // by which OnBoxClicked finds the entry again.
    int id;
    const char* caption;  // UTF-8
    Value value;
};

// The captions are the words of the questions (TaskWords.h).
constexpr BoxEntry<Mood> kMoodBoxes[] = {
    {IDC_PRACTICE_INDICATIVE, "Indikativ", Mood::kIndicative},   {IDC_PRACTICE_SUBJUNCTIVE, "Konjunktiv", Mood::kSubjunctive},
    {IDC_PRACTICE_IMPERATIVE, "Imperativ", Mood::kImperative},   {IDC_PRACTICE_INFINITIVE, "Infinitiv", Mood::kInfinitive},
    {IDC_PRACTICE_PARTICIPLE, "Partizip", Mood::kParticiple},
};
// The order here is the order on screen: the constructor fills a grid from it column by column,
// three to a column.
constexpr BoxEntry<Tense> kTenseBoxes[] = {
    {IDC_PRACTICE_PLUPERFECT, "Plusquamperfekt", Tense::kPluperfect}, {IDC_PRACTICE_PERFECT, "Perfekt", Tense::kPerfect},
    {IDC_PRACTICE_IMPERFECT, "Imperfekt", Tense::kImperfect},         {IDC_PRACTICE_PRESENT, "Präsens", Tense::kPresent},
    {IDC_PRACTICE_FUTURE1, "Futur1", Tense::kFuture1},                {IDC_PRACTICE_FUTURE2, "Futur2", Tense::kFuture2},
};
constexpr BoxEntry<Voice> kVoiceBoxes[] = {
    {IDC_PRACTICE_ACTIVE, "Aktiv", Voice::kActive},
    {IDC_PRACTICE_PASSIVE, "Passiv", Voice::kPassive},
};
// Independent switches: OnBoxClicked sets them without asking whether the change was accepted,
// unlike moods, tenses and voices.
constexpr BoxEntry<PracticeChoice::Option> kOptionBoxes[] = {
    {IDC_PRACTICE_CHANGE_VERB, "Verb für jede Aufgabe wechseln", PracticeChoice::Option::kChangeVerb},
    {IDC_PRACTICE_LENIENT, "Groß-/Kleinschreibung und Leerzeichen nicht werten",
     PracticeChoice::Option::kIgnoreCaseAndBlanks},
    {IDC_PRACTICE_NAMING, "Form bestimmen (statt sie zu bilden)", PracticeChoice::Option::kNameForm},
    {IDC_PRACTICE_SHOW_LENGTHS, "Längen zeigen", PracticeChoice::Option::kShowLengths},
    {IDC_PRACTICE_CHECK_LENGTHS, "Längen prüfen", PracticeChoice::Option::kCheckLengths},
    {IDC_PRACTICE_DUE_ONLY, "Nur heute fällige Formen üben", PracticeChoice::Option::kDueOnly},
};

} // namespace

// The rectangle, in global coordinates, around the task's controls on the main form. It is empty
// without a main window or without a CFormWnd in it, and a control the form lacks is left out.
// Uniting with the initially null rectangle yields the other one, so the first control needs no
// special case: (100,100) sized 200x20 and (100,150) sized 300x20 give (100,100) sized 300x70.
QRect CPracticeWnd::TaskArea(const QWidget* mainWindow)
{
    QRect area;
    const CFormWnd* form = mainWindow ? mainWindow->findChild<CFormWnd*>() : nullptr;
    if (!form)
        return area;
    for (const int id : {IDC_PROMPT, IDC_ANSWER, IDC_SOLUTION, IDC_RESULT, IDC_EXPLANATION})
        if (const QWidget* control = form->GetControl(id))
            area |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    return area;
}

// m_choice is a copy that only the boxes change from here on. Refresh does not set the boxes
// again, so a choice altered elsewhere would not show in them.
CPracticeWnd::CPracticeWnd(QWidget* parent, ProgressKeeper& keeper, const PracticeChoice& choice,
                           ChoiceListener onChange)
    : QDialog(parent), m_keeper(keeper), m_choice(choice), m_onChange(std::move(onChange))
{
    setWindowTitle(QStringLiteral("Übung"));
    if (const DialogTemplate* form = FindDialogTemplate(IDD_MORVADO_FORM))
        setFont(CFormWnd::FormFont(*form));

    const auto addBox = [this](QLayout* layout, int id, const char* caption, bool checked) {
        auto* box = new QCheckBox(QString::fromUtf8(caption), this);
        box->setChecked(checked);
        SetDlgCtrlID(box, id);
        box->installEventFilter(this);
        // Listens to clicked, not toggled: clicked is not emitted by setChecked, so neither the
        // initial state nor the resetting of a refused box calls OnBoxClicked.
        connect(box, &QCheckBox::clicked, this, [this, id](bool on) { OnBoxClicked(id, on); });
        layout->addWidget(box);
        m_boxes[id] = box;
    };

    auto* moods = new QGroupBox(QStringLiteral("Formen"), this);
    auto* moodLayout = new QHBoxLayout(moods);
    for (const auto& entry : kMoodBoxes)
        addBox(moodLayout, entry.id, entry.caption, m_choice.HasMood(entry.value));

    auto* tenses = new QGroupBox(QStringLiteral("Zeiten"), this);
    auto* tenseLayout = new QGridLayout(tenses);
    int at = 0;
    for (const auto& entry : kTenseBoxes) {
        // addBox knows only QLayout, whose addWidget takes no row or column; a one-box layout
        // carries the box into its grid cell.
        auto* cell = new QHBoxLayout;
        addBox(cell, entry.id, entry.caption, m_choice.HasTense(entry.value));
        // Row from the remainder, column from the quotient: Futur1 is entry 4, so it stands in row
        // 1 of column 1, under Präsens.
        tenseLayout->addLayout(cell, at % 3, at / 3);
        ++at;
    }
    auto* voices = new QGroupBox(QStringLiteral("Aktiv und Passiv"), this);
    auto* voiceLayout = new QVBoxLayout(voices);
    for (const auto& entry : kVoiceBoxes)
        addBox(voiceLayout, entry.id, entry.caption, m_choice.HasVoice(entry.value));

    // The moods in a grid of their own under the tenses and voices, so that
    // the window keeps its width beside the main window.
    moodLayout->setSpacing(0);
    auto* choiceRow = new QGridLayout;
    choiceRow->addWidget(tenses, 0, 0);
    choiceRow->addWidget(voices, 0, 1);
    choiceRow->addWidget(moods, 1, 0, 1, 2);

    auto* weakRow = new QVBoxLayout;
    // Apart from kOptionBoxes because this setting has its own setter and is no
    // PracticeChoice::Option.
    addBox(weakRow, IDC_PRACTICE_WEAK, "Schwächen üben", m_choice.DrillsWeakForms());
    for (const auto& entry : kOptionBoxes)
        addBox(weakRow, entry.id, entry.caption, m_choice.Has(entry.value));

    m_due = new QLabel(this);
    m_due->setTextFormat(Qt::PlainText);
    SetDlgCtrlID(m_due, IDC_PRACTICE_DUE);
    // Stays hidden until a Refresh finds m_dueToday set; Open renews the text but does not show
    // the label.
    m_due->hide();
    weakRow->addWidget(m_due);

    auto* mapBox = new QGroupBox(QStringLiteral("Lernstand"), this);
    auto* mapLayout = new QVBoxLayout(mapBox);
    // The picture's pages: the indicative, the subjunctive and imperative,
    // the forms without person.
    m_pages = new QTabBar(mapBox);
    for (int page = 0; page < CHeatMap::kPageCount; ++page)
        m_pages->addTab(CHeatMap::PageTitle(page));
    m_pages->setAccessibleName(QStringLiteral("Seite des Lernstands"));
    m_pages->setUsesScrollButtons(true);
    SetDlgCtrlID(m_pages, IDC_PRACTICE_MAP_PAGE);
    m_pages->installEventFilter(this);
    mapLayout->addWidget(m_pages);
    m_map = new CHeatMap(mapBox);
    SetDlgCtrlID(m_map, IDC_PRACTICE_MAP);
    m_map->setAccessibleName(QStringLiteral("Lernstand"));
    m_map->installEventFilter(this);
    mapLayout->addWidget(m_map);
    // The current cell in words, for whoever does not hover or hear it.
    m_cellLine = new QLabel(mapBox);
    m_cellLine->setTextFormat(Qt::PlainText);
    SetDlgCtrlID(m_cellLine, IDC_PRACTICE_CELL);
    mapLayout->addWidget(m_cellLine);
    // The callback writes to m_cellLine, so it is set only after that label exists.
    m_map->onCurrentChanged = [this](int index) { m_cellLine->setText(m_map->CellName(m_map->CellOfIndex(index))); };
    // Connected after the tabs are added: adding the first tab already emits currentChanged, at a
    // time when m_map has not been created.
    connect(m_pages, &QTabBar::currentChanged, this, [this](int page) { m_map->SetPage(page); });

    auto* runsBox = new QGroupBox(QStringLiteral("Letzte Bewertungen"), this);
    auto* runsLayout = new QVBoxLayout(runsBox);
    m_runs = new QLabel(runsBox);
    m_runs->setTextFormat(Qt::PlainText);
    m_runs->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    SetDlgCtrlID(m_runs, IDC_PRACTICE_RUNS);
    runsLayout->addWidget(m_runs);

    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    SetDlgCtrlID(close, IDC_PRACTICE_CLOSE);
    close->installEventFilter(this);
    // Takes the same way out as Escape: reject hides the dialog, and hideEvent stores its place.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(close);

    m_note = new QLabel(this);
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choiceRow);
    layout->addLayout(weakRow);
    layout->addWidget(mapBox);
    layout->addWidget(runsBox);
    layout->addWidget(m_note);
    layout->addLayout(closeRow);
    // Ties the window to its layout's size hint, so the user cannot resize it and it grows or
    // shrinks when the note, the due line or the list of runs changes.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Refresh();
}

// German needs three wordings: 0 gives "keine Form", 1 gives "1 Form", 12 gives "12 Formen".
QString CPracticeWnd::DueText(std::size_t due)
{
    if (due == 0)
        return QStringLiteral("Heute fällig: keine Form");
    if (due == 1)
        return QStringLiteral("Heute fällig: 1 Form");
    return QStringLiteral("Heute fällig: %1 Formen").arg(due);
}

// Null for an id that addBox never registered.
QCheckBox* CPracticeWnd::Box(int id) const
{
    const auto it = m_boxes.find(id);
    return it == m_boxes.end() ? nullptr : it->second;
}

// Looks the id up in each table and applies the new state to m_choice. Only the setters for mood,
// tense and voice can refuse. If Aktiv is the only voice chosen and is clicked, Qt has already
// cleared the box when this runs; SetVoice returns false and the box is checked again.
void CPracticeWnd::OnBoxClicked(int id, bool checked)
{
    bool accepted = true;
    if (id == IDC_PRACTICE_WEAK) {
        m_choice.SetDrillWeakForms(checked);
    } else {
        for (const auto& entry : kOptionBoxes)
            if (entry.id == id)
                m_choice.Set(entry.value, checked);
        for (const auto& entry : kMoodBoxes)
            if (entry.id == id)
                accepted = m_choice.SetMood(entry.value, checked);
        for (const auto& entry : kTenseBoxes)
            if (entry.id == id)
                accepted = m_choice.SetTense(entry.value, checked);
        for (const auto& entry : kVoiceBoxes)
            if (entry.id == id)
                accepted = m_choice.SetVoice(entry.value, checked);
    }
    if (!accepted) {
        // The last mood, tense or voice stays chosen.
        Box(id)->setChecked(true);
        // Leaves before the listener is called, since a refused click is not a change to report.
        return;
    }
    if (m_onChange)
        m_onChange(m_choice);
}

// Reads everything anew from the keeper: map, cell line, runs, note and due count. The map does
// not own the progress it is handed, so the keeper's object has to stay alive while the map shows
// it.
void CPracticeWnd::Refresh()
{
    const Progress& progress = m_keeper.Get();
    m_map->SetProgress(&progress);
    // Set directly because onCurrentChanged reports only a move to another cell; after an answer
    // the current cell may be the same with new counts.
    m_cellLine->setText(m_map->CellName(m_map->CellOfIndex(m_map->CurrentIndex())));

    QStringList lines;
    // Walks from the back, so the run stored last heads the list. The arg calls bind to the
    // literal before the day is prepended: day "2026-12-15" with 3 right of 5 gives "15.12.2026:
    // 3 von 5 Aufgaben richtig, Note: " and then the mark.
    for (auto run = progress.Runs().rbegin(); run != progress.Runs().rend(); ++run)
        lines << GermanDay(run->day) + QStringLiteral(":  %1 von %2 Aufgaben richtig, Note: ").arg(run->right).arg(run->tasks) +
                     AnsiToQString(GradeMark(run->right, run->tasks));
    m_runs->setText(lines.isEmpty() ? QStringLiteral("Noch keine Übung bewertet.") : lines.join(QLatin1Char('\n')));

    // One message at most, in order of precedence: a failed load hides a failed save, and damaged
    // lines are mentioned only if both went well.
    QString note;
    if (!m_keeper.LastLoad())
        note = QStringLiteral("Der Lernstand konnte nicht gelesen werden: ") +
               AnsiToQString(DescribeReadError(m_keeper.LastLoad().error));
    else if (!m_keeper.LastSave())
        note = QStringLiteral("Der Lernstand konnte nicht gespeichert werden: ") +
               AnsiToQString(DescribeSaveError(m_keeper.LastSave().error));
    else if (m_keeper.LastLoad().damaged > 0)
        note = m_keeper.LastLoad().damaged == 1
                   ? QStringLiteral("1 beschädigte Zeile im Lernstand wurde übergangen.")
                   : QStringLiteral("%1 beschädigte Zeilen im Lernstand wurden übergangen.").arg(m_keeper.LastLoad().damaged);
    m_note->setText(note);
    m_note->setVisible(!note.isEmpty());
    if (m_dueToday) {
        m_due->setText(DueText(m_dueToday()));
        m_due->show();
    }
}

// Finds the screen, the main window's frame and the task's area, and leaves the choice of place to
// PlacePracticeWindow. Without a parent the frame and task area are empty and the window's own
// screen counts. For a visible window its present corner replaces whatever the caller wanted.
QPoint CPracticeWnd::PlaceBesideTask(const QWidget& window, std::optional<QPoint> wanted)
{
    const QWidget* mainWindow = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QScreen* screen = mainWindow ? mainWindow->screen() : window.screen();
    const QRect workArea = screen ? screen->availableGeometry() : QRect();
    const QRect frame = mainWindow ? mainWindow->frameGeometry() : QRect();
    // Placed by its frame, as the desktop places windows; the frame's margins
    // are known only once the window was shown, and a shown window stays.
    const QSize frameSize = window.isVisible() ? window.frameGeometry().size() : window.size();
    if (window.isVisible())
        wanted = window.frameGeometry().topLeft();
    return PlacePracticeWindow(frameSize, TaskArea(mainWindow), frame, workArea, wanted);
}

void CPracticeWnd::Open()
{
    // What is due today changes with the hour, not only with an answer.
    if (m_dueToday)
        m_due->setText(DueText(m_dueToday()));
    // Laid out before it is placed: the place depends on the size.
    adjustSize();
    // The stored place is read only for a hidden window; for a visible one PlaceBesideTask would
    // override it anyway.
    move(PlaceBesideTask(*this, isVisible() ? std::nullopt : ReadPracticePlace()));
    show();
    // For a window already open, show changes nothing; these two calls bring it to the front and
    // give it the keyboard.
    raise();
    activateWindow();
}

// Stores the corner of the frame, not of the contents, because move positions a window by its
// frame too; otherwise the window would shift by its title bar on each reopening.
void CPracticeWnd::hideEvent(QHideEvent* event)
{
    WritePracticePlace(frameGeometry().topLeft());
    QDialog::hideEvent(event);
}

// Sees the keys of the controls that had this filter installed, before they do. These are all
// widgets, which the cast relies on. Plain F1 is consumed here; F1 with a modifier and all other
// events go on as usual.
bool CPracticeWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* control = static_cast<QWidget*>(watched);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            ShowF1Help(HelpInfoFor(control));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
