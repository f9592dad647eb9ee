// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

// A QR code of a text, as a phone's camera reads it (ISO/IEC 18004): the text's bytes in
// byte mode, at error correction level M (15 % of the code may be lost), in the smallest
// version that holds it, with the mask that scores best. The class link and a game's result
// for the teacher are drawn with it.
namespace quiz {

class QrCode {
public:
    static constexpr int LargestVersion = 40;

    // The code of the text, or an empty one (Size() 0) when the text is too long for any
    // version up to `largest` (2,331 bytes at level M in version 40, 213 in version 10).
    static QrCode Encode(std::string_view text, int largest = LargestVersion);

    // Modules per side, without the quiet zone of 4 light modules that goes around.
    int Size() const { return size; }
    int Version() const { return version; }
    int Mask() const { return mask; }
    bool IsDark(int x, int y) const { return modules[Index(x, y)]; }

private:
    QrCode(int version, const std::vector<unsigned char>& data);

    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * size + x); }
    void Set(int x, int y, bool dark, bool function = true);
    void DrawFunctionPatterns();
    void DrawFinder(int x, int y);
    void DrawAlignment(int x, int y);
    void DrawFormat(int mask);
    void DrawVersion();
    void PlaceCodewords(const std::vector<unsigned char>& codewords);
    void ApplyMask(int mask);
    long Penalty() const;
    long RunPenalty(bool alongRows) const;

    int version = 0;
    int size = 0;
    int mask = -1;
    std::vector<bool> modules;
    std::vector<bool> function;
};

}
