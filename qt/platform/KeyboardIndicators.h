// The keyboard's lock indicators. On X11 they are read from the keyboard
// extension of the display the program runs on; where they cannot be read
// (another window system, no display) all three are reported off.
#pragma once

struct KeyboardIndicators {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
    friend bool operator==(const KeyboardIndicators&, const KeyboardIndicators&) = default;
};

KeyboardIndicators ReadKeyboardIndicators();
