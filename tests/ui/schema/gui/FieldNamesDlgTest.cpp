// Field Names: the user fields listed with the database's texts before the schema's, the checks of OK,
// and the register's texts replaced only when they changed.

#include "ui/schema/gui/FieldNamesDlg.h"

#include "platform/gui/Keys.h"
#include "platform/gui/Messages.h"
#include "resources/field_names.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TransactionHost.h"
#include "store/schema/RecordSchema.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/DialogUiServices.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Exists to give the schema a record class that can be named at run time. Clone returns null, so
// this class is of no use where a copy of a record is needed.
class CFieldNamesRecord : public CRecord
{
    DECLARE_DYNCREATE(CFieldNamesRecord)
public:
    CRecord* Clone() const override { return nullptr; }
};
IMPLEMENT_DYNCREATE(CFieldNamesRecord, CRecord)

// The five user texts and a name field that is no user field.
const CRecordSchema& FieldNamesSchema()
{
    // Built by the lambda on the first call and then shared by all tests. It is not deleted, so
    // registers may refer to it until the process ends.
    static CRecordSchema* schema = [] {
        auto* made = new CRecordSchema;
        // This field must not turn up in the dialog: five rows are expected although the schema
        // has six fields.
        made->AddTextField(15, 0, "Name\nName\nName\nName\n20", "");
        made->AddUserTextFields1to3();
        made->AddUserTextFields4to5();
        made->SetNameFormat("<Name>");
        made->Finish();
        made->m_nRecordTag = 0x9F;
        made->m_nRecordVersion = 1;
        made->m_pRecordClass = RUNTIME_CLASS(CFieldNamesRecord);
        return made;
    }();
    return *schema;
}

// The database the register belongs to: how often it was marked modified and its views told.
class CFieldNamesHost : public CTransactionHost
{
public:
    CFile* GetPagingFile() override { return nullptr; }
    void DiscardPagingFile() override {}
    void NoteRecordCommitted() override {}
    // Counting calls instead of setting a flag lets a test prove that a second OK added none.
    void SetModified() override { ++m_nModified; }
    BOOL IsUpdateLocked() const override { return FALSE; }
    void ReleaseLoadedClusters(BOOL) override {}
    void NotifyViews() override { ++m_nNotified; }
    int m_nModified = 0;
    int m_nNotified = 0;
};

// Googletest builds a new fixture for every test, so each one starts with a fresh register and
// with both counters at 0. The schema alone is shared between them.
class FieldNamesDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The host is in place before the register is attached to the table, so changes made
        // through the register have a database to report to.
        table.SetTransactionHost(&host);
        SetUiServices(&services);
        reg.Attach(table, FieldNamesSchema());
    }
    // The services object is a member of the fixture, so the global pointer to it is cleared
    // before the fixture goes away.
    void TearDown() override { SetUiServices(nullptr); }

    // Runs the command: `act` works on the dialog while it shows, then OK is clicked, and Cancel when
    // OK left it open.
    BOOL Run(std::function<void(CFieldNamesDlg&)> act)
    {
        WhenDialogShows([&](CDialog* dialog) {
            // The cast relies on the dialog shown being the one opened by ConfigureFieldNames
            // below.
            auto& names = *static_cast<CFieldNamesDlg*>(dialog);
            act(names);
            ClickButton(dialog, IDOK);
            // After a successful OK the window is gone or hidden and nothing more is clicked. If a
            // check refused the texts, Cancel is needed or ConfigureFieldNames would never return.
            if (dialog->GetSafeHwnd() && dialog->IsWindowVisible()) ClickButton(dialog, IDCANCEL);
        });
        // The tests read the result as "something was stored": it is FALSE both after a cancel and
        // after an OK without changes.
        return ConfigureFieldNames(reg, nullptr);
    }

    // Declared before the table that keeps a pointer to it, so it is destroyed after the table.
    CFieldNamesHost host;
    CDialogUiServices services;
    CMessageRecorder messages{IDOK};
    CRegisterTable table;
    CRegister reg;
};

// With no texts of its own the register shows those of the schema. The first OK writes all five
// fields, although nothing was edited, and marks and notifies the host once.
TEST_F(FieldNamesDlgTest, TheSchemasTextsAreListedAndTheFirstOkStoresEveryUserField)
{
    std::vector<std::string> firstRow, headings;
    int rows = 0;
    EXPECT_TRUE(Run([&](CFieldNamesDlg& dialog) {
        rows = dialog.GetRowCount();
        for (int c = 0; c < CFieldNamesDlg::kColumnCount; ++c) {
            firstRow.emplace_back(LPCTSTR(dialog.GetCellText(0, c)));
            headings.emplace_back(LPCTSTR(dialog.m_list.GetColumn(c).strHeading));
        }
        EXPECT_EQ(dialog.m_list.GetColumn(1).strKey, "dlg_cfn_name");
        SaveShot(&dialog, "field_names");
    }));
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(firstRow, (std::vector<std::string>{"User Field 1", "User Field 1", "User1", "User1"}));
    EXPECT_EQ(headings, (std::vector<std::string>{"Data Field", "Name", "Column Label", "Field Code"}));
    EXPECT_EQ(reg.m_fieldTexts.GetCount(), 5);
    // Id 2 belongs to the first row, so row r shows the field with id r + 2; the other tests count
    // on this as well.
    const CString* text = reg.m_fieldTexts.PLookup(GetFieldNameById(2));
    ASSERT_NE(text, nullptr);
    // The stored text is the row's four cells joined by line breaks, followed by a fifth part,
    // "0".
    EXPECT_EQ(*text, "User Field 1\nUser Field 1\nUser1\nUser1\n0");
    EXPECT_TRUE(reg.m_bModified);
    EXPECT_EQ(host.m_nModified, 1);
    EXPECT_EQ(host.m_nNotified, 1);

    // A second OK without edits leaves the database unmodified and its views alone.
    reg.m_bModified = FALSE;
    // The flag was cleared just before, so a needless store would show up as TRUE again or as a
    // second count in the host.
    EXPECT_FALSE(Run([](CFieldNamesDlg&) {}));
    EXPECT_FALSE(reg.m_bModified);
    EXPECT_EQ(host.m_nModified, 1);
    EXPECT_EQ(host.m_nNotified, 1);
}

// Walks along one row with the keyboard and tries F2 in each cell. The edit of the name is
// finished with Return and must be stored; that of the column label is dropped with Escape and
// must leave "User3".
TEST_F(FieldNamesDlgTest, OnlyTheNameAndColumnLabelColumnsEditInPlace)
{
    std::vector<bool> opened;
    EXPECT_TRUE(Run([&](CFieldNamesDlg& dialog) {
        // An edit ends when the focus leaves it, which happens in the active window only.
        ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == dialog.GetQWidget()->window(); }));
        dialog.m_list.SetFocus();
        // Row 2 is the field with id 4, the one read back at the end.
        dialog.m_list.SetCurSel(2);
        for (int column = 0; column < CFieldNamesDlg::kColumnCount; ++column) {
            // The first column is the starting point, so the key is sent only from the second one
            // on.
            if (column > 0) dialog.m_list.SendMessage(WM_KEYDOWN, VK_RIGHT, 0);
            dialog.m_list.SendMessage(WM_KEYDOWN, VK_F2, 0);
            CInPlaceCellEdit* edit = dialog.GetCellEdit();
            opened.push_back(edit != nullptr);
            if (!edit) continue;
            // The handle is copied now because the edit object may no longer exist once the edit
            // has ended; IsWindow can still be asked about the handle.
            const HWND hWnd = edit->m_hWnd;
            if (column == CFieldNamesDlg::kNameColumn) {
                QTest::keyClicks(edit->GetQWidget(), "Coat length");
                SaveShot(&dialog, "field_names_in_edit");
                QTest::keyClick(edit->GetQWidget(), Qt::Key_Return);
            } else {
                QTest::keyClicks(edit->GetQWidget(), "Coat");
                QTest::keyClick(edit->GetQWidget(), Qt::Key_Escape);
            }
            EXPECT_TRUE(PumpUntil([&] { return !IsWindow(hWnd); }));
            EXPECT_TRUE(dialog.IsWindowVisible()) << "a key that ends an edit leaves the dialog open";
        }
    }));
    EXPECT_EQ(opened, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(reg.GetFieldName(4), "Coat length");
    EXPECT_EQ(reg.GetFieldColumnLabel(4), "User3") << "the column label's edit was cancelled";
}

// First a good edit is stored, then each check of OK is made to fail in turn. Every failing run
// has to show its message and end through Cancel, so it returns FALSE.
TEST_F(FieldNamesDlgTest, EditedNamesAreStoredAndEveryCheckKeepsTheDialogOpen)
{
    EXPECT_TRUE(Run([](CFieldNamesDlg& dialog) {
        dialog.SetCellText(1, CFieldNamesDlg::kNameColumn, "Weight at birth");
        // Text put into the field code cell from code is not taken over: the key of field 3 is
        // still "User2" afterwards.
        dialog.SetCellText(1, CFieldNamesDlg::kFieldCodeColumn, "Ignored");
    }));
    EXPECT_EQ(reg.GetFieldName(3), "Weight at birth");
    EXPECT_EQ(reg.GetFieldKey(3), "User2");

    struct
    {
        int column;
        LPCTSTR text;
        const char* message;
    } cases[] = {
        {CFieldNamesDlg::kNameColumn, "", "Field names may not be empty. "},
        {CFieldNamesDlg::kColumnLabelColumn, "", "Field column labels may not be empty. "},
    };
    // The warning box finishes each text as a sentence.
    for (const auto& c : cases) {
        messages.SetAnswer(IDOK);
        // The recorder keeps the texts of earlier runs, so the count is compared with the one
        // before: OK adds exactly one and the closing Cancel adds none.
        const size_t before = messages.Texts().size();
        EXPECT_FALSE(Run([&](CFieldNamesDlg& dialog) { dialog.SetCellText(0, c.column, c.text); }));
        ASSERT_EQ(messages.Texts().size(), before + 1);
        EXPECT_EQ(messages.Texts().back(), c.message);
    }
    // A field code from the database's own texts is checked too, though it cannot be edited.
    reg.m_fieldTexts.SetAt(GetFieldNameById(4), "User Field 3\nUser Field 3\nUser3\nUser 3\n0");
    // The fourth part, "User 3", contains a blank, and that is enough to be refused without a
    // single edit in the dialog.
    EXPECT_FALSE(Run([](CFieldNamesDlg&) {}));
    EXPECT_EQ(messages.Texts().back(), "Output field names may only contain letters and digits. ");
    // Two line breaks in a row leave the fourth part empty, which has a message of its own.
    reg.m_fieldTexts.SetAt(GetFieldNameById(4), "User Field 3\nUser Field 3\nUser3\n\n0");
    EXPECT_FALSE(Run([](CFieldNamesDlg&) {}));
    EXPECT_EQ(messages.Texts().back(), "Output field names may not be empty. ");
}

} // namespace
