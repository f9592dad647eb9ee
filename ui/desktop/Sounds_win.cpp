// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Sounds.h"

#include <windows.h>

namespace ui {

// Plays both sounds with MessageBeep, so no plugin is needed: the folders are ignored and Prepare
// has nothing to load.
SystemSounds::SystemSounds(QStringList) { }
SystemSounds::~SystemSounds() = default;
QStringList SystemSounds::DefaultPluginFolders() { return {}; }
void SystemSounds::PlayExclamation() { MessageBeep(MB_ICONEXCLAMATION); }
void SystemSounds::PlayError() { MessageBeep(MB_ICONHAND); }
void SystemSounds::Prepare() { }

}
