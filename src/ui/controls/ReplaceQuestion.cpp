#include "ui/controls/ReplaceQuestion.h"

#include "texts/FileAlertTexts.h"
#include "ui/controls/MAlerts.h"

namespace ReplaceQuestion {

bool MayReplace(const std::filesystem::path& file, QWidget* window)
{
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) || std::filesystem::is_directory(file, ec))
        return true;
    return MAlerts::Presenter().ShowAlert(FileAlertTexts::ReplaceExisting(file), window) ==
        AlertButton::Action;
}

} // namespace ReplaceQuestion
