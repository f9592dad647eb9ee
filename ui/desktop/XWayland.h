// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

// On a Wayland session Qt would draw natively on Wayland, where a window cannot place
// itself: the windows would no longer open centred, nor the verdicts over the game, and
// Qt's own title bar would cut the settings window's title. Unless the user chose a
// platform (QT_QPA_PLATFORM, or -platform), the program runs through XWayland wherever
// the session offers it (DISPLAY is set). Call before the application object exists.
void PreferXWayland(int argc, const char* const* argv);

}
