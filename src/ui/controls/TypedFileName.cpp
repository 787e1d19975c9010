#include "ui/controls/TypedFileName.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace TypedFileName {

void Keep(QFileDialog& dialog)
{
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // The dialog's list and its detail view share one choice; the places at
    // its side are no choice of a file.
    auto* files = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
    if (name == nullptr || files == nullptr || files->selectionModel() == nullptr)
        return;
    QItemSelectionModel* chosen = files->selectionModel();
    // Only what the user typed: the dialog itself fills the field from the
    // list when a file is clicked, and that choice stays.
    QObject::connect(name, &QLineEdit::textEdited, chosen, [chosen] { chosen->clearSelection(); });
}

} // namespace TypedFileName
