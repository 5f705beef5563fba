// Database > Import > Configuration Data in the program: the other database file is read with the
// program's record types, and the items picked from it arrive in the open database.

#include "tests/app/gui/ProgramTest.h"

#include "app/gui/ConfigDataCommands.h"
#include "store/document/ConfigCategories.h"
#include "store/document/ConfigImport.h"
#include "store/namedlists/NamedItemType.h"
#include "tests/support/GuiTestSupport.h"

#include <string>
#include <vector>

namespace {

// Puts canned answers in place of the import's three dialogs for one case, and the earlier set
// back afterwards.
class ConfigDataImport : public ProgramTest
{
protected:
    void TearDown() override
    {
        // The answers capture this fixture, so they must be gone before it is destroyed.
        SetConfigImportDialogs(m_savedDialogs);
        ProgramTest::TearDown();
    }

    // The file chosen is `source`; its items are picked one collection at a time, `name` among them.
    void AnswerWith(const CString& source, const CString& name)
    {
        CConfigImportDialogs dialogs;
        dialogs.m_chooseFile = [source](const CString&, const CString&, CString& path) {
            path = source;
            return TRUE;
        };
        // Both this answer and the picker log to m_asked, so a finished run leaves two entries:
        // the mode question, then the pick.
        dialogs.m_chooseMode = [this](const CString& message) {
            m_asked.push_back(message.Str());
            return EConfigImportChoice::select;
        };
        dialogs.m_pickItems = [this, name](const CNamedItemType& from, CStringArray& picked) {
            m_asked.push_back("pick from " + std::to_string(from.GetCount()));
            picked.Add(name);
            return kImportItemsOk;
        };
        // The setter hands back the set it replaces; a second call in one case would overwrite
        // that with these answers.
        m_savedDialogs = SetConfigImportDialogs(dialogs);
    }

    std::vector<std::string> m_asked;
    CConfigImportDialogs m_savedDialogs;
};

TEST_F(ConfigDataImport, TheItemsPickedFromAnotherHerdsFileArriveInTheOpenDatabase)
{
    const CString other = m_files.Path("Other.vdb");
    {
        // The block ends this herd's life before the import, so the item can come only from the
        // saved file.
        CHerdDatabase herd;
        GenerateHerd(herd, CHerdOptions{kMinHerdAnimals, 9});
        GetConfigCollection(herd.GetDocument(), kLabelSheetTypesCategory)->SetItem("Walkway", "from file", 7);
        herd.Save(other);
    }
    StartOnHerd("Herd.vdb", kMinHerdAnimals, 5);
    CNamedItemType& sheets = *GetConfigCollection(Document(), kLabelSheetTypesCategory);
    CString text;
    // Absent at the start, or finding it after the import would prove nothing.
    ASSERT_FALSE(sheets.m_items.Lookup("Walkway", text));
    AnswerWith(other, "Walkway");

    Command(GetImportConfigDataCommand(kLabelSheetTypesCategory));
    PumpPending();
    ASSERT_EQ(m_asked.size(), 2u) << "the file was read: its items were offered";
    // rfind from position 0 matches only at the start, which leaves the number of items offered
    // open.
    EXPECT_EQ(m_asked[1].rfind("pick from ", 0), 0u);
    EXPECT_TRUE(s_texts.empty()) << (s_texts.empty() ? "" : LPCTSTR(s_texts.front()));
    ASSERT_TRUE(sheets.m_items.Lookup("Walkway", text));
    EXPECT_EQ(text, "from file");
    EXPECT_TRUE(Document().IsModified());
}

} // namespace
