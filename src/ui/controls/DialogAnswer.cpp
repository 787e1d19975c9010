#include "ui/controls/DialogAnswer.h"

#include <QDialog>

#include <memory>
#include <utility>

namespace DialogAnswer {

void OnFirst(QDialog& dialog, std::function<void(int)> answered)
{
    auto first = std::make_shared<bool>(true);
    QObject::connect(&dialog, &QDialog::finished, &dialog,
                     [&dialog, first, answered = std::move(answered)](int result) {
                         if (!std::exchange(*first, false))
                             return;
                         StopInput(dialog);
                         if (answered)
                             answered(result);
                     });
}

void StopInput(QDialog& dialog)
{
    // A disabled widget takes no key or mouse event, and its buttons'
    // shortcuts no longer match: whatever the window system still delivers
    // to the hidden dialog's focus widget is dropped.
    dialog.setEnabled(false);
}

} // namespace DialogAnswer
