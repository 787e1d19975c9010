#pragma once
// Saving a lease's cash flow as a binary document of the companion cash-flow
// product Pallard: the settings and events of the lease's cash flow as its
// last calculation left them. The lease itself, its document and its
// modified state are not touched.
#include "core/platform/SafeFileWriter.h"
#include "lease/model/LeaseModel.h"

#include <filesystem>

namespace CompanionSave {

// Makes the folder of the file the one the save dialogs open in next, makes
// the file the cash flow's document file, and writes the document: its rate
// marked valid, as every companion document's is, and its payment marked
// valid only when the window shows it (a payment the solver could not
// settle is marked not valid, never given out as a figure). Fails when the
// document could not be written whole (an old file then stays as it was),
// its message saying why.
SafeFileWriter::Result SavePallardBinary(LeaseModel& model, const std::filesystem::path& file);

} // namespace CompanionSave
