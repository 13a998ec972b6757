// The names the file dialog hands back: the default extension and the cleaned file title.
#include <gtest/gtest.h>

#include "files/file_names.h"

namespace {

TEST(FileNames, DefaultExtensionRule)
{
    struct Case {
        const char* typed;
        const char* extension;
        const char* kept;
    };
    const Case cases[] = {
        {"results", ".mie", "results.mie"},
        {"abc", ".mie", "abc.mie"},            // three characters or fewer
        {"ab", ".mie", "ab.mie"},
        {"results.mie", ".mie", "results.mie"},
        {"DATA.MIE", ".mie", "DATA.MIE"},      // another case, but a three-letter extension
        {"summary.txt", ".mie", "summary.txt"},
        {"photo.jpeg", ".jpg", "photo.jpeg.jpg"},
        {"run.2", ".mut", "run.2.mut"},        // the point is not fourth from the end
        {".mie", ".mie", ".mie"},
        {"r\xC3\xA9sum\xC3\xA9.txt", ".txt", "r\xC3\xA9sum\xC3\xA9.txt"},   // characters, not bytes
        {"\xC3\xA9t\xC3\xA9.\xC3\xA9t\xC3\xA9", ".mie", "\xC3\xA9t\xC3\xA9.\xC3\xA9t\xC3\xA9"},
        {"\xC3\xA9t\xC3\xA9", ".mie", "\xC3\xA9t\xC3\xA9.mie"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files::withDefaultExtension(c.typed, c.extension), c.kept) << c.typed;
}

TEST(FileNames, TitleLosesLeadingBlanksAndEndsAtAControlCharacter)
{
    EXPECT_EQ(files::cleanFileTitle("  results.mie"), "results.mie");
    EXPECT_EQ(files::cleanFileTitle(std::string("a.mie\0junk", 10)), "a.mie");
    EXPECT_EQ(files::cleanFileTitle("a\x1e" "b"), "a");
    EXPECT_EQ(files::cleanFileTitle("a b.mie "), "a b.mie ");
    EXPECT_EQ(files::cleanFileTitle("   "), "");
}

} // namespace
