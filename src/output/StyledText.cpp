/*
 * Gathers appended text into runs and joins them again; no run is ever empty, and neighbouring
 * runs differ in bold or size.
 */
#include "output/StyledText.h"

void StyledText::Append(const std::string& text)
{
    if (text.empty())
        return;
    if (!runs_.empty() && runs_.back().bold == bold_ && runs_.back().size == size_)
        runs_.back().text += text;
    else
        runs_.push_back({text, bold_, size_});
}

std::string StyledText::PlainText() const
{
    std::string text;
    for (const Run& run : runs_)
        text += run.text;
    return text;
}
