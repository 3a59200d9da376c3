#include "qt/practice/CNamingWnd.h"

#include "core/help/ControlHelp.h"
#include "core/resources/FormTemplate.h"
#include "core/resources/ResourceIds.h"
#include "core/trainer/exercise/FormCells.h"
#include "core/trainer/exercise/TaskWords.h"
#include "qt/platform/AfxInput.h"
#include "qt/platform/AfxResources.h"
#include "qt/platform/CFormWnd.h"
#include "qt/practice/CPracticeWnd.h"
#include "qt/practice/PracticePlacement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace {

// One entry of a list: its words, as the questions use them, and the code
// of its value, kept as the entry's data.
struct Item {
    QString words;
    std::int32_t code;
};

QString WordsOf(Person person) { return AnsiToQString(task_words::Words(person)).trimmed(); }
QString WordsOf(Number number) { return AnsiToQString(task_words::Words(number)).trimmed(); }
QString WordsOf(Tense tense) { return AnsiToQString(task_words::Words(tense)).trimmed(); }
QString WordsOf(Voice voice) { return AnsiToQString(task_words::VoiceName(voice)); }
// The indicative, which the questions leave unnamed, by its name too.
QString WordsOf(Mood mood)
{
    return mood == Mood::kIndicative ? QStringLiteral("Indikativ") : AnsiToQString(task_words::WordsOf(mood).name).trimmed();
}

template <typename Values> std::vector<Item> Items(const Values& values)
{
    std::vector<Item> items;
    for (const auto value : values)
        items.push_back({WordsOf(value), CodeOf(value)});
    return items;
}

struct ListEntry {
    int id;
    const char* caption;  // UTF-8, with its mnemonic
    const char* name;     // for screen readers
    std::vector<Item> items;  // in the list's order
};

// The tenses in the order the school teaches them.
constexpr Tense kSchoolTenses[] = {Tense::kPresent, Tense::kImperfect,  Tense::kFuture1,
                                   Tense::kPerfect, Tense::kPluperfect, Tense::kFuture2};

std::vector<ListEntry> Lists()
{
    return {
        {IDC_NAMING_PERSON, "&Person", "Person", Items(AllOf<Person>())},
        {IDC_NAMING_NUMBER, "&Numerus", "Numerus", Items(AllOf<Number>())},
        {IDC_NAMING_TENSE, "&Zeit", "Zeit", Items(kSchoolTenses)},
        {IDC_NAMING_VOICE, "&Aktiv/Passiv", "Aktiv/Passiv", Items(AllOf<Voice>())},
        // Last, so that the keys of the indicative's four lists stay as they were.
        {IDC_NAMING_MOOD, "&Modus", "Modus", Items(AllOf<Mood>())},
    };
}

} // namespace

CNamingWnd::CNamingWnd(QWidget* parent, ChoiceListener onChoice, std::function<void()> onCheck)
    : QDialog(parent), m_onChoice(std::move(onChoice)), m_onCheck(std::move(onCheck))
{
    setWindowTitle(QStringLiteral("Form bestimmen"));
    if (const DialogTemplate* form = FindDialogTemplate(IDD_MORVADO_FORM))
        setFont(CFormWnd::FormFont(*form));

    m_form = new QLabel(this);
    m_form->setTextFormat(Qt::PlainText);
    m_form->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont big = font();
    big.setPixelSize(font().pixelSize() * 3 / 2);
    big.setBold(true);
    m_form->setFont(big);
    // Wide enough that the desktop's title bar, in its own bold font and with
    // its icon and three buttons, shows the window's title whole.
    m_form->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) * 3 / 2 + 120);
    SetDlgCtrlID(m_form, IDC_NAMING_FORM);

    auto* grid = new QGridLayout;
    int row = 0;
    for (const ListEntry& entry : Lists()) {
        auto* label = new QLabel(QString::fromUtf8(entry.caption), this);
        auto* list = new QComboBox(this);
        for (const Item& item : entry.items)
            list->addItem(item.words, item.code);
        list->setAccessibleName(QString::fromUtf8(entry.name));
        SetDlgCtrlID(list, entry.id);
        list->installEventFilter(this);
        connect(list, &QComboBox::currentIndexChanged, this, [this] {
            EnableFieldsOfMood();
            TellChoice();
        });
        label->setBuddy(list);
        m_labels[entry.id] = label;
        grid->addWidget(label, row, 0);
        grid->addWidget(list, row, 1);
        m_lists[entry.id] = list;
        ++row;
    }

    auto* check = new QPushButton(QStringLiteral("Zeige Lösung"), this);
    SetDlgCtrlID(check, IDC_NAMING_CHECK);
    check->setDefault(true);
    check->installEventFilter(this);
    connect(check, &QPushButton::clicked, this, [this] {
        if (m_onCheck)
            m_onCheck();
    });
    auto* checkRow = new QHBoxLayout;
    checkRow->addStretch();
    checkRow->addWidget(check);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_form);
    layout->addLayout(grid);
    layout->addLayout(checkRow);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QComboBox* CNamingWnd::List(int id) const
{
    const auto it = m_lists.find(id);
    return it == m_lists.end() ? nullptr : it->second;
}

Mood CNamingWnd::ChosenMood() const
{
    return FromCode<Mood>(List(IDC_NAMING_MOOD)->currentData().toInt()).value_or(Mood::kIndicative);
}

TaskCode CNamingWnd::Choice() const
{
    // Every list holds codes of its type only, so each conversion finds its value.
    const auto value = [this]<typename E>(int id, E fallback) {
        return FromCode<E>(List(id)->currentData().toInt()).value_or(fallback);
    };
    const Mood mood = ChosenMood();
    const MoodCells& cells = CellsOf(mood);
    // What the mood does not have stands at its one value, as the cells of
    // AllFormCodes have it: the gerund is present active whatever the lists
    // of tense and voice still show.
    Person person = value(IDC_NAMING_PERSON, Person::kFirst);
    if (cells.persons.empty())
        person = Person::kFirst;
    else if (cells.persons.size() == 1)
        person = cells.persons.front();
    Number number = value(IDC_NAMING_NUMBER, Number::kSingular);
    if (!cells.hasNumber)
        number = Number::kSingular;
    Tense tense = value(IDC_NAMING_TENSE, Tense::kPresent);
    if (cells.tenses.size() == 1)
        tense = cells.tenses.front();
    Voice voice = value(IDC_NAMING_VOICE, Voice::kActive);
    if (cells.voices.size() == 1)
        voice = cells.voices.front();
    return FormCode(mood, person, number, tense, voice);
}

void CNamingWnd::EnableFieldsOfMood()
{
    const MoodCells& cells = CellsOf(ChosenMood());
    const std::pair<int, bool> used[] = {
        {IDC_NAMING_PERSON, cells.persons.size() > 1},
        {IDC_NAMING_NUMBER, cells.hasNumber},
        {IDC_NAMING_TENSE, cells.tenses.size() > 1},
        {IDC_NAMING_VOICE, cells.voices.size() > 1},
    };
    for (const auto& [id, on] : used) {
        List(id)->setEnabled(on);
        m_labels.at(id)->setEnabled(on);
    }
}

void CNamingWnd::TellChoice()
{
    if (m_onChoice)
        m_onChoice(Choice());
}

void CNamingWnd::Open(const QString& form, bool withMoods)
{
    List(IDC_NAMING_MOOD)->setVisible(withMoods);
    m_labels.at(IDC_NAMING_MOOD)->setVisible(withMoods);
    m_form->setText(form);
    m_form->setAccessibleName(QStringLiteral("Form: ") + form);
    for (const auto& [id, list] : m_lists) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(0);
    }
    EnableFieldsOfMood();
    TellChoice();

    adjustSize();
    move(CPracticeWnd::PlaceBesideTask(*this, std::nullopt));
    show();
    raise();
    activateWindow();
    List(IDC_NAMING_PERSON)->setFocus(Qt::OtherFocusReason);
}

bool CNamingWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            ShowF1Help(HelpInfoFor(static_cast<QWidget*>(watched)));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
