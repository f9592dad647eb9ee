// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "settings/SettingsFile.h"

namespace settings {

// Uses one flag to spare needless writes: SetTicked and Load clear it only when a toggle really
// changes, and Save sets it, so repeated calls write once.
Settings::Settings(std::filesystem::path folder)
    : folder(std::move(folder))
{
}

void Settings::SetTicked(int number, bool ticked)
{
    if (choice.IsTicked(number) == ticked)
        return;
    choice.SetTicked(number, ticked);
    saved = false;
}

void Settings::Load()
{
    const Choice before = choice;
    LoadSettings(folder, choice);
    if (!(choice == before))
        saved = false;
}

void Settings::Save()
{
    if (saved)
        return;
    saved = true;
    SaveSettings(folder, choice);
}

}
