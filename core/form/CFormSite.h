// What a form view needs from the window that shows it. The view never talks
// to the window toolkit directly: while no window exists its site is null and
// every window call is harmless; once the form's window exists, the window
// layer attaches itself as the site. Tests can attach a site of their own.
//
// A call naming a control that the form lacks does nothing. All texts are
// Windows-1252 bytes.
#pragma once

#include "core/form/Afx.h"

#include <cstdint>
#include <string>
#include <string_view>

class CFormSite {
public:
    virtual ~CFormSite() = default;
    // The text of an edit field or a static text; other controls have none.
    virtual std::string GetControlText(int id) const = 0;
    virtual void SetControlText(int id, std::string_view text) = 0;

    // Radio groups are named by their first button; the index counts the
    // group's buttons in tab order, -1 for none checked.
    virtual int GetCheckedRadio(int firstId) const = 0;
    virtual void CheckRadio(int firstId, int index) = 0;
    virtual void EnableControl(int id, bool enable) = 0;
    // Shows bitmap resource `bitmapId` in picture control `id`.
    virtual void SetControlBitmap(int id, int bitmapId) = 0;

    // A modal box owned by the form, no icon: one OK button (MB_OK), or Ja and
    // Nein with Nein the default (MB_YESNO | MB_DEFBUTTON2). An empty caption
    // means the application's title. Returns IDOK, IDYES or IDNO.
    virtual int MessageBox(std::string_view text, std::string_view caption, std::uint32_t type) = 0;
    // The keyboard focus goes to control `id`.
    virtual void FocusControl(int id) = 0;
    // The main frame's message pane; an empty text brings back the idle prompt.
    virtual void SetMessageText(std::string_view text) = 0;
    // The main frame re-arranges itself and shrinks to show exactly the form.
    virtual void RecalcParentLayout() = 0;
};
