#include "mainwindow/hidden_keys.h"

namespace selection {

HiddenKeyResult takeHiddenKey(HiddenKeyState s, int keyCode, int shift)
{
    // Shift, Ctrl, Alt and Caps Lock pressed on their own are part of typing a letter, not a
    // key of their own: E X P T typed as capitals (Shift before each letter) still opens.
    if (isModifierKey(keyCode))
        return HiddenKeyResult::Other;
    const auto pos = static_cast<std::size_t>(s.expertKeyPos);
    if (pos < s.expertKeyCodes.size() && keyCode == s.expertKeyCodes[pos]) {
        s.expertKeyState = 1;
        ++s.expertKeyPos;
        if (s.expertKeyPos == 4) {
            s.expertKeyPos = 0;
            s.expertKeyState = 2;
            return HiddenKeyResult::ExpertCompleted;
        }
        return HiddenKeyResult::SequenceContinued;
    }
    s.expertKeyPos = 0;
    s.expertKeyState = 0;
    if (keyCode == kSpecialFirstKey && shift == kShiftOnly) {
        s.specialKeyArmed = 1;
        return HiddenKeyResult::SpecialArmed;
    }
    if (s.specialKeyArmed == 1 && keyCode == kSpecialSecondKey && shift == kShiftOnly) {
        s.specialKeyArmed = 0;
        return HiddenKeyResult::SpecialSwitched;
    }
    return HiddenKeyResult::Other;
}

} // namespace selection
