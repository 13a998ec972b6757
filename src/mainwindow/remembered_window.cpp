/*
 * Stores the window's place and the chosen graph size under fixed keys and applies them again on
 * request. One table ties each graph size to its stored word, its menu entry and its click
 * handler, and both saving and restoring go through it. A restored size is applied by running the
 * menu's own handler, so it takes the same path as a user's choice. Place and size are restored
 * independently: a refused place does not stop the size from being taken.
 */
#include "mainwindow/remembered_window.h"

#include <QString>

#include <array>
#include <optional>

#include "graph/display_options.h"
#include "mainwindow/form1.h"
#include "platform/environment.h"
#include "platform/remembered.h"
#include "mainwindow/controls/graph_size_menu.h"

using settings::GraphSize;

namespace {

// Below this (pixels) a remembered width or height is taken for a damaged value.
constexpr int kSmallestSide = 100;

struct SizeChoice {
    GraphSize size;
    const char* word;
    tk::MenuItem& (*item)(Form1&);
    void (*choose)(Form1&);
};

// The words are what is stored and later compared, so changing one makes a size remembered under
// the old word go unrecognised.
const std::array<SizeChoice, 5> kSizes{{
    {GraphSize::Variable, "Variable", [](Form1& w) -> tk::MenuItem& { return mnuSizeVariable(w); }, mnuSizeVariable_Click},
    {GraphSize::VeryLarge, "Very large", [](Form1& w) -> tk::MenuItem& { return mnuVLarge(w); }, mnuVLarge_Click},
    {GraphSize::Large, "Large", [](Form1& w) -> tk::MenuItem& { return mnuLarge(w); }, mnuLarge_Click},
    {GraphSize::Medium, "Medium", [](Form1& w) -> tk::MenuItem& { return mnuMedium(w); }, mnuMedium_Click},
    {GraphSize::Small, "Small", [](Form1& w) -> tk::MenuItem& { return mnuSmall(w); }, mnuSmall_Click},
}};

// The size chosen in the menu. Variable is a way of Very large (its tick stays when another size
// is chosen after it, so it counts with Very large only); the special size is none of these.
std::optional<GraphSize> chosenSize(Form1& f)
{
    const GraphSize size = f.values().graphSize;
    if (size == GraphSize::VeryLarge)
        return f.values().sizeVariable ? GraphSize::Variable : GraphSize::VeryLarge;
    // With the variable tick still set, Large gives Large here; the tick counts only in the branch
    // above.
    for (const SizeChoice& c : kSizes)
        if (c.size != GraphSize::Variable && c.size == size)
            return c.size;
    return std::nullopt;
}

} // namespace

bool restoreWindowPlace(Form1& f)
{
    const auto left = tk::rememberedNumber("window/left"), top = tk::rememberedNumber("window/top");
    const auto width = tk::rememberedNumber("window/width"), height = tk::rememberedNumber("window/height");
    const auto maximised = tk::rememberedNumber("window/maximised");
    // All five values must be present, or none is used. A width of 99 is refused, 100 is accepted.
    if (!left || !top || !width || !height || !maximised || *width < kSmallestSide || *height < kSmallestSide)
        return false;
    tk::setWindowPlace(f, {*left, *top, *width, *height, *maximised == 1});
    return true;
}

void restoreGraphSize(Form1& f)
{
    const QString word = tk::rememberedText("graph/size");
    for (const SizeChoice& c : kSizes) {
        if (word != c.word)
            continue;
        const tk::MenuItem& item = c.item(f);
        // The handler is called directly, so a hidden or greyed entry has to be ruled out here. A
        // size already in force is not chosen again.
        if (chosenSize(f) != c.size && item.visible() && item.enabled())
            c.choose(f);
        return;
    }
}

void rememberWindow(Form1& f)
{
    const tk::WindowPlace place = tk::windowPlace(f);
    tk::remember("window/left", place.left);
    tk::remember("window/top", place.top);
    tk::remember("window/width", place.width);
    tk::remember("window/height", place.height);
    tk::remember("window/maximised", place.maximised ? 1 : 0);
    // Stays empty when the size has no row in the table. It is still handed on below, and at the
    // next start an empty word matches no row, so the start-up size stands.
    QString word;
    for (const SizeChoice& c : kSizes)
        if (chosenSize(f) == c.size)
            word = c.word;
    tk::remember("graph/size", word);
}
