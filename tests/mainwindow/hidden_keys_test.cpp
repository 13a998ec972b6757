#include "mainwindow/hidden_keys.h"

#include <vector>

#include <gtest/gtest.h>

using namespace selection;
using R = HiddenKeyResult;

namespace {

struct Keys {
    std::int16_t pos = 0, state = 0, armed = 0;
    R press(int key, int shift = 0) { return takeHiddenKey({kExpertKeyCodes, pos, state, armed}, key, shift); }
};

constexpr int F11 = 122;

} // namespace

TEST(HiddenKeys, SequenceOpensOnItsFourthKeyOnly)
{
    Keys k;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(k.press(kExpertKeyCodes[i]), R::SequenceContinued);
        EXPECT_EQ(k.state, 1);
        EXPECT_EQ(k.pos, i + 1);
    }
    EXPECT_EQ(k.press(kExpertKeyCodes[3]), R::ExpertCompleted);
    EXPECT_EQ(k.state, 2);
    EXPECT_EQ(k.pos, 0);
    // The completed state lasts until the next key.
    EXPECT_EQ(k.press('A'), R::Other);
    EXPECT_EQ(k.state, 0);
}

TEST(HiddenKeys, WrongKeyResetsAndIsNotANewStart)
{
    Keys k;
    k.press(kExpertKeyCodes[0]);
    k.press(kExpertKeyCodes[1]);
    // The sequence's own first key, out of place: resets, and does not count as a start.
    EXPECT_EQ(k.press(kExpertKeyCodes[0]), R::Other);
    EXPECT_EQ(k.pos, 0);
    EXPECT_EQ(k.press(kExpertKeyCodes[1]), R::Other);
    // Another key between the four keys.
    Keys m;
    m.press(kExpertKeyCodes[0]);
    m.press(kExpertKeyCodes[1]);
    m.press('5');
    EXPECT_EQ(m.press(kExpertKeyCodes[2]), R::Other);
    EXPECT_EQ(m.press(kExpertKeyCodes[3]), R::Other);
    EXPECT_EQ(m.state, 0);
}

TEST(HiddenKeys, SpecialPairNeedsShiftAloneOnBothKeys)
{
    Keys k;
    EXPECT_EQ(k.press(kSpecialFirstKey), R::Other);               // no Shift
    EXPECT_EQ(k.press(kSpecialFirstKey, 1 | 2), R::Other);        // Shift and Ctrl
    EXPECT_EQ(k.armed, 0);
    EXPECT_EQ(k.press(kSpecialFirstKey, 1), R::SpecialArmed);
    EXPECT_EQ(k.press('7', 0), R::Other);                         // keys between keep it armed
    EXPECT_EQ(k.press(kSpecialSecondKey, 0), R::Other);           // second key without Shift
    EXPECT_EQ(k.armed, 1);
    EXPECT_EQ(k.press(kSpecialSecondKey, 1), R::SpecialSwitched);
    EXPECT_EQ(k.armed, 0);
    EXPECT_EQ(k.press(kSpecialSecondKey, 1), R::Other);           // not armed any more
}

TEST(HiddenKeys, ChosenKeysStayApartFromF11AndEachOther)
{
    std::vector<int> keys(kExpertKeyCodes.begin(), kExpertKeyCodes.end());
    keys.push_back(kSpecialFirstKey);
    keys.push_back(kSpecialSecondKey);
    for (int a : keys)
        EXPECT_NE(a, F11);
    EXPECT_NE(kSpecialFirstKey, kExpertKeyCodes[0]);
    Keys k;
    EXPECT_EQ(k.press(F11), R::Other);
}
