/*
 * Checks the dialog that lists the entries of one class at one show: the temporary index it adds
 * to the shows register, its caption and rows, and the presets for new entries. The fixture writes
 * entries by letting a show and a class store themselves into a record, and gives the same pair to
 * the dialog. The first test collects what it sees while the dialog is open and compares most of
 * it after the dialog is gone.
 */
#include "records/shows/ShowEntryFlags.h"
#include "records/shows/ShowFields.h"
#include "records/shows/gui/ClassEntriesDlg.h"
#include "resources/show_entry.h"
#include "store/indexes/RecordIndex.h"
#include "store/schema/FieldType.h"
#include "tests/records/shows/gui/ShowTestRegisters.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace show_fields;

struct ClassEntries : CShowTestRegisters
{
    // The values set here answer to the seven presets that the second test expects: three fields
    // of the show and four of the class, the judge among them.
    ClassEntries()
    {
        show.name = "Summer";
        show.date = CPartialDate(2024, 6, 1);
        show.location = "Town Hall";
        adult.name = "Adult";
        adult.type = "Self";
        adult.sex = CClassInfo::kMale;
        adult.judge = 3;
    }
    int AddEntry(const CShowInfo& s, const CClassInfo& c, LPCTSTR placing)
    {
        return Add(shows, [&](CRecord& record) {
            s.StoreToRecord(record);
            c.StoreToRecord(record);
            record.SetFieldText(kPlacing, placing);
        });
    }

    CShowInfo show;
    CClassInfo adult;
};

TEST_F(ClassEntries, TheTemporaryIndexListsTheClassByPlacingWithItsCaseAndGoesWithTheDialog)
{
    // This class and the show below differ from the fixture's only in case, yet their entries must
    // stay out of the list: the index compares case.
    CClassInfo lower = adult;
    lower.name = "adult";
    CShowInfo otherShow = show;
    otherShow.name = "summer";
    // The 2nd placing is stored before the 1st, so a list in order of creation would fail the
    // test.
    const int second = AddEntry(show, adult, "2nd");
    AddEntry(show, lower, "1st");
    AddEntry(otherShow, adult, "1st");
    const int first = AddEntry(show, adult, "1st");
    // Counted before the dialog exists; the count must be one higher while it shows and the same
    // again afterwards.
    const int indexes = shows.GetIndexCount();
    std::vector<int> listed;
    CString caption;
    int rows = 0;
    {
        // The inner block destroys the dialog before the last checks, which expect its index to be
        // gone.
        CClassEntriesDlg dialog(nullptr, shows, show, adult);
        // Runs from inside DoModal, so it has to end by closing the dialog, or the call would not
        // return.
        WhenDialogShows([&](CDialog*) {
            auto* index = DynamicDowncast<CRecordIndex>(shows.FindIndex(CClassEntriesDlg::kIndexName));
            EXPECT_EQ(shows.GetIndexCount(), indexes + 1);
            ASSERT_NE(index, nullptr);
            for (int i = 0; i < index->GetCount(); ++i)
                listed.push_back(index->GetAt(i));
            dialog.GetDlgItemText(IDC_CLASS_ENTRIES_CAPTION, caption);
            rows = dialog.m_list.GetRowCount();
            SaveShot(&dialog, "class_entries");
            ClickButton(&dialog, IDCANCEL);
        });
        dialog.DoModal();
    }
    EXPECT_EQ(listed, (std::vector<int>{first, second}));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(caption, show.GetDescription() + ", " + adult.GetDescription());
    EXPECT_EQ(shows.GetIndexCount(), indexes);
    EXPECT_EQ(shows.FindIndex(CClassEntriesDlg::kIndexName), nullptr);
}

TEST_F(ClassEntries, ANewEntryStartsWithTheShowAndClassAndEntriesOpenWithTheirFieldsFixed)
{
    CClassEntriesDlg dialog(nullptr, shows, show, adult);
    // The dialog is not shown in this test: the presets and flags must already be complete after
    // construction. The order of the fields is compared as well.
    std::vector<int> fields;
    for (INT_PTR i = 0; i < dialog.m_presets.GetSize(); ++i)
        fields.push_back(static_cast<CFieldType*>(dialog.m_presets[i])->m_nFieldId);
    EXPECT_EQ(fields,
              (std::vector<int>{kShowName, kShowDate, kShowLocation, kClassName, kJudge, kClassType, kSex}));
    EXPECT_EQ(dialog.m_nAddFlags, show_entry::kLockShowAndClass);
    EXPECT_EQ(dialog.m_nUpdateFlags, show_entry::kLockShowAndClass);
}

} // namespace
