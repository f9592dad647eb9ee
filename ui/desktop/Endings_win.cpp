// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/Endings.h"

namespace ui {

// A logout reaches SessionEnding through Qt's commitDataRequest instead.
void Endings::WatchSignals() { }

void Endings::UnwatchSignals() { }

}
