// The maker's logo picture shown while the program closes. The main frame
// shows it as the first step of its destruction and then pauses for three
// seconds, so ShowSplash paints it and hands it to the display before it
// returns. It reacts to no input, and it goes away with the frame that owns it.
#pragma once

#include "qt/app/CSplashWnd.h"
#include "core/resources/ResourceIds.h"

class CExitSplashWnd : public CSplashWnd<CExitSplashWnd> {
public:
    static constexpr int kPicture = IDB_EXIT_SPLASH;

private:
    friend class CSplashWnd<CExitSplashWnd>;
    CExitSplashWnd() = default;
};
