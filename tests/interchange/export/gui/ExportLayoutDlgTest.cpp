// The Text File Export Layout dialog: what a layout shows as, which controls each mode enables, what
// OK refuses (no fields, an empty export string, an "other" text that is not one character) and what
// OK and Cancel leave in the layout.

#include "interchange/export/gui/ExportLayoutDlg.h"

#include "persist/CommaText.h"
#include "platform/gui/Dialog.h"
#include "tests/interchange/export/gui/ControlState.h"
#include "resources/export_layout.h"
#include "resources/output_fields.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "ui/registers/gui/AdornedOutputFieldDlg.h"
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

// Gives the texts of a list control in row order. A control that is absent or of another class
// gives no rows, so the comparison with the expected names fails instead of the test crashing.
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

// Makes `row` the only selected one. The assertion returns from this helper alone when the list is
// not there; the calling action carries on.
void SelectRow(CDialog* dialog, int id, int row)
{
    auto* list = dynamic_cast<CMyListBox*>(dialog->GetDlgItem(id));
    ASSERT_NE(nullptr, list);
    // With -1 the call clears the whole selection first; otherwise a row chosen earlier would stay
    // selected and be added or removed along with the new one.
    list->SetSel(-1, FALSE);
    list->SetSel(row, TRUE);
    // The selection is set from code and not by a click, so the enabler is updated by hand before
    // a caller clicks Add or Remove.
    list->m_enabler.Update();
}

// Builds a field item as the layout stores it: five parts encoded as one string, the third of them
// itself an encoded empty list. SetUp fills the layout with these and the Add test compares with
// one, so a change of the item's form has to be made here.
CString FieldItemText(LPCTSTR name)
{
    CStringArray item;
    item.Add("b");
    item.Add(name);
    item.Add(EncodeStringList(CStringArray()));
    item.Add("");
    item.Add("");
    return EncodeStringList(item);
}

// Each test starts from a layout with two fields, Name and Born, an "other" delimiter and a double
// quote, and edits it through Edit. The loops that remove two fields, the row numbers and the
// first enabled state all rest on this start.
class ExportLayoutDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InstallExportLayoutDialog();
        InstallCustomFieldDialog();
        // The register supplies the fields the dialog offers. Edit hands its address on as an
        // LPARAM, so it has to outlive each open dialog; as a member it does.
        reg.Attach(table, IndexedSchema());
        layout.m_fields.Add(FieldItemText("Name"));
        layout.m_fields.Add(FieldItemText("Born"));
        layout.m_nDelimiter = CExportLayout::kOtherDelimiter;
        // The "other" delimiter is in use from the start, so a test can make it invalid by
        // blanking its text, without choosing its radio button first.
        layout.m_strOtherDelimiter = ";";
        layout.m_nQuote = CExportLayout::kDoubleQuote;
        layout.m_strExportString = "<Name>";
        // Not the default id: the dialog must hand it back untouched.
        layout.m_nPictureKind = 77;
    }
    void TearDown() override
    {
        // Clears both editors again, the counterpart of the two installs in SetUp, so that a test
        // does not leave them set for the next.
        SetExportLayoutEditor(nullptr);
        InstallCustomFieldEditor(nullptr);
    }

    // Edits the layout through its own Edit with `action` run in the open dialog.
    bool Edit(const std::function<void(CDialog*)>& action)
    {
        // The action has to be set before Edit, which returns only once the modal dialog has
        // closed. The action itself must therefore end by closing the dialog.
        WhenDialogShows(action);
        return layout.Edit(nullptr, "Text File Export Layout - Litters", FALSE,
                           reinterpret_cast<LPARAM>(&reg), 0) != FALSE;
    }
    // Tries OK; TRUE when the dialog closed. A refused dialog is cancelled.
    static bool TryOk(CDialog* dialog)
    {
        // The values are checked first without clicking OK. Clicking OK on refused values would
        // show the message a second time and leave the dialog open, so that Edit would not return.
        const bool closes = dialog->UpdateData(TRUE) != FALSE;
        ClickButton(dialog, closes ? IDOK : IDCANCEL);
        return closes;
    }

    CMessageRecorder messages;
    CRegisterTable table;
    CRegister reg;
    CExportLayout layout;
};

TEST_F(ExportLayoutDlgTest, ShowsTheLayoutAndOkUnchangedKeepsItAndItsItemId)
{
    // Edit works on `layout` itself, so the state to compare with is copied beforehand.
    const std::unique_ptr<CConfigObject> before(layout.Clone());
    CString caption;
    Rows included, available;
    // All start false, so the loop below also fails if the action never ran.
    bool checks[4] = {};
    EXPECT_TRUE(Edit([&](CDialog* dialog) {
        dialog->GetWindowText(caption);
        included = ListRows(dialog, IDC_OUTPUT_CHOSEN);
        available = ListRows(dialog, IDC_OUTPUT_AVAILABLE);
        checks[0] = dialog->IsDlgButtonChecked(IDC_LAYOUT_USE_FIELDS) == BST_CHECKED;
        checks[1] = dialog->IsDlgButtonChecked(IDC_LAYOUT_OTHER_DELIMITER) == BST_CHECKED;
        checks[2] = dialog->IsDlgButtonChecked(IDC_LAYOUT_DOUBLE_QUOTE) == BST_CHECKED;
        checks[3] = dialog->IsDlgButtonChecked(IDC_LAYOUT_HEADINGS) == BST_CHECKED;
        SaveShot(dialog, "export_layout_fields");
        ClickButton(dialog, IDOK);
    }));
    EXPECT_EQ("Text File Export Layout - Litters", caption);
    EXPECT_EQ((Rows{"Name", "Born"}), included);
    // Name and Born are missing here because they are already included. The entry for custom text
    // is sorted among the field names, which puts Price in row 3, the row the next test adds.
    EXPECT_EQ((Rows{"Cnt", "ENTER CUSTOM FIELD TEXT", "Flg", "Price"}), available);
    for (bool checked : checks)
        EXPECT_TRUE(checked);
    EXPECT_TRUE(layout.IsEqual(before.get()));
    EXPECT_EQ(77, layout.m_nPictureKind);
}

TEST_F(ExportLayoutDlgTest, AFieldAddedAndTheOtherQuoteTakenOnOk)
{
    EXPECT_TRUE(Edit([&](CDialog* dialog) {
        // A field is customised on its way in; its own name is kept as its heading.
        WhenDialogShows([](CDialog* customise) { ClickButton(customise, IDOK); });
        // Row 3 is Price. Adding it opens the customise dialog inside the click, which is why its
        // action is set before the click.
        SelectRow(dialog, IDC_OUTPUT_AVAILABLE, 3);
        ClickButton(dialog, IDC_OUTPUT_ADD);
        ClickButton(dialog, IDC_LAYOUT_OTHER_QUOTE);
        // Three characters are accepted for a limit of one because the blanks around them are
        // trimmed before counting: " # " becomes "#".
        dialog->SetDlgItemText(IDC_LAYOUT_OTHER_QUOTE_TEXT, " # ");
        ClickButton(dialog, IDC_LAYOUT_REMOVE_DIACRITICS);
        ClickButton(dialog, IDOK);
    }));
    ASSERT_EQ(3, layout.m_fields.GetSize());
    // An added field goes to the end: after Name at 0 and Born at 1, Price is at 2.
    EXPECT_EQ(FieldItemText("Price"), layout.m_fields[2]);
    EXPECT_EQ(CExportLayout::kOtherQuote, layout.m_nQuote);
    EXPECT_EQ("#", layout.m_strOtherQuote);
    EXPECT_TRUE(layout.m_bRemoveDiacritics);
    EXPECT_EQ(77, layout.m_nPictureKind);
}

// Each case makes one change that OK must refuse, then checks that exactly one message came, that
// it starts with the expected text and that the layout is untouched.
TEST_F(ExportLayoutDlgTest, OkRefusesWhatCannotMakeALine)
{
    struct Case
    {
        const char* what;
        std::function<void(CDialog*)> change;
        const char* message;
    };
    const Case cases[] = {
        {"no fields in the field list",
         [](CDialog* dialog) {
             // Row 0 is removed twice because the rows move up: the first pass takes Name, the
             // second Born.
             for (int n = 0; n < 2; ++n) {
                 SelectRow(dialog, IDC_OUTPUT_CHOSEN, 0);
                 ClickButton(dialog, IDC_OUTPUT_REMOVE);
             }
         },
         "You must set up at least one field in the right hand list"},
        {"an empty export string",
         [](CDialog* dialog) {
             ClickButton(dialog, IDC_LAYOUT_USE_STRING);
             // Two blanks trim to nothing, which is below the minimum of one character.
             dialog->SetDlgItemText(IDC_LAYOUT_EXPORT_STRING, "  ");
         },
         "Please enter between 1 and 32767 characters."},
        {"a blank other delimiter",
         [](CDialog* dialog) { dialog->SetDlgItemText(IDC_LAYOUT_OTHER_DELIMITER_TEXT, " "); },
         "Please enter between 1 and 1 characters."},
        {"two characters of other quote",
         [](CDialog* dialog) {
             ClickButton(dialog, IDC_LAYOUT_OTHER_QUOTE);
             dialog->SetDlgItemText(IDC_LAYOUT_OTHER_QUOTE_TEXT, "##");
         },
         "Please enter between 1 and 1 characters."},
    };
    const std::unique_ptr<CConfigObject> before(layout.Clone());
    for (const Case& test : cases) {
        // The recorder keeps the messages of the earlier cases, so each case counts from what was
        // there before it.
        const size_t shown = messages.Texts().size();
        // Starts true so that an action that never ran shows up as a failure.
        bool closed = true;
        EXPECT_FALSE(Edit([&](CDialog* dialog) {
            test.change(dialog);
            closed = TryOk(dialog);
        })) << test.what;
        EXPECT_FALSE(closed) << test.what;
        ASSERT_EQ(shown + 1, messages.Texts().size()) << test.what;
        // Position 0 means the message starts with the expected text; more may follow it.
        EXPECT_EQ(0u, messages.Texts().back().find(test.message)) << messages.Texts().back();
        // The cases share one layout, so a refused edit that changed it would also spoil the start
        // of the next case.
        EXPECT_TRUE(layout.IsEqual(before.get())) << test.what;
    }
}

TEST_F(ExportLayoutDlgTest, AnExportStringNeedsNoFieldsAndKeepsTheOthersUnchecked)
{
    EXPECT_TRUE(Edit([&](CDialog* dialog) {
        for (int n = 0; n < 2; ++n) {
            SelectRow(dialog, IDC_OUTPUT_CHOSEN, 0);
            ClickButton(dialog, IDC_OUTPUT_REMOVE);
        }
        // An empty "other" delimiter is refused while fields are used. Here its radio button stays
        // chosen, so the accepted OK shows that the export string mode skips that check.
        dialog->SetDlgItemText(IDC_LAYOUT_OTHER_DELIMITER_TEXT, "");
        ClickButton(dialog, IDC_LAYOUT_USE_STRING);
        // The outer blanks are trimmed, while the "|" between the two names is kept as typed.
        dialog->SetDlgItemText(IDC_LAYOUT_EXPORT_STRING, " <Name>|<Born> ");
        ClickButton(dialog, IDOK);
    }));
    EXPECT_TRUE(layout.m_bUseExportString);
    EXPECT_EQ("<Name>|<Born>", layout.m_strExportString);
    // The emptied field list is stored too, although the export string mode does not use it.
    EXPECT_EQ(0, layout.m_fields.GetSize());
}

TEST_F(ExportLayoutDlgTest, EachModeEnablesItsOwnControlsAndTheOtherEditsFollowTheirRadios)
{
    struct State
    {
        // The order of these members must match the order of the controls in `read` and of the
        // values in the expected states, since both fill them by position.
        bool exportString, available, headings, comma, noQuote, otherDelimiter, otherQuote, diacritics;
        bool operator==(const State&) const = default;
    };
    const auto read = [](CDialog* dialog) {
        // The controls are enabled on idle, and no idle time comes between the clicks of an
        // action, so the update is run by hand before reading.
        dynamic_cast<CMyDialog*>(dialog)->UpdateControlsOnIdle();
        return State{
            Enabled(dialog, IDC_LAYOUT_EXPORT_STRING),    Enabled(dialog, IDC_OUTPUT_AVAILABLE),
            Enabled(dialog, IDC_LAYOUT_HEADINGS),         Enabled(dialog, IDC_LAYOUT_COMMA),
            Enabled(dialog, IDC_LAYOUT_NO_QUOTE),         Enabled(dialog, IDC_LAYOUT_OTHER_DELIMITER_TEXT),
            Enabled(dialog, IDC_LAYOUT_OTHER_QUOTE_TEXT), Enabled(dialog, IDC_LAYOUT_REMOVE_DIACRITICS)};
    };
    std::vector<State> states;
    EXPECT_FALSE(Edit([&](CDialog* dialog) {
        states.push_back(read(dialog));
        ClickButton(dialog, IDC_LAYOUT_OTHER_QUOTE);
        ClickButton(dialog, IDC_LAYOUT_COMMA);
        states.push_back(read(dialog));
        ClickButton(dialog, IDC_LAYOUT_USE_STRING);
        states.push_back(read(dialog));
        SaveShot(dialog, "export_layout_string");
        ClickButton(dialog, IDCANCEL);
    }));
    ASSERT_EQ(3u, states.size());
    // As opened, with fields in use and the "other" delimiter chosen: its edit is enabled and the
    // one for the other quote is not.
    EXPECT_TRUE((states[0] == State{false, true, true, true, true, true, false, true}));
    // Choosing the other quote and the comma swaps the two edits and changes nothing else.
    EXPECT_TRUE((states[1] == State{false, true, true, true, true, false, true, true}));
    // With the export string in use its own edit is enabled and the field controls are off, even
    // the other quote's edit, whose radio button was chosen before. Removing diacritics stays
    // available in both modes.
    EXPECT_TRUE((states[2] == State{true, false, false, false, false, false, false, true}));
}

// Changes both a plain choice and the field list before cancelling, as either could have been
// written to the layout while the dialog was open.
TEST_F(ExportLayoutDlgTest, CancelLeavesTheLayoutAsItWas)
{
    const std::unique_ptr<CConfigObject> before(layout.Clone());
    EXPECT_FALSE(Edit([&](CDialog* dialog) {
        ClickButton(dialog, IDC_LAYOUT_TAB);
        SelectRow(dialog, IDC_OUTPUT_CHOSEN, 0);
        ClickButton(dialog, IDC_OUTPUT_REMOVE);
        ClickButton(dialog, IDCANCEL);
    }));
    EXPECT_TRUE(layout.IsEqual(before.get()));
}

} // namespace
