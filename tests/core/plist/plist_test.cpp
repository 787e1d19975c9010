// The file object: loading with its fallbacks and failures, the header, and
// saving through a new file that replaces the old one only when complete.
#include "support/PlistTestSupport.h"

#include "core/plist/plist.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace PlistTest;

namespace {

std::string DefaultFile(const std::string& body = "")
{
    std::string text;
    for (const auto& line : plist::DefaultHeaders())
        text += line + "\n";
    return text + body + "</dict>\n</plist>\n";
}

// One tab of indent and one element to a line is the layout a save writes, so this text serves
// both as input and as the expected output in comparisons byte for byte.
const std::string kSmallBody = "\t<key>Title</key>\n\t<string>old</string>\n";

} // namespace

TEST(PlistFile, ANewDocumentNeedsNoFile)
{
    plist doc;
    EXPECT_FALSE(doc.error);
    EXPECT_EQ(doc.headers(), plist::DefaultHeaders());
    EXPECT_EQ(doc.root().name(), "root");
    EXPECT_TRUE(doc.savePath.empty());
    // With no path there is nothing to open, and the message stands alone, without the reason that
    // other failed saves add after a colon.
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(doc.errorMessage, "Could not open file for saving");

    TempFolder dir;
    // The same object is used on after its failed save: once it has a path it saves, and that
    // success clears the error flag.
    doc.savePath = dir / "new.plist";
    doc.root().SetString("Title", "old");
    EXPECT_TRUE(doc.Save());
    EXPECT_FALSE(doc.error);
    EXPECT_EQ(ReadFile(dir / "new.plist"), DefaultFile(kSmallBody));
    // DefaultFile is built from DefaultHeaders, so a changed header would change both sides of the
    // comparisons above and go unseen. This line is therefore spelled out in full.
    EXPECT_EQ(plist::DefaultHeaders()[1],
              "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">");
}

// A missing file sets the error flag but does not bar saving, since there is no old content to
// lose. A file that exists but cannot be read is treated the other way round: its save is refused.
TEST(PlistFile, AMissingFileGivesAnEmptyTreeThatSavesToIt)
{
    TempFolder dir;
    const fs::path file = dir / "missing.plist";
    plist doc(file);
    EXPECT_TRUE(doc.error);
    EXPECT_EQ(doc.errorMessage, file.string() + " does not exist");
    EXPECT_EQ(doc.root().count(), 0);
    EXPECT_EQ(doc.savePath, file);
    EXPECT_TRUE(doc.Save());
    EXPECT_FALSE(doc.error); // the outcome of this save, not of the load
    EXPECT_EQ(ReadFile(file), DefaultFile());
}

// The fallback supplies only the content. The path to save to stays the first one, so changing
// settings that came from the defaults creates the user's file and leaves the defaults untouched.
TEST(PlistFile, AFallbackIsReadButTheFileAskedForIsSaved)
{
    TempFolder dir;
    const fs::path file = dir / "prefs.plist";
    const fs::path fallback = dir / "defaults.plist";
    WriteFile(fallback, DefaultFile(kSmallBody));
    plist doc(file, fallback);
    EXPECT_FALSE(doc.error);
    EXPECT_EQ(doc.root().GetString("Title"), "old");
    EXPECT_EQ(doc.savePath, file);
    doc.root().SetString("Title", "new");
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(ReadFile(file), DefaultFile("\t<key>Title</key>\n\t<string>new</string>\n"));
    EXPECT_EQ(ReadFile(fallback), DefaultFile(kSmallBody));

    // With both files missing, the message names the fallback, the last one tried, while the save
    // path is still the first.
    plist neither(dir / "absent", dir / "absent-too");
    EXPECT_EQ(neither.errorMessage, (dir / "absent-too").string() + " does not exist");
    EXPECT_EQ(neither.savePath, dir / "absent");
}

TEST(PlistFile, ExtraHeaderLinesAreKept)
{
    TempFolder dir;
    const fs::path file = dir / "commented.plist";
    const std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<!-- kept as it is -->\n"
                             "<!DOCTYPE plist SYSTEM \"file://localhost/plist.dtd\">\n"
                             "<!-- a comment may show <array> or\n<string>x</string> -->\n"
                             "<plist version=\"1.0\">\n<dict>\n" +
        kSmallBody + "</dict>\n</plist>\n";
    WriteFile(file, text);
    plist doc(file);
    EXPECT_FALSE(doc.error);
    // Headers are counted by line, not by element: the declaration, the first comment, the
    // document type, the two lines of the second comment, the plist tag and the dict tag make 7.
    // The array and string tags inside the comment must not be taken for the top element of the
    // list.
    EXPECT_EQ(doc.headers().size(), 7u);
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(ReadFile(file), text);
}

// Unlike comments in the header, a comment after the root is not stored: the load accepts it and
// the save writes just the standard closing lines.
TEST(PlistFile, WhatFollowsTheRootIsReplacedByTheClosingLine)
{
    TempFolder dir;
    const fs::path file = dir / "trailing.plist";
    WriteFile(file, DefaultFile(kSmallBody) + "<!-- trailing -->\n");
    plist doc(file);
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(ReadFile(file), DefaultFile(kSmallBody));
}

TEST(PlistFile, TheListIsReadToItsClosedRootAndNothingAfterIt)
{
    const std::string whole = DefaultFile(kSmallBody);
    // Ends just after the root's closing tag and its newline, so the root is complete and only the
    // closing plist tag is lacking.
    const std::string closedRoot = whole.substr(0, whole.rfind("</plist>"));
    // The flag holds the expected answer of three checks at once: no error, not malformed, and a
    // proper end. In the table below, the plain name still means the complete text, and the flag
    // is reached through the loop variable.
    struct Case
    {
        const char* what;
        std::string text;
        bool whole;
    };
    // The NUL bytes are made with a count because a string literal would end at its first NUL. In
    // the last case the cut keeps 4 characters of the closing tag, "</di", so the reader meets a
    // tag that never ends.
    const Case cases[] = {
        {"white space", whole + " \t\r\n\n", true},
        {"a comment", whole + "<!-- trailing -->\n", true},
        {"a processing instruction", whole + "<?x-tool done?>\n", true},
        // NUL bytes that pad a file after its end, as some writers leave
        // them.
        {"NUL bytes", whole + std::string(3, '\0'), true},
        // What XML does not take is refused, as a file cut short is: nothing
        // is read in part.
        {"no closing plist tag", closedRoot, false},
        {"a comment where the closing plist tag stands", closedRoot + "<!-- x -->", false},
        {"cut before the root closes", whole.substr(0, whole.rfind("</dict>")), false},
        {"cut inside the root's closing tag", whole.substr(0, whole.rfind("</dict>") + 4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder dir;
        const fs::path file = dir / "trailing.plist";
        WriteFile(file, c.text);
        plist doc(file);
        EXPECT_EQ(doc.error, !c.whole) << doc.errorMessage;
        EXPECT_EQ(doc.malformed, !c.whole) << doc.errorMessage;
        EXPECT_EQ(doc.EndsProperly(), c.whole);
        // The title stands complete before the cut in every refused case, so an empty answer shows
        // that entries already read are dropped when the load fails.
        EXPECT_EQ(doc.root().GetString("Title"), c.whole ? "old" : "");
    }

    // Elements after the root are no part of a well-formed list, which is
    // refused with the reason (they were once passed over unread).
    const std::pair<std::string, const char*> refused[] = {
        {whole + "<dict><key>Title</key><string>new</string></dict>",
         "\"<dict>\" on line 9 stands after the end of the property list"},
        // Closed only inside a comment, the root is still open at </plist>.
        {whole.substr(0, whole.rfind("</dict>")) + "<!-- </dict> -->\n</plist>\n",
         "the closing tag </plist> on line 8 does not close the <dict> opened on line 4"},
        {DefaultFile("\t<key>Title</key>\n\t<string>old</string>\n</dict><key>More</key>"
                     "<string>x</string>\n"),
         "the <key> on line 7 stands after the root dictionary"},
    };
    for (const auto& [text, reason] : refused) {
        SCOPED_TRACE(reason);
        TempFolder dir;
        WriteFile(dir / "trailing.plist", text);
        plist doc(dir / "trailing.plist");
        EXPECT_TRUE(doc.error);
        EXPECT_TRUE(doc.malformed);
        EXPECT_EQ(doc.errorMessage, reason);
        EXPECT_EQ(doc.root().count(), 0);
    }
}

// The self-closing root has to be opened up when an entry is added, with its tags on lines of
// their own. The file's own two header lines are kept: no document type or encoding is added from
// the defaults.
TEST(PlistFile, AnEmptyRootElementIsAnEmptyDocument)
{
    TempFolder dir;
    const fs::path file = dir / "empty-root.plist";
    WriteFile(file, "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict/>\n</plist>\n");
    plist doc(file);
    EXPECT_FALSE(doc.error);
    EXPECT_EQ(doc.root().count(), 0);
    doc.root().SetInteger("n", 1);
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(ReadFile(file),
              "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict>\n"
              "\t<key>n</key>\n\t<integer>1</integer>\n</dict>\n</plist>\n");
}

// A root dictionary that shares its line with other elements is read as one
// on a line of its own (it was once refused for its layout), as libplist
// reads it, and a save writes the list in the writer's layout.
TEST(PlistFile, ARootNotOnALineOfItsOwnReads)
{
    TempFolder dir;
    const std::pair<std::string, std::int32_t> shapes[] = {
        {"<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict>\n</dict></plist>\n", 0},
        {"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key><string>1</string>"
         "</dict></plist>",
         1},
        {"<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<dict><key>a</key>\n"
         "<string>1</string>\n</dict>\n</plist>\n",
         1},
        {"<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><!-- a note --><dict/></plist>\n", 0},
    };
    for (const auto& [text, count] : shapes) {
        SCOPED_TRACE(text);
        // Checks the sample itself first, so that a failure further down points to this reader and
        // not to a badly written case.
        ASSERT_TRUE(LibplistAccepts(text));
        const fs::path file = dir / "one-line.plist";
        WriteFile(file, text);
        plist doc(file);
        ASSERT_FALSE(doc.error) << doc.errorMessage;
        EXPECT_TRUE(doc.EndsProperly());
        EXPECT_EQ(doc.root().count(), count);
        // The shapes with a count of 0 have no key to look up.
        if (count > 0) {
            EXPECT_EQ(doc.root().GetString("a"), "1");
        }
        ASSERT_TRUE(doc.Save());
        const std::string saved = ReadFile(file);
        // The root's tag must now have a line to itself, whatever it shared its line with before.
        EXPECT_NE(saved.find("\n<dict>\n"), std::string::npos) << saved;
        // Reading the saved file and producing its text again must give the same bytes, so a
        // second save would change nothing.
        plist again(file);
        EXPECT_FALSE(again.error);
        EXPECT_EQ(again.XmlText(), saved);
    }
}

// These texts are refused as not being property lists at all, which has its own message, apart
// from the malformed lists above that name a line and a tag.
TEST(PlistFile, AFileWithoutARootLineIsNotAPlistAndIsNeverOverwritten)
{
    TempFolder dir;
    const std::string shapes[] = {
        "",
        "just some text\nover two lines",
        // A list whose top is an array: its first dictionary is no root, and
        // reading it as one would lose the other elements when saved.
        "<?xml version=\"1.0\"?>\n<plist version=\"1.0\">\n<array>\n\t<dict>\n\t\t<key>a</key>\n"
        "\t\t<string>1</string>\n\t</dict>\n\t<dict>\n\t\t<key>b</key>\n\t\t<string>2</string>\n"
        "\t</dict>\n</array>\n</plist>\n",
        "<?xml version=\"1.0\"?>\n<plist "
        "version=\"1.0\">\n<string>top</string>\n<dict>\n</dict>\n</plist>\n",
    };
    for (const std::string& text : shapes) {
        const fs::path file = dir / "not.plist";
        WriteFile(file, text);
        plist doc(file);
        EXPECT_TRUE(doc.error);
        EXPECT_EQ(doc.errorMessage, "Not a plist file");
        EXPECT_EQ(doc.root().count(), 0);
        // The entry gives the document something to save, and the save must still be refused:
        // writing it would replace content that was never read with this one key.
        doc.root().SetString("added", "x");
        EXPECT_FALSE(doc.Save());
        EXPECT_EQ(doc.errorMessage, file.string() + " could not be read and is left as it was");
        EXPECT_EQ(ReadFile(file), text);
    }
    // Saved elsewhere, it is an empty property list: lines that are no header
    // are not written back as one.
    WriteFile(dir / "lines.txt", "line one\r\nline two\n");
    // The refusal belongs to the path that could not be read, not to the object. Once the save
    // path points elsewhere the save goes through, with the default headers.
    plist doc(dir / "lines.txt");
    doc.savePath = dir / "copy.plist";
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(ReadFile(dir / "copy.plist"), DefaultFile());
}

// A path that exists but cannot be read differs from a missing one: the tree is empty in both
// cases, but here the save is refused because it would replace something unseen.
TEST(PlistFile, AFolderOrUnreadableFileFailsTheLoadCleanly)
{
    TempFolder dir;
    fs::create_directory(dir / "folder.plist");
    plist doc(dir / "folder.plist");
    EXPECT_TRUE(doc.error);
    EXPECT_EQ(doc.errorMessage, "Could not read " + (dir / "folder.plist").string());
    EXPECT_EQ(doc.headers(), plist::DefaultHeaders());
    EXPECT_FALSE(doc.Save());
    EXPECT_TRUE(fs::is_directory(dir / "folder.plist"));

    const fs::path secret = dir / "secret.plist";
    WriteFile(secret, DefaultFile(kSmallBody));
    // This replaces the whole mode, leaving the owner write permission alone. The file could be
    // written, so the refused save comes from the failed load and not from its permissions.
    fs::permissions(secret, fs::perms::owner_write);
    EXPECT_TRUE(InChild(
        [&] {
            plist locked(secret);
            return locked.error && locked.errorMessage == "Could not read " + secret.string() &&
                locked.root().count() == 0 && !locked.Save();
        },
        true));
}

TEST(PlistFile, AHugeFileOrAPipeIsNotReadAndNeverOverwritten)
{
    TempFolder dir;
    const fs::path huge = dir / "huge.plist";
    WriteFile(huge, DefaultFile(kSmallBody));
    // The file starts with a complete list, and the growth adds only NUL bytes, which are accepted
    // after the end of a list. Size alone is thus the reason for refusal: 64 MiB is 67,108,864
    // bytes, and this is one more.
    fs::resize_file(huge, (64u << 20) + 1); // sparse: no disk space taken
    plist big(huge);
    EXPECT_TRUE(big.error);
    EXPECT_EQ(big.errorMessage, huge.string() + " is too large to read");
    EXPECT_TRUE(big.tooLarge);
    EXPECT_EQ(big.root().count(), 0);
    EXPECT_FALSE(big.Save());
    EXPECT_EQ(fs::file_size(huge), (64u << 20) + 1);

    // Reading a pipe would wait for a writer that never comes.
    const fs::path pipe = dir / "pipe.plist";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_TRUE(InChild(
        [&] {
            ::alarm(10);
            // If the load did block on the pipe, the alarm set above would end the process after
            // ten seconds instead of letting the test hang.
            plist fromPipe(pipe);
            return fromPipe.error && fromPipe.errorMessage == "Could not read " + pipe.string() &&
                !fromPipe.Save();
        },
        false));
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(PlistFile, SavingKeepsTheFilesPermissionsAndFollowsALink)
{
    TempFolder dir;
    const fs::path file = dir / "kept.plist";
    WriteFile(file, DefaultFile(kSmallBody));
    // Mode 0640 is unlike what a new file commonly gets, so it survives only if the save carries
    // it over to the file that takes the old one's place.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    plist doc(file);
    doc.root().SetString("Title", "new");
    EXPECT_TRUE(doc.Save());
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // Replacing the path as given would turn the link into a regular file and leave its target
    // with the old title. The save has to find the target and replace that.
    const fs::path link = dir / "link.plist";
    fs::create_symlink(file, link);
    plist viaLink(link);
    viaLink.root().SetString("Title", "through the link");
    EXPECT_TRUE(viaLink.Save());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(plist(file).root().GetString("Title"), "through the link");
    // Each name is followed by one space. A temporary file left behind by either save would show
    // up here.
    EXPECT_EQ(Listing(dir.path()), "kept.plist link.plist ");
}

TEST(PlistFile, SavingIntoAReadOnlyFolderLeavesEverythingAsItWas)
{
    TempFolder dir;
    const fs::path folder = dir / "locked";
    fs::create_directory(folder);
    const fs::path existing = folder / "existing.plist";
    WriteFile(existing, DefaultFile(kSmallBody));
    // Modes 0646 for the file and 0755 for the folder: to a user who is not the owner the file is
    // writable but the folder is not. Since a save creates a new file beside the old one, it is
    // the folder's permission that decides.
    fs::permissions(existing,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::others_read | fs::perms::others_write);
    fs::permissions(folder,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec);
    EXPECT_TRUE(InChild(
        [&] {
            plist over(existing);
            over.root().SetString("Title", "new");
            // The reason names the folder, which may not be written, with
            // the system's words; the file itself may be.
            const std::string refusal =
                "the folder \"" + folder.string() + "\" may not be written (Permission denied)";
            const bool overFailed = !over.Save() && over.error &&
                over.errorMessage == "Could not open file for saving: " + refusal &&
                over.folderRefusal == refusal;
            // A path where no file exists yet meets the same refusal, so the reason does not
            // depend on there being a file to replace.
            plist fresh(folder / "new.plist");
            const bool freshFailed = !fresh.Save() &&
                fresh.errorMessage == "Could not open file for saving: " + refusal &&
                fresh.folderRefusal == refusal;
            return overFailed && freshFailed;
        },
        true));
    EXPECT_EQ(ReadFile(existing), DefaultFile(kSmallBody));
    EXPECT_EQ(Listing(folder), "existing.plist ");
}

TEST(PlistFile, AReadOnlyFileIsNotReplaced)
{
    TempFolder dir;
    const fs::path file = dir / "readonly.plist";
    WriteFile(file, DefaultFile(kSmallBody));
    // Renaming over a file needs write permission on the folder only, so in this open folder a
    // read-only file could be replaced. The save has to respect the file's own mode, and the
    // expected reason has no folder in it.
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(InChild(
        [&] {
            plist doc(file);
            doc.root().SetString("Title", "new");
            return !doc.Save() &&
                doc.errorMessage == "Could not open file for saving: Permission denied";
        },
        true));
    EXPECT_EQ(ReadFile(file), DefaultFile(kSmallBody));
    EXPECT_EQ(Listing(dir.path()), "readonly.plist ");
}

TEST(PlistFile, AFailedWriteLeavesTheOldFileWhole)
{
    TempFolder dir;
    const fs::path file = dir / "big.plist";
    WriteFile(file, DefaultFile(kSmallBody));
    EXPECT_TRUE(InChild(
        [&] {
            // A file-size limit makes the writes fail part-way.
            std::signal(SIGXFSZ, SIG_IGN);
            // Both the soft and the hard limit are 2048 bytes. With the signal ignored, a write
            // beyond that fails with an error the save can report; otherwise the signal would end
            // the process. Each value line below takes 59 bytes, so 200 of them come to 11,800 and
            // pass the limit well before the end.
            const rlimit limit {2048, 2048};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return false;
            plist doc(file);
            for (int i = 0; i < 200; ++i)
                doc.root().SetString("key " + std::to_string(i), std::string(40, 'x'));
            return !doc.Save() && doc.error &&
                doc.errorMessage == "Could not write " + file.string() + ": File too large";
        },
        false));
    // The old file is replaced only after the new one is complete, so a write that stops half-way
    // cannot touch it. The listing then shows that the partial file was removed.
    EXPECT_EQ(ReadFile(file), DefaultFile(kSmallBody));
    EXPECT_EQ(Listing(dir.path()), "big.plist ");
}

TEST(PlistFile, SavingOverAFolderOrIntoAMissingFolderFails)
{
    TempFolder dir;
    fs::create_directory(dir / "taken");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    plist doc;
    // No system call failed: the reason is the writer's own.
    for (const auto& [name, what] :
         {std::pair("taken", " is a folder"), std::pair("pipe", " is not a regular file")}) {
        // One document that never loaded anything is pointed at each path in turn, so these
        // refusals come from the save itself and not from an earlier failed load.
        doc.savePath = dir / name;
        EXPECT_FALSE(doc.Save());
        EXPECT_EQ(doc.errorMessage,
                  "Could not open file for saving: " + (dir / name).string() + what);
    }
    EXPECT_TRUE(fs::is_directory(dir / "taken"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));

    // Here a system call does fail, so the reason is the system's text. The missing folder is not
    // created, as the listing confirms.
    doc.savePath = dir / "no such folder" / "file.plist";
    EXPECT_FALSE(doc.Save());
    EXPECT_EQ(doc.errorMessage, "Could not open file for saving: No such file or directory");
    EXPECT_EQ(Listing(dir.path()), "pipe taken ");
}

TEST(PlistFile, AFileWhoseNameHasTheLongestLengthIsSaved)
{
    TempFolder dir;
    const std::string name =
        std::string(249, 'n') + ".plist"; // 255 bytes, the most a name may have
    // A temporary name made by adding to this one would be longer than 255 bytes and could not be
    // created, so the new file's name must not grow out of the target's.
    plist doc(dir / name);
    doc.root().SetString("Title", "old");
    EXPECT_TRUE(doc.Save()) << doc.errorMessage;
    EXPECT_EQ(ReadFile(dir / name), DefaultFile(kSmallBody));
    EXPECT_EQ(Listing(dir.path()), name + " ");
}

TEST(PlistFile, SaveAsInvisibleAndCleanupAreSaveAndNothing)
{
    TempFolder dir;
    plist doc(dir / "a.plist");
    // The path passed in is not used: the document goes to its own save path, and the listing
    // shows no second file. The flag given to Save below adds no file either.
    EXPECT_TRUE(doc.SaveAsInvisible(dir / "ignored.plist"));
    EXPECT_TRUE(doc.Save(true));
    doc.Cleanup();
    EXPECT_EQ(Listing(dir.path()), "a.plist ");
}
