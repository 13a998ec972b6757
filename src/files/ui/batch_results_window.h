#pragma once
// A batch's record file (.mut) read back in the main window: "Read previous results" lists its
// records (graph, radius, wavelength, index) and draws the one chosen; "Overplot from file"
// draws the chosen records that share the x values of the graph over it, each in a colour of
// its own. A record is drawn as a result file of its graph, size, wavelength and index would be.

#include <optional>
#include <string_view>
#include <vector>

#include "files/batch_results.h"
#include "files/result_file.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/listbox.h"

class Form1;

// The list of records.
class dlogBatchResults : public tk::Dialog {
public:
    explicit dlogBatchResults(Form1& f);

    tk::Label Label1;
    tk::ListBox lstRecords{nullptr, false};      // one record chosen
    tk::ListBox lstRecordsMulti{nullptr, true};  // several (overplotting)
    tk::CommandButton OKButton;
    tk::CommandButton CancelButton;

    // Lists the records; `several` lets the user choose more than one.
    void list(const std::vector<files::BatchResult>& records, bool several);
    // The records chosen at OK (none after Cancel).
    const std::vector<int>& chosen() const { return chosen_; }

private:
    tk::ListBox& shown();
    bool several_ = false;
    std::vector<int> chosen_;
};

// Reads the bytes of a batch's record file, lets the user choose records and draws them (over
// the graph while OverplotFromFile is 1); true when a record was drawn. A damaged file is
// refused with its line and changes nothing.
bool readBatchResultFile(Form1& f, std::string_view bytes);

// The result file that draws a record in the window as it stands (its method, its index
// sources): the record's graph, size, wavelength, indices, x range and rows. Nothing for a
// record without rows to draw or of a graph no result file holds.
std::optional<files::ResultFile> resultFileOfRecord(const Form1& f, const files::BatchResult& r);

// The same number to 15 significant digits, as a result file and its box write it: whether a
// record's x range is the graph's.
bool sameWrittenValue(double a, double b);
