/*
 * Gathers the text ahead of a property list's root entries as lines, and renames the encoding in
 * an XML declaration. Lines takes the complete lines before the root tag first and settles the
 * tag's own line last, so its result ends with the root's opening tag. DeclaringUtf8 handles a
 * single line and keeps no state.
 */
#include "core/plist/PlistProlog.h"

#include "core/plist/PlistLineReader.h"

namespace PlistProlog {
namespace {

bool IsBlankText(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

std::vector<std::string> Lines(std::string_view text, std::size_t lt, std::size_t gt, bool empty)
{
    const std::size_t lineStart = [&]() {
        const std::size_t end = text.substr(0, lt).find_last_of("\r\n");
        return end == std::string_view::npos ? 0 : end + 1;
    }();
    std::vector<std::string> headers;
    PlistLineReader lines(text.substr(0, lineStart));
    while (!lines.AtEnd())
        headers.emplace_back(lines.ReadLine());
    std::size_t lineEnd = text.find_first_of("\r\n", gt);
    if (lineEnd == std::string_view::npos)
        lineEnd = text.size();
    const std::string_view before = text.substr(lineStart, lt - lineStart);
    const std::string_view tag = text.substr(lt, gt + 1 - lt);
    // A tag broken over several lines does not count as alone, since it would put a line break
    // inside one header.
    const bool alone = IsBlankText(before) && IsBlankText(text.substr(gt + 1, lineEnd - gt - 1)) &&
        tag.find_first_of("\r\n") == std::string_view::npos;
    if (alone && !empty) {
        headers.emplace_back(text.substr(lineStart, lineEnd - lineStart));
        return headers;
    }
    // For "<plist><dict>" this keeps "<plist>" and the plain "<dict>" follows; an empty root such
    // as "<dict/>" is opened the same way.
    if (!IsBlankText(before))
        headers.emplace_back(before);
    headers.emplace_back("<dict>");
    return headers;
}

std::string DeclaringUtf8(std::string_view line)
{
    if (!line.starts_with("<?xml"))
        return std::string(line);
    const std::size_t name = line.find("encoding");
    if (name == std::string_view::npos)
        return std::string(line);
    const std::size_t open = line.find_first_of("\"'", name);
    if (open == std::string_view::npos)
        return std::string(line);
    // The closing quote must be the same character as the opening one.
    const std::size_t close = line.find(line[open], open + 1);
    if (close == std::string_view::npos)
        return std::string(line);
    return std::string(line.substr(0, open + 1)) + "UTF-8" + std::string(line.substr(close));
}

} // namespace PlistProlog
