/*
 * Exercises what a register offers besides its records: template and form lookup, stock export
 * layouts, default column groups, the kept find and replace request, named settings and timed
 * checks. Every test gets a new table and register attached to one schema that all tests share, so
 * changes to a register's lists end with the test. Two things live longer and are reset by hand:
 * the column groups maker held by the register class, and the static pointer in the test record
 * class.
 */
#include "RegisterFixtures.h"

#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/RegisterFormList.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// The type's timed check counts its runs and answers its argument doubled.
class CScheduledCheckRecord : public CTestRegisterRecord
{
    DECLARE_DYNCREATE(CScheduledCheckRecord)
public:
    // Doubling shows that the argument goes in and the answer comes back unchanged: 21 must return
    // as 42.
    int RunScheduledChecks(CRegister* pRegister, int argument) override
    {
        s_pLastRegister = pRegister;
        return argument * 2;
    }
    // Static because the check runs on an object the test never holds. The value outlives a test,
    // so it is set to null before the run that is to fill it.
    static inline CRegister* s_pLastRegister = nullptr;
};

IMPLEMENT_DYNCREATE(CScheduledCheckRecord, CTestRegisterRecord)

namespace {

// Each name exists in one kind only, so asking for "Card" as a document must find nothing, even
// though a text template has that name.
const CTemplateTableEntry kServiceTemplates[] = {
    {"Card", "built-in card", nullptr, kFormKindText, "Card", 0},
    {"Letter", "built-in letter", nullptr, kFormKindDocument, "Letter", 0},
};

struct CServicesType
{
    CServicesType()
    {
        schema.AddTextField(kTestText, 0, "Name\nName\nName\nName\n20", "");
        schema.AddCountField(kTestNumber, 0, "Count\nCount\nCount\nCnt\n4");
        // The count is passed by hand and must match the number of entries in the array.
        schema.SetTemplateTable(kServiceTemplates, 2);
        schema.AddNamedItem("Plain", "plain layout", FALSE, FALSE);
        schema.AddNamedItem("Full", "full layout", FALSE, FALSE);
        schema.AddNamedItem("Short", "short layout", FALSE, TRUE);
        schema.Finish();
        schema.m_nRecordTag = 0x9E;
        schema.m_nRecordVersion = 1;
        schema.m_strTypeName = "Cavy";
        schema.m_pRecordClass = RUNTIME_CLASS(CScheduledCheckRecord);
    }
    CRecordSchema schema;
};

const CRecordSchema& ServicesSchema()
{
    // Built at the first call and kept until the program ends, so it outlives the registers
    // attached to it. It is handed out as const because all tests of the fixture share it.
    static CServicesType type;
    return type.schema;
}

class RegisterServicesTest : public ::testing::Test
{
protected:
    RegisterServicesTest() { reg.Attach(table, ServicesSchema()); }

    // The table is declared before the register, so it is built first and destroyed last.
    CRegisterTable table;
    CRegister reg;
};

TEST_F(RegisterServicesTest, TemplateTextsPreferTheUsersOwnOfTheSameKind)
{
    // The user's "my card" now competes with "built-in card" under the same name and kind, and
    // must win.
    reg.GetTemplateListType(kFormKindText).SetItem("Card", "my card", 0);
    EXPECT_EQ(reg.GetTemplateText(kFormKindText, "Card"), "my card");
    // The same name in another kind's list is not looked at.
    EXPECT_EQ(reg.GetTemplateText(kFormKindDocument, "Card"), "");
    EXPECT_EQ(reg.GetTemplateText(kFormKindDocument, "Letter"), "built-in letter");
    // A name found in neither the user's list nor the built-in table answers an empty text, not an
    // error.
    EXPECT_EQ(reg.GetTemplateText(kFormKindHtml, "Nothing"), "");
    // Addresses are compared, since equal contents would not prove that both calls reach the same
    // list.
    EXPECT_EQ(&reg.GetFormListType(kFormKindHtml), &reg.GetConfigList(CRegister::kHtmlForms));
    EXPECT_EQ(&reg.GetTemplateListType(kFormKindDocument), &reg.GetConfigList(CRegister::kDocumentTemplates));
}

TEST_F(RegisterServicesTest, StockExportLayoutsAreAddedOnlyWhenMissing)
{
    CConfigListType& layouts = reg.GetConfigList(CRegister::kExportLayouts);
    // The schema's three named items become the three layouts counted next.
    reg.SetUpDefaults();
    ASSERT_EQ(layouts.GetCount(), 3);
    CString text;
    EXPECT_TRUE(layouts.m_items.Lookup("Short", text));
    EXPECT_EQ(text, "short layout");

    // A stock layout the user changed keeps its text; a deleted one comes back.
    layouts.SetItem("Full", "changed layout", 4);
    // Text and picture sit in two maps under the same name, so removing a layout by hand takes it
    // out of both.
    layouts.m_items.RemoveKey("Plain");
    layouts.m_pictures.RemoveKey("Plain");
    reg.AddStockExportLayouts();
    // "Full" and "Short" were still there, so only "Plain" is added and the count returns from 2
    // to 3.
    EXPECT_EQ(layouts.GetCount(), 3);
    EXPECT_TRUE(layouts.m_items.Lookup("Full", text));
    EXPECT_EQ(text, "changed layout");
    EXPECT_EQ(layouts.GetPicture("Full"), 4);
    EXPECT_TRUE(layouts.m_items.Lookup("Plain", text));
    EXPECT_EQ(text, "plain layout");
}

TEST_F(RegisterServicesTest, NewDatabaseDefaultsAskTheColumnGroupsMakerForEveryRegister)
{
    // A static can be used in the lambda without a capture. It keeps its contents if the test is
    // run again in the same process, hence the clear.
    static std::vector<CRegister*> asked;
    asked.clear();
    CRegister::SetDefaultColumnGroupsMaker([](CRegister& r) { asked.push_back(&r); });
    reg.SetUpDefaults();
    // The maker belongs to the class, not to this register, so leaving it set would carry it into
    // later tests. The second set-up also shows that having no maker is allowed: the list still
    // holds one entry.
    CRegister::SetDefaultColumnGroupsMaker(nullptr);
    reg.SetUpDefaults();
    EXPECT_EQ(asked, std::vector<CRegister*>{&reg});
}

TEST_F(RegisterServicesTest, LastFindReplaceIsAClonedCopy)
{
    EXPECT_EQ(reg.GetLastFindReplace(), nullptr);
    CTextFieldReplace request;
    request.m_nFieldId = kTestText;
    request.m_nMatchMode = CFieldReplace::kMatchSpecific;
    request.m_strMatchText = "Agouti";
    reg.SetLastFindReplace(&request);
    // Changed after the call, so a register that kept only a pointer to the request would answer
    // "Himalayan".
    request.m_strMatchText = "Himalayan";
    auto* pKept = dynamic_cast<CTextFieldReplace*>(reg.GetLastFindReplace());
    ASSERT_NE(pKept, nullptr);
    EXPECT_NE(pKept, &request);
    EXPECT_EQ(pKept->m_nFieldId, kTestText);
    EXPECT_EQ(pKept->m_strMatchText, "Agouti");
    reg.SetLastFindReplace(nullptr);
    EXPECT_EQ(reg.GetLastFindReplace(), nullptr);
}

TEST_F(RegisterServicesTest, SettingsNamesAreEmptyWithoutADocument)
{
    reg.SetActiveIndexName("By Name");
    reg.SetSelectedItemName(1, "Card");
    EXPECT_EQ(reg.GetActiveIndexName(), "");
    EXPECT_EQ(reg.GetSelectedItemName(1), "");
}

TEST_F(RegisterServicesTest, FormListHoldsTheUsersFormsThenTheBuiltInOnesUntilCleared)
{
    reg.GetFormListType(kFormKindDocument).SetItem("Letter", "my letter", 0);
    reg.GetFormListType(kFormKindText).SetItem("Flyer", "my flyer", 0);
    reg.GetFormListType(kFormKindHtml).SetItem("Letter", "web letter", 0);
    // Copies the form list into a sorted map, so that comparisons do not depend on the hash order
    // of the MFC map. Each call asks the register for the list again.
    auto texts = [this] {
        std::map<std::string, std::string> found;
        const CMapStringToString& list = reg.GetFormList().m_texts;
        for (POSITION pos = list.GetStartPosition(); pos;) {
            CString name, text;
            list.GetNextAssoc(pos, name, text);
            found[std::string(name)] = std::string(text);
        }
        return found;
    };
    // The document form hides the HTML one and the built-in one of its name.
    const std::map<std::string, std::string> built = {
        {"Card", ""}, {"Flyer", "my flyer"}, {"Letter", "my letter"}};
    // A built-in form is listed with an empty text, as "Card" shows, while the user's forms carry
    // theirs.
    EXPECT_EQ(texts(), built);
    reg.GetFormListType(kFormKindText).SetItem("Poster", "my poster", 0);
    // The list was built by the first call and is kept, so "Poster" stays out until the list is
    // cleared.
    EXPECT_EQ(texts(), built);
    reg.ClearFormList();
    EXPECT_EQ(texts().count("Poster"), 1u);
    // A new database's defaults empty it too.
    reg.GetFormListType(kFormKindHtml).SetItem("Page", "my page", 0);
    reg.SetUpDefaults();
    EXPECT_EQ(texts().count("Page"), 1u);
}

TEST_F(RegisterServicesTest, ScheduledChecksRunOnThePrototypeThenTrimTheCache)
{
    // The limit is below the 100 records added next, so there is something to trim once the check
    // has run.
    reg.SetCacheLimit(40);
    FillTestRegister(reg, 100);
    ASSERT_GT(reg.GetLoadedCount(), 40);
    CScheduledCheckRecord::s_pLastRegister = nullptr;
    EXPECT_EQ(reg.RunScheduledChecks(21), 42);
    EXPECT_EQ(CScheduledCheckRecord::s_pLastRegister, &reg);
    EXPECT_LE(reg.GetLoadedCount(), 40);
}

} // namespace
