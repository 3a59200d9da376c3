#include "core/resources/Accelerators.h"

#include "core/resources/ResourceIds.h"

namespace {

constexpr Accelerator kMainFrame[] = {
    {FCONTROL, 'N', ID_FILE_NEW},
    {FCONTROL, 'O', ID_FILE_OPEN},
    {FCONTROL, 'S', ID_FILE_SAVE},
    {FCONTROL, 'Z', ID_EDIT_UNDO},
    {FALT, VK_BACK, ID_EDIT_UNDO},
    {FCONTROL, 'X', ID_EDIT_CUT},
    {FSHIFT, VK_DELETE, ID_EDIT_CUT},
    {FCONTROL, 'C', ID_EDIT_COPY},
    {FCONTROL, VK_INSERT, ID_EDIT_COPY},
    {FCONTROL, 'V', ID_EDIT_PASTE},
    {FSHIFT, VK_INSERT, ID_EDIT_PASTE},
    {0, VK_F6, ID_NEXT_PANE},
    {FSHIFT, VK_F6, ID_PREV_PANE},
    // The practice window, the same command as the form's button "Übung…".
    {FCONTROL, 'U', IDC_PRACTICE},
    // The table of forms, the same command as the form's button "Formentabelle".
    {FCONTROL, 'T', IDC_TABLE},
    // The verb buttons, so that a run over the whole list needs no Tab:
    // Alt+Z "Zufall", Alt+Left "<", Alt+Right ">".
    {FALT, 'Z', IDC_RANDOM_VERB},
    {FALT, VK_LEFT, IDC_PREVIOUS_VERB},
    {FALT, VK_RIGHT, IDC_NEXT_VERB},
};

} // namespace

std::span<const Accelerator> FindAcceleratorTable(int id)
{
    if (id == IDR_MAINFRAME)
        return kMainFrame;
    return {};
}

int TranslateAccelerator(std::span<const Accelerator> table, int key, std::uint8_t modifiers)
{
    for (const Accelerator& accel : table)
        if (accel.key == key && accel.modifiers == modifiers)
            return accel.command;
    return 0;
}
