// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/ResultCode.h"

#include "quiz/PupilName.h"

#include "quiz/Rules.h"

#include <algorithm>

namespace quiz {

namespace {

    // Packs a game's result into a short text and reads it back with checks. ResultCode and
    // ResultOfCode go through the same fields in the same order and widths, with no separators, so
    // a change to one must be matched in the other or every later field is misread. BitWriter puts
    // the highest bit first and turns each six bits into the character at that position in this
    // string; BitReader looks the position up again. Reordering these characters would therefore
    // change the meaning of every code already handed out.
    constexpr std::string_view Digits
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // Version 1 holds the game; version 2, the pupil's name after it.
    constexpr int FirstVersion = 1;
    constexpr int NamedVersion = 2;
    // The version ResultCode writes, and the last one whose end ResultOfCode checks exactly.
    constexpr int Version = NamedVersion;
    // The fields of version 1, in bits.
    constexpr int VersionBits = 6;
    constexpr int IdBits = 32;
    constexpr int ScoreBits = 5;
    constexpr int QuestionBits = 8;
    constexpr int TypedBits = 11;
    // A typed answer is three characters at most: -99 to 999, written from 0.
    constexpr int LeastTyped = -99;
    constexpr int MostTyped = 999;
    // Version 2's: the name's length in bytes, then its bytes.
    constexpr int NameLengthBits = 7;
    constexpr int ByteBits = 8;
    // A UTF-8 character takes up to 4 bytes, so the longest name must still have a byte count
    // below 128.
    static_assert(4 * PupilNameMostCharacters < (1 << NameLengthBits));
    constexpr int TablesPerOperation = LastTable - FirstTable + 1;
    // Operands run over the same range as tables: 8 tables of 8 operands make 64 questions per
    // operation.
    constexpr int QuestionsPerOperation = TablesPerOperation * TablesPerOperation;
    static_assert(QuestionsPerGame < (1 << ScoreBits));
    static_assert(QuestionsPerOperation * int(std::size(OperationTable)) <= (1 << QuestionBits));
    // The typed range, shifted to start at 0, ends at 999 + 99 = 1098, which fits below 2048.
    static_assert(MostTyped - LeastTyped < (1 << TypedBits));

    class BitWriter {
    public:
        // Bits of the value above the given width are dropped without a sign, so callers must pass
        // values that fit.
        void Put(std::uint32_t value, int bits)
        {
            for (int i = bits - 1; i >= 0; --i)
                this->bits.push_back(((value >> i) & 1U) != 0);
        }
        std::string Text() const
        {
            std::string text;
            // Positions past the last bit count as 0. A nameless result with 20 mistakes has 6 +
            // 32 + 24 + 5 + 20 x 19 + 7 = 454 bits, so its 76 characters end with 2 padding bits.
            for (std::size_t at = 0; at < bits.size(); at += 6) {
                int digit = 0;
                for (std::size_t i = at; i < at + 6; ++i)
                    digit = digit * 2 + (i < bits.size() && bits[i] ? 1 : 0);
                text += Digits[static_cast<std::size_t>(digit)];
            }
            return text;
        }

    private:
        std::vector<bool> bits;
    };

    class BitReader {
    public:
        // False when the text holds a character that is no digit of the code.
        bool Load(std::string_view text)
        {
            for (const char c : text) {
                const std::size_t digit = Digits.find(c);
                if (digit == std::string_view::npos)
                    return false;
                digits.push_back(static_cast<unsigned char>(digit));
            }
            return true;
        }
        // The next bits, or nothing past the end.
        std::optional<std::uint32_t> Take(int count)
        {
            // Checked before anything is read, so a refused Take leaves the position where it was.
            if (at + static_cast<std::size_t>(count) > 6 * digits.size())
                return std::nullopt;
            std::uint32_t value = 0;
            for (int i = 0; i < count; ++i, ++at)
                value = (value << 1) | Bit(at);
            return value;
        }
        // Bits left, and whether they are all 0 (the last character's padding).
        std::size_t Left() const { return 6 * digits.size() - at; }
        bool RestIsZero() const
        {
            for (std::size_t i = at; i < 6 * digits.size(); ++i) {
                if (Bit(i) != 0)
                    return false;
            }
            return true;
        }

    private:
        // Bit 0 is the highest of the first character's six: bit 8 is in digit 1, shifted right by
        // 3.
        std::uint32_t Bit(std::size_t i) const { return (digits[i / 6] >> (5 - i % 6)) & 1U; }

        std::vector<unsigned char> digits;
        std::size_t at = 0;
    };

    int QuestionIndex(const QuestionParts& parts)
    {
        // Within its operation, "7x8=" has the place 5 x 8 + 6 = 46. ResultOfCode undoes this with
        // divisions and remainders.
        return static_cast<int>(parts.Of) * QuestionsPerOperation
            + (parts.Table - FirstTable) * TablesPerOperation + (parts.Operand - FirstTable);
    }

    // The name of a version-2 code: empty, or one that PupilName gives as it is.
    bool ReadName(BitReader& reader, std::string& name)
    {
        const auto length = reader.Take(NameLengthBits);
        if (!length)
            return false;
        for (std::uint32_t i = 0; i < *length; ++i) {
            const auto byte = reader.Take(ByteBits);
            if (!byte)
                return false;
            name += static_cast<char>(*byte);
        }
        // When PupilName gives nothing, the empty optional compares unequal to the name, so the
        // code is refused as well.
        return name.empty() || PupilName(name) == name;
    }

}

std::string ResultCode(const GameResult& result)
{
    BitWriter writer;
    writer.Put(Version, VersionBits);
    writer.Put(result.Id, IdBits);
    for (const Operation operation : Operations) {
        for (int n = FirstTable; n <= LastTable; ++n)
            writer.Put(result.Tables.Of(operation)[n] ? 1 : 0, 1);
    }
    // The number of mistakes is not written: the reader works it out from the score, so Mistakes
    // must hold exactly QuestionsPerGame less the score.
    writer.Put(static_cast<std::uint32_t>(result.Score), ScoreBits);
    for (const Miss& miss : result.Mistakes) {
        // value() throws for a question that PartsOf does not recognise.
        writer.Put(static_cast<std::uint32_t>(QuestionIndex(PartsOf(miss.Question).value())),
            QuestionBits);
        // An answer outside the range is stored as its nearest end: 1500 is read back as 999.
        const int typed = std::clamp(miss.Typed, LeastTyped, MostTyped);
        writer.Put(static_cast<std::uint32_t>(typed - LeastTyped), TypedBits);
    }
    writer.Put(static_cast<std::uint32_t>(result.Name.size()), NameLengthBits);
    for (const char byte : result.Name)
        writer.Put(static_cast<unsigned char>(byte), ByteBits);
    return writer.Text();
}

std::optional<GameResult> ResultOfCode(std::string_view code)
{
    BitReader reader;
    if (!reader.Load(code))
        return std::nullopt;
    const auto version = reader.Take(VersionBits);
    const auto id = reader.Take(IdBits);
    // Version 0 is refused, but a higher version than this one passes and is read for its known
    // fields.
    if (!version || *version < FirstVersion || !id)
        return std::nullopt;
    GameResult result;
    result.Id = *id;
    for (const Operation operation : Operations) {
        for (int n = FirstTable; n <= LastTable; ++n) {
            const auto ticked = reader.Take(1);
            if (!ticked)
                return std::nullopt;
            result.Tables.Of(operation)[n] = *ticked == 1;
        }
    }
    const auto score = reader.Take(ScoreBits);
    // The score's 5 bits can hold up to 31, so the bound is checked before the score sets how many
    // mistakes to read.
    if (!score || *score > QuestionsPerGame || !EnoughTables(result.Tables))
        return std::nullopt;
    result.Score = static_cast<int>(*score);
    for (int k = result.Score; k < QuestionsPerGame; ++k) {
        const auto index = reader.Take(QuestionBits);
        const auto typed = reader.Take(TypedBits);
        // Both fields have room for values that mean nothing, and the index must be in range
        // before it is turned into an Operation.
        if (!index || !typed || *index >= QuestionsPerOperation * std::size(OperationTable)
            || *typed > MostTyped - LeastTyped)
            return std::nullopt;
        const auto operation = static_cast<Operation>(*index / QuestionsPerOperation);
        // The place 46 gives 46 / 8 = 5, table 7, and 46 % 8 = 6, operand 8.
        const int n
            = FirstTable + static_cast<int>(*index % QuestionsPerOperation) / TablesPerOperation;
        const int m = FirstTable + static_cast<int>(*index % TablesPerOperation);
        const int given = static_cast<int>(*typed) + LeastTyped;
        // n is known to be a valid table by now, so the flag can be looked up.
        if (!result.Tables.Of(operation)[n] || given == RowOf(operation).Result(n, m))
            return std::nullopt;
        result.Mistakes.push_back({ QuestionText(operation, n, m), given });
    }
    if (*version >= NamedVersion && !ReadName(reader, result.Name))
        return std::nullopt;
    // A version this one knows ends with its last character's padding; a later one may go
    // on.
    if (*version <= Version && (reader.Left() >= 6 || !reader.RestIsZero()))
        return std::nullopt;
    return result;
}

}
