#pragma once
// A page device for tests: it records every text, wrapped text, rule and new
// sheet with the text settings in force, and measures text by a fixed rule
// (each character characterWidth times the text size wide, half of it unless
// a test asks for a wider face; wrapped lines of 5/4 the text size), so that
// tests can reckon positions by hand.
#include "output/PageGraphics.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

class RecordingPageGraphics : public PageGraphics
{
public:
    enum class Kind { Text, WrappedText, Line };

    struct Drawn
    {
        Kind kind = Kind::Text;
        std::string text;
        std::int32_t x = 0;
        std::int32_t y = 0;
        std::int32_t x2 = 0;    // lines: the end's x
        std::int32_t width = 0; // wrapped texts: the wrap width
        std::int32_t sheet = 1; // the sheet drawn on, from 1
        std::string font;
        std::int32_t size = 0;
        bool bold = false;
        std::int32_t penHeight = 0;
    };

    // A character's width as a share of the text size.
    double characterWidth = 0.5;

    std::int32_t firstPage = 1;
    std::int32_t lastPage = std::numeric_limits<std::int32_t>::max();

    std::vector<Drawn> drawn;
    std::int32_t sheets = 1;

    std::int32_t FirstPage() const override { return firstPage; }
    std::int32_t LastPage() const override { return lastPage; }

    void SetTextFont(const std::string& family) override { font_ = family; }
    void SetTextSize(std::int32_t pixels) override { size_ = pixels; }
    void SetBold(bool bold) override { bold_ = bold; }
    void SetPenHeight(std::int32_t pixels) override { penHeight_ = pixels; }

    static std::int32_t Characters(const std::string& text)
    {
        std::int32_t n = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80)
                ++n;
        return n;
    }

    double TextWidth(const std::string& text) override
    {
        return Characters(text) * size_ * characterWidth;
    }

    std::int32_t CharactersPerLine(std::int32_t width) const
    {
        return std::max<std::int32_t>(
            1, static_cast<std::int32_t>(width / (std::max(size_, 1) * characterWidth)));
    }

    std::int32_t WrappedLines(const std::string& text, std::int32_t width) const
    {
        const std::int32_t perLine = CharactersPerLine(width);
        const std::int32_t n = Characters(text);
        return std::max<std::int32_t>(1, (n + perLine - 1) / perLine);
    }

    // The text cut into lines of as many characters as the width holds.
    std::vector<WrappedLine> WrappedTextLines(const std::string& text, std::int32_t width) override
    {
        const std::int32_t perLine = CharactersPerLine(width);
        std::vector<WrappedLine> lines(static_cast<std::size_t>(WrappedLines(text, width)));
        std::int32_t characters = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
                ++characters;
            lines[static_cast<std::size_t>((characters - 1) / perLine)].text += text[at];
        }
        for (std::size_t k = 0; k < lines.size(); ++k) {
            lines[k].top = static_cast<std::int32_t>(k) * size_ * 5 / 4;
            lines[k].bottom = static_cast<std::int32_t>(k + 1) * size_ * 5 / 4;
        }
        return lines;
    }

    void DrawText(const std::string& text, std::int32_t x, std::int32_t y) override
    {
        Record(Kind::Text, text, x, y);
    }

    void DrawWrappedText(const std::string& text, std::int32_t x, std::int32_t y,
                         std::int32_t width) override
    {
        Record(Kind::WrappedText, text, x, y).width = width;
    }

    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t) override
    {
        Record(Kind::Line, {}, x1, y1).x2 = x2;
    }

    void NextPage() override { ++sheets; }

    // The texts drawn, in order; empty texts left out.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const Drawn& d : drawn)
            if (d.kind != Kind::Line && !d.text.empty())
                texts.push_back(d.text);
        return texts;
    }

    // The first text drawn with exactly this content, or null.
    const Drawn* Find(const std::string& text) const
    {
        for (const Drawn& d : drawn)
            if (d.kind != Kind::Line && d.text == text)
                return &d;
        return nullptr;
    }

    std::vector<const Drawn*> FindAll(const std::string& text) const
    {
        std::vector<const Drawn*> found;
        for (const Drawn& d : drawn)
            if (d.kind != Kind::Line && d.text == text)
                found.push_back(&d);
        return found;
    }

private:
    Drawn& Record(Kind kind, const std::string& text, std::int32_t x, std::int32_t y)
    {
        drawn.push_back({kind, text, x, y, 0, 0, sheets, font_, size_, bold_, penHeight_});
        return drawn.back();
    }

    std::string font_;
    std::int32_t size_ = 0;
    bool bold_ = false;
    std::int32_t penHeight_ = 0;
};
