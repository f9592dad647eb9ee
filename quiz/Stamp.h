// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// When a result was shown to the teacher's device, as the device's own clock said it.
namespace quiz {

struct LocalTime {
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    // The day, counted from 1 January 1970: days apart are their difference.
    long DayNumber() const;
    bool operator==(const LocalTime&) const = default;
};

// The day of that number, at midnight.
LocalTime DayNumbered(long dayNumber);

// The time a stamp says, "2027-01-04T14:05:09+01:00": the device's local time and its
// offset from UTC, which the page writes (or none, for local time). A stamp of UTC ("…Z", as
// earlier pages wrote them, seconds and milliseconds optional) is read at `utcOffsetMinutes`, the
// device's offset now. Nothing for a stamp that is no date and time.
std::optional<LocalTime> ReadStamp(std::string_view stamp, int utcOffsetMinutes);

// The device's offset from UTC that a stamp says, in minutes; 0 for a UTC one.
int OffsetOf(std::string_view stamp);

// The first day of the school year a day is in: the last 1 September, that day included.
long SchoolYearStart(const LocalTime& day);

// "04/01/2027" and "14:05"; and the last day of the school year a day is in, "31 août
// 2027" for any day from 1 September 2026 to 31 August 2027.
std::string DateShown(const LocalTime& time);
std::string TimeShown(const LocalTime& time);
std::string SchoolYearEnd(const LocalTime& day);

// "2027-01-04", for a file's name.
std::string DateForFile(const LocalTime& time);

}
