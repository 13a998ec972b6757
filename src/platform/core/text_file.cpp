/*
 * Converts UTF-8 text to Windows-1252 on its way into a stdio stream, and takes items or lines
 * from a file loaded whole and converted to UTF-8. In the writer, text, numbers, zones and line
 * ends pass through put(), while bytes() goes straight to the stream; the running column is what
 * zone() pads from. In the reader, an item read runs startItem(), a scan for the item's end, then
 * finishItem(), which leaves pos_ where the next read begins. Both classes keep their first error,
 * so a caller may chain calls and look at ok() once at the end.
 */
#include "platform/core/text_file.h"

#include <cerrno>
#include <type_traits>

#include "platform/core/codepage.h"
#include "platform/core/file_access.h"
#include "platform/core/numbers.h"

// ---- TextFileWriter ------------------------------------------------------------------------

TextFileWriter::TextFileWriter(const std::string& path, Mode mode) : path_(path)
{
    // ReplacingFileWriter passes an empty path when its claim on the target failed; the writer
    // then starts out failed and its writes do nothing.
    if (path.empty()) {
        error_ = "no file to write";
        return;
    }
    out_ = std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb");
    if (out_ == nullptr)
        error_ = "cannot open " + path + " for writing: " + systemErrorText(errno);
}

TextFileWriter::~TextFileWriter() { close(); }

void TextFileWriter::put(std::string_view utf8)
{
    if (!ok())
        return;
    const std::string bytes = utf8ToWindows1252(utf8);
    if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size())
        error_ = "cannot write to " + path_ + ": " + systemErrorText(errno);
}

TextFileWriter& TextFileWriter::text(std::string_view item)
{
    put(item);
    // Counts characters, not UTF-8 bytes, so that a text such as "µm" moves the column by 2 and
    // the zones stay aligned.
    column_ += static_cast<int>(utf8Length(item));
    lineOpen_ = true;
    return *this;
}

TextFileWriter& TextFileWriter::number(double value) { return text(signedText(value) + " "); }
TextFileWriter& TextFileWriter::number(float value) { return text(signedText(value) + " "); }
TextFileWriter& TextFileWriter::number(std::int32_t value) { return text(signedText(value) + " "); }
TextFileWriter& TextFileWriter::number(std::int16_t value) { return text(signedText(value) + " "); }

TextFileWriter& TextFileWriter::zone()
{
    // At column 4 the next zone starts at 14, giving 10 blanks; at column 14 it starts at 28,
    // giving 14.
    const int next = (column_ / ZoneWidth + 1) * ZoneWidth;
    return text(std::string(static_cast<std::size_t>(next - column_), ' '));
}

TextFileWriter& TextFileWriter::endLine()
{
    put("\r\n");
    column_ = 0;
    lineOpen_ = false;
    return *this;
}

TextFileWriter& TextFileWriter::bytes(std::string_view raw)
{
    // column_ stays as it was, so a zone() after raw bytes doesn't count them.
    if (ok() && std::fwrite(raw.data(), 1, raw.size(), out_) != raw.size())
        error_ = "cannot write to " + path_ + ": " + systemErrorText(errno);
    return *this;
}

TextFileWriter& TextFileWriter::line(std::string_view text)
{
    this->text(text);
    return endLine();
}

TextFileWriter& TextFileWriter::quotedLine(std::initializer_list<QuotedItem> items)
{
    bool first = true;
    for (const QuotedItem& item : items) {
        if (!first)
            text(",");
        first = false;
        std::visit(
            [this](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string_view>)
                    text("\"" + std::string(v) + "\"");
                else
                    text(plainText(v));
            },
            item);
    }
    return endLine();
}

bool TextFileWriter::close()
{
    if (out_ != nullptr) {
        // What is still buffered is written now: a full disc shows here, or at the close.
        const bool flushed = std::fflush(out_) == 0;
        // Saved before fclose(), which can overwrite errno; the stream is closed even when the
        // flush failed, and the flush's reason is the one reported.
        const int flushError = errno;
        const bool closed = std::fclose(out_) == 0;
        const int closeError = errno;
        // A null stream makes a second close() do nothing but return ok(), so the destructor can
        // follow an explicit close.
        out_ = nullptr;
        if ((!flushed || !closed) && ok())
            error_ = "cannot write to " + path_ + ": " + systemErrorText(flushed ? closeError : flushError);
    }
    return ok();
}

// ---- TextFileReader ------------------------------------------------------------------------

std::string lineFaultText(int line, const std::string& reason)
{
    if (line > 0)
        return "Line " + std::to_string(line) + ": " + reason + ".";
    std::string r = reason;
    if (!r.empty() && r[0] >= 'a' && r[0] <= 'z')
        r[0] = static_cast<char>(r[0] - 'a' + 'A');
    return r + ".";
}

std::string TextFileError::text() const
{
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

TextFileReader::TextFileReader(const std::string& path)
{
    FileBytes file = readFileBytes(path);
    if (!file.ok()) {
        error_ = {0, 0, "the file cannot be read: " + file.error};
        return;
    }
    text_ = windows1252ToUtf8(file.bytes);
}

TextFileReader TextFileReader::fromBytes(std::string_view bytes)
{
    TextFileReader r;
    r.text_ = windows1252ToUtf8(bytes);
    return r;
}

void TextFileReader::fail(std::size_t at, std::string message)
{
    if (!ok())
        return;
    // Counted afresh from the start of the text rather than taken from line_: readNumber() reports
    // an item after finishItem() may have moved line_ on to the next line.
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < at && i < text_.size(); ++i)
        if (text_[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    const std::size_t end = std::min(at, text_.size());
    error_ = {line, static_cast<int>(utf8Length(std::string_view(text_).substr(lineStart, end - lineStart))) + 1,
              std::move(message)};
    // Moving to the end makes atEnd() true, so a caller's loop that runs until atEnd() stops after
    // a failure.
    pos_ = text_.size();
}

bool TextFileReader::atLineEnd() const
{
    return pos_ < text_.size() &&
           (text_[pos_] == '\n' || (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n'));
}

// Call only when atLineEnd() is true: nothing is checked here, and a CR is taken to have its LF
// behind it.
void TextFileReader::takeLineEnd()
{
    if (text_[pos_] == '\r')
        ++pos_;
    ++pos_;
    ++line_;
}

std::size_t TextFileReader::linesBeforeEmptyLine() const
{
    std::size_t lines = 0;
    std::size_t i = pos_;
    while (i < text_.size()) {
        const std::size_t end = text_.find('\n', i);
        const std::size_t stop = end == std::string::npos ? text_.size() : end;
        const std::size_t length = stop - i - (stop > i && text_[stop - 1] == '\r' ? 1 : 0);
        if (length == 0 && i != pos_)
            break;
        // An empty rest counts as a line when the position is behind text on that line, and ends
        // the count when the line itself is empty. In "a\nb\n\nc" the count is 2 both from the
        // start and from just after "a".
        if (length == 0 && i == pos_ && (i == 0 || text_[i - 1] == '\n'))
            break;
        ++lines;
        if (end == std::string::npos)
            break;
        i = end + 1;
    }
    return lines;
}

void TextFileReader::skipBlanks()
{
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
        ++pos_;
}

bool TextFileReader::startItem()
{
    if (!ok())
        return false;
    // Tested before the blanks are skipped: a file that ends in blanks still gives one empty item,
    // and only the read after that fails.
    if (atEnd()) {
        fail(pos_, "input past the end of the file");
        return false;
    }
    skipBlanks();
    itemStart_ = pos_;
    return true;
}

// Takes one separator at most. "1,,2" therefore holds an empty item in the middle, and in
// "1,\r\n2" the comma goes with the 1, so the next read gives an empty item and takes the line
// end.
void TextFileReader::finishItem()
{
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == ',')
        ++pos_;
    else if (atLineEnd())
        takeLineEnd();
}

std::string TextFileReader::quotedItem()
{
    // The position of the opening quote is kept so that an unclosed quote is reported there, not
    // where the scan stopped.
    const std::size_t open = pos_++;
    std::size_t i = pos_;
    while (i < text_.size() && text_[i] != '"' && text_[i] != '\n')
        ++i;
    if (i >= text_.size() || text_[i] != '"') {
        fail(open, "missing closing quote");
        return {};
    }
    std::string item = text_.substr(pos_, i - pos_);
    pos_ = i + 1;
    // Anything between the closing quote and the next comma or line end is not part of it.
    while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd())
        ++pos_;
    finishItem();
    return item;
}

std::string TextFileReader::readText()
{
    if (!startItem())
        return {};
    if (pos_ < text_.size() && text_[pos_] == '"')
        return quotedItem();
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !atLineEnd())
        ++pos_;
    std::size_t end = pos_;
    // Only blanks at the end go: "a b ,c" gives "a b".
    while (end > start && (text_[end - 1] == ' ' || text_[end - 1] == '\t'))
        --end;
    std::string item = text_.substr(start, end - start);
    finishItem();
    return item;
}

std::string TextFileReader::readNumberItem()
{
    if (!startItem())
        return {};
    if (pos_ < text_.size() && text_[pos_] == '"')
        return quotedItem();
    const std::size_t start = pos_;
    // In "0.5 ,1.2" the scan stops at the blank, and finishItem() then skips it and takes the
    // comma, so the next item is 1.2 and not an empty one.
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != ' ' && text_[pos_] != '\t' &&
           !atLineEnd())
        ++pos_;
    std::string item = text_.substr(start, pos_ - start);
    finishItem();
    return item;
}

double TextFileReader::readNumber()
{
    const std::string item = readNumberItem();
    // An empty item also gives 0 but without a failure, so only ok() tells the two apart.
    if (!ok())
        return 0.0;
    const LeadingNumber n = leadingNumber(item);
    if (!n.finite) {
        fail(itemStart_, "number out of range");
        return 0.0;
    }
    return n.value;
}

std::string TextFileReader::readLine()
{
    if (!ok())
        return {};
    if (atEnd()) {
        fail(pos_, "input past the end of the file");
        return {};
    }
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !atLineEnd())
        ++pos_;
    std::string line = text_.substr(start, pos_ - start);
    // A last line without a line end is returned as it is; one that has a line end leaves the
    // reader at the end of the file, with no extra empty line to read.
    if (pos_ < text_.size())
        takeLineEnd();
    return line;
}
