// The small vocabulary that the trainer and the window layer share: points,
// rectangles, input messages as the application's pre-translation sees them,
// help requests, and the numbers of messages and notifications. Plain data,
// no window toolkit behind it.
#pragma once

#include <cstdint>

struct POINT {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    friend bool operator==(const SIZE&, const SIZE&) = default;
};

struct RECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::int32_t Width() const { return right - left; }
    std::int32_t Height() const { return bottom - top; }
    friend bool operator==(const RECT&, const RECT&) = default;
};

// Input messages, numbered as the pre-translation filters know them: the
// presses, the only input any filter acts on.
enum : std::uint32_t {
    WM_KEYDOWN = 0x0100,
    WM_SYSKEYDOWN = 0x0104,
    WM_LBUTTONDOWN = 0x0201,
    WM_RBUTTONDOWN = 0x0204,
    WM_MBUTTONDOWN = 0x0207,
};

// One input event on its way to a window, before it is delivered.
struct MSG {
    const void* hwnd = nullptr;  // identity of the target window; null for none
    std::int32_t ctrlId = 0;     // the target's control id; 0 when it has none
    std::uint32_t message = 0;   // WM_...
    std::uint32_t wParam = 0;    // key code for key messages
    POINT pt;                    // mouse messages: the press in screen coordinates
};

// Control notifications that reach the form view's message map.
enum : std::int32_t {
    BN_CLICKED = 0,
    EN_KILLFOCUS = 0x0200,
    // Enter pressed in an edit field. Single-line fields of the original
    // platform send nothing for it; the form reports it so that a view can
    // give Enter a meaning field by field.
    EN_RETURN = 0x7F01,
};

// A help request (F1) for a control of the form. The form has no menu, so a
// request always names a control.
struct HELPINFO {
    std::int32_t iCtrlId = 0;
    RECT itemRect;  // the control's rectangle, screen coordinates
};

enum : std::int32_t { IDOK = 1, IDYES = 6, IDNO = 7 };
// Message box kinds: one OK button, or Ja and Nein with Nein the default.
enum : std::uint32_t { MB_OK = 0x0, MB_YESNO = 0x4, MB_DEFBUTTON2 = 0x100 };
