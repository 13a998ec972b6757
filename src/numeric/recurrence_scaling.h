#pragma once
// Backward recurrences start from a tiny value and grow by about 2(k + 1)/|z| per step; for a
// tiny argument they would leave the double range. The running values are then scaled down
// together, which leaves their ratios, and so the normalised results, unchanged.

inline constexpr double kRecurrenceRescaleAbove = 1e250;
inline constexpr double kRecurrenceRescaleBy = 1e-250;

template <typename... Values>
inline void ScaleRecurrence(Values&... values)
{
    ((values *= kRecurrenceRescaleBy), ...);
}
