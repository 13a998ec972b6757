#pragma once
// The maxima of the curves on show: as a user reads them off the graph (with the rainbows and
// their supernumerary bows on an angle graph), or every local maximum, within the axes; copied
// as tab-separated text.

#include <string>
#include <utility>
#include <vector>

#include "graph/shown_curves.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/listbox.h"

class Form1;

class dlogMaxima : public tk::Dialog {
public:
    explicit dlogMaxima(Form1& f);

    tk::Label Label1;
    tk::CheckBox chkEvery;
    tk::ListBox lstMaxima;
    tk::CommandButton cmdCopy;
    tk::CommandButton cmdClose;

    // Reads the curves on show into the list.
    void fill();
    void chkEvery_Click();
    void cmdCopy_Click();

    // The maxima listed, by curve title.
    const std::vector<std::pair<std::string, std::vector<graph::Maximum>>>& maxima() const { return lists_; }

private:
    Form1& f_;
    std::vector<std::pair<std::string, std::vector<graph::Maximum>>> lists_;
};

// The maxima of the window's curves on show within the axes: read as a user reads them
// (every local maximum with `every`), named by the rainbows on an angle graph.
std::vector<std::pair<std::string, std::vector<graph::Maximum>>> shownMaxima(const Form1& f, bool every);

// Edit > "Maxima of the curves ...".
void mnuMaxima_Click(Form1& f);
