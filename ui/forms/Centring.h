// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace ui {

// Centres a window that is being shown, frame included, on its screen; once more when it
// appears, if the window manager's frame turns out to be off centre, and never after.
void CentreWhenShown(QWidget* window);

}
