/*
 * Cuts a text into lines as views into it, copying nothing, with the read position kept between
 * calls.
 */
#include "core/plist/PlistLineReader.h"

std::string_view PlistLineReader::ReadLine()
{
    lineEnd_ = {};
    if (AtEnd())
        return {};
    const std::size_t start = pos_;
    const std::size_t end = text_.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
        pos_ = text_.size();
        return text_.substr(start);
    }
    pos_ = end + 1;
    // In "a\r\nb" this moves pos_ from 2 to 3; otherwise the "\n" would read as an extra empty
    // line.
    if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
    lineEnd_ = text_.substr(end, pos_ - end);
    return text_.substr(start, end - start);
}
