#pragma once
// The standard button captions and the line end of every multi-line text the
// system assembles. Texts keep this carriage return; only the widget that
// shows a text turns it into a line break.
#include <string>

namespace MStandardStrings {

std::string sOK();
std::string sCancel();
// One carriage return (character 13).
std::string sCR();

} // namespace MStandardStrings
