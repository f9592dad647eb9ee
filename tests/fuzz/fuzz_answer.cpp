// SPDX-License-Identifier: GPL-3.0-or-later
// The answer conversion and the key filter against a plain reference of their rules.
#include "quiz/Game.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace {

// An optional minus, then at least one digit, nothing else, and within int.
std::optional<int> Reference(std::string_view text)
{
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > 1LL + std::numeric_limits<int>::max())
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// The keys the answer field takes, listed: the ten digits, the minus sign, Backspace and
// Enter. Every other key is discarded (0).
char ReferenceKey(char c)
{
    constexpr std::string_view Taken = "0123456789-\b\r";
    return Taken.find(c) == std::string_view::npos ? '\0' : c;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (quiz::ParseWholeNumber(text) != Reference(text))
        std::abort();
    for (const char c : text) {
        if (quiz::AcceptAnswerKey(c) != ReferenceKey(c))
            std::abort();
    }
    return 0;
}
