#pragma once
// Sequential text files as we write and read them.
//
// Files hold Windows-1252 bytes (codepage.h); our texts are UTF-8. Both classes
// convert at the file boundary and nowhere else. Neither throws: failures leave the object
// in a failed state (ok() false) with a message, and later calls do nothing.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// Writes a file the way print statements do. One print statement is a chain of items:
//   w.number(x).text(" um").endLine();        // items joined with nothing between (";")
//   w.text("Qext").zone().number(q).endLine(); // zone(): the next item starts at the next
//                                              // print zone (",")
// A statement that ends without endLine() leaves the line open, and the next call continues
// it. Lines end with CR LF.
class TextFileWriter {
public:
    enum class Mode { Create, Append };  // Create empties an existing file

    static constexpr int ZoneWidth = 14;  // zones begin at columns 1, 15, 29, 43, ...

    explicit TextFileWriter(const std::string& path, Mode mode = Mode::Create);
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;
    ~TextFileWriter();

    // A text item, written as its characters, without quotes.
    TextFileWriter& text(std::string_view item);
    // A number item: its printed form (signedText: a blank in the place of the sign of a
    // value that is not negative) followed by one blank. The argument type decides the
    // digits: 15 significant for a double, 7 for a float.
    TextFileWriter& number(double value);
    TextFileWriter& number(float value);
    TextFileWriter& number(std::int32_t value);
    TextFileWriter& number(std::int16_t value);
    // Blanks up to the start of the next print zone: always at least one blank, so a line
    // that has just reached a zone start moves on to the following zone.
    TextFileWriter& zone();
    // Ends the open line, or writes an empty line when none is open.
    TextFileWriter& endLine();
    // A whole line: the text, then CR LF.
    TextFileWriter& line(std::string_view text);
    // Bytes as they are, not converted (a picture, or bytes read from one of our files).
    TextFileWriter& bytes(std::string_view raw);

    // One line of items separated by commas, texts in double quotes and numbers in their
    // plain form (plainText: "0.5", "-2", "1E-05"), so that the item reader gives back each
    // text whole even when it holds commas. A text must not hold a double quote.
    using QuotedItem = std::variant<std::string_view, double, float, std::int32_t, std::int16_t>;
    TextFileWriter& quotedLine(std::initializer_list<QuotedItem> items);

    // Writes what is pending and closes; false (with error()) when the file could not be
    // written completely. The destructor closes too. Every failure says the system's reason
    // ("cannot write to results.txt: No space left on device").
    bool close();

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    int column() const { return column_; }  // characters written on the open line

private:
    void put(std::string_view utf8);
    std::string path_;
    std::FILE* out_ = nullptr;
    std::string error_;
    int column_ = 0;
    bool lineOpen_ = false;
};

// Where and why reading failed. line and column count from 1; column counts characters.
struct TextFileError {
    int line = 0;
    int column = 0;
    std::string message;  // empty: no failure
    std::string text() const;  // "line 3, column 7: input past the end of the file"
};

// The part of a refusal message that says where a reader stopped and why: "Line 17: the
// number of rows must be ...". A fault that belongs to no one line (line 0) gives the reason
// alone, its first letter raised.
std::string lineFaultText(int line, const std::string& reason);

// Reads a file item by item or line by line.
//  - readText(): leading blanks and tabs are skipped; an item that begins with a double quote
//    runs to the closing quote on the same line and may hold commas; any other item runs to
//    the next comma or line end, without its trailing blanks. The comma or line end after
//    the item is taken with it; an empty line is an empty item.
//  - readNumber(): like readText(), except that an unquoted number also ends at a blank or
//    tab, so the numbers of a line written in print zones read one by one. Its value is the
//    leading number of the item (textValue): 0 when the item holds no number.
//  - readLine(): the rest of the current line, whole.
// Line ends are CR LF or LF; a CR that is not followed by LF is an ordinary character.
// Reading past the end, an unclosed quote and a number beyond the double range fail with
// the position; after a failure every read returns an empty text or 0.
class TextFileReader {
public:
    // Reads the whole file (readFileBytes). A path that is no readable file fails at once, on
    // line 0: "the file cannot be read: it is a folder, not a file".
    explicit TextFileReader(const std::string& path);
    static TextFileReader fromBytes(std::string_view bytes);

    std::string readText();
    double readNumber();
    // The item readNumber would take, as it stands in the file (for callers that must tell
    // a number from a text).
    std::string readNumberItem();
    std::string readLine();

    bool atEnd() const { return pos_ >= text_.size(); }
    // The line (from 1) on which the next read starts.
    int lineNumber() const { return line_; }
    // The lines from the read position to the next empty line or the end of the file (the
    // rest of the current line counts as one when the position is inside it).
    std::size_t linesBeforeEmptyLine() const;
    bool ok() const { return error_.message.empty(); }
    const TextFileError& error() const { return error_; }

private:
    TextFileReader() = default;
    bool startItem();  // false (and fails) at the end of the file
    void skipBlanks();
    bool atLineEnd() const;
    void takeLineEnd();
    void finishItem();  // after an item: blanks, then one comma or line end
    std::string quotedItem();
    void fail(std::size_t at, std::string message);

    std::string text_;  // UTF-8
    std::size_t pos_ = 0;
    int line_ = 1;
    std::size_t itemStart_ = 0;  // where the last item began
    TextFileError error_;
};
