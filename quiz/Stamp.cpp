// SPDX-License-Identifier: GPL-3.0-or-later
#include "quiz/Stamp.h"

namespace quiz {

namespace {

    // Reads the time out of a result's stamp and writes dates the way the program shows them.
    // ReadStamp takes the fixed-width fields by position, passes over the seconds, then looks at
    // the zone; only a "Z" moves the time, through a count of minutes since 1970. Month lengths,
    // school years and that shift all rest on the same day numbers, so the two calendar
    // conversions must stay exact inverses.
    constexpr int MinutesPerDay = 24 * 60;
    constexpr int SchoolYearMonth = 9;

    // The digits at `at`, as a number; nothing where one is not a digit.
    std::optional<int> Number(std::string_view text, std::size_t at, std::size_t count)
    {
        // Checked before any digit is read, so a text cut short gives nothing and is not read past
        // its end.
        if (at + count > text.size())
            return std::nullopt;
        int value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    }

    // Days from 1 January 1970 to a day of the Gregorian calendar (H. Hinnant's
    // days_from_civil), and back.
    long DaysFromCivil(int year, int month, int day)
    {
        // Years are counted from March, which puts the leap day last. 1 January 1970 becomes year
        // 1969, day 306: 4 eras of 146097 days plus 135080 is 719468, and the result is 0.
        const long y = month <= 2 ? year - 1 : year;
        const long era = (y >= 0 ? y : y - 399) / 400;
        const long yearOfEra = y - era * 400;
        const long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
        const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
        return era * 146097 + dayOfEra - 719468;
    }

    LocalTime CivilFromDays(long days, int minutes)
    {
        days += 719468;
        const long era = (days >= 0 ? days : days - 146096) / 146097;
        const long dayOfEra = days - era * 146097;
        const long yearOfEra
            = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
        const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
        const long shifted = (5 * dayOfYear + 2) / 153;
        const int day = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
        const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
        const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
        return { year, month, day, minutes / 60, minutes % 60 };
    }

    int DaysInMonth(int year, int month)
    {
        // The distance between two firsts of the month, so leap years need no rule here; December
        // looks to January of the next year.
        return static_cast<int>(DaysFromCivil(month == 12 ? year + 1 : year, month % 12 + 1, 1)
            - DaysFromCivil(year, month, 1));
    }

    // The length of the seconds and their fraction after the minutes, or nothing.
    std::optional<std::size_t> SecondsLength(std::string_view rest)
    {
        // With no seconds, the whole rest is left to be read as the zone.
        if (rest.empty() || rest[0] != ':')
            return 0;
        const auto seconds = Number(rest, 1, 2);
        if (!seconds || *seconds > 60)
            return std::nullopt;
        // The colon and two digits. For ":09.123" the fraction brings the length to 7; a bare
        // point or more than 9 digits is refused.
        std::size_t length = 3;
        if (rest.size() > length && rest[length] == '.') {
            const std::size_t digits = rest.find_first_not_of("0123456789", length + 1);
            const std::size_t end = digits == std::string_view::npos ? rest.size() : digits;
            if (end == length + 1 || end - length - 1 > 9)
                return std::nullopt;
            length = end;
        }
        return length;
    }

    // The offset that ends a stamp, "Z" or "+01:00", in minutes; nothing for another end.
    // A stamp with none is of local time.
    std::optional<int> ZoneOffset(std::string_view zone)
    {
        if (zone == "Z" || zone.empty())
            return 0;
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':')
            return std::nullopt;
        const auto hours = Number(zone, 1, 2);
        const auto minutes = Number(zone, 4, 2);
        if (!hours || !minutes || *hours > 14 || *minutes > 59)
            return std::nullopt;
        return (zone[0] == '-' ? -1 : 1) * (*hours * 60 + *minutes);
    }

    std::string TwoDigits(int value)
    {
        return { static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10) };
    }

}

long LocalTime::DayNumber() const { return DaysFromCivil(Year, Month, Day); }

LocalTime DayNumbered(long dayNumber) { return CivilFromDays(dayNumber, 0); }

std::optional<LocalTime> ReadStamp(std::string_view stamp, int utcOffsetMinutes)
{
    const auto year = Number(stamp, 0, 4);
    const auto month = Number(stamp, 5, 2);
    const auto day = Number(stamp, 8, 2);
    const auto hour = Number(stamp, 11, 2);
    const auto minute = Number(stamp, 14, 2);
    // The five numbers are tested first: once the minutes are read the stamp has at least 16
    // characters, so the separators can be indexed. The month is checked before DaysInMonth uses
    // it.
    if (!year || !month || !day || !hour || !minute || stamp[4] != '-' || stamp[7] != '-'
        || stamp[10] != 'T' || stamp[13] != ':' || *year < 1970 || *month < 1 || *month > 12
        || *day < 1 || *day > DaysInMonth(*year, *month) || *hour > 23 || *minute > 59)
        return std::nullopt;
    const std::string_view rest = stamp.substr(16);
    const auto seconds = SecondsLength(rest);
    if (!seconds)
        return std::nullopt;
    const std::string_view zone = rest.substr(*seconds);
    const auto offset = ZoneOffset(zone);
    if (!offset)
        return std::nullopt;
    LocalTime time { *year, *month, *day, *hour, *minute };
    // A stamp with an offset already says local time, so the offset is checked but not applied.
    if (zone != "Z")
        return time;
    const long minutes = time.DayNumber() * MinutesPerDay + *hour * 60 + *minute + utcOffsetMinutes;
    // Rounds down, where plain division would round toward zero: -60 minutes gives day -1, with
    // 1380 minutes left, 23:00.
    const long days = (minutes >= 0 ? minutes : minutes - MinutesPerDay + 1) / MinutesPerDay;
    return CivilFromDays(days, static_cast<int>(minutes - days * MinutesPerDay));
}

int OffsetOf(std::string_view stamp)
{
    // A stamp ending in "Z" or with no zone has no signed offset in its last six characters, so it
    // falls to 0.
    return stamp.size() >= 6 ? ZoneOffset(stamp.substr(stamp.size() - 6)).value_or(0) : 0;
}

long SchoolYearStart(const LocalTime& day)
{
    // 31 August 2027 falls back to 1 September 2026; 1 September 2027 starts its own year.
    return DaysFromCivil(
        day.Month >= SchoolYearMonth ? day.Year : day.Year - 1, SchoolYearMonth, 1);
}

std::string DateShown(const LocalTime& time)
{
    return TwoDigits(time.Day) + "/" + TwoDigits(time.Month) + "/" + std::to_string(time.Year);
}

std::string TimeShown(const LocalTime& time)
{
    return TwoDigits(time.Hour) + ":" + TwoDigits(time.Minute);
}

std::string SchoolYearEnd(const LocalTime& day)
{
    return "31 août " + std::to_string(day.Month >= SchoolYearMonth ? day.Year + 1 : day.Year);
}

std::string DateForFile(const LocalTime& time)
{
    return std::to_string(time.Year) + "-" + TwoDigits(time.Month) + "-" + TwoDigits(time.Day);
}

}
