// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/ComputerOptions.h"

#include "settings/ClassLink.h"

#include <windows.h>

#include <string>

namespace ui {

std::optional<quiz::Options> ComputerOptions()
{
    // A value longer than any version writes is none, as in a class link.
    wchar_t value[settings::ClassLinkMaxSize + 1];
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Numora", L"Options",
            RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, value, &size)
        != ERROR_SUCCESS)
        return std::nullopt;
    std::string digits;
    for (const wchar_t* c = value; *c; ++c)
        digits += *c < 0x80 ? static_cast<char>(*c) : '?';
    quiz::Options options;
    settings::ApplyOptionsText(digits, options);
    return options;
}

}
