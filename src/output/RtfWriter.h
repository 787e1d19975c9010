#pragma once
// Writes a styled text as RTF that word processors open: one sans-serif
// face, bold and size per run, a paragraph at every carriage return (or line
// feed), TABs to tab stops an inch apart, so the exported columns stay
// apart. "\", "{" and "}" are escaped, and every
// character beyond ASCII is written as its Unicode number (\uN? in a group
// of its own, characters beyond the 16-bit range as two surrogates), so any
// text survives whatever code page the reader assumes.
#include "output/StyledText.h"

#include <string>

namespace RtfWriter {

std::string Rtf(const StyledText& text);

} // namespace RtfWriter
