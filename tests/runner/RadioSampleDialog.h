// The radio-button sample's dialog table, its numeric edit field left out, for the programs and
// tests that run it: a movable frame window 260 x 100 at (10, 10) whose client window lies at
// (13, 26); on the screen OK covers (193..252, 36..55) and Cancel (193..252, 66..85).
#pragma once

#include "DIALOG.h"

inline const GUI_WIDGET_CREATE_INFO aRadioSampleDialog[] = {
    {FRAMEWIN_CreateIndirect, "Radio button sample", 0, 10, 10, 260, 100, FRAMEWIN_CF_MOVEABLE, 0},
    {RADIO_CreateIndirect, nullptr, GUI_ID_RADIO0, 5, 10, 0, 0, 0, 3},
    {TEXT_CreateIndirect, "Suspend", 0, 25, 10, 70, 20, 0, 0},
    {TEXT_CreateIndirect, "Shut down", 0, 25, 30, 70, 20, 0, 0},
    {TEXT_CreateIndirect, "Restart after", 0, 25, 50, 70, 20, 0, 0},
    {TEXT_CreateIndirect, "seconds", 0, 130, 50, 70, 20, 0, 0},
    {BUTTON_CreateIndirect, "OK", GUI_ID_OK, 180, 10, 60, 20, 0, 0},
    {BUTTON_CreateIndirect, "Cancel", GUI_ID_CANCEL, 180, 40, 60, 20, 0, 0},
};
constexpr int kRadioSampleRows = sizeof aRadioSampleDialog / sizeof aRadioSampleDialog[0];
