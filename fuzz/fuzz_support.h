#pragma once
// What the fuzz targets share: the check of a rule (a broken rule aborts, which libFuzzer
// reports with the input), and an input taken apart into a few choice bytes and texts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

// The bytes of one input: choices from its front, then texts separated by line feeds.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : bytes_(reinterpret_cast<const char*>(data), size) {}

    // The next byte as a choice; 0 once the input is used up.
    std::uint8_t choice()
    {
        if (bytes_.empty())
            return 0;
        const auto c = static_cast<std::uint8_t>(bytes_.front());
        bytes_.remove_prefix(1);
        return c;
    }

    // The text up to the next line feed (not included); empty once the input is used up.
    std::string text()
    {
        const std::size_t end = bytes_.find('\n');
        const std::string_view t = bytes_.substr(0, end);
        bytes_.remove_prefix(end == std::string_view::npos ? bytes_.size() : end + 1);
        return std::string(t);
    }

    std::string_view rest() const { return bytes_; }

private:
    std::string_view bytes_;
};

// A number box as the judging of a typed number sees it, counting the writes that change its
// text (each would run the box's change handler).
struct EntryBox {
    std::string value;
    std::int32_t colour = -1;
    int writes = 0;
    std::string text() const { return value; }
    void setText(const std::string& s)
    {
        if (s != value)
            ++writes;
        value = s;
    }
    void setBackColor(std::int32_t c) { colour = c; }
};

} // namespace fuzz
