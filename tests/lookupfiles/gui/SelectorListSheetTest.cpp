// The selector-list wizard of a lookup database: Finish without a change leaves the database and its
// main index alone; a change, even of the matching mode alone, redefines and rebuilds the index.

#include "lookupfiles/gui/SelectorListSheet.h"

#include "platform/gui/Dialog.h"
#include "platform/gui/DialogStyles.h"
#include "resources/index_editors.h"
#include "store/document/LookupDatabaseFiles.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "tests/lookupfiles/TestBreedDatabase.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class SelectorListSheet : public ::testing::Test
{
protected:
    SelectorListSheet()
    {
        InstallLookupTestServices();
        SetLookupDataFolderForTests(m_folder.Path());
        m_db.Load();
        for (const auto& [full, group] :
             {std::pair{"Abyssinian", "Rough"}, {"American", "Smooth"}, {"Rex", "Rough"}})
            AddBreed(full, group);
        m_db.SetModifiedFlag(FALSE);
    }
    ~SelectorListSheet() override { SetLookupDataFolderForTests(nullptr); }

    void AddBreed(const char* full, const char* group)
    {
        LookupFieldRequest requests[2];
        const CString texts[2] = {full, group};
        const int fields[2] = {kBreedFull, kBreedGroup};
        for (int i = 0; i < 2; ++i) {
            CLookupDatabase::InitFieldRequest(requests[i], fields[i], nullptr);
            requests[i].m_strOwnText = texts[i];
        }
        m_db.AddRecord(2, requests);
    }
    CRecordIndex& Main() { return *static_cast<CRecordIndex*>(m_db.GetLookupRegister().FindIndexByName("")); }

    // A text condition matching the start of the field, ignoring case.
    void AddCondition(CIndexConditionList& list, int fieldId, const char* start)
    {
        std::unique_ptr<CFieldType> value(TestBreedSchema().CreateFieldItem(fieldId));
        auto* condition = static_cast<CTextFieldCondition*>(value->CreateCondition(fieldId));
        condition->m_strPattern = start;
        list.m_conditions.Add(condition);
    }

    // Runs the wizard; `act` works on each page in turn before Next, and the last page ends with
    // Finish. The sheet's answer.
    INT_PTR Run(const std::function<void(CSelectorListSheet&, int page)>& act)
    {
        CSelectorListSheet sheet(m_db, nullptr);
        WhenDialogShows([&](CDialog* open) {
            for (int page = 0; page < 3; ++page) {
                PumpPending();
                act(sheet, page);
                ClickButton(&sheet, page < 2 ? ID_WIZNEXT : ID_WIZFINISH);
            }
            if (open->m_hWnd && open->IsWindowVisible()) ClickButton(open, IDCANCEL);
        });
        return sheet.DoModal();
    }

    CScratchFolder m_folder;
    CTestBreedDatabase m_db;
    // The empty criteria are confirmed as meaning every breed.
    CMessageRecorder m_messages{IDYES};
};

TEST_F(SelectorListSheet, FinishWithoutAChangeLeavesTheDatabaseAndTheIndexAlone)
{
    // A record the index lost would come back with a rebuild.
    const int rex = m_db.FindRecordByKey(kBreedFull, "Rex");
    ASSERT_TRUE(Main().RemoveRecord(rex, CFieldType::kCurrentValues));
    ASSERT_EQ(Main().GetCount(), 2);
    EXPECT_EQ(Run([](CSelectorListSheet& sheet, int page) {
                  const char* shots[] = {"selector_criteria", "selector_sort_order", "selector_columns"};
                  SaveShot(&sheet, shots[page]);
              }),
              IDOK);
    EXPECT_FALSE(m_db.IsModified());
    EXPECT_EQ(Main().GetCount(), 2);
}

TEST_F(SelectorListSheet, ChangingOnlyTheMatchingModeRedefinesAndRebuildsTheIndex)
{
    CIndexConditionList restrictive(FALSE);
    AddCondition(restrictive, kBreedGroup, "Rough");
    AddCondition(restrictive, kBreedFull, "Ab");
    CIndexItemList keys;
    keys.CopyFrom(Main().m_sortKeys);
    CColumnList columns;
    columns.CloneFrom(Main().m_columns);
    ASSERT_TRUE(m_db.SetSelectorListDefinition(restrictive, keys, columns));
    ASSERT_EQ(Main().GetCount(), 1);
    m_db.SetModifiedFlag(FALSE);

    EXPECT_EQ(Run([](CSelectorListSheet& sheet, int page) {
                  if (page == 0) ClickButton(sheet.GetActivePage(), IDC_CRITERIA_RELAXED);
              }),
              IDOK);
    EXPECT_TRUE(m_db.IsModified());
    EXPECT_TRUE(Main().m_conditions.m_bMatchAny);
    EXPECT_EQ(Main().m_conditions.m_conditions.GetSize(), 2);
    EXPECT_EQ(Main().GetCount(), 2) << "Abyssinian and Rex, the rough ones";
}

} // namespace
