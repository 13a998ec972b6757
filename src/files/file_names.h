#pragma once
// The names the common file dialog hands back to our code.

#include <string>
#include <string_view>

namespace files {

// The file title a dialog reports, as Arcolux keeps it: leading blanks dropped, cut at
// the first character whose code is below 31.
std::string cleanFileTitle(std::string_view title);

// The default extension rule: a name whose last four characters are `extension` (".mie",
// compared exactly) stays; a name of three characters or fewer, or whose fourth character
// from the end is not ".", gets the extension appended; any other name (one ending in some
// other three-letter extension) stays.
//   "results" -> "results.mie", "abc" -> "abc.mie", "DATA.MIE" and "summary.txt" unchanged,
//   "photo.jpeg" -> "photo.jpeg.jpg".
std::string withDefaultExtension(std::string name, std::string_view extension);

} // namespace files
