// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Choice.h"

#include <filesystem>

namespace settings {

// The pupil's choice of tables and sound, and the settings file that keeps it between
// runs. The settings window shows the choice and reports each change; the choice is
// loaded when that window is shown and saved when the program ends, whatever ends it.
class Settings {
public:
    explicit Settings(std::filesystem::path folder);

    const Choice& Chosen() const { return choice; }
    void SetTicked(int number, bool ticked);

    // Reads the file over the choice: the lines it holds set their toggles, and a missing
    // folder or file changes nothing.
    void Load();
    // Writes the file, unless it already holds the choice: however many endings call it
    // (a logout, then the windows closing), the file is written once. It reads no window,
    // so it may run when the windows are gone (the display lost).
    void Save();

private:
    const std::filesystem::path folder;
    Choice choice;
    // The file holds `choice`: nothing changed since it was written.
    bool saved = false;
};

}
