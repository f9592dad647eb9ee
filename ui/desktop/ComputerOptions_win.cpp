// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop/ComputerOptions.h"

#include "quiz/BilanAddress.h"
#include "settings/ClassLink.h"

#include <windows.h>

#include <string>

namespace ui {

namespace {

    // The value under HKEY_LOCAL_MACHINE\Software\Numora, its characters beyond ASCII as
    // '?'; nothing where there is none, or where it is longer than any version writes.
    std::optional<std::string> MachineValue(const wchar_t* name)
    {
        wchar_t value[settings::ClassLinkMaxSize + 1];
        DWORD size = sizeof value;
        if (RegGetValueW(HKEY_LOCAL_MACHINE, L"Software\\Numora", name,
                RRF_RT_REG_SZ | RRF_SUBKEY_WOW6464KEY, nullptr, value, &size)
            != ERROR_SUCCESS)
            return std::nullopt;
        std::string text;
        for (const wchar_t* c = value; *c; ++c)
            text += *c < 0x80 ? static_cast<char>(*c) : '?';
        return text;
    }

}

std::optional<quiz::Options> ComputerOptions()
{
    const auto digits = MachineValue(L"Options");
    if (!digits)
        return std::nullopt;
    quiz::Options options;
    settings::ApplyOptionsText(*digits, options);
    return options;
}

std::optional<std::string> ComputerBilanAddress()
{
    const auto text = MachineValue(L"Bilan");
    return text ? quiz::BilanAddress(*text) : std::nullopt;
}

}
