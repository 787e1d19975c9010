#pragma once
// The page graphics of a print job on a QPainter: texts in the report's face
// (or the installed substitute), sized in device pixels, measured with the
// metrics of the device painted on; rules; and new sheets through the
// device's own new-page call.
#include "output/PageGraphics.h"

#include <QFont>

#include <cstdint>
#include <functional>

class QPainter;

class QtPageGraphics : public PageGraphics
{
public:
    // The face printed where the requested one is not installed.
    static constexpr const char* kSubstituteFont = "DejaVu Sans";

    // newPage starts a sheet and answers whether the device could.
    QtPageGraphics(QPainter& painter, std::function<bool()> newPage, std::int32_t firstPage,
                   std::int32_t lastPage);

    std::int32_t FirstPage() const override { return firstPage_; }
    std::int32_t LastPage() const override { return lastPage_; }

    void SetTextFont(const std::string& family) override;
    void SetTextSize(std::int32_t pixels) override;
    void SetBold(bool bold) override;
    void SetPenHeight(std::int32_t pixels) override;

    double TextWidth(const std::string& text) override;
    std::vector<WrappedLine> WrappedTextLines(const std::string& text,
                                              std::int32_t width) override;

    void DrawText(const std::string& text, std::int32_t x, std::int32_t y) override;
    void DrawWrappedText(const std::string& text, std::int32_t x, std::int32_t y,
                         std::int32_t width) override;
    void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;

    void NextPage() override;

    // False once the device refused a new sheet.
    bool Ok() const { return ok_; }

private:
    void ApplyFont();

    QPainter& painter_;
    std::function<bool()> newPage_;
    std::int32_t firstPage_;
    std::int32_t lastPage_;
    QFont font_;
    std::int32_t penHeight_ = 0;
    bool ok_ = true;
};
