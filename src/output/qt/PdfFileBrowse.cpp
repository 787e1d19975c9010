/*
 * Takes over a button inside Qt's print dialog. Install finds the dialog's inner widgets by object
 * name, cuts the button's existing click connections and ties the click to Browse. Browse opens a
 * file chooser and returns; the answer arrives later in a callback, which fills the field and
 * switches the printer.
 */
#include "output/qt/PdfFileBrowse.h"

#include "ui/controls/DocumentFolder.h"
#include "ui/controls/FileDialogTypes.h"
#include "ui/controls/WaitingOnUser.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>

namespace PdfFileBrowse {
namespace {

void Browse(QPrintDialog& dialog, QLineEdit& field, QComboBox& printers)
{
    auto* chooser = new QFileDialog(&dialog, QPrintDialog::tr("Print To File ..."));
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    FileDialogTypes::Install(*chooser);
    chooser->setAcceptMode(QFileDialog::AcceptSave);
    chooser->setFileMode(QFileDialog::AnyFile);
    // The print dialog asks before replacing the file, once Print is pressed.
    chooser->setOption(QFileDialog::DontConfirmOverwrite);
    // The chooser starts from what the field holds: "/tmp/a.pdf" opens /tmp with a.pdf selected,
    // while an empty field opens the default folder with no name.
    const QFileInfo typed(field.text());
    chooser->setDirectory(field.text().isEmpty() ? DocumentFolder::Default()
                                                 : typed.absolutePath());
    if (!field.text().isEmpty())
        chooser->selectFile(typed.fileName());
    WaitingOnUser::Open(*chooser,
                        [chooser, field = QPointer<QLineEdit>(&field),
                         printers = QPointer<QComboBox>(&printers)](int result) {
                            // The field and the printer list may be gone by the time the answer
                            // comes, so both are held as QPointers and tested here.
                            if (result != QDialog::Accepted || chooser->selectedFiles().isEmpty() ||
                                !field || !printers)
                                return;
                            field->setText(chooser->selectedFiles().constFirst());
                            printers->setCurrentIndex(printers->count() - 1); // the PDF printer
                        });
}

} // namespace

bool Install(QPrintDialog& dialog)
{
    auto* button = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    // Everything is looked up before anything is disconnected, so that a false return leaves the
    // button working as it was.
    if (button == nullptr || field == nullptr || printers == nullptr)
        return false;
    // With no receiver or slot named, this drops every connection to the clicked signal; false
    // means there was none to drop.
    if (!QObject::disconnect(button, SIGNAL(clicked()), nullptr, nullptr))
        return false;
    QObject::connect(button, &QAbstractButton::clicked, &dialog,
                     [dialog = QPointer<QPrintDialog>(&dialog), field = QPointer<QLineEdit>(field),
                      printers = QPointer<QComboBox>(printers)] {
                         if (dialog && field && printers)
                             Browse(*dialog, *field, *printers);
                     });
    return true;
}

} // namespace PdfFileBrowse
