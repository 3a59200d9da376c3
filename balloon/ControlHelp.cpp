#include "balloon/ControlHelp.h"

#include "balloon/HelpBalloon.h"
#include "balloon/HelpTable.h"

#include <string>

namespace {

void ShowControlHelp(const ControlHelpEntry& entry, POINT anchor, std::uint32_t options, std::uint32_t timeout)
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
    return true;
}

void ShowF1Help(const HELPINFO& info)
{
    // A request that names no window (a menu item) cannot select a row, since
    // no menu command carries a control's id; the cursor serves as its anchor.
    POINT anchor = info.MousePos;
    if (info.iContextType == HELPINFO::HELPINFO_WINDOW && info.hasItemHandle)
        anchor = {(info.itemRect.left + info.itemRect.right) / 2, (info.itemRect.top + info.itemRect.bottom) / 2};
    if (const ControlHelpEntry* entry = FindControlHelp(info.iCtrlId))
        ShowControlHelp(*entry, anchor, kF1HelpOptions, kF1HelpTimeout);
}
