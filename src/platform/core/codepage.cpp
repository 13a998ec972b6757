/*
 * Converts text between Windows-1252 bytes and UTF-8 one character at a time, with one table for
 * bytes 0x80 to 0x9F serving both directions. Decoding cannot fail, since each byte has a
 * character. Encoding writes '?' for what the code page lacks or for malformed input and carries
 * on, so only text that starts as 1252 is sure to survive a round trip.
 */
#include "platform/core/codepage.h"

#include <cstdint>

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined ones stand for themselves.
const char32_t high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t characterOf(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : char32_t{byte};
}

// Three bytes are enough because characterOf yields nothing above 0xFFFF: 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

int byteOf(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (high[i] == c)
            return 0x80 + i;
    return '?';
}

}  // namespace

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes)
        appendUtf8(out, characterOf(static_cast<unsigned char>(b)));
    return out;
}

std::string utf8ToWindows1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2
                  : (b & 0xF8) == 0xF0 ? 3 : -1;
        // More than `extra` bytes must remain, which keeps the reads of text[i + k] below in
        // range.
        if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) {  // bad or cut short
            out.push_back('?');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // continuation bytes.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (cont & 0x3F);
        }
        // A longer form than the character needs ("\xC0\xA2" for a double quote) is no
        // UTF-8: it would slip a quote or a line end past the checks of a text.
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (!valid || c < kLeast[extra]) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(static_cast<char>(byteOf(c)));
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Counts the bytes that are not continuation bytes, without validating: C3 A9 counts as 1, a stray
// A9 as 0.
std::size_t utf8Length(std::string_view text)
{
    std::size_t n = 0;
    for (char b : text)
        if ((static_cast<unsigned char>(b) & 0xC0) != 0x80)
            ++n;
    return n;
}
