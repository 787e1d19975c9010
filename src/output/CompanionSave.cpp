#include "output/CompanionSave.h"

#include "core/cashflow/SaveAsInitialDirectory.h"

namespace CompanionSave {

SafeFileWriter::Result SavePallardBinary(LeaseModel& model, const std::filesystem::path& file)
{
    // The folder moves before anything is written, so it moves also when
    // the write then fails.
    MGlobalsAndConstants::gSaveAsInitialDirectory = file.parent_path();
    model.cf.SetDocFile(file);
    if (!model.cf.WriteBinary(model.PaymentValid()))
        return {false, model.cf.errorString(), {}, 0, std::nullopt};
    return {true, {}, {}, 0, std::nullopt};
}

} // namespace CompanionSave
