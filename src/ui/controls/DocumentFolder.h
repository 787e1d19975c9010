#pragma once
// The folder a file dialog opens in when nothing chose one yet: the user's
// documents folder, or the home folder when there is none. Without it a
// dialog would open in whatever folder the program was started from.
#include <QString>

namespace DocumentFolder {

QString Default();

} // namespace DocumentFolder
