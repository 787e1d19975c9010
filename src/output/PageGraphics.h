#pragma once
// The page graphics of a print job as the page layout draws on it: the page
// range chosen for the job, text measured and drawn (on one line or wrapped
// at a width), horizontal rules, and a new sheet. All lengths are device
// pixels of the printer; a text's y is its (first line's) baseline. Texts
// are UTF-8.
#include <cstdint>
#include <string>
#include <vector>

class PageGraphics
{
public:
    // One line of a text wrapped at a width: its part of the text (the line
    // texts of a wrapped text, joined, wrap into the same lines again) and
    // where the line lies, down from the top of the text's first line.
    struct WrappedLine
    {
        std::string text;
        std::int32_t top = 0;
        std::int32_t bottom = 0;
    };

    virtual ~PageGraphics() = default;

    // The first and last page of the range to be drawn, from 1.
    virtual std::int32_t FirstPage() const = 0;
    virtual std::int32_t LastPage() const = 0;

    virtual void SetTextFont(const std::string& family) = 0;
    // The text size in device pixels.
    virtual void SetTextSize(std::int32_t pixels) = 0;
    virtual void SetBold(bool bold) = 0;
    virtual void SetPenHeight(std::int32_t pixels) = 0;

    // The width of the text on one line in the current text settings.
    virtual double TextWidth(const std::string& text) = 0;
    // The lines the text breaks into, wrapped at the width in the current
    // settings, in order; the last one's bottom is the text's height.
    virtual std::vector<WrappedLine> WrappedTextLines(const std::string& text,
                                                      std::int32_t width) = 0;

    virtual void DrawText(const std::string& text, std::int32_t x, std::int32_t y) = 0;
    virtual void DrawWrappedText(const std::string& text, std::int32_t x, std::int32_t y,
                                 std::int32_t width) = 0;
    virtual void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;

    // Ends the sheet being drawn and starts a new one.
    virtual void NextPage() = 0;
};
