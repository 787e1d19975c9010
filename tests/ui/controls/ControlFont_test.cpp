// The fonts controls name: the system fonts' regular sizes and given sizes in
// pixels.
#include "ui/controls/ControlFont.h"

#include <QApplication>
#include <gtest/gtest.h>

TEST(ControlFont, NamesAndSizes)
{
    struct Case
    {
        const char* name;
        int size;
        int pixels;
    };
    // Size 0 and the negative -4 both fall back to the name's regular size, so System still gives
    // 13 pixels, while SmallSystem at 9 gives 9 instead of 11.
    const Case cases[] = {{"System", 0, 13},  {"SmallSystem", 0, 11}, {"SmallSystem", 9, 9},
                          {"System", -4, 13}, {"DejaVu Sans", 0, 12}, {"", 0, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ControlFont::Named(c.name, c.size).pixelSize(), c.pixels);
    }
    EXPECT_EQ(ControlFont::Named("System", 0).family(), QApplication::font().family());
    // On an empty list value(0) yields an empty string.
    EXPECT_EQ(ControlFont::Named("DejaVu Sans", 0).families().value(0), "DejaVu Sans");
}
