#pragma once
// Tidying and judging the number typed into one entry box (a text box or an editable
// list). The entry is tidied in the box itself, so each write below counts as an edit of
// the box and runs its change handler before the judging goes on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/numbers.h"

namespace number_entry {

// Sign rules a caller can ask for in the error flag.
enum SignRule : std::int16_t {
    Positive = 100,    // greater than 0
    NotNegative = 101, // at least 0
    NotPositive = 102, // at most 0
    Negative = 103,    // less than 0
};

// Why an entry was refused (or that it was not).
enum class Judgement : std::int16_t {
    Accepted,
    Empty,       // the box holds nothing but blanks
    NotANumber,  // letters, a sign or point alone, a number followed by more ("25abc")
    OutOfRange,  // a number beyond what the program holds ("1e309"), or a count beyond 16 bits
    Sign,        // a number the sign rule or the plane wave refuses
};

struct Conditions {
    bool refuseNegative = false; // mode 1 under a plane wave: every negative entry is refused
    bool count16 = false;        // the value is stored as a 16-bit count: one it cannot hold is refused
};

inline bool beginsWith(const std::string& s, char c) { return !s.empty() && s.front() == c; }

// Box: std::string text() const; void setText(const std::string&); void setBackColor(std::int32_t).
// Accepted: value is then the value of the box's final text, which must be a number and nothing
// else (blanks around it aside). On a refusal the box is red and value is left as it was when the
// refusal came before the value was read.
template <class Box>
Judgement judgement(Box& box, double& value, std::int16_t signRule, const Conditions& conditions)
{
    constexpr std::int32_t white = 16777215;
    constexpr std::int32_t red = 255;
    auto refuse = [&](Judgement why = Judgement::NotANumber) {
        box.setBackColor(red);
        return why;
    };

    std::string s = box.text();
    box.setBackColor(white);
    if (beginsWith(s, '+'))
        s.erase(0, 1);
    // The blanks that the value of a text skips, so that a sign after them is seen.
    if (beginsWith(s, ' ') || beginsWith(s, '\t'))
        s.erase(0, std::min(s.size(), s.find_first_not_of(" \t")));
    box.setText(s);

    const bool negative = beginsWith(s, '-');
    if (negative)
        s.erase(0, 1);
    // Leading zeros go, one at a time; "00" (and so "000") is no number. The box shows the
    // text as the last step left it, written once: each write runs the box's change handler.
    std::size_t from = 0; // the zeros dropped so far
    std::optional<std::string> shown;
    auto showAndRefuse = [&](Judgement why) {
        if (shown)
            box.setText(*shown);
        return refuse(why);
    };
    auto at = [&](std::size_t i) { return from + i < s.size() ? s[from + i] : '\0'; };
    do {
        if (s.size() - from == 2 && at(0) == '0' && at(1) == '0')
            return showAndRefuse(Judgement::NotANumber);
        if (at(0) == '0' && s.size() - from > 1)
            ++from;
        if (at(0) != '.' && at(0) != ',') {
            shown = (negative ? "-" : "") + s.substr(from);
            if (negative && conditions.refuseNegative)
                return showAndRefuse(Judgement::Sign);
        }
    } while (at(0) == '0' && s.size() - from > 1);
    if (shown)
        box.setText(*shown);
    s.erase(0, from);
    // A negative fraction such as -0.5 or -.5 never reaches the check above.
    if (negative && conditions.refuseNegative)
        return refuse(Judgement::Sign);

    if (negative)
        s = "-" + s;
    if (const auto comma = s.find(','); comma != std::string::npos) {
        s[comma] = '.';
        box.setText(s);
    }

    // A text whose value does not survive a round trip through its printed form must be a
    // number in exponent notation; refuse it when it is not a well-formed one.
    auto unsignedPrinted = [](double v) {
        std::string t = signedText(v);
        return beginsWith(t, ' ') ? t.substr(1) : t;
    };
    const std::string t = unsignedPrinted(textValue(box.text()));
    if (signedText(textValue(t)) != signedText(textValue(s))) {
        const auto e = s.find('e');
        const auto E = s.find('E');
        const std::size_t ePos = e == std::string::npos ? 0 : e + 1; // 1-based, 0 when absent
        const std::size_t EPos = E == std::string::npos ? 0 : E + 1;
        if (ePos + EPos == 0 || ePos + EPos == 1 || ePos + EPos == s.size())
            return refuse();
        const std::size_t letter = (ePos != 0 && EPos != 0) ? EPos : (ePos != 0 ? ePos : EPos);
        std::string mantissa = s;
        mantissa.erase(letter - 1, 1);
        int points = 0;
        for (char c : mantissa) {
            if (c == '.')
                ++points;
            else if (!(c >= '0' && c <= '9') && c != '-')
                return refuse();
        }
        if (points > 1)
            return refuse();
        const std::size_t pointCheckAt = ePos != 0 ? ePos : EPos;
        const auto point = s.find('.');
        if (point != std::string::npos && point + 1 > pointCheckAt)
            return refuse();
        if (beginsWith(s, '-') && letter == 2)
            return refuse();
    }

    // The whole text is the number: "25abc" is not 25, nor an empty box 0.
    const std::string whole = box.text();
    if (whole.find_first_not_of(" \t") == std::string::npos)
        return refuse(Judgement::Empty);
    const LeadingNumber n = leadingNumber(whole);
    if (n.length == 0 || whole.find_first_not_of(" \t", n.length) != std::string::npos)
        return refuse(Judgement::NotANumber);
    if (!n.finite)
        return refuse(Judgement::OutOfRange); // "1e999" names no number we can hold
    if (conditions.count16 && !toInt16(n.value))
        return refuse(Judgement::OutOfRange);
    // A sign that only the tidying brought to the front ("0-5" shows "-5") is no less negative.
    if (conditions.refuseNegative && n.value < 0)
        return refuse(Judgement::Sign);
    value = n.value;

    const bool broken = (signRule == Positive && value <= 0) || (signRule == NotNegative && value < 0) ||
                        (signRule == NotPositive && value > 0) || (signRule == Negative && value >= 0);
    if (broken)
        return refuse(Judgement::Sign);
    return Judgement::Accepted;
}

template <class Box>
bool judge(Box& box, double& value, std::int16_t signRule, const Conditions& conditions)
{
    return judgement(box, value, signRule, conditions) == Judgement::Accepted;
}

} // namespace number_entry
