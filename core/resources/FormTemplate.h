// Dialog templates as data: each control of a form with its kind, id, caption
// or picture, rectangle in dialog units, its tab and group flags and its name
// for screen readers. The window layer builds the form from this table and
// nothing else.
//
// Dialog units: a horizontal unit is a quarter of the form font's average
// character width, a vertical unit an eighth of its height. Captions are
// Windows-1252 bytes.
#pragma once

#include <span>
#include <string_view>

enum class ControlKind {
    Edit,          // bordered, scrolls sideways as the text grows
    ReadOnlyEdit,  // the same, but cannot be typed into
    RadioButton,   // checks itself when clicked; exclusive within its group
    PushButton,
    TextLeft,      // static text, left-aligned
    TextRight,     // static text, right-aligned
    GroupFrame,    // a titled frame; takes no input
    Picture,       // a bitmap at its own size
    SunkenPicture, // the same with a sunken edge
};

inline constexpr int kNoControlId = -1;  // labels, frames and the banner

struct DialogItem {
    ControlKind kind;
    int id;
    std::string_view caption;  // empty for edits and pictures
    int bitmap;                // pictures only, else 0
    int x, y, width, height;   // dialog units
    bool group;                // starts a new group
    bool tabStop;
    bool disabled;             // starts disabled
    // What a screen reader calls a control. A static text names the control
    // it labels (`labelFor`, that control's id); a control without a label
    // of its own is given its name here.
    int labelFor = 0;
    std::string_view accessibleName = {};
};

struct DialogTemplate {
    int id;
    int width, height;      // dialog units
    int fontPoints;         // the size of the form's font
    std::span<const DialogItem> items;  // template order, which is the tab order
};

// The template with this number, or null.
const DialogTemplate* FindDialogTemplate(int id);
