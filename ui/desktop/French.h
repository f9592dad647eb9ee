// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// Qt's own texts (context menus, standard buttons, the command line's help) in French,
// from the system's catalogue, whatever the system's language: the program is French.
// Needs the application object; returns false where the catalogue is missing.
bool SpeakFrench();

}
