#include "qt/platform/AfxInput.h"

#include "core/resources/Accelerators.h"
#include "core/text/InputFilter.h"
#include "core/text/Windows1252.h"
#include "qt/platform/AfxResources.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QValidator>
#include <QMouseEvent>
#include <QWidget>

namespace {

Qt::KeyboardModifiers s_modifiers;  // of the last key message
constexpr char kCtrlIdProperty[] = "morvadoCtrlId";
// The field's last text that passed the filter (or that the program set),
// and whether the program is setting one right now.
constexpr char kAcceptedProperty[] = "morvadoAcceptedText";
constexpr char kProgramSetProperty[] = "morvadoProgramSet";
constexpr char kKeepsLengthsProperty[] = "morvadoKeepsLengths";

const QString& PlainVowels()
{
    static const QString vowels = QStringLiteral("aeiouyAEIOUY");
    return vowels;
}

const QString& LongVowels()
{
    static const QString vowels = QStringLiteral("āēīōūȳĀĒĪŌŪȲ");
    return vowels;
}

// "a:" and "a" with a combining macron become ā; the cursor stays behind
// the same character. A doubled vowel cannot serve for this: deesse, audii
// and fluunt double theirs.
QString WithLongVowels(const QString& input, int* cursor)
{
    QString out;
    int newCursor = cursor ? *cursor : 0;
    for (int i = 0; i < input.size(); ++i) {
        const qsizetype vowel = PlainVowels().indexOf(input[i]);
        const bool marked = i + 1 < input.size() && (input[i + 1] == QLatin1Char(':') || input[i + 1] == QChar(0x0304));
        if (vowel >= 0 && marked) {
            out += LongVowels()[vowel];
            if (cursor && i + 1 < *cursor)
                --newCursor;
            ++i;
        } else {
            out += input[i];
        }
    }
    if (cursor)
        *cursor = newCursor;
    return out;
}

// The text with its long vowels kept and everything else as the filter
// takes it (vowel marks dropped).
QString KeptWithLengths(const QString& text)
{
    QString kept;
    QString run;
    const auto flush = [&] {
        kept += AnsiToQString(input::CheckUnicode(run.toStdU32String()).text);
        run.clear();
    };
    for (const QChar c : text) {
        if (LongVowels().contains(c)) {
            flush();
            kept += c;
        } else {
            run += c;
        }
    }
    flush();
    return kept;
}

struct Filtered {
    QString text;           // what the field keeps; empty when refused
    input::Checked checked; // the filter's verdict
};

// The one filter applied to what is to stand in `edit`; `cursor` (may be
// null) follows the same character.
Filtered FilterEditText(const QLineEdit* edit, const QString& text, int* cursor)
{
    const bool keepsLengths = edit->property(kKeepsLengthsProperty).toBool();
    const QString wanted = keepsLengths ? WithLongVowels(text, cursor) : text;
    Filtered filtered{{}, input::CheckUnicode(wanted.toStdU32String())};
    if (!filtered.checked)
        return filtered;
    if (keepsLengths) {
        filtered.text = KeptWithLengths(wanted);
        if (cursor)
            *cursor = int(KeptWithLengths(wanted.left(*cursor)).size());
    } else {
        filtered.text = AnsiToQString(filtered.checked.text);
        if (cursor)
            *cursor = int(AnsiToQString(input::CheckUnicode(text.left(*cursor).toStdU32String()).text).size());
    }
    return filtered;
}

// The message for a refused text, naming the field; a character the list
// cannot hold is shown itself, since the screen can show it.
QString RefusalMessage(const input::Checked& checked, const QString& field)
{
    if (checked.fault == input::Fault::kNotInList)
        return AnsiToQString("Das Zeichen „%1“ kann der Trainer nicht speichern; es wurde nicht übernommen."_ansi)
            .arg(QString::fromUcs4(&checked.character, 1));
    return AnsiToQString("Im Feld „%1“ steht %2; der Text wurde nicht übernommen."_ansi)
        .arg(field, AnsiToQString(input::DescribeRefused(checked)));
}

// Typing and pasting: an edit that brings in a refused character is refused
// as a whole, the field keeps its text; long and short marks of Latin vowels
// are dropped (amāre is amare) and the cursor stays behind the same
// character.
class InputFilterValidator : public QValidator {
public:
    InputFilterValidator(QLineEdit* edit, std::function<QString()> fieldName,
                         std::function<void(const QString&)> refused)
        : QValidator(edit), m_edit(edit), m_fieldName(std::move(fieldName)), m_refused(std::move(refused))
    {
    }

    State validate(QString& text, int& cursor) const override
    {
        int keptCursor = cursor;
        const Filtered filtered = FilterEditText(m_edit, text, &keptCursor);
        if (!filtered.checked) {
            m_refused(RefusalMessage(filtered.checked, m_fieldName()));
            return Invalid;
        }
        if (filtered.text != text) {
            cursor = keptCursor;
            text = filtered.text;
        }
        return Acceptable;
    }

private:
    const QLineEdit* m_edit;
    std::function<QString()> m_fieldName;
    std::function<void(const QString&)> m_refused;
};

// The virtual-key code of a Qt key, for the keys that the accelerator table
// and the start picture tell apart; 0 for any other key.
int VirtualKeyCode(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'A' + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VK_F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
    }
}

} // namespace

int GetDlgCtrlID(const QWidget* widget)
{
    return widget ? widget->property(kCtrlIdProperty).toInt() : 0;
}

void SetDlgCtrlID(QWidget* widget, int id)
{
    widget->setProperty(kCtrlIdProperty, id);
}

bool MakeInputMessage(QWidget* receiver, const QEvent* event, MSG& message)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        s_modifiers = key->modifiers();
        message.message = (s_modifiers & Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN;
        message.wParam = static_cast<std::uint32_t>(VirtualKeyCode(key->key()));
    } else if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        const Qt::MouseButton button = mouse->button();
        if (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton)
            return false;
        message.message = button == Qt::LeftButton ? WM_LBUTTONDOWN : button == Qt::RightButton ? WM_RBUTTONDOWN
                                                                                                : WM_MBUTTONDOWN;
        const QPoint at = mouse->globalPosition().toPoint();
        message.pt = {at.x(), at.y()};
        while (receiver && !receiver->isEnabled() && !receiver->isWindow())
            receiver = receiver->parentWidget();
    } else {
        return false;
    }
    message.hwnd = receiver;
    message.ctrlId = GetDlgCtrlID(receiver);
    return true;
}

std::uint8_t CurrentAcceleratorModifiers()
{
    return ((s_modifiers & Qt::ShiftModifier) ? FSHIFT : 0) | ((s_modifiers & Qt::ControlModifier) ? FCONTROL : 0) |
           ((s_modifiers & Qt::AltModifier) ? FALT : 0);
}

HELPINFO HelpInfoFor(const QWidget* control)
{
    const QPoint topLeft = control->mapToGlobal(QPoint(0, 0));
    return {GetDlgCtrlID(control), {topLeft.x(), topLeft.y(), topLeft.x() + control->width(), topLeft.y() + control->height()}};
}

void FilterLineEdit(QLineEdit* edit, std::function<QString()> fieldName, std::function<void(const QString&)> refused)
{
    edit->setValidator(new InputFilterValidator(edit, fieldName, refused));
    edit->setProperty(kAcceptedProperty, edit->text());
    // Every change, whichever way it came: what the validator let through
    // passes again; what came past it (setText) is checked here.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, fieldName, refused](const QString& text) {
        if (edit->property(kProgramSetProperty).toBool()) {
            edit->setProperty(kAcceptedProperty, text);
            return;
        }
        const Filtered filtered = FilterEditText(edit, text, nullptr);
        const input::Checked& checked = filtered.checked;
        const QString kept = checked ? filtered.text : edit->property(kAcceptedProperty).toString();
        if (kept != text) {
            const int cursor = edit->cursorPosition();
            const QSignalBlocker quiet(edit);
            edit->setText(kept);
            edit->setCursorPosition(std::min(cursor, int(kept.size())));
        }
        edit->setProperty(kAcceptedProperty, kept);
        if (!checked)
            refused(RefusalMessage(checked, fieldName()));
    });
}

void SetEditKeepsLengths(QLineEdit* edit, bool keep)
{
    edit->setProperty(kKeepsLengthsProperty, keep);
}

bool EditKeepsLengths(const QLineEdit* edit)
{
    return edit->property(kKeepsLengthsProperty).toBool();
}

void SetEditTextUnchecked(QLineEdit* edit, const QString& text)
{
    edit->setProperty(kProgramSetProperty, true);
    edit->setText(text);
    edit->setProperty(kProgramSetProperty, false);
    edit->setProperty(kAcceptedProperty, edit->text());
}
