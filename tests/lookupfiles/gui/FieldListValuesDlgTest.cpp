// The stored values of a drop-down field: exact duplicates refused, the values in use beside them, and
// the database changed only when the list did.

#include "lookupfiles/gui/FieldListValuesDlg.h"

#include "platform/gui/Wnd.h"
#include "resources/asks.h"
#include "resources/named_lists.h"
#include "tests/lookupfiles/TestBreedDatabase.h"
#include "tests/support/ListBoxRows.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

void AnswerEntry(const char* text)
{
    WhenDialogShows([text](CDialog* open) {
        open->SetDlgItemText(IDC_TE_EDIT, text);
        ClickButton(open, IDOK);
    });
}

class FieldListValues : public ::testing::Test
{
protected:
    FieldListValues()
    {
        InstallLookupTestServices();
        CStringArray stored;
        stored.Add("Red");
        m_db.CopyStoredValues(kBreedEyes, stored);
        m_db.NoteValueInUse(kBreedEyes, "Pink");
        m_db.SetModifiedFlag(FALSE);
    }

    // Runs the dialog; `act` works in it before OK; what was shown is kept.
    BOOL Edit(std::function<void(CFieldListValuesDlg*)> act)
    {
        WhenDialogShows([&](CDialog* open) {
            auto* dialog = static_cast<CFieldListValuesDlg*>(open);
            open->GetWindowText(m_caption);
            open->GetDlgItem(IDC_ENTRIES_RECORD_VALUES)->GetWindow(GW_HWNDPREV)->GetWindowText(m_label);
            m_inUse = ListBoxRows(dialog->m_recordValues);
            act(dialog);
            m_rows = ListBoxRows(dialog->m_list);
            SaveShot(open, "lookup_field_list_values");
            ClickButton(open, IDOK);
        });
        return EditLookupFieldListValues(m_db, kBreedEyes, nullptr);
    }

    CTestBreedDatabase m_db;
    CString m_caption, m_label, m_inUse, m_rows;
};

TEST_F(FieldListValues, ValuesDifferingInCaseAreKeptAndExactRepeatsRefused)
{
    CMessageRecorder messages;
    EXPECT_TRUE(Edit([](CFieldListValuesDlg* open) {
        AnswerEntry("red");
        ClickButton(open, IDC_ENTRIES_ADD);
        AnswerEntry("Red");
        ClickButton(open, IDC_ENTRIES_ADD);
    }));
    EXPECT_EQ(m_caption, "Field List Values - Eyes");
    EXPECT_EQ(m_label, "Values from existing Breed database records:");
    // A value only records use is shown read-only, not among the stored ones.
    EXPECT_EQ(m_inUse, "Pink");
    EXPECT_EQ(m_rows.Find("Pink"), -1);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(
        messages.Texts()[0].rfind("Sorry, but there is an existing field list value that matches 'Red'", 0),
        0u);
    const CStringArray& stored = m_db.GetStoredValues(kBreedEyes);
    ASSERT_EQ(stored.GetSize(), 2);
    EXPECT_EQ(std::vector<CString>(stored.begin(), stored.end()), (std::vector<CString>{"Red", "red"}));
    EXPECT_TRUE(m_db.IsModified());
}

TEST_F(FieldListValues, OkWithoutAChangeLeavesTheDatabaseUnmodified)
{
    EXPECT_FALSE(Edit([](CFieldListValuesDlg*) {}));
    EXPECT_FALSE(m_db.IsModified());
    EXPECT_EQ(m_db.GetStoredValues(kBreedEyes).GetSize(), 1);

    // Deleting the stored value leaves the values in use alone.
    EXPECT_TRUE(Edit([](CFieldListValuesDlg* open) { ClickButton(open, IDC_ENTRIES_DELETE_ALL); }));
    EXPECT_EQ(m_db.GetStoredValues(kBreedEyes).GetSize(), 0);
    CStringArray inUse;
    m_db.GetValueList(kBreedEyes, inUse, FALSE);
    EXPECT_EQ(inUse.GetSize(), 1);
}

} // namespace
