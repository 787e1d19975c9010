// File-name extensions of texts.
#include "core/platform/MExtendString.h"

#include <gtest/gtest.h>

namespace {

using namespace MExtendString;

// An extension starts at the last dot and includes it, so "archive.tar.gz" gives ".gz" and "name."
// gives a bare dot. A dot in first place begins a name, not an extension: ".profile" and "." have
// none, while ".." has one because its last dot is in second place.
TEST(MExtendString, FindsTheExtension)
{
    struct Case
    {
        const char* text;
        bool has;
        const char* extension;
    };
    const Case cases[] = {
        {"archive.tar.gz", true, ".gz"},
        {"Lease.qwkv", true, ".qwkv"},
        {"a.b.c", true, ".c"},
        {"name.", true, "."},
        {"..", true, "."},
        {".profile", false, ""},
        {"Lease", false, ""},
        {"", false, ""},
        {".", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasFileExtension(c.text), c.has) << c.text;
        EXPECT_EQ(FileExtension(c.text), c.extension) << c.text;
    }
}

TEST(MExtendString, AddsAnExtensionOnlyWhenItIsMissing)
{
    struct Case
    {
        const char* text;
        const char* extension;
        const char* result;
    };
    // The comparison disregards letter case and leaves the text's own spelling, so "Lease.QWKV"
    // comes back unchanged. Another extension is kept and the new one put after it. ".qwkv" counts
    // as a name without extension, by the leading-dot rule above, and so becomes ".qwkv.qwkv".
    const Case cases[] = {
        {"Lease", ".qwkv", "Lease.qwkv"},
        {"Lease.qwkv", ".qwkv", "Lease.qwkv"},
        {"Lease.QWKV", ".qwkv", "Lease.QWKV"},
        {"Lease.txt", ".qwkv", "Lease.txt.qwkv"},
        {"", ".qwkv", ".qwkv"},
        {".qwkv", ".qwkv", ".qwkv.qwkv"},
        {"My Lease 2.1", ".qwkv", "My Lease 2.1.qwkv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddExtension(c.text, c.extension), c.result) << c.text;
}

} // namespace
