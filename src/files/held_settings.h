#pragma once
// Settings that a result file holds for dialogs we have not built yet: kept as the
// last file read gave them (or empty), so that a file read and saved again keeps them.
// Whoever builds one of these dialogs takes its field out of here and reads and
// writes the dialog's controls instead, in files/ui/result_file_save.cpp (resultFileOf) and
// files/ui/result_file_read.cpp (applyResultFile).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "files/result_file.h"

namespace files {

struct HeldDialogSettings {
    MultiModalSettings multiModal;                          // dlogMultiModal (its count is cboN's)
};

// The boxes of dlogInhomSphere each profile writes, in their order.
std::vector<std::string_view> inhomogeneousBoxNames(std::string_view profile);

} // namespace files
