/*
 * Builds the wording for replacing, opening and showing files, and puts nothing on the screen
 * itself. Questions and refusals come back as an AlertText with its buttons, while reasons a file
 * cannot be opened or shown come back as plain sentences. Two-button questions are assembled by
 * Question, and those over someone else's changes pass through ReplaceOthersChanges first. No
 * state is kept between calls, so the order of calls does not matter.
 */
#include "texts/FileAlertTexts.h"

#include "texts/MStandardStrings.h"

#include <utility>

namespace FileAlertTexts {
namespace {

// Only the last part of the path is shown: "/home/Leases/a.txt" becomes "a.txt" in double quotes.
// The folder is dropped, so a text that needs it must add it, as ReplaceExisting does.
std::string Quoted(const std::filesystem::path& file)
{
    return "\"" + file.filename().string() + "\"";
}

// The cancel button has a caption and the alternate one has none, so exactly two buttons appear.
// cancelIsDefault keeps its initial false, which makes Return press the action button.
MAlertTexts::AlertText Question(std::string message, std::string explanation, std::string action)
{
    return MAlertTexts::AlertText {std::move(message), std::move(explanation), std::move(action),
                                   MStandardStrings::sCancel(), std::nullopt};
}

// A save over a file whose changes are not this window's: the answer that
// writes nothing is the default.
MAlertTexts::AlertText ReplaceOthersChanges(std::string message, std::string explanation)
{
    MAlertTexts::AlertText question = Question(std::move(message), std::move(explanation), "Save");
    // Set after Question has run, because Question leaves Return on the action button, here
    // "Save".
    question.cancelIsDefault = true;
    return question;
}

} // namespace

MAlertTexts::AlertText ReplaceExisting(const std::filesystem::path& file)
{
    // The name of the innermost folder only: "Leases" for "/home/Leases/a.txt". A path without a
    // folder part gives an empty name.
    const std::string folder = file.parent_path().filename().string();
    return Question(Quoted(file) + " already exists. Do you want to replace it?",
                    "A file with the same name already exists in \"" + folder +
                        "\". Replacing it will overwrite its current contents.",
                    "Replace");
}

MAlertTexts::AlertText ChangedByAnotherApplication(const std::filesystem::path& file)
{
    return ReplaceOthersChanges(
        Quoted(file) + " has been changed by another application. Do you want to replace it?",
        "Saving replaces the changes the other application made to the file.");
}

MAlertTexts::AlertText ChangedByAnotherWindow(const std::filesystem::path& file)
{
    return ReplaceOthersChanges(
        Quoted(file) +
            " has been changed by another window of Kestrane. Do you want to replace it?",
        "Saving replaces the lease the other window saved to the file.");
}

// The noun goes into the sentence as it is, with its article. There is no wording for an empty
// noun here, unlike in IsNoDocumentFile, so kind must be one that has a noun.
MAlertTexts::AlertText NotAFileToReplace(const std::filesystem::path& file, FileKind::Kind kind)
{
    return MAlertTexts::AlertText {"Error",
                                   Quoted(file) + " is " + FileKind::Noun(kind) +
                                       ", not a file, and cannot be replaced. Choose another name.",
                                   std::nullopt, std::nullopt, std::nullopt};
}

MAlertTexts::AlertText DocumentFileIsNoFile(const std::filesystem::path& file, FileKind::Kind kind)
{
    return MAlertTexts::AlertText {"Error",
                                   Quoted(file) + " is now " + FileKind::Noun(kind) +
                                       ", not the document's file. Choose where to save the "
                                       "document.",
                                   std::nullopt, std::nullopt, std::nullopt};
}

std::string DoesNotExist(const std::filesystem::path& file)
{
    return Quoted(file) + " does not exist.";
}

std::string IsAFolder(const std::filesystem::path& file)
{
    return Quoted(file) + " is a folder, not a document.";
}

std::string IsNoDocumentFile(const std::filesystem::path& file, FileKind::Kind kind)
{
    // Noun may be empty for a kind without a name of its own; the sentence then says only that
    // this is not a document file.
    const std::string noun = FileKind::Noun(kind);
    return Quoted(file) +
        (noun.empty() ? " is not a document file." : " is " + noun + ", not a document.");
}

std::string MayNotBeRead(const std::filesystem::path& file)
{
    return "You do not have permission to read " + Quoted(file) + ".";
}

std::string LargerThanADocument(const std::filesystem::path& file)
{
    return Quoted(file) + " is larger than a lease document can be.";
}

std::string HelpPageUnreadable(const std::filesystem::path& page, RegularFile::Outcome outcome,
                               FileKind::Kind kind)
{
    // Holds a clause without a full stop, since the return statement sets it between a colon and
    // the final stop. The switch has no default, so an outcome added without a case would leave
    // the reason empty.
    std::string why;
    switch (outcome) {
    case RegularFile::Outcome::Missing:
        why = "it does not exist";
        break;
    case RegularFile::Outcome::NotRegular:
        why = FileKind::Noun(kind).empty() ? "it is not a file" : "it is " + FileKind::Noun(kind);
        break;
    case RegularFile::Outcome::TooLarge:
        why = "it is larger than a help page can be";
        break;
    // Read shares this branch only so that the switch covers it; callers pass the outcome of a
    // failed read.
    case RegularFile::Outcome::Read:
    case RegularFile::Outcome::Unreadable:
        why = "it may not be read";
        break;
    }
    return "The help page " + Quoted(page) + " cannot be shown: " + why + ".";
}

// The reason is appended unchanged after a blank line, so it must be a complete sentence with its
// own full stop.
std::string RefusedByReader(const std::string& reason)
{
    const std::string cr = MStandardStrings::sCR();
    return "The file you are trying to open may have been created by a newer version of "
           "Kestrane." +
        cr + cr + reason;
}

// The reason is a clause without a full stop, because one is added here.
std::string Damaged(const std::filesystem::path& file, const std::string& reason)
{
    return Quoted(file) + " is damaged: " + reason + ".";
}

} // namespace FileAlertTexts
