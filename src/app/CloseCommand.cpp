/*
 * Ties a menu bar's FileClose item to closing its window, through a guarded pointer that makes the
 * command harmless once the window is gone.
 */
#include "app/CloseCommand.h"

#include "ui/shell/Menu.h"
#include "ui/shell/MenuCommands.h"

#include <QMainWindow>
#include <QPointer>

namespace CloseCommand {

void Bind(QMainWindow& window, QMenuBar* menuBar)
{
    QAction* item = Menu::Lookup(menuBar, QStringLiteral("FileClose"));
    if (item == nullptr)
        return;
    MenuCommands::BindWindowHandler(item, &window, [target = QPointer<QMainWindow>(&window)] {
        if (target)
            target->close();
        return true;
    });
}

} // namespace CloseCommand
