/*
 * Runs configuration imports from a real database file into a document in memory, with the file,
 * mode and item dialogs replaced by callbacks. Each callback notes its call in one list, so a test
 * can check which dialogs appeared and in what order. Yes/No questions go through the scripted
 * prompts instead and are counted separately. A test writes its source file first, because the
 * file callback hands out that path.
 */
#include "store/document/ConfigImport.h"

#include "persist/UserPrompts.h"
#include "store/document/ConfigCategories.h"
#include "store/namedlists/NamedItemType.h"
#include "tests/store/document/ConfigDocumentFixture.h"
#include "tests/store/document/DatabaseFolderFixture.h"

#include <gtest/gtest.h>

namespace {

// An import puts the stock label sheets back beside what it brought.
constexpr int kStockSheets = 41;

class ConfigImport : public DatabaseFolderFixture
{
protected:
    void SetUp() override
    {
        DatabaseFolderFixture::SetUp();
        m_previousMaker = SetImportSourceMaker([this] {
            auto source = std::make_unique<CConfigTestDocument>();
            // The importer receives ownership, so these raw pointers may outlive their documents;
            // they serve for counting the sources opened.
            m_sources.push_back(source.get());
            return std::unique_ptr<CDatabaseDocument>(std::move(source));
        });
        CConfigImportDialogs dialogs;
        dialogs.m_chooseFile = [this](const CString& title, const CString& okText, CString& path) {
            m_asked.push_back("file " + title.Str() + " " + okText.Str());
            path = m_strSource;
            return TRUE;
        };
        dialogs.m_chooseMode = [this](const CString& message) {
            m_asked.push_back(message.Str());
            return m_mode;
        };
        dialogs.m_pickItems = [this](const CNamedItemType& source, CStringArray& picked) {
            m_asked.push_back("pick " + std::to_string(source.GetCount()));
            // One answer is used up per collection offered, and with none left the pick is
            // cancelled.
            const int answer = m_picks.empty() ? kImportItemsCancel : m_picks.front();
            if (!m_picks.empty()) m_picks.erase(m_picks.begin());
            // OK always picks the single name "Avery", so any other entry in the source must stay
            // behind.
            if (answer == kImportItemsOk) picked.Add("Avery");
            return answer;
        };
        m_previousDialogs = SetConfigImportDialogs(dialogs);
    }
    void TearDown() override
    {
        SetConfigImportDialogs(m_previousDialogs);
        SetImportSourceMaker(m_previousMaker);
        DatabaseFolderFixture::TearDown();
    }

    // A database file whose label sheet types are the given names, each with the text "from file".
    void WriteSource(DWORD flags, std::vector<const char*> labelSheets)
    {
        // Made while the fixture's named lists are installed, so the file written from it has the
        // lists to fill.
        CConfigTestDocument source;
        for (const char* name : labelSheets)
            GetConfigCollection(source, kLabelSheetTypesCategory)->SetItem(name, "from file", 7);
        // A single entry in a second collection gives a group import something to offer after the
        // label sheets.
        GetConfigCollection(source, 13)->SetItem("Letter", "paper", 2);
        // The flag for an exported item makes the import merge without asking; with 0 it asks for
        // the mode.
        source.SetDatabaseFlags(flags);
        m_strSource = m_folder.Path("Source.cav");
        ASSERT_TRUE(source.OnSaveDocument(m_strSource));
        // Kept so that a test can prove that the import left its source file untouched.
        m_sourceBytes = ReadBytes(m_strSource);
    }
    CNamedItemType& Target(int code) { return *GetConfigCollection(m_doc, code); }

    CNamedListsInstalled m_lists;
    CConfigTestDocument m_doc;
    CString m_strSource;
    std::string m_sourceBytes;
    std::vector<std::string> m_asked;
    EConfigImportChoice m_mode = EConfigImportChoice::replaceAll;
    std::vector<int> m_picks;
    std::vector<CDatabaseDocument*> m_sources;
    ImportSourceMaker m_previousMaker;
    CConfigImportDialogs m_previousDialogs;
};

TEST_F(ConfigImport, AnExportedItemFileIsMergedWithoutQuestions)
{
    WriteSource(kFlagExportedItem, {"Avery", "Dennison"});
    Target(12).SetItem("Avery", "mine", 1);
    Target(12).SetItem("Own", "mine", 1);
    CScriptedQuestions questions({});
    ImportConfigData(m_doc, kLabelSheetTypesCategory);
    EXPECT_EQ(m_asked, std::vector<std::string>({"file Import Label Sheet Types Import"}));
    EXPECT_TRUE(questions.m_questions.empty());
    // The 41 stock sheets are joined by "Avery", "Dennison" and "Own". "Avery" was in both places
    // and counts once, with the file's text and picture replacing the user's.
    EXPECT_EQ(Target(12).GetCount(), kStockSheets + 3);
    EXPECT_EQ(Target(12).m_items["Avery"], "from file");
    EXPECT_EQ(Target(12).GetPicture("Avery"), 7);
    EXPECT_EQ(Target(12).m_items["Own"], "mine");
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(ConfigImport, ReplacingAllFromADatabaseWithNoneLeavesTheStockSheets)
{
    WriteSource(0, {});
    Target(12).SetItem("Own", "mine", 1);
    CScriptedQuestions questions({kAnswerYes});
    ImportConfigData(m_doc, kLabelSheetTypesCategory);
    // The file choice and the mode choice; the overwrite question is recorded by the script
    // instead.
    ASSERT_EQ(m_asked.size(), 2u);
    EXPECT_EQ(m_asked[1], "Importing Label Sheet Types from " + m_strSource.Str());
    EXPECT_EQ(questions.m_questions.size(), 1u);
    EXPECT_EQ(questions.m_defaults, std::vector<EAnswer>{EAnswer::no})
        << "the overwrite question starts on No";
    EXPECT_EQ(Target(12).GetCount(), kStockSheets);
    EXPECT_EQ(Target(12).m_items.PLookup("Own"), nullptr);
    EXPECT_TRUE(m_doc.IsModified());
    // The source was read as a secondary document and never written.
    ASSERT_EQ(m_sources.size(), 1u);
    EXPECT_EQ(ReadBytes(m_strSource), m_sourceBytes);
    // Nothing else may be left in the folder, such as a file written beside the source while it
    // was read.
    EXPECT_EQ(m_folder.Names(), std::vector<std::string>({"Source.cav"}));
}

TEST_F(ConfigImport, DecliningChangesNothing)
{
    WriteSource(0, {"Avery"});
    Target(12).SetItem("Own", "mine", 1);
    {
        // The first import is turned down at the overwrite question, the second at the mode
        // choice.
        CScriptedQuestions questions({kAnswerNo});
        ImportConfigData(m_doc, kLabelSheetTypesCategory);
    }
    m_mode = EConfigImportChoice::cancel;
    ImportConfigData(m_doc, kLabelSheetTypesCategory);
    // Still one entry, not 42: the stock sheets come back with an import that goes through, and
    // neither of these did.
    EXPECT_EQ(Target(12).GetCount(), 1);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(ConfigImport, CancelAllKeepsWhatWasImportedBefore)
{
    WriteSource(0, {"Avery", "Dennison"});
    m_mode = EConfigImportChoice::select;
    // The first collection is accepted and the second ends the whole import, though the category
    // covers many more.
    m_picks = {kImportItemsOk, kImportItemsCancelAll};
    ImportConfigData(m_doc, kAllConfigData);
    // Label sheet types, then printer/paper configurations, then no further collection.
    EXPECT_EQ(m_asked.back(), "pick 1");
    // File, mode, "pick 2" for the two label sheets, then "pick 1" for the configurations.
    EXPECT_EQ(m_asked.size(), 4u);
    // "Dennison" was offered but not picked, so one sheet joins the 41 stock ones.
    EXPECT_EQ(Target(12).GetCount(), kStockSheets + 1);
    EXPECT_EQ(Target(12).m_items["Avery"], "from file");
    // Nothing from the file: the four standard configurations every database holds.
    EXPECT_EQ(Target(13).GetCount(), 4);
    EXPECT_EQ(Target(13).m_items.PLookup("Dennison"), nullptr);
    EXPECT_TRUE(m_doc.IsModified());
}

} // namespace
