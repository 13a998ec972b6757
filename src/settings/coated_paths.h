#pragma once
// The coated sphere's Debye ray path chosen by N, A and B in its dialog's lists, as a step of the
// dialog's value: the dialog's lists and a batch's keywords take these steps alike. Qt-free.
#include <string>

#include "settings/coated_values.h"

namespace layered {

// The count of distinct ray paths that the dialog's box shows for the class N-A-B as its lists'
// texts stand: 2 for N = 2 and A = 4, the count of a class of several ray paths, else 1. A text
// that is no whole number written plainly ("4", not "04" or "4.0") names no class.
std::string pathCount(const std::string& n, const std::string& a, const std::string& b);

// N, A or B (`part` 0, 1 or 2) typed into its list: the N, A, B way chosen and the path counted as
// choosing it in the list does, and "Debye?" ticked, so that the runs compute the path.
CoatedValues withTypedPath(CoatedValues v, int part, std::string text);

// "Debye?" cleared: the runs compute the whole series of core and coating again.
CoatedValues withWholeSeries(CoatedValues v);

} // namespace layered
