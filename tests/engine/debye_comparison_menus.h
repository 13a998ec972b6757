#pragma once
// The hidden menu's comparisons of the Debye series, ticked as the user ticks them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/mnuMieDebye.h"

// "GO" (with geometrical optics) or "Mie" ticked (`openExpertMode` first opens the hidden menu),
// the other left unticked; "" leaves both unticked.
inline void compareDebye(Form1& f, const std::function<void()>& openExpertMode, const std::string& with)
{
    tk::MenuItem& go = mnuGODebye(f);
    tk::MenuItem& mie = mnuMieDebye(f);
    for (tk::MenuItem* item : {&go, &mie}) {
        const bool wanted = with == (item == &go ? "GO" : "Mie");
        if (item->checked() && !wanted)
            item->userClick();
    }
    if (with.empty())
        return;
    openExpertMode();
    tk::MenuItem& item = with == "GO" ? go : mie;
    if (!item.checked())
        item.userClick();
    EXPECT_TRUE(item.checked()) << with;
    EXPECT_FALSE((with == "GO" ? mie : go).checked()) << with;
}
