// The Report Layout dialog and the dialogs of its columns: what a layout shows as, what OK takes back
// or refuses, the balance column only where the record type keeps a balance, and a column's width.

#include "ui/recordview/ReportLayoutDlg.h"

#include "platform/gui/Dialog.h"
#include "resources/output_fields.h"
#include "resources/report_layout.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/ReportColumn.h"
#include "ui/registers/gui/ReportColumnDlg.h"
#include "tests/store/indexes/IndexFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/controls/gui/MyListBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// The texts come out from the top row down. dynamic_cast gives null both for a missing control and
// for one of another class, so either case yields an empty result, and the caller's comparison
// with the expected rows is what fails.
Rows ListRows(CDialog* dialog, int id)
{
    auto* list = dynamic_cast<CMyListBox*>(dialog->GetDlgItem(id));
    Rows rows;
    if (!list) return rows;
    CListCtrlHelper helper(list, nullptr);
    for (int row = 0; row < helper.GetCount(); ++row)
        rows.emplace_back(LPCTSTR(helper.GetText(row)));
    return rows;
}

// Selects one row as a user's click would. A selection set from code sends the list's parent no
// LBN_SELCHANGE, so the enabler is run by hand before a button is clicked. The ASSERT leaves this
// function alone; the calling test runs on.
void SelectRow(CDialog* dialog, int id, int row)
{
    auto* list = dynamic_cast<CMyListBox*>(dialog->GetDlgItem(id));
    ASSERT_NE(nullptr, list);
    // Index -1 clears the selection of all rows in a multiple-selection list box, so what follows
    // acts on the one chosen row.
    list->SetSel(-1, FALSE);
    list->SetSel(row, TRUE);
    list->m_enabler.Update();
}

// Reads the control's own WS_VISIBLE style. IsWindowVisible would also answer no whenever a parent
// window is hidden. A missing control counts as not visible.
bool Visible(CDialog* dialog, int id)
{
    CWnd* control = dialog->GetDlgItem(id);
    return control && (control->GetStyle() & WS_VISIBLE) != 0;
}

class ReportLayoutDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallReportLayoutDialog();
        InstallReportColumnDialogs();
        Attach(IndexedSchema());
        // Row 0 is Name at 1.5 inches and row 1 is Born at 1 inch; the tests address the columns
        // by these positions. Count is the one grouping level.
        const CReportLayout::CFieldEntry columns[] = {{"Name", 1.5}, {"Born", 1}};
        layout.InitFromFields(columns, 2, "Count");
    }
    // Both editors are set through free functions, not on an object of the fixture, so they would
    // otherwise stay in place for the tests that follow.
    void TearDown() override
    {
        SetReportLayoutEditor(nullptr);
        InstallReportColumnEditor(nullptr);
    }
    // May be called again within a test to change the record type. The assignment destroys the old
    // register before the new one is attached to the same table, and the layout keeps the values
    // it had.
    void Attach(const CRecordSchema& schema)
    {
        reg = std::make_unique<CRegister>();
        reg->Attach(table, schema);
    }

    // Edits the layout through its own Edit with `action` run in the open dialog; the messages shown.
    bool Edit(const std::function<void(CDialog*)>& action)
    {
        // The action has to be registered first, because the layout's Edit returns only after the
        // dialog has closed. The action must therefore end with a click that closes it, or the
        // test hangs. The register travels as a bare pointer in the LPARAM and has to live until
        // Edit returns.
        WhenDialogShows(action);
        return layout.Edit(nullptr, "Report Layout - Main", FALSE, reinterpret_cast<LPARAM>(reg.get()), 0) !=
               FALSE;
    }
    // Types the texts into the controls and tries OK; TRUE when the dialog closed.
    static bool TryOk(CDialog* dialog, std::initializer_list<std::pair<int, LPCTSTR>> texts)
    {
        for (const auto& [id, text] : texts)
            dialog->SetDlgItemText(id, text);
        // Runs the checks without closing anything, so a refusal can be seen while the dialog is
        // still open. After a refusal Cancel is clicked, since OK would leave the dialog open and
        // could report the same fault twice.
        const bool closes = dialog->UpdateData(TRUE) != FALSE;
        ClickButton(dialog, closes ? IDOK : IDCANCEL);
        return closes;
    }

    // Lives as long as the test, so messages add up over several Edit calls. A test that opens the
    // dialog repeatedly has to compare with the count before each run.
    CMessageRecorder messages;
    CRegisterTable table;
    std::unique_ptr<CRegister> reg;
    CReportLayout layout;
};

TEST_F(ReportLayoutDlgTest, ShowsTheColumnsAndGroupsAndOkUnchangedKeepsTheLayout)
{
    // Compares by content with a copy taken before the edit, which also catches changes in
    // settings that this test does not look at one by one.
    const std::unique_ptr<CConfigObject> before(layout.Clone());
    CString caption;
    Rows output, groups, available;
    EXPECT_TRUE(Edit([&](CDialog* dialog) {
        dialog->GetWindowText(caption);
        // The lists are read inside the action because the controls no longer exist once Edit has
        // returned.
        output = ListRows(dialog, IDC_OUTPUT_CHOSEN);
        groups = ListRows(dialog, IDC_OUTPUT_CHOSEN2);
        available = ListRows(dialog, IDC_OUTPUT_AVAILABLE);
        SaveShot(dialog, "report_layout");
        ClickButton(dialog, IDOK);
    }));
    EXPECT_EQ("Report Layout - Main", caption);
    EXPECT_EQ((Rows{"Name, 1.5 in", "Born, 1 in"}), output);
    EXPECT_EQ((Rows{"Cnt"}), groups);
    // A field in use is not offered again, whether it serves as a column or as a grouping level:
    // Name, Born and Cnt are all absent here.
    EXPECT_EQ((Rows{"ENTER CUSTOM FIELD TEXT", "Flg", "Price"}), available);
    EXPECT_TRUE(layout.IsEqual(before.get()));
}

// The gaps and the balance width lie between 0.02 and 4 inches, both included.
TEST_F(ReportLayoutDlgTest, GapsAndTheBalanceWidthAreKeptBetweenTheirLimits)
{
    // The balance width cases need this record type. With the other one the control is hidden and
    // its text is not checked.
    Attach(BalancedSchema());
    struct Case
    {
        int id;
        LPCTSTR text;
        bool accepted;
    };
    // Accepted values stay in the layout for the next case, so the order counts. 101.6 mm is 4 ×
    // 25.4 mm, exactly the upper limit given in another unit. The case with "wide" stands last
    // because the check after the loop reads the last message.
    const Case cases[] = {
        {IDC_REPORT_COLUMN_GAP, "0.02 in", true},     {IDC_REPORT_COLUMN_GAP, "4 in", true},
        {IDC_REPORT_COLUMN_GAP, "0.019 in", false},   {IDC_REPORT_COLUMN_GAP, "4.01 in", false},
        {IDC_REPORT_ROW_GAP, "0.019 in", false},      {IDC_REPORT_ROW_GAP, "101.6 mm", true},
        {IDC_REPORT_BALANCE_WIDTH, "4.01 in", false}, {IDC_REPORT_BALANCE_WIDTH, "2.5 in", true},
        {IDC_REPORT_COLUMN_GAP, "wide", false},
    };
    for (const Case& test : cases) {
        const size_t shown = messages.Texts().size();
        bool closed = false;
        const bool confirmed = Edit([&](CDialog* dialog) { closed = TryOk(dialog, {{test.id, test.text}}); });
        EXPECT_EQ(test.accepted, closed) << test.text;
        EXPECT_EQ(test.accepted, confirmed) << test.text;
        // An accepted text adds no message and a refused one adds exactly one. This is an ASSERT
        // because the lines below call back(), which needs at least one message.
        ASSERT_EQ(shown + (test.accepted ? 0 : 1), messages.Texts().size()) << test.text;
        // The box begins every message with a capital letter.
        if (!test.accepted && CString(test.text) != "wide")
            EXPECT_EQ(2u, messages.Texts().back().find("measurement between 0.02 in and 4 in is expected"))
                << messages.Texts().back();
    }
    // The first 19 characters are exactly the length of "Invalid measurement"; a text that is no
    // measurement gets this message in place of the one about the limits.
    EXPECT_EQ("Invalid measurement", messages.Texts().back().substr(0, 19));
    // The column gap was set to 0.02 and then to 4; the refused 0.019, 4.01 and "wide" left the 4
    // in place. The row gap is the 101.6 mm, read back as 4 inches.
    EXPECT_EQ(0, layout.m_columnGap.Compare(LayoutInches(4)));
    EXPECT_EQ(0, layout.m_rowGap.Compare(LayoutInches(4)));
    EXPECT_EQ(0, layout.m_balanceWidth.Compare(LayoutInches(2.5)));
}

TEST_F(ReportLayoutDlgTest, BalanceControlsOnlyWhereTheRecordTypeKeepsABalanceAndTheFlagKeptWhereNot)
{
    layout.m_bBalanceColumn = TRUE;
    layout.m_balanceWidth = LayoutInches(2.5);
    bool shown = true;
    EXPECT_TRUE(Edit([&](CDialog* dialog) {
        // Joined with "or", so a single visible control is enough to fail. The second half of the
        // test joins with "and", so there both must show.
        shown = Visible(dialog, IDC_REPORT_BALANCE) || Visible(dialog, IDC_REPORT_BALANCE_WIDTH);
        dialog->CheckDlgButton(IDC_REPORT_BALANCE, BST_UNCHECKED);
        // The hidden controls are changed on purpose, and "0" lies below the limit of 0.02 inches.
        // OK must still succeed and both layout values must survive, which shows that hidden
        // controls are neither checked nor read back.
        dialog->SetDlgItemText(IDC_REPORT_BALANCE_WIDTH, "0");
        ClickButton(dialog, IDOK);
    }));
    EXPECT_FALSE(shown);
    EXPECT_TRUE(layout.m_bBalanceColumn);
    EXPECT_EQ(0, layout.m_balanceWidth.Compare(LayoutInches(2.5)));

    // The counterpart with the same layout: once the box is shown, clearing it does clear the
    // flag.
    Attach(BalancedSchema());
    EXPECT_TRUE(Edit([&](CDialog* dialog) {
        shown = Visible(dialog, IDC_REPORT_BALANCE) && Visible(dialog, IDC_REPORT_BALANCE_WIDTH);
        dialog->CheckDlgButton(IDC_REPORT_BALANCE, BST_UNCHECKED);
        ClickButton(dialog, IDOK);
    }));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(layout.m_bBalanceColumn);
}

TEST_F(ReportLayoutDlgTest, AnEmptyOutputListIsRefusedAndAnEmptyGroupListAccepted)
{
    bool closed = true;
    EXPECT_FALSE(Edit([&](CDialog* dialog) {
        // The same list is named twice on purpose. It has two columns, and after the first removal
        // Born moves up to row 0, so taking out row 0 twice empties it.
        for (const int list : {IDC_OUTPUT_CHOSEN, IDC_OUTPUT_CHOSEN}) {
            SelectRow(dialog, list, 0);
            ClickButton(dialog, IDC_OUTPUT_REMOVE);
        }
        // No texts are typed; this call just tries OK on the lists as they stand.
        closed = TryOk(dialog, {});
    }));
    EXPECT_FALSE(closed);
    ASSERT_EQ(1u, messages.Texts().size());
    EXPECT_EQ(0u, messages.Texts()[0].find("You must set up at least one field in the output field list"));
    // The removals happened in the dialog alone. After the refusal and Cancel the layout still has
    // both columns, and the next Edit starts from them.
    EXPECT_EQ(2, layout.m_outputFields.GetSize());

    EXPECT_TRUE(Edit([&](CDialog* dialog) {
        SelectRow(dialog, IDC_OUTPUT_CHOSEN2, 0);
        ClickButton(dialog, IDC_OUTPUT_REMOVE2);
        closed = TryOk(dialog, {});
    }));
    EXPECT_TRUE(closed);
    EXPECT_EQ(0, layout.m_groupFields.GetSize());
    EXPECT_EQ(2, layout.m_outputFields.GetSize());
}

// A column's Edit opens its own dialog: a width of 0 is refused, a positive one taken; a grouping
// level's dialog has no width.
TEST_F(ReportLayoutDlgTest, AColumnsWidthMustBePositiveAndAGroupHasNone)
{
    Rows output;
    bool groupHasWidth = true;
    std::vector<bool> widthRuns;
    EXPECT_TRUE(Edit([&](CDialog* dialog) {
        // Set while the layout dialog is already open and before the click on Edit, because that
        // click returns only when the column's own dialog has closed.
        WhenDialogShows([&](CDialog* column) {
            SaveShot(column, "report_column");
            ClickButton(column, IDC_FIELD_CUSTOM_LABEL);
            column->SetDlgItemText(IDC_FIELD_LABEL, "Born on");
            // Both widths are tried in the same open dialog, since UpdateData closes nothing. The
            // valid one comes last so that OK can close it. Without a unit the number is read as
            // inches: "2.25" ends up equal to LayoutInches(2.25).
            for (LPCTSTR width : {"0", "2.25"}) {
                column->SetDlgItemText(IDC_REPORT_COLUMN_WIDTH, width);
                widthRuns.push_back(column->UpdateData(TRUE) != FALSE);
            }
            ClickButton(column, IDOK);
        });
        SelectRow(dialog, IDC_OUTPUT_CHOSEN, 1);
        ClickButton(dialog, IDC_OUTPUT_EDIT);
        // Read before the layout dialog's own OK, so it shows that the row gets its new heading
        // and width as soon as the column's dialog is confirmed.
        output = ListRows(dialog, IDC_OUTPUT_CHOSEN);

        // Replaces the action for the next dialog, which is the one for the grouping level.
        WhenDialogShows([&](CDialog* group) {
            SaveShot(group, "report_grouping");
            groupHasWidth = group->GetDlgItem(IDC_REPORT_COLUMN_WIDTH) != nullptr;
            ClickButton(group, IDOK);
        });
        SelectRow(dialog, IDC_OUTPUT_CHOSEN2, 0);
        ClickButton(dialog, IDC_OUTPUT_EDIT2);
        ClickButton(dialog, IDOK);
    }));
    EXPECT_EQ((std::vector<bool>{false, true}), widthRuns);
    EXPECT_EQ(0u, messages.Texts().at(0).find("A positive measurement is expected here."));
    EXPECT_FALSE(groupHasWidth);
    CReportColumn born;
    // The layout stores each column as text, so it is parsed back to check width and heading. The
    // ASSERT stops the test here if the text cannot be read.
    ASSERT_TRUE(born.FromText(layout.m_outputFields[1]));
    EXPECT_EQ(0, born.m_width.Compare(LayoutInches(2.25)));
    EXPECT_EQ("Born on", born.m_strLabel);
    EXPECT_EQ((Rows{"Name, 1.5 in", "Born ('Born on'), 2.25 in"}), output);
}

TEST_F(ReportLayoutDlgTest, CancelLeavesTheLayoutAsItWas)
{
    const std::unique_ptr<CConfigObject> before(layout.Clone());
    EXPECT_FALSE(Edit([&](CDialog* dialog) {
        // One setting and one list entry are changed, because both kinds must stay in the dialog
        // until OK.
        dialog->CheckDlgButton(IDC_REPORT_GRID_LINES, BST_UNCHECKED);
        SelectRow(dialog, IDC_OUTPUT_CHOSEN, 0);
        ClickButton(dialog, IDC_OUTPUT_REMOVE);
        ClickButton(dialog, IDCANCEL);
    }));
    EXPECT_TRUE(layout.IsEqual(before.get()));
}

} // namespace
