#include "output/PrintedHeading.h"

#include "output/MPrinting.h"

#include <sstream>

namespace PrintedHeading {

std::vector<Line> Fit(PageGraphics& g, const std::string& heading, std::int32_t room,
                      std::int32_t size)
{
    MPrinting::SetPrintTextProperties(g, size, true);
    const auto fits = [&g, room](const std::string& text) {
        return g.TextWidth(MPrinting::PrintedText(text)) <= room;
    };

    // As many words on a line as fit; a word that does not fit alone gets a
    // line of its own.
    std::vector<std::string> texts;
    std::istringstream words(heading);
    for (std::string word; words >> word;) {
        if (!texts.empty() && fits(texts.back() + ' ' + word))
            texts.back() += ' ' + word;
        else
            texts.push_back(word);
    }
    if (texts.empty())
        texts.emplace_back();

    std::vector<Line> lines;
    for (const std::string& text : texts) {
        std::int32_t shown = size;
        while (shown > 1 && !fits(text))
            MPrinting::SetPrintTextProperties(g, --shown, true);
        MPrinting::SetPrintTextProperties(g, size, true);
        lines.push_back({text, shown});
    }
    return lines;
}

} // namespace PrintedHeading
