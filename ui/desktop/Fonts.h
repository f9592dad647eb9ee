// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// The window layouts are made for "MS Sans Serif", "Times New Roman" and "Courier New".
// Where those are missing, each name is given a close face of the system, the same
// whatever the desktop.
void UseClassicFonts();

}
