#pragma once
// Our version, in one place: the first line of every file Arcolux writes (result
// files, text files, batch records, the impulse response at an angle) and the title of About.
// A result file carries it as its version line; the reader knows the line of every version that
// wrote result files (files/result_file.cpp), this one among them.

#include <string_view>

inline constexpr std::string_view kProgramVersionLine = "Arcolux v4.4.00";
