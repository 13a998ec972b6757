#pragma once
// The clock: seconds since midnight for elapsed times, and the date and time written into
// file headers. Code asks currentClock(); tests put a FixedClock in place with ScopedClock.

#include <cstdint>
#include <string>
#include <utility>

class Clock {
public:
    virtual ~Clock() = default;
    // Local time of day in seconds since midnight, with its fraction (0 <= s < 86400).
    virtual double secondsSinceMidnight() const = 0;
    // The local date and time as "yyyy-mm-dd hh:mm:ss". A fixed, locale-free form: a
    // regional date could hold a comma, which would split the item when a file is read back.
    virtual std::string dateTimeText() const = 0;
};

// The computer's clock.
const Clock& systemClock();

// The clock in use: the system clock unless a ScopedClock put another in place.
const Clock& currentClock();

// A clock that stands still where it is set.
class FixedClock : public Clock {
public:
    explicit FixedClock(double seconds = 0.0, std::string dateTime = "2000-01-01 00:00:00")
        : seconds_(seconds), dateTime_(std::move(dateTime)) {}
    void set(double seconds) { seconds_ = seconds; }
    void advance(double seconds) { seconds_ += seconds; }
    void setDateTime(std::string dateTime) { dateTime_ = std::move(dateTime); }
    double secondsSinceMidnight() const override { return seconds_; }
    std::string dateTimeText() const override { return dateTime_; }

private:
    double seconds_;
    std::string dateTime_;
};

// The date and time `epochSeconds` after 1970-01-01 00:00:00 UTC, in UTC, as dateTimeText
// writes it: the form of SOURCE_DATE_EPOCH, which fixes the date written into files so that
// two runs of the same calculation write the same bytes.
std::string utcDateTimeText(std::int64_t epochSeconds);

// The computer's time of day (elapsed times stay true) with one fixed date and time for files.
class FixedDateClock : public Clock {
public:
    explicit FixedDateClock(std::string dateTime) : dateTime_(std::move(dateTime)) {}
    double secondsSinceMidnight() const override;
    std::string dateTimeText() const override { return dateTime_; }

private:
    std::string dateTime_;
};

// Puts a clock in place for its lifetime and then restores the one before.
class ScopedClock {
public:
    explicit ScopedClock(const Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const Clock* previous_;
};
