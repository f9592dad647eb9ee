// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/QrCode.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace quiz {

namespace {

    // Builds a QR code at level M from bytes of text. Encode finds the smallest version that holds
    // the text and packs it into data codewords; the constructor then draws the fixed patterns,
    // adds error correction, lays the codewords in the free modules and keeps the mask with the
    // lowest penalty. The modules grid holds the colours, and the function grid marks the modules
    // that data and masks must leave alone, so the patterns have to be drawn before either. A text
    // that does not fit gives a code of version 0 and size 0.
    constexpr int MinVersion = 1;
    constexpr int MaxVersion = 40;
    // Level M's format bits.
    constexpr int LevelBits = 0;

    // Level M, by version: the error correction codewords of each block, and the blocks.
    constexpr std::array<int, MaxVersion + 1> EccPerBlock { 0, 10, 16, 26, 18, 24, 16, 18, 22, 22,
        26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26, 26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28,
        28, 28, 28, 28, 28, 28, 28, 28 };
    // Index 0 is a filler in both tables, so that a version is its own index.
    constexpr std::array<int, MaxVersion + 1> Blocks { 0, 1, 1, 1, 2, 2, 4, 4, 4, 5, 5, 5, 8, 9, 9,
        10, 10, 11, 13, 14, 16, 17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43,
        45, 47, 49 };

    // The modules left for data and error correction once the patterns are drawn.
    int RawDataModules(int version)
    {
        // Version 1 gives 208 modules, or 26 codewords. Version 2 gives 384 less 25 for its one
        // alignment pattern, 359: 44 codewords and 7 modules over, which the callers' division by
        // 8 drops.
        int modules = (16 * version + 128) * version + 64;
        if (version >= 2) {
            const int alignments = version / 7 + 2;
            modules -= (25 * alignments - 10) * alignments - 55;
            if (version >= 7)
                modules -= 36;
        }
        return modules;
    }

    int DataCodewords(int version)
    {
        // For version 1 this is 26 - 10 * 1 = 16 codewords.
        return RawDataModules(version) / 8 - EccPerBlock[version] * Blocks[version];
    }

    // The rows and columns of the alignment patterns' centres.
    std::vector<int> AlignmentCentres(int version)
    {
        if (version == 1)
            return {};
        const int count = version / 7 + 2;
        const int step = (version * 8 + count * 3 + 5) / (count * 4 - 4) * 2;
        std::vector<int> centres;
        // Worked back from the far edge, so that any uneven gap falls next to the fixed 6. Version
        // 7 has a count of 3 and a step of 16, giving 38, then 22, then 6 in front: 6, 22, 38.
        for (int i = 0, at = version * 4 + 10; i < count - 1; ++i, at -= step)
            centres.insert(centres.begin(), at);
        centres.insert(centres.begin(), 6);
        return centres;
    }

    // Reed-Solomon over GF(256) with the polynomial x^8 + x^4 + x^3 + x^2 + 1.
    unsigned char Multiply(unsigned char x, unsigned char y)
    {
        // Shift and add from the top bit of y. The 0x11D term cancels the bit shifted past the
        // eighth, so product stays within a byte: 0x80 times 2 becomes 0x100 ^ 0x11D = 0x1D.
        int product = 0;
        for (int i = 7; i >= 0; --i) {
            product = (product << 1) ^ ((product >> 7) * 0x11D);
            product ^= ((y >> i) & 1) * x;
        }
        return static_cast<unsigned char>(product);
    }

    // The generator of the given degree, without its leading 1: (x - r^0)(x - r^1)…
    std::vector<unsigned char> Divisor(int degree)
    {
        std::vector<unsigned char> divisor(static_cast<std::size_t>(degree));
        // Starts as the constant polynomial 1; coefficients run from the highest power to the
        // constant.
        divisor.back() = 1;
        unsigned char root = 1;
        for (int i = 0; i < degree; ++i) {
            // Multiplies by (x - root) in place. Going upwards matters: divisor[j + 1] must still
            // hold its old value when it is added. For degree 2 the passes give {1, 1}, then {3,
            // 2}.
            for (std::size_t j = 0; j < divisor.size(); ++j) {
                divisor[j] = Multiply(divisor[j], root);
                if (j + 1 < divisor.size())
                    divisor[j] ^= divisor[j + 1];
            }
            root = Multiply(root, 0x02);
        }
        return divisor;
    }

    // Polynomial long division, one data byte at a time. The divisor's leading 1 is not stored:
    // dropping the front byte does its work. The result is as long as the divisor.
    std::vector<unsigned char> Remainder(
        const std::vector<unsigned char>& data, const std::vector<unsigned char>& divisor)
    {
        std::vector<unsigned char> remainder(divisor.size());
        for (const unsigned char b : data) {
            const unsigned char factor = b ^ remainder.front();
            remainder.erase(remainder.begin());
            remainder.push_back(0);
            for (std::size_t i = 0; i < remainder.size(); ++i)
                remainder[i] ^= Multiply(divisor[i], factor);
        }
        return remainder;
    }

    // The data codewords split in blocks, each followed by its error correction, then
    // interleaved: the first codeword of every block, then the second…
    std::vector<unsigned char> WithErrorCorrection(
        int version, const std::vector<unsigned char>& data)
    {
        const int blocks = Blocks[version];
        const int ecc = EccPerBlock[version];
        const int raw = RawDataModules(version) / 8;
        // Version 8 has 242 codewords in 4 blocks: 242 % 4 = 2, so 2 blocks are short with 60
        // codewords and 2 have 61. Less 22 for correction, they carry 38, 38, 39 and 39 data
        // bytes.
        const int shortBlocks = blocks - raw % blocks;
        const int shortLength = raw / blocks;
        const std::vector<unsigned char> divisor = Divisor(ecc);
        std::vector<std::vector<unsigned char>> split;
        auto next = data.begin();
        for (int i = 0; i < blocks; ++i) {
            const int length = shortLength - ecc + (i < shortBlocks ? 0 : 1);
            std::vector<unsigned char> block(next, next + length);
            next += length;
            // Computed before the filler byte is added, since the filler is no part of the data.
            const std::vector<unsigned char> remainder = Remainder(block, divisor);
            // Short blocks skip the place of the long blocks' extra codeword.
            if (i < shortBlocks)
                block.push_back(0);
            block.insert(block.end(), remainder.begin(), remainder.end());
            split.push_back(block);
        }
        std::vector<unsigned char> codewords;
        // The filler has made every block the same length, so the first one's size serves for all.
        for (std::size_t i = 0; i < split.front().size(); ++i) {
            for (int j = 0; j < blocks; ++j) {
                // Leaves out the filler of the short blocks, which sits at this one index.
                if (i != static_cast<std::size_t>(shortLength - ecc) || j >= shortBlocks)
                    codewords.push_back(split[static_cast<std::size_t>(j)][i]);
            }
        }
        return codewords;
    }

    // A growing string of bits, written most significant bit first: Append(0x4, 4) adds 0, 1, 0,
    // 0.
    class Bits {
    public:
        void Append(unsigned value, int count)
        {
            for (int i = count - 1; i >= 0; --i)
                bits.push_back(((value >> i) & 1) != 0);
        }
        std::size_t Count() const { return bits.size(); }
        std::vector<unsigned char> Bytes() const
        {
            // The size rounds down, so the bits must already make whole bytes; Encode pads to the
            // full capacity before calling this.
            std::vector<unsigned char> bytes(bits.size() / 8);
            for (std::size_t i = 0; i < bits.size(); ++i)
                bytes[i / 8] = static_cast<unsigned char>(bytes[i / 8] | (bits[i] << (7 - i % 8)));
            return bytes;
        }

    private:
        std::vector<bool> bits;
    };

}

// Tries the versions upwards and returns at the first that fits. Version 1 holds 128 bits, so 14
// bytes fit (4 + 8 + 112 = 124) and 15 need version 2. When no version up to largest fits, the
// empty code comes back.
QrCode QrCode::Encode(std::string_view text, int largest)
{
    for (int version = MinVersion; version <= std::min(largest, MaxVersion); ++version) {
        // The width of the count field depends on the version, so the bits needed are worked out
        // again for each one.
        const int countBits = version < 10 ? 8 : 16;
        const std::size_t capacity = static_cast<std::size_t>(DataCodewords(version)) * 8;
        const std::size_t needed = 4 + static_cast<std::size_t>(countBits) + text.size() * 8;
        if (needed > capacity || text.size() >= (1u << countBits))
            continue;
        Bits bits;
        // Byte mode, the count, the bytes, up to four zeros to end, zeros to a whole byte,
        // then the two pad bytes in turn.
        bits.Append(0x4, 4);
        bits.Append(static_cast<unsigned>(text.size()), countBits);
        for (const char c : text)
            bits.Append(static_cast<unsigned char>(c), 8);
        bits.Append(0, static_cast<int>(std::min<std::size_t>(4, capacity - bits.Count())));
        // The outer % 8 turns a distance of 8 into 0 when the bits already end on a byte.
        bits.Append(0, static_cast<int>((8 - bits.Count() % 8) % 8));
        // The exclusive or swaps 0xEC and 0x11 at each turn. Capacity is a multiple of 8, so the
        // padding ends exactly on it.
        for (unsigned pad = 0xEC; bits.Count() < capacity; pad ^= 0xEC ^ 0x11)
            bits.Append(pad, 8);
        return QrCode(version, bits.Bytes());
    }
    return QrCode(0, {});
}

// Members are initialised in the order the class declares them, so size must be declared before
// modules and function, whose lengths use it.
QrCode::QrCode(int version, const std::vector<unsigned char>& data)
    : version(version)
    , size(version == 0 ? 0 : version * 4 + 17)
    , modules(static_cast<std::size_t>(size * size))
    , function(static_cast<std::size_t>(size * size))
{
    if (version == 0)
        return;
    DrawFunctionPatterns();
    PlaceCodewords(WithErrorCorrection(version, data));
    long best = 0;
    for (int candidate = 0; candidate < 8; ++candidate) {
        // Each candidate is judged as it would be shown, with its own format bits, because Penalty
        // counts every module.
        ApplyMask(candidate);
        DrawFormat(candidate);
        const long penalty = Penalty();
        // A negative mask means none is chosen yet. The strict comparison gives a tie to the lower
        // number.
        if (mask < 0 || penalty < best) {
            mask = candidate;
            best = penalty;
        }
        // Applying the same mask twice restores the modules, so the next candidate starts from the
        // unmasked data.
        ApplyMask(candidate);
    }
    ApplyMask(mask);
    // Needed because the format bits still on the grid are those of the last candidate tried.
    DrawFormat(mask);
}

// Writes the colour and the mark together; PlaceCodewords and ApplyMask later go by the mark.
void QrCode::Set(int x, int y, bool dark, bool isFunction)
{
    modules[Index(x, y)] = dark;
    function[Index(x, y)] = isFunction;
}

void QrCode::DrawFunctionPatterns()
{
    // The timing lines run the full length here; the finders drawn next cover their ends, so this
    // order matters.
    for (int i = 0; i < size; ++i) {
        Set(6, i, i % 2 == 0);
        Set(i, 6, i % 2 == 0);
    }
    DrawFinder(3, 3);
    DrawFinder(size - 4, 3);
    DrawFinder(3, size - 4);
    const std::vector<int> centres = AlignmentCentres(version);
    // Version 1 has no centres, and the test keeps the unsigned subtraction from wrapping round.
    const std::size_t last = centres.size() ? centres.size() - 1 : 0;
    for (std::size_t i = 0; i < centres.size(); ++i) {
        for (std::size_t j = 0; j < centres.size(); ++j) {
            // Not over the three finders.
            const bool onFinder
                = (i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0);
            if (!onFinder)
                DrawAlignment(centres[i], centres[j]);
        }
    }
    // Reserved for now, drawn again with each mask.
    DrawFormat(0);
    DrawVersion();
}

void QrCode::DrawFinder(int x, int y)
{
    // Nine modules across, to take in the light border at distance 4. The ring at distance 2 is
    // light and the rest dark. The part of the border that falls off the grid is skipped.
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const int distance = std::max(std::abs(dx), std::abs(dy));
            const int xx = x + dx;
            const int yy = y + dy;
            if (xx >= 0 && xx < size && yy >= 0 && yy < size)
                Set(xx, yy, distance != 2 && distance != 4);
        }
    }
}

// No bounds check: the centres lie at least 6 modules from the edges, well over the 2 drawn on
// each side.
void QrCode::DrawAlignment(int x, int y)
{
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx)
            Set(x + dx, y + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
    }
}

void QrCode::DrawFormat(int withMask)
{
    // Five bits: two for the level, three for the mask.
    const int data = LevelBits << 3 | withMask;
    int remainder = data;
    // Ten steps of binary division by 0x537 leave a 10-bit remainder that guards the five data
    // bits. For mask 0 data and remainder are both 0, so the bits drawn are 0x5412 itself.
    for (int i = 0; i < 10; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 9) * 0x537);
    const int bits = (data << 10 | remainder) ^ 0x5412;
    const auto bit = [bits](int i) { return ((bits >> i) & 1) != 0; };
    // Beside the top left finder.
    for (int i = 0; i <= 5; ++i)
        Set(8, i, bit(i));
    // These three are placed singly to step over the timing lines at row and column 6.
    Set(8, 7, bit(6));
    Set(8, 8, bit(7));
    Set(7, 8, bit(8));
    for (int i = 9; i < 15; ++i)
        Set(14 - i, 8, bit(i));
    // Beside the other two, and the module that is always dark.
    for (int i = 0; i < 8; ++i)
        Set(size - 1 - i, 8, bit(i));
    for (int i = 8; i < 15; ++i)
        Set(8, size - 15 + i, bit(i));
    Set(8, size - 8, true);
}

void QrCode::DrawVersion()
{
    if (version < 7)
        return;
    int remainder = version;
    // The same division as for the format, with 12 steps and 0x1F25, guards the version number.
    for (int i = 0; i < 12; ++i)
        remainder = (remainder << 1) ^ ((remainder >> 11) * 0x1F25);
    const long bits = static_cast<long>(version) << 12 | remainder;
    for (int i = 0; i < 18; ++i) {
        const bool dark = ((bits >> i) & 1) != 0;
        // The 18 bits fill a block 3 by 6 beside the top right finder, and its mirror image beside
        // the bottom left one. Bit 4 goes to (size - 10, 1) and (1, size - 10).
        const int a = size - 11 + i % 3;
        const int b = i / 3;
        Set(a, b, dark);
        Set(b, a, dark);
    }
}

void QrCode::PlaceCodewords(const std::vector<unsigned char>& codewords)
{
    std::size_t i = 0;
    // Two columns at a time from the right, up then down, around the vertical timing line.
    for (int right = size - 1; right >= 1; right -= 2) {
        // Column 6 is all timing line, so the pair moves one to the left: 8, then 5, 3, 1.
        if (right == 6)
            right = 5;
        for (int vertical = 0; vertical < size; ++vertical) {
            for (int j = 0; j < 2; ++j) {
                const int x = right - j;
                // Size is a multiple of 4 plus 1, so the first pair goes up, and the direction
                // still alternates after the shift to 5: up at 8, down at 5.
                const bool upward = ((right + 1) & 2) == 0;
                const int y = upward ? size - 1 - vertical : vertical;
                // A skipped module uses up no bit. Those left after the last codeword, 7 in
                // version 2, stay light until the mask is applied.
                if (function[Index(x, y)] || i >= codewords.size() * 8)
                    continue;
                Set(x, y, ((codewords[i / 8] >> (7 - i % 8)) & 1) != 0, false);
                ++i;
            }
        }
    }
}

// Flips the data modules that the rule picks; x is the column and y the row.
void QrCode::ApplyMask(int withMask)
{
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            bool invert = false;
            switch (withMask) {
            case 0:
                invert = (x + y) % 2 == 0;
                break;
            case 1:
                invert = y % 2 == 0;
                break;
            case 2:
                invert = x % 3 == 0;
                break;
            case 3:
                invert = (x + y) % 3 == 0;
                break;
            case 4:
                invert = (x / 3 + y / 2) % 2 == 0;
                break;
            case 5:
                // True only when x * y is a multiple of 6: (2, 3) is flipped, while (1, 2) gives 0
                // + 2 and is not.
                invert = x * y % 2 + x * y % 3 == 0;
                break;
            case 6:
                invert = (x * y % 2 + x * y % 3) % 2 == 0;
                break;
            default:
                invert = ((x + y) % 2 + x * y % 3) % 2 == 0;
                break;
            }
            if (invert && !function[Index(x, y)])
                modules[Index(x, y)] = !modules[Index(x, y)];
        }
    }
}

long QrCode::Penalty() const
{
    long penalty = RunPenalty(true) + RunPenalty(false);
    // Blocks of 2 x 2 of one colour.
    for (int y = 0; y + 1 < size; ++y) {
        // Blocks may overlap: a square of 3 x 3 in one colour holds four of them and costs 12.
        for (int x = 0; x + 1 < size; ++x) {
            const bool dark = IsDark(x, y);
            if (dark == IsDark(x + 1, y) && dark == IsDark(x, y + 1)
                && dark == IsDark(x + 1, y + 1))
                penalty += 3;
        }
    }
    // Dark modules away from half, by steps of 5 %.
    const long dark = std::count(modules.begin(), modules.end(), true);
    const long total = static_cast<long>(size) * size;
    // Rounds the distance up to whole steps, then takes one off. With 375 dark of 625 (60 %),
    // (1250 + 624) / 625 - 1 = 1, which costs 10. Size is odd, so an exact half, which would give
    // -1, cannot occur.
    const long steps = (std::abs(dark * 20 - total * 10) + total - 1) / total - 1;
    return penalty + steps * 10;
}

// Runs of five or more modules of one colour, and the pattern of a finder (1:1:3:1:1 with
// four light modules on a side), along every row or every column.
long QrCode::RunPenalty(bool alongRows) const
{
    long penalty = 0;
    for (int line = 0; line < size; ++line) {
        // The lengths of the last seven runs, the newest at index 0.
        std::array<int, 7> history {};
        const auto add = [&history, this](int run) {
            // The light quiet zone before the first run.
            if (history[0] == 0)
                run += size;
            // Shifts the runs along by one. The ranges overlap, so the copy has to go from the
            // back.
            std::copy_backward(history.begin(), history.end() - 1, history.end());
            history[0] = run;
        };
        // Meaningful only just after a light run is added, when the odd indexes hold dark runs.
        // With n = 1 it looks for dark 1, light 1, dark 3, light 1, dark 1. It gives 2 when both
        // sides have four light modules for each n.
        const auto finders = [&history] {
            const int n = history[1];
            const bool core = n > 0 && history[2] == n && history[3] == n * 3 && history[4] == n
                && history[5] == n;
            return (core && history[0] >= n * 4 && history[6] >= n ? 1 : 0)
                + (core && history[6] >= n * 4 && history[0] >= n ? 1 : 0);
        };
        // Starting as light with a run of 0 lets a line that begins dark still record the quiet
        // zone before it.
        bool colour = false;
        int run = 0;
        for (int i = 0; i < size; ++i) {
            const bool dark = alongRows ? IsDark(i, line) : IsDark(line, i);
            if (dark == colour) {
                ++run;
                // Five in a row cost 3 and each further module 1, so a run of 7 costs 5.
                if (run == 5)
                    penalty += 3;
                else if (run > 5)
                    ++penalty;
            } else {
                add(run);
                if (!colour)
                    penalty += finders() * 40;
                colour = dark;
                run = 1;
            }
        }
        // The quiet zone after the last run.
        if (colour) {
            // A line that ends dark records that run first, so that the quiet zone becomes a light
            // run of its own; a line that ends light has its last run lengthened instead.
            add(run);
            run = 0;
        }
        add(run + size);
        penalty += finders() * 40;
    }
    return penalty;
}

}
