// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Options.h"

namespace ui {

// The class's options that the computer itself was given when Numora was installed for
// a computer room, which options.txt, once a teacher has set it on that computer, goes
// before: on Windows, the MSI's OPTIONS, kept as the value Options under
// HKEY_LOCAL_MACHINE\Software\Numora, read as a class link's option part. Linux has no
// such place: a computer room's options are the settings folder's options.txt.
quiz::Options ComputerOptions();

}
