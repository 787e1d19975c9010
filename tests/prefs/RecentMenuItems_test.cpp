// The Open Recent list: its rules, and how the preference file keeps it.
#include "PrefsTestSupport.h"

#include "core/platform/Base64.h"
#include "prefs/RecentMenuList.h"

#include <gtest/gtest.h>

namespace {

using namespace PrefsTest;

// `count` files in a folder of their own, "doc0.qwkv" first.
std::vector<std::string> MakeDocuments(const fs::path& folder, int count)
{
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
        const fs::path file = folder / ("doc" + std::to_string(i) + ".qwkv");
        // The files have to exist on disk, since the tests below expect a path that names no file
        // to be left out of the list.
        TestFiles::WriteFile(file, "lease");
        paths.push_back(file.string());
    }
    return paths;
}

// The list's entries for these files, in its saved form.
std::vector<std::string> Saved(const std::vector<std::string>& files)
{
    std::vector<std::string> saved;
    // Going through SaveInfo lets a test compare whole lists without spelling out the form in
    // which an entry is kept.
    for (const std::string& file : files)
        saved.push_back(RecentMenu::SaveInfo(file));
    return saved;
}

TEST(RecentMenu, KeepsTheTenNewestFilesNewestFirst)
{
    TestFiles::TempFolder folder;
    const std::vector<std::string> docs = MakeDocuments(folder.path(), 11);
    for (const std::string& doc : docs)
        RecentMenu::AddRecentMenuItem(doc);
    // A wrong size stops the test here, because front() and back() may not be called on an empty
    // list.
    ASSERT_EQ(RecentMenu::List.size(), 10u);
    EXPECT_EQ(RecentMenu::List.front(), RecentMenu::SaveInfo(docs[10]));
    // Eleven files went in, docs[0] first, so that one is pushed out by docs[10] and docs[1] is
    // the oldest left.
    EXPECT_EQ(RecentMenu::List.back(), RecentMenu::SaveInfo(docs[1]));
}

TEST(RecentMenu, AListedFileKeepsItsPlaceAndAMissingOneIsNotAdded)
{
    TestFiles::TempFolder folder;
    const std::vector<std::string> docs = MakeDocuments(folder.path(), 2);
    RecentMenu::AddRecentMenuItem(docs[0]);
    RecentMenu::AddRecentMenuItem(docs[1]);
    // The same file by another spelling of its path.
    RecentMenu::AddRecentMenuItem(folder.path() / "." / "doc0.qwkv");
    RecentMenu::AddRecentMenuItem(folder.path() / "gone.qwkv");
    RecentMenu::AddRecentMenuItem("");
    // docs[0] was offered again after docs[1] and still stands second: adding a listed file does
    // not move it to the front.
    EXPECT_EQ(RecentMenu::List, Saved({docs[1], docs[0]}));

    // With two entries the valid indexes are 0 and 1, so 5 and -1 must change nothing. Index 0
    // then removes the newest entry, docs[1].
    RecentMenu::ListRemoveItem(5);
    RecentMenu::ListRemoveItem(-1);
    RecentMenu::ListRemoveItem(0);
    EXPECT_EQ(RecentMenu::List, Saved({docs[0]}));
}

class RecentMenuItems : public PreferencesTest
{
protected:
    // A preference file whose "RecentMenuItems" holds these texts.
    void WriteItems(const std::vector<std::string>& items)
    {
        // The array is added before the loop, so an empty `items` still writes the key with no
        // entries, which is a different case from a file without the key.
        WritePrefsFile([&items](plistDict& root) {
            root.AddArray("RecentMenuItems");
            for (const std::string& item : items)
                root.child("RecentMenuItems").AppendString(item);
        });
    }

    TestFiles::TempFolder documents;
};

TEST_F(RecentMenuItems, TwelveStoredEntriesAreReadAsTheFirstTenInOrder)
{
    const std::vector<std::string> docs = MakeDocuments(documents.path(), 12);
    std::vector<std::string> items;
    // The stored text is the Base64 of a bare path, while the expected list is built with
    // SaveInfo, so reading has to bring such an entry into the saved form.
    for (const std::string& doc : docs)
        items.push_back(Base64::Encode(doc));
    WriteItems(items);
    StartUp();
    // The stored order is already newest first: doc0 to doc9 stay as they are, and doc10 and doc11
    // are cut from the end.
    EXPECT_EQ(RecentMenu::List, Saved({docs.begin(), docs.begin() + 10}));
}

TEST_F(RecentMenuItems, EntriesThatNameNoFileAreDroppedAndTheRestKeepTheirOrder)
{
    const std::vector<std::string> docs = MakeDocuments(documents.path(), 3);
    // Good and bad entries alternate, so a reader that stops at the first bad one, or leaves a gap
    // for it, fails. The bad ones are text that does not decode, a deleted file, a folder and a
    // relative path.
    WriteItems({
        Base64::Encode(docs[0]),
        "not Base64 at all!",
        Base64::Encode((documents.path() / "deleted.qwkv").string()),
        Base64::Encode(docs[1]),
        Base64::Encode(documents.path().string()), // a folder
        Base64::Encode("relative/doc.qwkv"),
        Base64::Encode(docs[2]),
    });
    StartUp();
    EXPECT_EQ(RecentMenu::List, Saved(docs));
}

TEST_F(RecentMenuItems, ADocumentRenamedBetweenTwoRunsIsReadUnderItsNewName)
{
    const std::vector<std::string> docs = MakeDocuments(documents.path(), 2);
    StartUp();
    // Added in reverse, so that docs[0] is the newest and the list reads docs[0], docs[1].
    RecentMenu::AddRecentMenuItem(docs[1]);
    RecentMenu::AddRecentMenuItem(docs[0]);
    ASSERT_TRUE(MPreferences::WritePreferences());

    const fs::path renamed = documents.path() / "renamed.qwkv";
    // From here the old path names no file. An entry that held nothing but the path would be
    // dropped, so the saved form must carry something else that leads to the file.
    fs::rename(docs[1], renamed);
    // Without this the entries still in memory could satisfy the comparison, even if nothing were
    // read from the file.
    RecentMenu::ListRemoveAll();
    StartUp();
    EXPECT_EQ(RecentMenu::List, Saved({docs[0], renamed.string()}));
}

TEST_F(RecentMenuItems, AFileWithoutTheKeyLeavesTheListAsItIs)
{
    const std::vector<std::string> docs = MakeDocuments(documents.path(), 1);
    RecentMenu::AddRecentMenuItem(docs[0]);
    // The callback adds nothing, so the file is there but has no "RecentMenuItems" key. A reader
    // that empties the list before looking for the key would lose the entry added above.
    WritePrefsFile([](plistDict&) {});
    StartUp();
    EXPECT_EQ(RecentMenu::List, Saved(docs));
}

TEST_F(RecentMenuItems, AreWrittenAsBase64InLinesOf76AndReadBack)
{
    // A path long enough for three lines of Base64.
    const fs::path deep = documents.path() / std::string(60, 'a') / std::string(60, 'b');
    // The two folder names and their separators alone take 122 bytes. Base64 turns these into 164
    // characters, more than the 152 that fit in two lines of 76.
    fs::create_directories(deep);
    const std::vector<std::string> docs = MakeDocuments(deep, 2);
    StartUp();
    RecentMenu::AddRecentMenuItem(docs[1]);
    RecentMenu::AddRecentMenuItem(docs[0]);
    ASSERT_TRUE(MPreferences::WritePreferences());

    plist written(PrefsFile());
    plistDict& items = written.root().child("RecentMenuItems");
    ASSERT_EQ(items.count(), 2);
    const std::string stored = items.GetString("0");
    std::string decoded;
    // The text is decoded with its line breaks still in it, so Decode has to pass over them.
    ASSERT_TRUE(Base64::Decode(stored, decoded));
    EXPECT_EQ(decoded, RecentMenu::SaveInfo(docs[0]));
    std::size_t lines = 0;
    // One turn for each line: `end` is the next break or the end of the text. The `<=` also counts
    // an empty last line, and a two-character break counts as an extra empty line, which is why
    // the check below asks for at least three.
    for (std::size_t from = 0; from <= stored.size(); ++lines) {
        std::size_t end = stored.find_first_of("\r\n", from);
        end = end == std::string::npos ? stored.size() : end;
        EXPECT_LE(end - from, 76u);
        from = end + 1;
    }
    EXPECT_GE(lines, 3u);

    RecentMenu::ListRemoveAll();
    StartUp();
    EXPECT_EQ(RecentMenu::List, Saved(docs));
}

} // namespace
