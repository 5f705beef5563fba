// The column list editor in the Displayed Columns dialog: field columns move between the lists, custom
// columns are made from the entry that stays, and the owner's columns change only on OK.

#include "platform/gui/Dialog.h"
#include "resources/index_editors.h"
#include "ui/indexes/gui/ColumnListEditor.h"
#include "tests/ui/indexes/gui/IndexEditorFixtures.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Run hands `act` to the watcher and then shows the dialog. DoModal returns only once the dialog
// has closed, so the action has to be set up beforehand and has to end with a click that closes
// it.
class ColumnListEditor : public ::testing::Test
{
protected:
    INT_PTR Run(const std::function<void(CDialog&)>& act)
    {
        m_dialog.m_editor.m_pRegister = &m_fixture.reg;
        WhenDialogShows([&](CDialog* open) { act(*open); });
        return m_dialog.DoModal();
    }
    // Both lists belong to the dialog's chooser, so the tests read their rows inside `act`, while
    // the dialog is open, and check the copies afterwards.
    CMyListBox& Available() { return m_dialog.m_editor.m_chooser.m_listAvail; }
    CMyListBox& Displayed() { return m_dialog.m_editor.m_chooser.m_listIncl; }
    // The row is selected first because the button works on the list's current selection.
    void Click(const char* entry, CMyListBox& list, int button)
    {
        SelectRow(list, entry);
        ClickButton(&m_dialog, button);
    }

    // Declared before the dialog and so destroyed after it: the editor keeps a pointer to this
    // register.
    CEditorRegister m_fixture;
    CDisplayedColumnsDlg m_dialog{nullptr};
};

TEST_F(ColumnListEditor, TheCustomEntryStaysSoCustomColumnsOfOneLabelCanStandTogether)
{
    // The list starts with the colour column alone; the 0 adds no column.
    BuildColumnList(m_dialog.m_editor.m_columns, {kEditorColour, 0});
    std::vector<std::string> availableAtStart, availableAfter, displayed;
    EXPECT_EQ(Run([&](CDialog& open) {
                  availableAtStart = ListRows(Available());
                  for (int i = 0; i < 2; ++i) {
                      // The answer is set up before the click, since adding the custom entry opens
                      // a second dialog and the click does not return until that one closes.
                      AnswerCustomiseColumn("Born", "<DateOfBirth>");
                      Click("Custom Column", Available(), IDC_EDITOR_ADD);
                  }
                  Click("Nm", Available(), IDC_EDITOR_ADD);
                  availableAfter = ListRows(Available());
                  displayed = ListRows(Displayed());
                  SaveShot(&open, "displayed_columns");
                  ClickButton(&open, IDOK);
              }),
              IDOK);
    EXPECT_EQ(availableAtStart, (std::vector<std::string>{"Custom Column", "Nm"}));
    EXPECT_EQ(availableAfter, std::vector<std::string>{"Custom Column"});
    EXPECT_EQ(displayed,
              (std::vector<std::string>{"Col", "Custom Column: 'Born'", "Custom Column: 'Born'", "Nm"}));
    const CColumnList& columns = m_dialog.m_editor.m_columns;
    // One column at the start, two custom ones and the name make four. The size is asserted before
    // the columns are read by position.
    ASSERT_EQ(columns.GetSize(), 4);
    EXPECT_TRUE(columns.GetColumn(1)->IsCustom());
    EXPECT_STREQ(columns.GetColumn(2)->m_strTemplate, "<DateOfBirth>");
    EXPECT_EQ(columns.GetColumn(3)->m_nFieldId, kEditorName);
}

TEST_F(ColumnListEditor, AnEmptyListIsRefusedAndARemovedColumnComesBackWithItsOwnHeading)
{
    BuildColumnList(m_dialog.m_editor.m_columns, {kEditorName, 0});
    m_dialog.m_editor.m_columns.GetColumn(0)->m_strLabel = "Nickname";
    std::vector<std::string> shown, afterRemove, refusals;
    EXPECT_EQ(Run([&](CDialog& open) {
                  shown = ListRows(Displayed());
                  Click("Nickname", Displayed(), IDC_EDITOR_REMOVE);
                  afterRemove = ListRows(Available());
                  // With no column left, this OK is refused and the dialog stays open. The message
                  // is read before the column is added again, and the second OK is the one that
                  // ends Run.
                  ClickButton(&open, IDOK);
                  refusals = m_fixture.messages.Texts();
                  Click("Nm", Available(), IDC_EDITOR_ADD);
                  ClickButton(&open, IDOK);
              }),
              IDOK);
    EXPECT_EQ(shown, std::vector<std::string>{"Nickname"});
    // The removed column is listed under the field's own label "Nm", not as "Nickname", and the
    // empty label checked at the end shows that adding it again does not bring the old heading
    // back.
    EXPECT_EQ(afterRemove, (std::vector<std::string>{"Col", "Custom Column", "Nm"}));
    ASSERT_EQ(refusals.size(), 1u);
    // rfind with start 0 can match only at the very beginning, so this checks how the message
    // starts and leaves the rest free.
    EXPECT_EQ(refusals[0].rfind("You must select at least one column", 0), 0u);
    ASSERT_EQ(m_dialog.m_editor.m_columns.GetSize(), 1);
    EXPECT_TRUE(m_dialog.m_editor.m_columns.GetColumn(0)->m_strLabel.IsEmpty());
}

TEST_F(ColumnListEditor, ChangeAndCancelLeaveTheOwnersColumns)
{
    BuildColumnList(m_dialog.m_editor.m_columns, {kEditorName, 0});
    CColumnList before;
    // A separate copy taken before the dialog opens, as the editor works with m_columns itself.
    before.CloneFrom(m_dialog.m_editor.m_columns);
    std::vector<std::string> afterChange;
    EXPECT_EQ(Run([&](CDialog& open) {
                  AnswerCustomiseColumn("Called", "");
                  Click("Nm", Displayed(), IDC_COLUMNS_CHANGE);
                  afterChange = ListRows(Displayed());
                  ClickButton(&open, IDCANCEL);
              }),
              IDCANCEL);
    // The change did reach the dialog's list, so the equality below shows that Cancel dropped it
    // and not that nothing had happened.
    EXPECT_EQ(afterChange, std::vector<std::string>{"Called"});
    EXPECT_TRUE(ColumnListsEqual(m_dialog.m_editor.m_columns, before));
}

} // namespace
