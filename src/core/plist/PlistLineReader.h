#pragma once
// Reads a text line by line. A line ends at a carriage return, a line feed or
// the pair of both, so files from every platform read alike.
#include <string_view>

class PlistLineReader
{
public:
    // The text must outlive the reader.
    explicit PlistLineReader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    // The length of the whole text.
    std::size_t size() const { return text_.size(); }
    // The next line without its line end; empty at the end of the text.
    std::string_view ReadLine();
    // The line end that ended the line read last, as it stands ("\n", "\r"
    // or "\r\n"); empty before the first line and for a last line that
    // ends with the text.
    std::string_view LineEnd() const { return lineEnd_; }
    // The text not read yet.
    std::string_view Rest() const
    {
        return text_.substr(pos_ < text_.size() ? pos_ : text_.size());
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    std::string_view lineEnd_;
};
