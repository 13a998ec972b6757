// Tidying and judging a typed number, on a stand-in box that records every write (each
// write of the real box runs its change handler).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/number_entry.h"
#include "platform/colour.h"

namespace {

struct FakeBox {
    explicit FakeBox(std::string typed) : value(std::move(typed)) {}
    std::string value;
    std::int64_t colour = -1;
    std::vector<std::string> writes;
    std::string text() const { return value; }
    void setText(const std::string& s)
    {
        if (s != value)
            writes.push_back(s);
        value = s;
    }
    void setBackColor(std::int64_t c) { colour = c; }
};

using tk::kRed;
using tk::kWhite;

struct EntryCase {
    const char* typed;
    bool refuseNegative; // mode 1 under a plane wave
    std::int16_t rule;
    bool accepted;
    const char* shown; // the box's text afterwards
    double value;      // when accepted
};

TEST(NumberEntry, TidiesAndJudges)
{
    const EntryCase cases[] = {
        {"+5", false, 0, true, "5", 5},
        {"  5", false, 0, true, "5", 5},
        {" +5", false, 0, true, "+5", 5},
        {"+-5", false, 0, true, "-5", -5},
        {" -5", false, 0, true, "-5", -5},
        {"-5", true, 0, false, "-5", 0},
        {"-05", true, 0, false, "-5", 0},
        {"-5", false, 0, true, "-5", -5},
        {"00", false, 0, false, "00", 0},
        {"000", false, 0, false, "00", 0},
        {"0", false, 0, true, "0", 0},
        {"0.00", false, 0, true, "0.00", 0},
        {"00.5", false, 0, true, "0.5", 0.5},
        {"007", false, 0, true, "7", 7},
        {"0,5", false, 0, true, ".5", 0.5},
        {"1,5e3", false, 0, true, "1.5e3", 1500},
        // the whole text is the number: nothing, letters, or a number with more after it are none
        {"", false, 0, false, "", 0},
        {"abc", false, 0, false, "abc", 0},
        {"", false, number_entry::Positive, false, "", 0},
        {"abc", false, number_entry::Positive, false, "abc", 0},
        {"5abc", false, 0, false, "5abc", 0},
        {"25abc", false, number_entry::Positive, false, "25abc", 0},
        {"1e", false, 0, false, "1e", 0},
        {"-", false, 0, false, "-", 0},
        {".", false, 0, false, ".", 0},
        {"5 ", false, 0, true, "5 ", 5},
        {"2.5.1", false, 0, false, "2.5.1", 0},
        // sign rules
        {"0", false, number_entry::Positive, false, "0", 0},
        {"0", false, number_entry::NotNegative, true, "0", 0},
        {"-1", false, number_entry::NotNegative, false, "-1", 0},
        {"0", false, number_entry::NotPositive, true, "0", 0},
        {"2", false, number_entry::NotPositive, false, "2", 0},
        {"0", false, number_entry::Negative, false, "0", 0},
        {"-2", false, number_entry::Negative, true, "-2", -2},
        // every negative value is refused where negatives are refused
        {"-0.5", true, 0, false, "-0.5", 0},
        {"-.5", true, 0, false, "-.5", 0},
        {"-0.5", false, 0, true, "-0.5", -0.5},
        // tabs are blanks too: the sign after them is seen
        {"\t-2", true, 0, false, "-2", 0},
        {" \t-2", false, 0, true, "-2", -2},
        {"\t 5", false, 0, true, "5", 5},
        {"+\t-2", true, 0, false, "-2", 0},
        {"\t", false, 0, false, "", 0},
        // a sign that the zeros hid
        {"0-5", true, 0, false, "-5", 0},
        {"0-0.6e", true, 0, false, "-0.6e", 0},
        {"0-5", false, 0, true, "-5", -5},
        {"0-0.6e", false, 0, false, "-0.6e", 0},
        // a number too large for the program is no number
        {"1e999", false, 0, false, "1e999", 0},
        {"-1E400", false, 0, false, "-1E400", 0},
    };
    for (const auto& c : cases) {
        FakeBox box{c.typed};
        double value = 12345;
        number_entry::Conditions conditions;
        conditions.refuseNegative = c.refuseNegative;
        const bool accepted = number_entry::judge(box, value, c.rule, conditions);
        EXPECT_EQ(accepted, c.accepted) << '"' << c.typed << '"';
        EXPECT_EQ(box.value, c.shown) << '"' << c.typed << '"';
        EXPECT_EQ(box.colour, c.accepted ? kWhite : kRed) << '"' << c.typed << '"';
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.typed << '"';
        }
    }
}

// Why an entry is refused, as its message says it.
TEST(NumberEntry, TheJudgementSaysWhy)
{
    using number_entry::Judgement;
    const std::pair<const char*, Judgement> cases[] = {
        {"", Judgement::Empty},          {"  ", Judgement::Empty},         {"blue", Judgement::NotANumber},
        {"25abc", Judgement::NotANumber}, {"1e309", Judgement::OutOfRange}, {"-1E400", Judgement::OutOfRange},
        {"0", Judgement::Sign},          {"-2", Judgement::Sign},          {"2", Judgement::Accepted},
    };
    for (const auto& [typed, why] : cases) {
        FakeBox box{typed};
        double value = 0;
        EXPECT_EQ(number_entry::judgement(box, value, number_entry::Positive, {}), why) << '"' << typed << '"';
    }
}

TEST(NumberEntry, RefusalBeforeReadingLeavesTheValue)
{
    FakeBox box{"00"};
    double value = 1; // the mode on entry
    EXPECT_FALSE(number_entry::judge(box, value, 0, {}));
    EXPECT_EQ(value, 1);
}

TEST(NumberEntry, SixteenBitCountsStayInSixteenBits)
{
    number_entry::Conditions count;
    count.count16 = true;
    const std::pair<const char*, bool> cases[] = {{"32767", true},  {"32768", false},  {"40000", false},
                                                  {"1e6", false},    {"-32768", true},  {"-32769", false},
                                                  {"-5e10", false}, {"32767.4", true}, {"32767.6", false}};
    for (const auto& [typed, accepted] : cases) {
        FakeBox box{typed};
        double value = 0;
        EXPECT_EQ(number_entry::judge(box, value, 0, count), accepted) << typed;
    }
    FakeBox plain{"40000"};
    double value = 0;
    EXPECT_TRUE(number_entry::judge(plain, value, 0, {}));
    EXPECT_EQ(value, 40000);
}

// Each write runs the box's change handler: the zeros go in one write, however many.
TEST(NumberEntry, LeadingZerosGoInOneWrite)
{
    FakeBox box{"+007"};
    double value = 0;
    EXPECT_TRUE(number_entry::judge(box, value, 0, {}));
    EXPECT_EQ(box.writes, (std::vector<std::string>{"007", "7"}));

    FakeBox many{std::string(32000, '0') + "5"};
    EXPECT_TRUE(number_entry::judge(many, value, 0, {}));
    EXPECT_EQ(many.writes, (std::vector<std::string>{"5"}));
    EXPECT_EQ(value, 5);

    FakeBox zeros{"-" + std::string(32000, '0')};
    number_entry::Conditions planeWave;
    planeWave.refuseNegative = true;
    EXPECT_FALSE(number_entry::judge(zeros, value, 0, planeWave));
    EXPECT_EQ(zeros.writes.size(), 1u);
    EXPECT_EQ(zeros.value, "-" + std::string(31999, '0')); // refused at the first write
    FakeBox allZeros{std::string(32000, '0')};
    EXPECT_FALSE(number_entry::judge(allZeros, value, 0, {}));
    EXPECT_EQ(allZeros.value, "00");
    EXPECT_EQ(allZeros.writes.size(), 1u);
}

} // namespace
