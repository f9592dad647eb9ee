// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/ComputerOptions.h"

namespace ui {

// The administrator of a Linux room writes the settings folder's options.txt.
std::optional<quiz::Options> ComputerOptions() { return std::nullopt; }

// And the second line of that file, the address of the class's page.
std::optional<std::string> ComputerBilanAddress() { return std::nullopt; }

}
