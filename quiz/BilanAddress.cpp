// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/BilanAddress.h"

#include <algorithm>

namespace quiz {

namespace {

    bool StartsWithNoCase(std::string_view text, std::string_view prefix)
    {
        // The size is compared first, since equal reads as many characters of the text as the
        // prefix has. Only the text's letters A to Z are lowered, so the prefix must be given in
        // lower case.
        return text.size() >= prefix.size()
            && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
                   return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
               });
    }

    bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}

std::optional<std::string> BilanAddress(std::string_view text)
{
    // Only as much as an address and its spaces may take is looked at: a longer text is
    // refused without being read through.
    constexpr std::size_t around = 64;
    if (text.size() > BilanAddressMaxSize + 2 * around)
        return std::nullopt;
    while (!text.empty() && Blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Blank(text.back()))
        text.remove_suffix(1);
    // The limit is in bytes, after trimming: an accented letter in UTF-8 counts for two.
    if (text.size() > BilanAddressMaxSize)
        return std::nullopt;
    std::string_view rest;
    for (const std::string_view scheme : { "http://", "https://" }) {
        if (StartsWithNoCase(text, scheme))
            rest = text.substr(scheme.size());
    }
    // A host at least, and nothing a link cannot carry as it is.
    if (rest.empty() || rest.front() == '/')
        return std::nullopt;
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        // Without the cast, bytes of accented letters could be negative where char is signed, and
        // fail the comparison; as unsigned they pass.
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7F && c != '#';
    });
    if (!plain)
        return std::nullopt;
    // The letters keep their case, the scheme's included.
    return std::string(text);
}

bool IsResultFragment(std::string_view fragment)
{
    // One "#" at most is taken off. Only the beginning is compared and the code is not read, so
    // "bilan=" alone is enough for true.
    if (fragment.starts_with('#'))
        fragment.remove_prefix(1);
    return fragment.starts_with(ResultPart);
}

std::string ResultFragment(const GameResult& result)
{
    return std::string(ResultPart) + ResultCode(result);
}

std::string ResultLink(std::string_view page, const GameResult& result)
{
    // The page is joined unchecked and must hold no "#" of its own, which BilanAddress makes sure
    // of for the addresses it returns.
    return std::string(page) + '#' + ResultFragment(result);
}

std::string BilanAddressMessage()
{
    // The 100 is written out here and has to follow BilanAddressMaxSize.
    return "L'adresse de la page de la classe doit commencer par http:// ou https://, tenir en "
           "100 caractères et n'avoir ni espace ni #. Rien n'a changé.";
}

}
