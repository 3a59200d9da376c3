// The maker's logo picture shown during the closing pause.
// (Interface fixed; the picture window itself is still to be built.)
#pragma once

class QWidget;

class CExitSplashWnd {
public:
    static void EnableSplash(bool enable);
    static void ShowSplash(QWidget* owner);
};
