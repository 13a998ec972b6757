#pragma once
// Small helpers shared by the selection handlers.

#include <initializer_list>
#include <QString>

#include "platform/controls.h"
#include "platform/core/numbers.h"
#include "platform/menu.h"

namespace selection {

using tk::valueOf;

inline const QString kMicro = QString(QChar(0xB5));
inline const QString kDegree = QString(QChar(0xB0));

inline void show(std::initializer_list<tk::Control*> controls, bool visible = true)
{
    for (tk::Control* c : controls)
        c->setVisible(visible);
}
inline void hide(std::initializer_list<tk::Control*> controls) { show(controls, false); }

// The distributions that give their own radii: the size box has nothing to hold for them.
inline bool isDistributionWithOwnSizes(const QString& d)
{
    return d == "Special" || d == "Cumulus cloud" || d == "Multimodal" || d == "Haze";
}

// A menu item hidden and its tick cleared.
inline void hideAndClear(tk::MenuItem& item)
{
    item.setVisible(false);
    item.setChecked(false);
}

} // namespace selection
