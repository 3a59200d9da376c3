// The window of a form view, built once from its dialog template: each control
// of the template at its place, converted from dialog units with the form
// font's average character width and height, in the template's tab order,
// with its groups, starting enabled states, captions and pictures.
//
// It is the view's CFormSite: the view reads and writes the controls through
// it, as Windows-1252 texts, and it reports to the view button clicks
// (BN_CLICKED), Enter in an edit field (EN_RETURN), an edit field losing the
// focus (EN_KILLFOCUS) and F1 on a control (OnHelpInfo). Towards the window
// it sits in it only sends signals, and it gives that window its font.
//
// Edit fields take only what the code page holds. They have no context menu
// and no paste by the middle mouse button, so that the edit keys that the
// accelerators swallow have no way round them.
#pragma once

#include "qt/platform/AfxResources.h"
#include "core/form/CFormSite.h"

#include <QPixmap>
#include <QWidget>

#include <map>
#include <vector>

class CFormView;
class QLabel;
class QRadioButton;
struct DialogItem;
struct DialogTemplate;

class CFormWnd : public QWidget, public CFormSite {
    Q_OBJECT
public:
    CFormWnd(QWidget* parent, CFormView& view, const DialogTemplate& dialog);

    // The font a template asks for, as this system has it.
    static QFont FormFont(const DialogTemplate& dialog);
    // Pixels per four horizontal and per eight vertical dialog units: the
    // font's average character width (the rounded mean over a-z and A-Z) and
    // its height.
    static QSize DialogBaseUnits(const QFont& font);
    static QRect MapDialogRect(QSize base, int x, int y, int width, int height);

    // The control with this id, or null.
    QWidget* GetControl(int id) const;
    // Whether an edit field keeps the long vowels typed into it (ā, or "a:");
    // its text then carries them marked (kLongMark, Quantities.h).
    void SetKeepsLengths(int id, bool keep);
    // The view is going: no more reports to it.
    void Detach() { m_view = nullptr; }

    // CFormSite
    std::string GetControlText(int id) const override;
    void SetControlText(int id, std::string_view text) override;
    int GetCheckedRadio(int firstId) const override;
    void CheckRadio(int firstId, int index) override;
    void EnableControl(int id, bool enable) override;
    void SetControlBitmap(int id, int bitmapId) override;
    int MessageBox(std::string_view text, std::string_view caption, std::uint32_t type) override;
    void FocusControl(int id) override;
    void SetMessageText(std::string_view text) override { emit MessageTextChanged(AnsiToQString(text)); }
    void RecalcParentLayout() override { emit ParentResizeRequested(); }

signals:
    // For the frame's message pane; empty brings back the idle prompt.
    void MessageTextChanged(const QString& text);
    // A button's click that the view left alone goes on as the command of the
    // button's id, which a key of the application may also send.
    void Command(int id);
    // The view asks the frame to shrink to the form.
    void ParentResizeRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The constructor builds the controls of the template, each made by
    // MakeControl and set up by SetUpControl (id, picture, starting state,
    // name, focus and stacking), in tab order with their groups and labels.
    QWidget* MakeControl(const DialogItem& item);
    void SetUpControl(const DialogItem& item, QWidget* control);
    void ShowPicture(QLabel* picture, int bitmapId);

    CFormView* m_view;
    std::map<int, QWidget*> m_controls;
    std::map<int, QPixmap> m_pictures;  // decoded bitmaps by number
    // Radio groups by their first button, in tab order.
    mutable std::map<int, std::vector<QRadioButton*>> m_radioGroups;
};
