// How the window-free help code asks for a balloon. The help paths fill a
// request and hand it to the presenter that the window layer installed at
// start-up (CBalloonHelpWnd::InstallHelpPresenter); without a presenter the
// request is dropped and nothing is shown, which is what logic tests and
// window-less tools want. Tests may install their own recording presenter.
//
// A presented balloon lives and ends by itself; nothing comes back.
#pragma once

#include "core/help/BalloonOptions.h"
#include "core/form/Afx.h"
#include "core/resources/ResourceIds.h"

#include <cstdint>
#include <functional>
#include <string>

struct HelpBalloonRequest {
    std::string title;        // Windows-1252
    std::string content;      // Windows-1252; line feeds start new lines
    POINT anchor;             // where the tail points, screen coordinates
    std::int32_t iconId = 0;  // a desktop icon (IDI_INFORMATION); 0 for none
    BalloonOptions options;
    std::uint32_t timeout = 0;  // milliseconds, 0 for none
};

using HelpBalloonPresenter = std::function<void(const HelpBalloonRequest&)>;

// Replaces the presenter; an empty function removes it.
void SetHelpBalloonPresenter(HelpBalloonPresenter presenter);

// Shows the balloon through the installed presenter, if any.
void PresentHelpBalloon(const HelpBalloonRequest& request);
