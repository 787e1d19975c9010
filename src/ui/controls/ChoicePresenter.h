#pragma once
// The seam through which a window waits on the user for a file or for a
// choice from a pop-up menu: the application shows the platform's file
// dialogs and menus, tests say which file or item the user picked.
#include <QPoint>
#include <QString>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>

class QWidget;

class ChoicePresenter
{
public:
    virtual ~ChoicePresenter() = default;

    // What a file dialog asks.
    struct FileRequest
    {
        QString prompt;        // the dialog's caption
        QString suggestedName; // the file name offered (save dialogs)
        // The folder it opens in; none leaves the choice to the platform.
        std::optional<std::filesystem::path> folder;
        // Name filters such as "Lease documents (*.qwkv)"; the first is selected.
        QStringList filters;
        // The extension a typed name without one gets (save dialogs), without
        // the period; empty adds none.
        QString defaultSuffix;
    };

    // The file chosen, or none when the user cancelled.
    using FileAnswered = std::function<void(std::optional<std::filesystem::path>)>;

    // Opens a save dialog, modal within window (application-modal without
    // one), and returns at once; `answered` is handed the file chosen the
    // moment the user answers (never when the window went first). It does
    // not ask about replacing a file: the caller does, once it knows the
    // file it will write (ReplaceQuestion).
    virtual void AskSaveFile(const FileRequest& request, QWidget* window,
                             FileAnswered answered) = 0;

    // Shows a pop-up menu of the items ("-" makes a separator) with its top
    // left corner at `at` (global) and answers the item chosen, or none when
    // the menu was left without a choice.
    virtual std::optional<QString> ChooseFromMenu(const QStringList& items, QWidget* window,
                                                  const QPoint& at) = 0;
};

namespace Choices {

// The presenter every file dialog and pop-up menu goes through: the
// platform's own unless replaced.
ChoicePresenter& Presenter();
// Replaces the presenter (null restores the platform's) and returns the one
// it replaced, or null for the platform's. The caller keeps ownership.
ChoicePresenter* SetPresenter(ChoicePresenter* presenter);

// Puts a presenter in place for its own lifetime.
class ScopedPresenter
{
public:
    explicit ScopedPresenter(ChoicePresenter& presenter) : previous_(SetPresenter(&presenter)) {}
    ~ScopedPresenter() { SetPresenter(previous_); }
    ScopedPresenter(const ScopedPresenter&) = delete;
    ScopedPresenter& operator=(const ScopedPresenter&) = delete;

private:
    ChoicePresenter* previous_;
};

} // namespace Choices
