// The title picture shown while the program starts.
// (Interface fixed; the picture window itself is still to be built.)
#pragma once

#include "platform/Afx.h"

class QWidget;

class CStartSplashWnd {
public:
    static void EnableSplash(bool enable);
    static void ShowSplash(QWidget* owner);
    // True when the message closed the open start picture and is consumed.
    static bool FilterSplashInput(const MSG* message);
};
