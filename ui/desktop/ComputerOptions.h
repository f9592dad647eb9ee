// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quiz/Options.h"

#include <optional>
#include <string>

namespace ui {

// The class's options that the school gave the computer itself when Numora was installed
// for a computer room, which are fixed there: on Windows, the MSI's OPTIONS, kept as the
// value Options under HKEY_LOCAL_MACHINE\Software\Numora (where Windows keeps a setting
// deployed for the whole computer), read as a class link's option part. Nothing where
// there is no such value. Linux has no such place: a computer room's options are the
// settings folder's options.txt.
std::optional<quiz::Options> ComputerOptions();

// The address of the class's page that the school gave the computer with its options, for
// the end's code (quiz/BilanAddress.h): on Windows, the MSI's BILAN, kept as the value
// Bilan beside Options. Nothing where there is none, or where it is no such address.
std::optional<std::string> ComputerBilanAddress();

}
