// The Search Parameters wizard: the columns it proposes from the search's fields, and that the caller's
// values change only on Finish.

#include "platform/gui/Dialog.h"
#include "platform/gui/DialogStyles.h"
#include "resources/index_editors.h"
#include "resources/search_wizard.h"
#include "ui/indexes/gui/SearchSheet.h"
#include "tests/ui/indexes/gui/IndexEditorFixtures.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The sheet is the dialog and also holds the caller's values: m_criteria, m_sortOrder and
// m_columns are filled before DoModal and read after it.
class SearchSheet : public ::testing::Test
{
protected:
    // A sheet lives for one edit; the next run gets a new one with the values the last one left.
    void NewSheet()
    {
        auto next = std::make_unique<CSearchSheet>(IDS_SEARCH_PARAMETERS);
        if (m_made) {
            next->m_criteria.Assign(m_made->m_criteria);
            next->m_sortOrder.CopyFrom(m_made->m_sortOrder);
            next->m_columns.CloneFrom(m_made->m_columns);
        }
        // Comes last because the old sheet is destroyed here, and its lists must have been copied
        // by then.
        m_made = std::move(next);
    }
    CSearchSheet& Sheet() { return *m_made; }
    INT_PTR Run(const std::function<void(CDialog&)>& act)
    {
        // Set on every run, since NewSheet carries over the three lists but not the register.
        Sheet().m_pRegister = &m_fixture.reg;
        WhenDialogShows([&](CDialog* open) {
            act(*open);
            if (open->m_hWnd && open->IsWindowVisible()) ClickButton(open, IDCANCEL);
        });
        return Sheet().DoModal();
    }
    // The page asks for its buttons with a posted message, which comes before the user can click.
    void Press(UINT button)
    {
        PumpPending();
        ClickButton(&Sheet(), int(button));
    }
    void AddCondition(const char* field)
    {
        SelectRow(Sheet().m_criteriaPage.m_editor.m_chooser.m_listAvail, field);
        AnswerMatchAnyValue();
        ClickButton(Sheet().GetActivePage(), IDC_EDITOR_ADD);
    }

    CEditorRegister m_fixture;
    std::unique_ptr<CSearchSheet> m_made = std::make_unique<CSearchSheet>(IDS_SEARCH_PARAMETERS);
};

// The criteria are Notes, Colour and Name, and the sort field is Colour. Colour comes first as the
// sort field and is not repeated for its condition, Notes is left out because it cannot show as a
// column, and Name follows, which gives "Col" and "Nm".
TEST_F(SearchSheet, TheColumnsStepProposesTheSortFieldThenTheCriteriaFieldsOnce)
{
    std::vector<std::string> proposed;
    EXPECT_EQ(Run([&](CDialog& open) {
                  AddCondition("Notes");
                  AddCondition("Coat colour");
                  AddCondition("Pet name");
                  SaveShot(&open, "search_criteria");
                  Press(ID_WIZNEXT);
                  SelectRow(Sheet().m_sortPage.m_editor.m_chooser.m_listAvail, "Coat colour");
                  AnswerComparison(true);
                  ClickButton(Sheet().GetActivePage(), IDC_EDITOR_ADD);
                  SaveShot(&open, "search_sort_order");
                  Press(ID_WIZNEXT);
                  proposed = ListRows(Sheet().m_columnsPage.m_editor.m_chooser.m_listIncl);
                  SaveShot(&open, "search_columns");
                  Press(ID_WIZFINISH);
              }),
              IDOK);
    EXPECT_EQ(proposed, (std::vector<std::string>{"Col", "Nm"}));
    EXPECT_EQ(Sheet().m_criteria.m_conditions.GetSize(), 3);
    ASSERT_EQ(Sheet().m_sortOrder.GetSize(), 1);
    EXPECT_EQ(Sheet().m_sortOrder.GetItem(0)->m_nFieldId, kEditorColour);
    // The test adds no column itself, so these two are the proposal, taken over by Finish.
    ASSERT_EQ(Sheet().m_columns.GetSize(), 2);
    EXPECT_EQ(Sheet().m_columns.GetColumn(0)->m_nFieldId, kEditorColour);
    EXPECT_EQ(Sheet().m_columns.GetColumn(1)->m_nFieldId, kEditorName);
}

TEST_F(SearchSheet, CancelAtAnyStepLeavesTheCallersValues)
{
    // Gives the caller one column to begin with, so that an emptied list would show as well as an
    // added entry. The closing 0 adds no column, as the size of 1 below shows.
    BuildColumnList(Sheet().m_columns, {kEditorName, 0});
    // Cancels on the criteria page with 0 steps, on the sort page with 1 and on the columns page
    // with 2.
    for (int steps = 0; steps < 3; ++steps) {
        // Starts from the values the last round left, so a change that slipped through would also
        // reach the next round.
        NewSheet();
        EXPECT_EQ(Run([&](CDialog& open) {
                      AddCondition("Pet name");
                      for (int step = 0; step < steps; ++step) {
                          // An empty sort list does not let Next through, so a field is added
                          // before leaving that page.
                          if (step == 1) {
                              SelectRow(Sheet().m_sortPage.m_editor.m_chooser.m_listAvail, "Pet name");
                              AnswerComparison(true);
                              ClickButton(Sheet().GetActivePage(), IDC_EDITOR_ADD);
                          }
                          Press(ID_WIZNEXT);
                      }
                      ClickButton(&open, IDCANCEL);
                  }),
                  IDCANCEL)
            << steps;
        EXPECT_EQ(Sheet().m_criteria.m_conditions.GetSize(), 0) << steps;
        EXPECT_EQ(Sheet().m_sortOrder.GetSize(), 0) << steps;
        ASSERT_EQ(Sheet().m_columns.GetSize(), 1) << steps;
        EXPECT_EQ(Sheet().m_columns.GetColumn(0)->m_nFieldId, kEditorName) << steps;
    }
}

} // namespace
