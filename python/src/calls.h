#pragma once
// The groups of calls the module `arcolux._kernels` holds, one file each.

#include <pybind11/pybind11.h>

#include <string>

#include "files/result_file.h"

namespace pyarcolux {

void addSphereCalls(pybind11::module_& m);
void addLayeredCalls(pybind11::module_& m);
void addBeamCalls(pybind11::module_& m);
void addRayCalls(pybind11::module_& m);
void addDistributionCalls(pybind11::module_& m);
void addFileCalls(pybind11::module_& m);
void addEngineCalls(pybind11::module_& m);
void addResultFileRequest(pybind11::module_& m);

// A result file read whole, or a ValueError that names the file, the line and what is wrong.
files::ResultFile resultFileAt(const std::string& path);

} // namespace pyarcolux
