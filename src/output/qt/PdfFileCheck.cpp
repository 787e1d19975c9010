#include "output/qt/PdfFileCheck.h"

#include "core/platform/FileKind.h"
#include "texts/MAlertTexts.h"
#include "ui/controls/MAlerts.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>

#include <filesystem>

namespace PdfFileCheck {
namespace {

std::filesystem::path Native(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

std::optional<std::string> Refusal(const QString& typed)
{
    if (typed.isEmpty())
        return std::nullopt;
    if (std::optional<std::string> why =
            FileKind::NotAFile(typed.toStdString(), FileKind::Of(Native(typed))))
        return why;
    if (!QDir::isRelativePath(typed))
        return std::nullopt;
    return FileKind::NotAFile(Native(QDir::homePath() + QDir::separator() + typed));
}

bool Install(QPrintDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (buttons == nullptr || field == nullptr)
        return false;
    // The dialog's Print button runs the dialog's check, then accepts; the
    // check is run from here instead, once the file has been judged.
    if (!QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, nullptr))
        return false;
    QObject::connect(
        buttons, &QDialogButtonBox::accepted, &dialog,
        [dialog = QPointer<QPrintDialog>(&dialog), field = QPointer<QLineEdit>(field)] {
            if (!dialog || !field)
                return;
            // The dialog's check looks at the field only while it is
            // enabled: while the PDF printer is chosen.
            if (field->isEnabled()) {
                if (const std::optional<std::string> why = Refusal(field->text())) {
                    MAlerts::Presenter().AskApplicationModal(MAlertTexts::PdfFileRefusedAlert(*why),
                                                             dialog);
                    if (field) {
                        field->setFocus();
                        field->selectAll();
                    }
                    return;
                }
            }
            if (!QMetaObject::invokeMethod(dialog, "_q_checkFields"))
                dialog->accept();
        });
    return true;
}

} // namespace PdfFileCheck
