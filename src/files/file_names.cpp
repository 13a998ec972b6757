#include "files/file_names.h"

namespace files {

namespace {

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte position of the character `k` characters before the end of a UTF-8 text (k >= 1), or
// npos when the text has fewer characters.
std::size_t characterFromEnd(std::string_view text, int k)
{
    std::size_t i = text.size();
    while (k > 0) {
        if (i == 0)
            return std::string_view::npos;
        --i;
        while (i > 0 && continuationByte(text[i]))
            --i;
        --k;
    }
    return i;
}

} // namespace

std::string cleanFileTitle(std::string_view title)
{
    const auto first = title.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    title.remove_prefix(first);
    std::size_t end = 0;
    while (end < title.size() && static_cast<unsigned char>(title[end]) >= 31)
        ++end;
    return std::string(title.substr(0, end));
}

std::string withDefaultExtension(std::string name, std::string_view extension)
{
    const std::size_t fourthFromEnd = characterFromEnd(name, 4);
    if (fourthFromEnd != std::string_view::npos && std::string_view(name).substr(fourthFromEnd) == extension)
        return name;
    if (fourthFromEnd == std::string_view::npos || name[fourthFromEnd] != '.')
        name += extension;
    return name;
}

} // namespace files
