/*
 * Turns a right-button press or an F1 request into a balloon. Both entry points look up the
 * control id in the help table, and ShowControlHelp copies the row into a request and presents it.
 * An id without a row shows nothing.
 */
#include "core/help/ControlHelp.h"

#include "core/help/HelpBalloon.h"
#include "core/help/HelpTable.h"

#include <string>

namespace {

void ShowControlHelp(const ControlHelpEntry& entry, POINT anchor, BalloonOptions options, std::uint32_t timeout)
{
    HelpBalloonRequest request;
    request.title = std::string(entry.title);
    request.content = std::string(entry.text);
    request.anchor = anchor;
    request.iconId = IDI_INFORMATION;
    request.options = options;
    request.timeout = timeout;
    PresentHelpBalloon(request);
}

} // namespace

bool ShowRightButtonHelp(const MSG* message)
{
    // Only the press: the release belongs to the balloon, which holds the
    // mouse from its first moment on.
    if (message == nullptr || message->hwnd == nullptr || message->message != WM_RBUTTONDOWN)
        return false;
    const ControlHelpEntry* entry = FindControlHelp(message->ctrlId);
    if (entry == nullptr)
        return false;
    ShowControlHelp(*entry, message->pt, kRightButtonHelpOptions, 0);
    // True even when no presenter is installed: the press is consumed as soon as a row exists.
    return true;
}

void ShowF1Help(const HELPINFO& info)
{
    // The midpoint is a whole pixel: edges 100 and 201 give 150.
    const POINT anchor = {(info.itemRect.left + info.itemRect.right) / 2, (info.itemRect.top + info.itemRect.bottom) / 2};
    if (const ControlHelpEntry* entry = FindControlHelp(info.iCtrlId))
        ShowControlHelp(*entry, anchor, kF1HelpOptions, kF1HelpTimeout);
}
