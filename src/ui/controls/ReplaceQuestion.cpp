#include "ui/controls/ReplaceQuestion.h"

#include "texts/FileAlertTexts.h"
#include "ui/controls/MAlerts.h"

#include <utility>

namespace ReplaceQuestion {

void AskMayReplace(const std::filesystem::path& file, QWidget* window,
                   std::function<void(bool)> then)
{
    std::error_code ec;
    if (!std::filesystem::exists(file, ec) || std::filesystem::is_directory(file, ec)) {
        then(true);
        return;
    }
    MAlerts::Presenter().ShowAlert(
        FileAlertTexts::ReplaceExisting(file), window,
        [then = std::move(then)](AlertButton button) { then(button == AlertButton::Action); });
}

} // namespace ReplaceQuestion
