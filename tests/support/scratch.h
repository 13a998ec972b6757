#pragma once
// Files a test writes. CTest runs many tests at once, and other checkouts run the same tests at
// the same time: a fixed name in the temp folder would be read by one test while another
// rewrites or deletes it.
#include <string>

class QString;

// A path named after the running test in a folder of this process alone, made new for it in the
// temp folder and removed when the process ends.
std::string scratchPath(const std::string& name);

// Where a test keeps a picture for a person to look at: the folder of the test program, so
// every build keeps its own (the names are the tests' own, one test per name). Window tests
// only (tests/support/picture_path.cpp): kernel test programs do not link Qt.
QString picturePath(const QString& name);
