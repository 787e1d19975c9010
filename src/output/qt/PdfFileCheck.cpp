#include "output/qt/PdfFileCheck.h"

#include "core/platform/FileKind.h"
#include "texts/MAlertTexts.h"
#include "ui/controls/DialogAnswer.h"
#include "ui/controls/MAlerts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>

#include <filesystem>

namespace PdfFileCheck {
namespace {

std::filesystem::path Native(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// While the dialog's own check runs, its question before replacing a file
// (a message box of Qt's making, over the dialog) waits to be read as every
// question of ours does: a Return typed for the Print button does not
// answer it.
class QuestionsWaitToBeRead : public QObject
{
public:
    explicit QuestionsWaitToBeRead(const QPrintDialog& dialog) : dialog_(&dialog)
    {
        qApp->installEventFilter(this);
    }
    ~QuestionsWaitToBeRead() override { qApp->removeEventFilter(this); }
    QuestionsWaitToBeRead(const QuestionsWaitToBeRead&) = delete;
    QuestionsWaitToBeRead& operator=(const QuestionsWaitToBeRead&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* box = qobject_cast<QMessageBox*>(watched);
            if (box != nullptr && box->parentWidget() != nullptr &&
                box->parentWidget()->window() == dialog_)
                DialogAnswer::WaitsToBeRead(*box);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QWidget* dialog_;
};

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
            bool checked = false;
            {
                const QuestionsWaitToBeRead questions(*dialog);
                checked = QMetaObject::invokeMethod(dialog, "_q_checkFields");
            }
            if (!checked && dialog)
                dialog->accept();
        });
    return true;
}

} // namespace PdfFileCheck
