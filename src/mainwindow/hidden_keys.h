#pragma once
// The two hidden key commands of the main window: a fixed sequence of four keys that opens
// the expert mode, and a pair of keys pressed with Shift that switches the Special menu.

#include <array>
#include <cstdint>

namespace selection {

// The expert sequence (key codes: letters as their upper-case characters). Start-up copies
// it into the window's ExpertKeyCodes.
inline constexpr std::array<std::int16_t, 4> kExpertKeyCodes{'E', 'X', 'P', 'T'};
// The Special pair, each key pressed with Shift alone.
inline constexpr std::int16_t kSpecialFirstKey = 'K';
inline constexpr std::int16_t kSpecialSecondKey = 'W';
// Shift state of Shift alone.
inline constexpr int kShiftOnly = 1;

// The variables of the key commands (the window's own, passed by reference).
struct HiddenKeyState {
    const std::array<std::int16_t, 4>& expertKeyCodes;
    std::int16_t& expertKeyPos;
    std::int16_t& expertKeyState;
    std::int16_t& specialKeyArmed;
};

enum class HiddenKeyResult {
    SequenceContinued,  // the key continued the expert sequence; nothing else to do
    ExpertCompleted,    // the key completed it: open the expert mode
    SpecialArmed,       // the first key of the Special pair; nothing else to do
    SpecialSwitched,    // the pair is complete: switch the Special menu (then other keys)
    Other,              // none of these: the key's other commands may apply
};

// Shift (16), Ctrl (17), Alt (18) and Caps Lock (20) pressed on their own.
inline constexpr bool isModifierKey(int keyCode) { return (keyCode >= 16 && keyCode <= 18) || keyCode == 20; }

// Takes one key press. A key that does not continue the sequence resets it and is not
// compared with its first key again, so the sequence must be typed afresh from its start.
// The letters count in either case, and a modifier key pressed on its own (Shift before a
// capital) neither continues nor resets the sequence.
HiddenKeyResult takeHiddenKey(HiddenKeyState s, int keyCode, int shift);

} // namespace selection
