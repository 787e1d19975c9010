#pragma once
// A text with styles, as the export builds it: runs of UTF-8 text, each bold
// or plain and of a size in points. A piece appended takes the style in
// force, as typing into a styled text area does; appending to a run of the
// same style lengthens it.
#include <cstdint>
#include <string>
#include <vector>

class StyledText
{
public:
    struct Run
    {
        std::string text;
        bool bold = false;
        std::int32_t size = 12;

        bool operator==(const Run&) const = default;
    };

    void SetBold(bool bold) { bold_ = bold; }
    void SetSize(std::int32_t points) { size_ = points; }
    void Append(const std::string& text);

    const std::vector<Run>& Runs() const { return runs_; }
    // The text without its styles.
    std::string PlainText() const;

private:
    std::vector<Run> runs_;
    bool bold_ = false;
    std::int32_t size_ = 12;
};
