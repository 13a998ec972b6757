#pragma once
// The single-byte code page of our text files (Windows-1252).
//
// Inside Arcolux every text is UTF-8 (std::string here, QString in the window code);
// the text files hold one byte per character. The conversion happens only in the sequential
// file reader and writer (text_file.h), so no other code ever sees file bytes.
//
// Every byte value has a character: the five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters U+0081 ... U+009D, so any
// file reads and writes back byte for byte.

#include <string>
#include <string_view>

// File bytes to UTF-8.
std::string windows1252ToUtf8(std::string_view bytes);

// UTF-8 to file bytes. A character the code page lacks, or a byte that is not valid UTF-8,
// becomes "?".
std::string utf8ToWindows1252(std::string_view text);

// Number of characters of a UTF-8 text (bytes that do not start a sequence are not counted).
std::size_t utf8Length(std::string_view text);
