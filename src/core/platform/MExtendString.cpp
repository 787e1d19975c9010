#include "core/platform/MExtendString.h"

#include "core/platform/AsciiText.h"

namespace MExtendString {

bool HasFileExtension(std::string_view text)
{
    const std::size_t period = text.rfind('.');
    // The extension, "." and the last part, must be shorter than the text.
    return period != std::string_view::npos && period > 0;
}

std::string FileExtension(std::string_view text)
{
    if (!HasFileExtension(text))
        return {};
    return std::string(text.substr(text.rfind('.')));
}

std::string AddExtension(std::string_view text, std::string_view extension)
{
    if (AsciiText::SameText(FileExtension(text), extension))
        return std::string(text);
    return std::string(text) + std::string(extension);
}

} // namespace MExtendString
