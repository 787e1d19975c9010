#pragma once
// Shows the file dialogs as window-modal QFileDialogs (Qt's own dialog, so
// that they behave alike on every desktop) and the pop-up menus as QMenus at
// the pointer.
#include "ui/controls/ChoicePresenter.h"

#include <memory>

class QFileDialog;

class PlatformChoicePresenter : public ChoicePresenter
{
public:
    void AskSaveFile(const FileRequest& request, QWidget* window, FileAnswered answered) override;
    std::optional<QString> ChooseFromMenu(const QStringList& items, QWidget* window,
                                          const QPoint& at) override;

    // The save dialog AskSaveFile opens, before it is shown.
    static std::unique_ptr<QFileDialog> BuildFileDialog(const FileRequest& request,
                                                        QWidget* window);
};
