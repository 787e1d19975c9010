#include "ui/controls/ReplaceQuestion.h"

#include "core/platform/FileKind.h"
#include "texts/FileAlertTexts.h"
#include "ui/controls/MAlerts.h"

#include <utility>

namespace ReplaceQuestion {

void AskMayReplace(const std::filesystem::path& file, QWidget* window,
                   std::function<void(bool)> then)
{
    // What stands there is judged by its status before any question: a
    // named pipe, a socket or a device (a link to one too) is never offered
    // for replacing, and neither is a folder; once the user has read why,
    // the dialog comes back for another name.
    const FileKind::Kind kind = FileKind::Of(file);
    if (kind != FileKind::Kind::Nothing && kind != FileKind::Kind::RegularFile) {
        MAlerts::Presenter().ShowAlert(FileAlertTexts::NotAFileToReplace(file, kind), window,
                                       [then = std::move(then)](AlertButton) { then(false); });
        return;
    }
    if (kind == FileKind::Kind::Nothing) {
        then(true);
        return;
    }
    MAlerts::Presenter().ShowAlert(
        FileAlertTexts::ReplaceExisting(file), window,
        [then = std::move(then)](AlertButton button) { then(button == AlertButton::Action); });
}

} // namespace ReplaceQuestion
