/*
 * Pins down how a document's settings are stored under a registry key made from the database's
 * path, and how they come back. LoadOrSave works both ways: TRUE loads, FALSE saves. Some tests
 * write raw values into the key and then load them, to show what the reader does with old,
 * malformed or missing ones; others save from one object and load into a fresh one, so that
 * nothing left in memory can pass for a stored value. The fixture gives the tests a temporary
 * settings folder and a registry root of their own, and restores the previous root afterwards.
 */
#include "store/document/DocSettings.h"

#include "persist/CommaText.h"
#include "persist/RegistryKey.h"
#include "store/document/RegistersDocument.h"
#include "platform/base/File.h"
#include "platform/base/SettingsFile.h"
#include "tests/platform/base/TempSettingsFolder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The loop runs one step past the last character so that the final part is pushed too; the length
// test comes first, so path[i] is not read there. A leading backslash gives an empty first part,
// and an empty path gives one empty part.
std::vector<CString> SplitAtBackslashes(const CString& path)
{
    std::vector<CString> parts;
    int start = 0;
    for (int i = 0; i <= path.GetLength(); ++i)
        if (i == path.GetLength() || path[i] == '\\') {
            parts.push_back(path.Mid(start, i - start));
            start = i + 1;
        }
    return parts;
}

// Two keys that differ in capitals alone are one key to the store, so keys are folded to lower
// case before they are compared.
std::string ToLowerAscii(CString text)
{
    text.MakeLower();
    return std::string(LPCTSTR(text));
}

// A plain CRegistersDocument has no settings object and GetSettings returns null for it, so the
// tests that need settings install one here.
class CSettingsDocument : public CRegistersDocument
{
public:
    CSettingsDocument() { m_pSettings = std::make_unique<CDocSettings>(); }
};

// The registry root is global to the program. SetUp reads both its path and its key before
// replacing them, so that TearDown can put them back even after a failed assertion. m_folder is a
// member and therefore exists before SetUp runs and outlives TearDown.
class DocSettings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedPath = GetRegistryRootPath();
        m_savedKey = GetRegistryRootKey();
        SetRegistryRoot("Software\\Quilbo Ltd\\Pellidor Cavy 1", HKEY_CURRENT_USER);
    }
    void TearDown() override { SetRegistryRoot(m_savedPath, m_savedKey); }

    // The key of a database called herd.cav, to write values by hand.
    void OpenHerdKey(CRegistryKey& key)
    {
        ASSERT_TRUE(CRegistryKey::Open(CDocSettings::GetKeyPath("/home/b/herd.cav"), key, FALSE,
                                       KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE));
    }

    CTempSettingsFolder m_folder;
    CString m_savedPath;
    HKEY m_savedKey = nullptr;
};

// The leading 3 in the text is the number of zooms that follow. Without a Schema value the numbers
// are converted: 2 becomes 5, while 11 and 40 both become 18. Once Schema is 1 the same text is
// taken as it stands, so 2 and 40 come back unchanged.
TEST_F(DocSettings, OldZoomsConvertOnlyWithoutSchema)
{
    {
        // The inner block ends the key object's life before the settings open the same key.
        CRegistryKey key;
        OpenHerdKey(key);
        key.WriteText("Zooms", "3,2,11,40");
    }
    CDocSettings old;
    old.LoadOrSave("/home/b/herd.cav", TRUE);
    ASSERT_EQ(3, old.GetZoomCount());
    EXPECT_EQ(5, old.GetZoom(0));
    EXPECT_EQ(18, old.GetZoom(1));
    EXPECT_EQ(18, old.GetZoom(2));

    {
        CRegistryKey key;
        OpenHerdKey(key);
        key.WriteDword("Schema", 1);
    }
    CDocSettings current;
    current.LoadOrSave("/home/b/herd.cav", TRUE);
    EXPECT_EQ(2, current.GetZoom(0));
    EXPECT_EQ(40, current.GetZoom(2));
}

TEST_F(DocSettings, IndexPositionsKeepWellFormedPairsOfAnEvenList)
{
    struct Case
    {
        // Names and positions alternate; a name is the register's number, an underscore and the
        // index name. Three entries cannot form pairs, so the whole list is dropped. Of the six in
        // the second case, " -12 " is read as -12 despite its spaces, "7x" is no number and loses
        // its pair, and "9" is kept, which leaves 2.
        std::vector<const char*> entries;
        int expectedCount;
    };
    const Case cases[] = {
        {{"0_Name", "12", "1_Date"}, 0},
        {{"0_Name", " -12 ", "0_Date", "7x", "2_Name", "9"}, 2},
    };
    for (const Case& c : cases) {
        CStringArray entries;
        for (const char* e : c.entries)
            entries.Add(e);
        {
            CRegistryKey key;
            OpenHerdKey(key);
            key.WriteText("IndexPositions", EncodeStringList(entries));
        }
        CDocSettings settings;
        // Set before the load to show that loading replaces what the object held, even when the
        // stored list is rejected.
        settings.SetIndexPosition(5, "Stale", 1);
        settings.LoadOrSave("/home/b/herd.cav", TRUE);
        EXPECT_EQ(c.expectedCount, settings.GetIndexPositionCount());
        EXPECT_EQ(CDocSettings::kNoIndexPosition, settings.GetIndexPosition(5, "Stale"));
        if (c.expectedCount == 2) {
            EXPECT_EQ(-12, settings.GetIndexPosition(0, "Name"));
            EXPECT_EQ(CDocSettings::kNoIndexPosition, settings.GetIndexPosition(0, "Date"));
        }
    }
}

TEST_F(DocSettings, ALoadOfADatabaseWithoutValuesWritesNothing)
{
    CDocSettings settings;
    // The load must clear this name although the store has nothing to put in its place, and must
    // not create the key while looking.
    settings.SetLastIndex(0, "By Name");
    settings.LoadOrSave("/home/b/herd.cav", TRUE);
    EXPECT_TRUE(settings.GetLastIndex(0).IsEmpty());
    EXPECT_EQ("", m_folder.FileText());
}

TEST_F(DocSettings, ASaveReplacesTheSettingsFileOnceAndOnlyForAChange)
{
    int replaced = 0;
    // The settings file is replaced by renaming a new file onto it, so counting renames to its
    // path counts the writes. The lambda holds a reference to the local counter, so the earlier
    // recorder has to be restored before this function returns.
    const CFileChangeRecorder previous = RecordFileChangesForTests([&](const CFileChange& change) {
        if (change.m_kind == CFileChange::rename && change.m_newPath == m_folder.FilePath()) ++replaced;
    });
    CDocSettings settings;
    settings.SetLastIndex(0, "By Name");
    settings.SetZoom(1, 12);
    std::vector<int> counts;
    settings.LoadOrSave("/home/b/herd.cav", FALSE); // the key and every value new
    // Reads the count and sets it back to zero, so that each save is counted by itself.
    counts.push_back(std::exchange(replaced, 0));
    settings.SetZoom(2, 8);
    settings.SetDataView(1, 3);
    settings.LoadOrSave("/home/b/herd.cav", FALSE); // two values changed
    counts.push_back(std::exchange(replaced, 0));
    settings.LoadOrSave("/home/b/herd.cav", FALSE); // nothing changed
    counts.push_back(std::exchange(replaced, 0));
    RecordFileChangesForTests(previous);
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 0}));

    // Shows that the values changed together in the second save did reach the store.
    CDocSettings loaded;
    loaded.LoadOrSave("/home/b/herd.cav", TRUE);
    EXPECT_EQ(CString("By Name"), loaded.GetLastIndex(0));
    EXPECT_EQ(8, loaded.GetZoom(2));
    EXPECT_EQ(3, loaded.GetDataView(1));
}

TEST_F(DocSettings, ZoomDefaultsAndGrowth)
{
    // Two defaults are at work. An index past the end of the list reads as 20, while entries
    // created to fill a gap hold 18. Setting zoom 3 grows the empty list to four entries, so 0 to
    // 2 read 18, 3 reads 7 and 4 is still past the end.
    CDocSettings settings;
    EXPECT_EQ(20, settings.GetZoom(0));
    settings.SetZoom(3, 7);
    ASSERT_EQ(4, settings.GetZoomCount());
    EXPECT_EQ(18, settings.GetZoom(0));
    EXPECT_EQ(18, settings.GetZoom(2));
    EXPECT_EQ(7, settings.GetZoom(3));
    EXPECT_EQ(20, settings.GetZoom(4));
    EXPECT_EQ(0, settings.GetDataView(8));
    EXPECT_TRUE(settings.GetLastForm(2, 8).IsEmpty());
}

// The lists are numbered from 0 and loading stops at the first number that is absent. With 0 and 2
// written, the count is 1 and list 2 is not reached, so a writer must leave no gaps.
TEST_F(DocSettings, PrintListsLoadUpToTheFirstMissingOne)
{
    CRecentList list;
    list.Add("Pedigree");
    {
        CRegistryKey key;
        OpenHerdKey(key);
        key.WriteText("MRUDocFormPrint_0", list.ToText());
        key.WriteText("MRUDocFormPrint_2", list.ToText());
    }
    CDocSettings settings;
    settings.LoadOrSave("/home/b/herd.cav", TRUE);
    EXPECT_EQ(1, settings.GetDocFormPrintListCount());
    EXPECT_EQ(CString("Pedigree"), settings.GetDocFormPrintList(0)->m_items[0]);
}

TEST_F(DocSettings, ValuesRoundTripUnderTheirOwnPathOnly)
{
    CDocSettings saved;
    saved.SetLastIndex(2, "By Name");
    saved.SetDataView(1, 3);
    saved.SetLastForm(1, 0, "Card");
    saved.SetFormSavedAs(2, 4, "/home/b/out.html");
    saved.SetExportLayout(0, "a1,1:x");
    saved.SetZoom(1, 12);
    saved.SetIndexPosition(0, "By Name", 42);
    CRecentList list;
    list.Add("Label");
    saved.SetTextFormPrintList(1, list);
    saved.m_nInconsistencyChecks = 0x15;
    saved.LoadOrSave("/home/a/herd.cav", FALSE);

    CDocSettings loaded;
    loaded.LoadOrSave("/home/a/herd.cav", TRUE);
    EXPECT_EQ(CString("By Name"), loaded.GetLastIndex(2));
    EXPECT_EQ(3, loaded.GetDataView(1));
    EXPECT_EQ(CString("Card"), loaded.GetLastForm(1, 0));
    EXPECT_EQ(CString("/home/b/out.html"), loaded.GetFormSavedAs(2, 4));
    EXPECT_EQ(CString("a1,1:x"), loaded.GetExportLayout(0));
    EXPECT_EQ(12, loaded.GetZoom(1));
    EXPECT_EQ(42, loaded.GetIndexPosition(0, "By Name"));
    EXPECT_EQ(CString("Label"), loaded.GetTextFormPrintList(1)->m_items[0]);
    EXPECT_EQ(0x15u, loaded.m_nInconsistencyChecks);

    // The same file name in another folder, or spelled with other capitals, is another database.
    for (const char* other : {"/mnt/usb/herd.cav", "/home/a/Herd.cav", "/home/a/flock.cav"}) {
        CDocSettings settings;
        settings.LoadOrSave(other, TRUE);
        EXPECT_TRUE(settings.GetLastIndex(2).IsEmpty()) << other;
        EXPECT_EQ(0u, settings.m_nInconsistencyChecks) << other;
    }
    loaded.Reset();
    EXPECT_EQ(0, loaded.GetZoomCount());
    EXPECT_EQ(0u, loaded.m_nInconsistencyChecks);
    EXPECT_EQ(CDocSettings::kNoIndexPosition, loaded.GetIndexPosition(0, "By Name"));
}

// Key names match ignoring the case of ASCII letters, a backslash divides them and none is longer
// than 255 characters, while a path may hold capitals, backslashes, letters outside ASCII and
// thousands of bytes.
TEST_F(DocSettings, EveryPathHasAKeyOfItsOwnWithinTheStoresBounds)
{
    const std::string capitals(300, 'A');
    // Neighbouring paths are chosen to collide under a careless spelling: capitals against small
    // letters, a backslash against a slash, and names that already hold ^, the character a key
    // puts before a letter that was a capital. The two longest paths exceed the limit for one key
    // name and so have to be divided.
    const std::vector<std::string> paths = {
        "/home/b/herd.vdb",
        "/home/b/Herd.vdb",
        "/home/b/HERD.VDB",
        "/home/b/a\\b.vdb",
        "/home/b/a/b.vdb",
        "/home/b/a^|b.vdb",
        "/home/b/a|b.vdb",
        "/home/b/a^^b.vdb",
        "/home/b/Z\xfcrich/herd.vdb", // letters outside ASCII, as the program spells them
        "/home/b/Z\xdcrich/herd.vdb",
        "/" + capitals + "/herd.vdb", // the capitals alone spelled in 600 characters
        "/" + std::string(3000, 'x') + "/herd.vdb",
    };
    std::set<std::string> keys;
    for (const std::string& path : paths) {
        const CString key = CDocSettings::GetKeyPath(path.c_str());
        ASSERT_EQ(0, key.Find("\\DocSettings\\/")) << path;
        for (const CString& part : SplitAtBackslashes(key))
            EXPECT_LE(part.GetLength(), kMaxSettingsKeyNameLength) << path;
        keys.insert(ToLowerAscii(key));
        CDocSettings saved;
        // The path itself is the stored value, so if two paths shared a key, the later save would
        // show up when the earlier one is read back.
        saved.SetLastIndex(0, path.c_str());
        saved.LoadOrSave(path.c_str(), FALSE);
    }
    EXPECT_EQ(keys.size(), paths.size()) << "two paths met in one key";
    // Read back from the file, each path finds its own values.
    SetSettingsFolderForTests(m_folder.Folder());
    for (const std::string& path : paths) {
        CDocSettings loaded;
        loaded.LoadOrSave(path.c_str(), TRUE);
        EXPECT_EQ(CString(path.c_str()), loaded.GetLastIndex(0)) << path;
    }
}

// An empty path, a null one and one ending in a slash name no file, and all give an empty key. In
// a full key a capital becomes ^ and the small letter, so Cavies is spelled ^cavies. The shared
// key drops the folder and the mark, so files of the same name in different folders share it.
TEST_F(DocSettings, PathWithoutFileNameHasNoKey)
{
    EXPECT_TRUE(CDocSettings::GetKeyPath("").IsEmpty());
    EXPECT_TRUE(CDocSettings::GetKeyPath(nullptr).IsEmpty());
    EXPECT_TRUE(CDocSettings::GetKeyPath("/home/b/").IsEmpty());
    EXPECT_EQ(CString("\\DocSettings\\/x/^cavies.2024.vdb"), CDocSettings::GetKeyPath("/x/Cavies.2024.vdb"));
    EXPECT_EQ(CString("\\DocSettings\\cavies.2024.vdb"),
              CDocSettings::GetSharedKeyPath("/x/Cavies.2024.vdb"));
}

TEST_F(DocSettings, DocumentSavesUnderItsPathAndResets)
{
    CSettingsDocument saved;
    saved.SetPathName("/home/a/herd.cav");
    saved.GetSettings()->SetLastIndex(0, "By Ear Tag");
    saved.SaveSettings();
    // Resetting after the save clears the values in memory; the stored ones stay, as the next load
    // shows.
    saved.ResetSettings();
    EXPECT_TRUE(saved.GetSettings()->GetLastIndex(0).IsEmpty());

    CSettingsDocument loaded;
    loaded.LoadSettings("/home/a/herd.cav");
    EXPECT_EQ(CString("By Ear Tag"), loaded.GetSettings()->GetLastIndex(0));

    // Saved as another file, the document takes its values there; the first file keeps what it had.
    loaded.SetPathName("/home/b/herd.cav");
    loaded.GetSettings()->SetLastIndex(0, "By Name");
    loaded.SaveSettings();
    CSettingsDocument first;
    first.LoadSettings("/home/a/herd.cav");
    EXPECT_EQ(CString("By Ear Tag"), first.GetSettings()->GetLastIndex(0));
    CSettingsDocument copy;
    copy.LoadSettings("/home/b/herd.cav");
    EXPECT_EQ(CString("By Name"), copy.GetSettings()->GetLastIndex(0));

    // With no settings object, saving and loading do nothing and do not create one.
    CRegistersDocument bare;
    bare.SaveSettings();
    bare.LoadSettings("/home/b/herd.cav");
    EXPECT_EQ(nullptr, bare.GetSettings());
}

} // namespace
