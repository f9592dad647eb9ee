// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/PupilName.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quiz {

namespace {

    // The letters of the alphabets a class may write a name in, as ranges of code points:
    // Latin with its accents and extensions, Greek, Cyrillic, Armenian, Hebrew, Arabic,
    // Devanagari, Thai, Georgian, the kana, Hangul and the CJK ideographs; and the
    // combining accents, for a name typed with its accents apart.
    constexpr std::array<std::pair<char32_t, char32_t>, 35> Letters { {
        { U'A', U'Z' },
        { U'a', U'z' },
        { 0x00AA, 0x00AA },
        { 0x00B5, 0x00B5 },
        { 0x00BA, 0x00BA },
        { 0x00C0, 0x00D6 },
        { 0x00D8, 0x00F6 },
        { 0x00F8, 0x02AF },
        { 0x0300, 0x036F },
        { 0x0370, 0x0373 },
        { 0x0376, 0x0377 },
        { 0x037B, 0x037D },
        { 0x0386, 0x0386 },
        { 0x0388, 0x03F5 },
        { 0x03F7, 0x0481 },
        { 0x0483, 0x052F },
        { 0x0531, 0x0556 },
        { 0x0561, 0x0587 },
        { 0x05D0, 0x05EA },
        { 0x0620, 0x065F },
        { 0x066E, 0x06D3 },
        { 0x0900, 0x0963 },
        { 0x0971, 0x097F },
        { 0x0E01, 0x0E3A },
        { 0x0E40, 0x0E4E },
        { 0x10A0, 0x10FF },
        { 0x1E00, 0x1EFF },
        { 0x1F00, 0x1FBC },
        { 0x1FC2, 0x1FFC },
        { 0x3041, 0x3096 },
        { 0x30A1, 0x30FA },
        { 0x30FC, 0x30FC },
        { 0x3400, 0x4DBF },
        { 0x4E00, 0x9FFF },
        { 0xAC00, 0xD7A3 },
    } };

    // Hyphens and apostrophes, as keyboards type them: a tablet's keyboard gives "’".
    constexpr std::array<char32_t, 5> Joiners { U'-', 0x2010, 0x2011, U'\'', 0x2019 };

    bool IsLetter(char32_t c)
    {
        return std::any_of(Letters.begin(), Letters.end(),
            [c](const auto& range) { return c >= range.first && c <= range.second; });
    }

    bool Allowed(char32_t c)
    {
        return IsLetter(c) || (c >= U'0' && c <= U'9') || c == U' '
            || std::find(Joiners.begin(), Joiners.end(), c) != Joiners.end();
    }

    // The code points of UTF-8 text, or nothing for bytes that are not UTF-8 (an overlong
    // form, a surrogate, a sequence cut short).
    std::optional<std::u32string> Decode(std::string_view text)
    {
        std::u32string out;
        for (std::size_t i = 0; i < text.size();) {
            const auto lead = static_cast<unsigned char>(text[i]);
            const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + length > text.size())
                return std::nullopt;
            char32_t c = length == 1 ? lead : lead & (0x7F >> length);
            for (int k = 1; k < length; ++k) {
                const auto next = static_cast<unsigned char>(text[i + k]);
                if ((next & 0xC0) != 0x80)
                    return std::nullopt;
                c = (c << 6) | (next & 0x3F);
            }
            constexpr std::array<char32_t, 5> Least { 0, 0, 0x80, 0x800, 0x10000 };
            if (c < Least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
                return std::nullopt;
            out += c;
            i += length;
        }
        return out;
    }

    std::string Encode(std::u32string_view text)
    {
        std::string out;
        for (const char32_t c : text) {
            if (c < 0x80) {
                out += static_cast<char>(c);
            } else if (c < 0x800) {
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                out += static_cast<char>(0xE0 | (c >> 12));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                out += static_cast<char>(0xF0 | (c >> 18));
                out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return out;
    }

    // The lower case of a letter of the Latin, Greek and Cyrillic alphabets; others as
    // they are.
    char32_t Lower(char32_t c)
    {
        if ((c >= U'A' && c <= U'Z') || (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7))
            return c + 0x20;
        if (c == 0x0178)
            return 0x00FF;
        if ((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)
            || (c >= 0x1E00 && c <= 0x1EFF))
            return c | 1U;
        if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E))
            return (c & 1U) != 0 ? c + 1 : c;
        if (c >= 0x0391 && c <= 0x03AB && c != 0x03A2)
            return c + 0x20;
        if (c == 0x0386)
            return 0x03AC;
        if (c >= 0x0388 && c <= 0x038A)
            return c + 0x25;
        if (c == 0x038C)
            return 0x03CC;
        if (c == 0x038E || c == 0x038F)
            return c + 0x3F;
        if (c >= 0x0410 && c <= 0x042F)
            return c + 0x20;
        if (c >= 0x0400 && c <= 0x040F)
            return c + 0x50;
        return c;
    }

    // A Latin letter without its accent, in lower case ("É" gives "e", "Œ" "oe"); others
    // in lower case; the combining accents, nothing.
    std::u32string Base(char32_t c)
    {
        // U+00C0 to U+00FF, then U+0100 to U+017F; '*' where the letter is no plain one.
        constexpr std::u32string_view Latin1
            = U"aaaaaa*ceeeeiiii*nooooo*ouuuuy**aaaaaa*ceeeeiiii*nooooo*ouuuuy*y";
        constexpr std::u32string_view ExtendedA
            = U"aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkkllllllllllnnnnnnnnnoooooo*"
              U"*rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
        static_assert(Latin1.size() == 64 && ExtendedA.size() == 128);
        if (c >= 0x0300 && c <= 0x036F)
            return {};
        const char32_t lower = Lower(c);
        if (lower == 0x00E6 || lower == 0x00C6)
            return U"ae";
        if (lower == 0x0153 || lower == 0x0152)
            return U"oe";
        if (lower == 0x00DF)
            return U"ss";
        if (lower >= 0x00C0 && lower <= 0x00FF && Latin1[lower - 0x00C0] != U'*')
            return { Latin1[lower - 0x00C0] };
        if (lower >= 0x0100 && lower <= 0x017F && ExtendedA[lower - 0x0100] != U'*')
            return { ExtendedA[lower - 0x0100] };
        return { lower };
    }

    std::u32string Lowered(std::u32string text)
    {
        std::transform(text.begin(), text.end(), text.begin(), Lower);
        return text;
    }

    std::u32string Unaccented(std::u32string_view text)
    {
        std::u32string out;
        for (const char32_t c : text)
            out += Base(c);
        return out;
    }

}

std::optional<std::string> PupilName(std::string_view typed)
{
    // A name far longer than any is no name, and is not read through.
    constexpr std::size_t MostBytes = 4 * 64;
    if (typed.size() > MostBytes)
        return std::nullopt;
    const auto decoded = Decode(typed);
    if (!decoded)
        return std::nullopt;
    std::u32string name;
    for (const char32_t c : *decoded) {
        if (!Allowed(c))
            return std::nullopt;
        if (c != U' ' || (!name.empty() && name.back() != U' '))
            name += c;
    }
    if (!name.empty() && name.back() == U' ')
        name.pop_back();
    if (name.empty() || name.size() > static_cast<std::size_t>(PupilNameMostCharacters))
        return std::nullopt;
    return Encode(name);
}

std::string PupilKey(std::string_view name)
{
    const auto decoded = Decode(name);
    return decoded ? Encode(Lowered(*decoded)) : std::string(name);
}

bool BeforeInFrenchOrder(std::string_view name, std::string_view other)
{
    const std::u32string a = Decode(name).value_or(U"");
    const std::u32string b = Decode(other).value_or(U"");
    if (Unaccented(a) != Unaccented(b))
        return Unaccented(a) < Unaccented(b);
    // A plain letter's code point is below its accented forms'.
    if (Lowered(a) != Lowered(b))
        return Lowered(a) < Lowered(b);
    // And a capital's below its small letter's.
    return a > b;
}

}
