// The title picture shown while the program starts. The main frame shows it
// from its creation; it closes itself after three seconds, or at the first key
// or mouse button press anywhere in the program, which it then swallows. It is
// owned by the frame and stays above it.
#pragma once

#include "qt/app/CSplashWnd.h"
#include "core/form/Afx.h"
#include "core/resources/ResourceIds.h"

class CStartSplashWnd : public CSplashWnd<CStartSplashWnd> {
public:
    static constexpr int kPicture = IDB_SPLASH;

    // True when the message closed the open start picture and is consumed.
    static bool FilterSplashInput(const MSG* message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CSplashWnd<CStartSplashWnd>;
    CStartSplashWnd() = default;
    void OnOwnerSet(QWidget* owner) { owner->installEventFilter(this); }
};
