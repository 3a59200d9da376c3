#include "qt/platform/CFormWnd.h"

#include "qt/platform/AfxDialogs.h"
#include "qt/platform/AfxInput.h"
#include "core/form/CFormView.h"
#include "core/resources/FormTemplate.h"
#include "core/resources/StringTable.h"
#include "core/text/Windows1252.h"

#include <QFontMetrics>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "core/trainer/conjugation/Quantities.h"

#include <algorithm>
#include <functional>

namespace {

// Rounds half away from zero, as dialog unit conversion always has.
int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = product >= 0 ? denominator / 2 : -(denominator / 2);
    return static_cast<int>((product + half) / denominator);
}

// A titled frame around a group of controls: an etched rectangle whose top
// line runs through the middle of the title; it takes no input. Not the
// style's group box: the desktop style draws that from a picture file, and
// loading it at the first paint makes Qt load every image plugin of the
// system, which costs each start several milliseconds.
QFrame* MakeGroupFrame(const QString& title, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    const QFontMetrics metrics(parent->font());
    frame->setFrameRect(frame->rect().adjusted(0, metrics.height() / 2, 0, 0));
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Dark, palette.color(QPalette::Mid));
    frame->setPalette(palette);
    if (!title.isEmpty()) {
        auto* label = new QLabel(title, frame);
        label->setAutoFillBackground(true);
        const int gap = metrics.averageCharWidth() / 2;
        label->setContentsMargins(gap, 0, gap, 0);
        label->move(metrics.averageCharWidth() + gap, 0);
        label->adjustSize();
    }
    return frame;
}

bool IsFocusable(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::ReadOnlyEdit || kind == ControlKind::RadioButton ||
           kind == ControlKind::PushButton;
}

} // namespace

QFont CFormWnd::FormFont(const DialogTemplate& dialog)
{
    // The template's small bitmap face is not on this system. A free sans
    // serif stands in at the same pixel height (points at the screen's
    // logical dots per inch, 96 unless the desktop asks for larger fonts),
    // narrowed to the compact proportions the forms are laid out for. Dialog
    // units follow the font, so a larger font setting enlarges the whole form
    // while the pictures keep their pixels.
    const QScreen* screen = QGuiApplication::primaryScreen();
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(MulDiv(dialog.fontPoints, screen ? qRound(screen->logicalDotsPerInchY()) : 96, 72));
    font.setStretch(85);
    return font;
}

QSize CFormWnd::DialogBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(width / 26 + 1) / 2, metrics.height()};
}

QRect CFormWnd::MapDialogRect(QSize base, int x, int y, int width, int height)
{
    const int left = MulDiv(x, base.width(), 4);
    const int top = MulDiv(y, base.height(), 8);
    return QRect(left, top, MulDiv(x + width, base.width(), 4) - left, MulDiv(y + height, base.height(), 8) - top);
}

CFormWnd::CFormWnd(QWidget* parent, CFormView& view, const DialogTemplate& dialog) : QWidget(parent), m_view(&view)
{
    // The frame around the form, its status bar included, speaks in the
    // form's font: one face for the whole window, loaded once.
    const QFont formFont = FormFont(dialog);
    if (parentWidget())
        parentWidget()->setFont(formFont);
    setFont(formFont);
    // A new edit field lays out its empty text in the application's font
    // before it takes its own; with the form's font standing in meanwhile,
    // the first paint loads one font file instead of two.
    const QFont appFont = QApplication::font();
    QApplication::setFont(formFont);
    const QSize base = DialogBaseUnits(font());
    setFixedSize(MapDialogRect(base, 0, 0, dialog.width, dialog.height).size());

    QWidget* previousStop = nullptr;
    int openRadioGroup = 0;
    std::vector<std::pair<QLabel*, int>> labels;  // static texts and the ids they label
    for (const DialogItem& item : dialog.items) {
        QWidget* control = MakeControl(item);
        if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            if (item.group || openRadioGroup == 0)
                openRadioGroup = item.id;
            m_radioGroups[openRadioGroup].push_back(radio);
        } else if (item.group) {
            openRadioGroup = 0;
        }
        control->setGeometry(MapDialogRect(base, item.x, item.y, item.width, item.height));
        SetUpControl(item, control);
        if (item.labelFor != 0)
            labels.emplace_back(qobject_cast<QLabel*>(control), item.labelFor);
        if (IsFocusable(item.kind)) {
            if (previousStop)
                QWidget::setTabOrder(previousStop, control);
            previousStop = control;
        }
    }
    // A label names its control for screen readers; the control may come
    // before or after it in the template.
    for (const auto& [label, id] : labels)
        if (label)
            label->setBuddy(GetControl(id));
    QApplication::setFont(appFont);
}

QWidget* CFormWnd::MakeControl(const DialogItem& item)
{
    const QString caption = AnsiToQString(item.caption);
    switch (item.kind) {
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit: {
        auto* edit = new QLineEdit(this);
        edit->setReadOnly(item.kind == ControlKind::ReadOnlyEdit);
        edit->setAcceptDrops(false);
        // Typed, pasted or set by a screen reader: one filter for all. The
        // field is named by its label ("Grundform").
        FilterLineEdit(
            edit,
            [this, edit] {
                for (const QLabel* label : findChildren<QLabel*>())
                    if (label->buddy() == edit)
                        return label->text().remove(QLatin1Char('&'));
                return edit->accessibleName();
            },
            [this](const QString& message) { emit MessageTextChanged(message); });
        return edit;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(caption, this);
        connect(radio, &QRadioButton::clicked, this, [this, id = item.id] {
            if (m_view)
                m_view->OnCommand(BN_CLICKED, id);
        });
        return radio;
    }
    case ControlKind::PushButton: {
        auto* button = new QPushButton(caption, this);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, id = item.id] {
            if (m_view && !m_view->OnCommand(BN_CLICKED, id))
                emit Command(id);
        });
        return button;
    }
    case ControlKind::TextLeft:
    case ControlKind::TextRight: {
        auto* label = new QLabel(caption, this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignTop | (item.kind == ControlKind::TextLeft ? Qt::AlignLeft : Qt::AlignRight));
        return label;
    }
    case ControlKind::GroupFrame:
        return MakeGroupFrame(caption, this);
    case ControlKind::Picture:
    case ControlKind::SunkenPicture:
        auto* picture = new QLabel(this);
        if (item.kind == ControlKind::SunkenPicture)
            picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return picture;
    }
    return new QWidget(this);
}

void CFormWnd::SetUpControl(const DialogItem& item, QWidget* control)
{
    control->setContextMenuPolicy(Qt::NoContextMenu);
    SetDlgCtrlID(control, item.id);
    if (item.id != kNoControlId)
        m_controls[item.id] = control;
    if (auto* picture = qobject_cast<QLabel*>(control); picture && item.bitmap != 0)
        ShowPicture(picture, item.bitmap);
    control->setEnabled(!item.disabled);
    if (!item.accessibleName.empty())
        control->setAccessibleName(AnsiToQString(item.accessibleName));
    control->setFocusPolicy(!IsFocusable(item.kind) ? Qt::NoFocus : item.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    if (IsFocusable(item.kind))
        control->installEventFilter(this);
    // The template's first control lies on top, as on the system the
    // templates come from; group frames thus stay under what they frame.
    control->lower();
}

QWidget* CFormWnd::GetControl(int id) const
{
    const auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second;
}

std::string CFormWnd::GetControlText(int id) const
{
    QWidget* control = GetControl(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        if (EditKeepsLengths(edit)) {
            const QByteArray utf8 = edit->text().toUtf8();
            return MarkedFromUtf8(std::string_view(utf8.constData(), std::size_t(utf8.size())));
        }
        return QStringToAnsi(edit->text());
    }
    if (auto* label = qobject_cast<QLabel*>(control))
        return QStringToAnsi(label->text());
    return {};
}

void CFormWnd::SetControlText(int id, std::string_view text)
{
    QWidget* control = GetControl(id);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        SetEditTextUnchecked(edit, AnsiToQString(text));
        edit->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(AnsiToQString(text));
    }
}

void CFormWnd::SetKeepsLengths(int id, bool keep)
{
    auto* edit = qobject_cast<QLineEdit*>(GetControl(id));
    if (edit) {
        SetEditKeepsLengths(edit, keep);
        if (!edit->isReadOnly())
            edit->setToolTip(keep ? QStringLiteral("Lange Vokale: Vokal und Doppelpunkt tippen, „a:“ wird „ā“.")
                                  : QString());
    }
}

int CFormWnd::GetCheckedRadio(int firstId) const
{
    const auto& group = m_radioGroups[firstId];
    const auto checked = std::find_if(group.begin(), group.end(), [](QRadioButton* b) { return b->isChecked(); });
    return checked == group.end() ? -1 : int(checked - group.begin());
}

void CFormWnd::CheckRadio(int firstId, int index)
{
    const auto& group = m_radioGroups[firstId];
    for (std::size_t i = 0; i < group.size(); ++i) {
        // An exclusive button refuses to be unchecked on its own.
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(int(i) == index);
        group[i]->setAutoExclusive(true);
    }
}

void CFormWnd::EnableControl(int id, bool enable)
{
    if (QWidget* control = GetControl(id))
        control->setEnabled(enable);
}

void CFormWnd::SetControlBitmap(int id, int bitmapId)
{
    // A picture set by the program tells something (the check or the cross),
    // so a screen reader hears what it shows. The template's own pictures
    // only decorate and stay nameless, the result picture too until the
    // first answer.
    if (auto* picture = qobject_cast<QLabel*>(GetControl(id))) {
        ShowPicture(picture, bitmapId);
        picture->setAccessibleName(AnsiToQString(LoadPictureName(bitmapId)));
    }
}

void CFormWnd::ShowPicture(QLabel* picture, int bitmapId)
{
    // No bitmap empties the control and keeps its size.
    if (bitmapId == 0)
        return picture->clear();
    // A picture control takes the size of its bitmap. Each bitmap is decoded
    // once: the check and the cross come back with every answer.
    auto cached = m_pictures.find(bitmapId);
    if (cached == m_pictures.end())
        cached = m_pictures.emplace(bitmapId, LoadBitmapResource(bitmapId)).first;
    picture->setPixmap(cached->second);
    if (!cached->second.isNull())
        picture->resize(cached->second.size() + QSize(2, 2) * picture->frameWidth());
}

void CFormWnd::FocusControl(int id)
{
    if (QWidget* control = GetControl(id))
        control->setFocus(Qt::OtherFocusReason);
}

int CFormWnd::MessageBox(std::string_view text, std::string_view caption, std::uint32_t type)
{
    return AfxMessageBox(this, text, caption, type);
}

bool CFormWnd::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = static_cast<QWidget*>(watched);
    const bool edit = qobject_cast<QLineEdit*>(control) != nullptr;
    switch (event->type()) {
    case QEvent::FocusOut:
        // A pop-up that takes the keyboard for a moment is no change of focus.
        if (m_view && edit && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            m_view->OnCommand(EN_KILLFOCUS, GetDlgCtrlID(control));
        break;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (m_view && key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            m_view->OnHelpInfo(HelpInfoFor(control));
            return true;
        }
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !key->isAutoRepeat();
        // Enter presses a focused push button, as Space does.
        if (auto* button = qobject_cast<QPushButton*>(control); enter && button) {
            button->click();
            return true;
        }
        if (enter && m_view && edit && m_view->OnCommand(EN_RETURN, GetDlgCtrlID(control)))
            return true;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The middle button would paste the selection into an edit field.
        return edit && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
