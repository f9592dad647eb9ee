// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A text as a JSON string, for the forms the build writes (the operations, the page's
// texts): a quote and a backslash escaped, a control character written as \u00XX.
namespace forms {

inline std::string JsonQuoted(std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            quoted += "\\u00";
            quoted += hex[(c >> 4) & 0xF];
            quoted += hex[c & 0xF];
            continue;
        }
        quoted += c;
    }
    return quoted + '"';
}

}
