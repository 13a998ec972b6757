#pragma once
// Whether a list's Click handler runs for an entry the user picked or for a write from code
// (setText, setListIndex), also one the handler makes itself while the user's pick runs. A
// handler that must overrule the user's choice tells the user so only in the first case.
namespace tk {

class ComboBox;

bool userPicking(const ComboBox& list);

// Whether an editable list's Change handler runs for a key the user typed into it (true) or
// for a write from code (false).
bool userTyping(const ComboBox& list);

} // namespace tk
