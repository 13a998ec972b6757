#pragma once
// The clock: seconds since midnight for elapsed times, and the date and time written into
// file headers. Code asks currentClock(); tests put a FixedClock in place with ScopedClock.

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
