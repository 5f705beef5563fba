// The sort order and selection criteria editors, run in their dialogs: what they refuse on OK, and that
// the owner's lists change only through a successful check.

#include "platform/gui/Dialog.h"
#include "resources/index_editors.h"
#include "ui/indexes/gui/SelectionCriteriaEditor.h"
#include "ui/indexes/gui/SortOrderEditor.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"
#include "tests/ui/indexes/gui/IndexEditorFixtures.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The message box ends a sentence without a stop with one; the texts are compared up to there.
bool ShowsOnly(const std::vector<std::string>& shown, const std::string& message)
{
    // Fails for no message and for more than one, so a second, unexpected message box is noticed
    // too.
    return shown.size() == 1 && shown[0].rfind(message, 0) == 0;
}

// m_keys plays the owner's list. Run copies it into the editor and nothing copies it back, and the
// dialog object outlives DoModal so that a test can compare the editor's keys with it.
class SortOrderEditor : public ::testing::Test
{
protected:
    // Runs the Sort Order dialog over the keys while `act` works it.
    INT_PTR Run(const std::function<void(CSortOrderDlg&)>& act)
    {
        m_dialog = std::make_unique<CSortOrderDlg>(nullptr);
        m_dialog->m_editor.m_pRegister = &m_fixture.reg;
        // Filled in before DoModal, so the rows are there when the dialog shows.
        m_dialog->m_editor.m_keys.CopyFrom(m_keys);
        CSortOrderDlg& dialog = *m_dialog;
        WhenDialogShows([&](CDialog*) { act(dialog); });
        return dialog.DoModal();
    }
    CMyListBox& Current() { return m_dialog->m_editor.m_chooser.m_listIncl; }
    CMyListBox& Available() { return m_dialog->m_editor.m_chooser.m_listAvail; }
    void Add(const char* field, bool ascending)
    {
        SelectRow(Available(), field);
        AnswerComparison(ascending);
        ClickButton(m_dialog.get(), IDC_EDITOR_ADD);
    }

    CEditorRegister m_fixture;
    CIndexItemList m_keys;
    std::unique_ptr<CSortOrderDlg> m_dialog;
};

// The hidden field has the sort flag too, yet it must not be listed, while Notes is, as it lacks
// only the column flag. A refused OK leaves the dialog open, so Cancel is needed to end the run.
TEST_F(SortOrderEditor, OffersTheVisibleSortFieldsAndRefusesAnEmptyList)
{
    std::vector<std::string> available, current, refusals;
    EXPECT_EQ(Run([&](CSortOrderDlg& open) {
                  available = ListRows(Available());
                  current = ListRows(Current());
                  ClickButton(&open, IDOK);
                  refusals = m_fixture.messages.Texts();
                  ClickButton(&open, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(available, (std::vector<std::string>{"Pet name", "Coat colour", "Notes"}));
    EXPECT_TRUE(current.empty());
    EXPECT_TRUE(ShowsOnly(refusals, "You must set up at least one sort field"));
}

// Two rows for one field may be added, and the check on OK compares fields and not directions.
// After the refusal both rows stay. Removing the ascending one leaves the descending one first,
// and Colour is added behind it, so the keys end as Name descending, then Colour ascending.
TEST_F(SortOrderEditor, TheSameFieldInBothDirectionsIsRefusedAndKeepsItsDirections)
{
    std::vector<std::string> refusals, afterRefusal;
    EXPECT_EQ(Run([&](CSortOrderDlg& open) {
                  Add("Pet name", true);
                  Add("Pet name", false);
                  ClickButton(&open, IDOK);
                  refusals = m_fixture.messages.Texts();
                  afterRefusal = ListRows(Current());
                  SaveShot(&open, "sort_order");
                  // The rows of the current list carry their direction, so the full text is needed
                  // to pick one of the two.
                  SelectRow(Current(), "Pet name, ascending");
                  ClickButton(&open, IDC_EDITOR_REMOVE);
                  Add("Coat colour", true);
                  ClickButton(&open, IDOK);
              }),
              IDOK);
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0],
              "You have set up the same sort field (Pet name) twice or more.\n\nEach different sort "
              "field may only be given once.");
    EXPECT_EQ(afterRefusal, (std::vector<std::string>{"Pet name, ascending", "Pet name, descending"}));
    const CIndexItemList& keys = m_dialog->m_editor.m_keys;
    ASSERT_EQ(keys.GetSize(), 2);
    EXPECT_EQ(keys.GetItem(0)->m_nFieldId, kEditorName);
    // Descending is stored as 0, and ascending is tested only as not 0.
    EXPECT_EQ(keys.GetItem(0)->m_bAscending, 0);
    EXPECT_EQ(keys.GetItem(1)->m_nFieldId, kEditorColour);
    EXPECT_NE(keys.GetItem(1)->m_bAscending, 0);
}

TEST_F(SortOrderEditor, ChangeAndCancelLeaveTheOwnersKeysAsTheyWere)
{
    std::unique_ptr<CFieldType> value(EditorSchema().CreateFieldItem(kEditorColour));
    // The owner's single key, ascending as CreateItem makes it. It is the value that every change
    // below must leave alone.
    m_keys.m_items.Add(value->CreateItem(kEditorColour));
    std::vector<std::string> shown, afterChange, afterCancelledAdd;
    EXPECT_EQ(Run([&](CSortOrderDlg& open) {
                  shown = ListRows(Current());
                  AnswerComparison(false);
                  ClickButton(&open, IDC_SORT_CHANGE);
                  afterChange = ListRows(Current());
                  SelectRow(Available(), "Pet name");
                  // Cancel in the nested dialog must add no row, so the list afterwards equals the
                  // one before.
                  AnswerComparison(true, false);
                  ClickButton(&open, IDC_EDITOR_ADD);
                  afterCancelledAdd = ListRows(Current());
                  Add("Pet name", true);
                  // OK would refuse this list for its repeated field. Cancel has to close the
                  // dialog all the same.
                  Add("Pet name", false);
                  ClickButton(&open, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(shown, std::vector<std::string>{"Coat colour, ascending"});
    EXPECT_EQ(afterChange, std::vector<std::string>{"Coat colour, descending"});
    EXPECT_EQ(afterCancelledAdd, afterChange);
    // The rows on screen differ by now, but m_keys is written only by a successful OK, so after
    // Cancel it still equals what Run put in.
    EXPECT_TRUE(m_dialog->m_editor.m_keys.IsEqual(m_keys)) << "the owner reads nothing after Cancel";
    EXPECT_NE(m_keys.GetItem(0)->m_bAscending, 0);
}

// Each Run makes a new dialog with no conditions. The caller chooses whether an empty list is
// allowed and which mode is set at the start, and a test reads the outcome from m_dialog after the
// run.
class SelectionCriteriaEditor : public ::testing::Test
{
protected:
    INT_PTR Run(UINT templateId, int allowNone, BOOL matchAny, const std::function<void(CDialog&)>& act)
    {
        m_dialog = std::make_unique<CSelectionCriteriaDlg>(templateId, nullptr);
        m_dialog->m_editor.m_pRegister = &m_fixture.reg;
        m_dialog->m_editor.m_bAllowNoConditions = allowNone;
        m_dialog->m_editor.m_conditions.m_bMatchAny = matchAny;
        CSelectionCriteriaDlg& dialog = *m_dialog;
        WhenDialogShows([&](CDialog*) { act(dialog); });
        return dialog.DoModal();
    }
    void Add(const char* field)
    {
        SelectRow(m_dialog->m_editor.m_chooser.m_listAvail, field);
        AnswerMatchAnyValue();
        ClickButton(m_dialog.get(), IDC_EDITOR_ADD);
    }
    // Gives true only when both mode buttons can be used.
    bool ModesEnabled()
    {
        return m_dialog->GetDlgItem(IDC_CRITERIA_RESTRICTIVE)->IsWindowEnabled() &&
               m_dialog->GetDlgItem(IDC_CRITERIA_RELAXED)->IsWindowEnabled();
    }

    CEditorRegister m_fixture;
    std::unique_ptr<CSelectionCriteriaDlg> m_dialog;
};

TEST_F(SelectionCriteriaEditor, AnEmptyListIsRefusedOrQuestionedByWhatTheOwnerAllows)
{
    // With allowNone 0 an empty list is refused in either mode. With 1 it is still refused for
    // restrictive matching, where matchAny is FALSE, and otherwise a question is asked whose
    // answer decides: No keeps the dialog open and Yes ends it with IDOK.
    const struct
    {
        int allowNone;
        BOOL matchAny;
        int answer;
        INT_PTR result;
        const char* message;
    } cases[] = {
        {0, FALSE, IDYES, IDCANCEL, "You must set up at least one match condition"},
        {0, TRUE, IDYES, IDCANCEL, "You must set up at least one match condition"},
        {1, FALSE, IDYES, IDCANCEL, "You must set up at least one condition when using restrictive matching"},
        {1, TRUE, IDNO, IDCANCEL,
         "You have not set any match conditions. This will have the effect of matching all cavies.\n\nIs "
         "this "
         "what you intended?"},
        {1, TRUE, IDYES, IDOK,
         "You have not set any match conditions. This will have the effect of matching all cavies.\n\nIs "
         "this "
         "what you intended?"},
    };
    for (const auto& c : cases) {
        // The recorder lives through all the rows, so the messages of the last one must go before
        // the next is checked.
        m_fixture.messages.Clear();
        m_fixture.messages.SetAnswer(c.answer);
        EXPECT_EQ(Run(IDD_SELECTION_CRITERIA, c.allowNone, c.matchAny,
                      [&](CDialog& open) {
                          ClickButton(&open, IDOK);
                          // After a refusal or a No the dialog is still open and has to be
                          // cancelled, which gives the IDCANCEL in the table. After a Yes it is
                          // already closed and this click is skipped.
                          if (open.m_hWnd && open.IsWindowVisible()) ClickButton(&open, IDCANCEL);
                      }),
                  c.result)
            << c.message;
        // Exactly one message is expected, so this also shows that Cancel brings up none of its
        // own.
        EXPECT_TRUE(ShowsOnly(m_fixture.messages.Texts(), c.message)) << c.message;
        if (c.result == IDOK) {
            EXPECT_EQ(m_dialog->m_editor.m_conditions.m_conditions.GetSize(), 0);
            EXPECT_TRUE(m_dialog->m_editor.m_conditions.m_bMatchAny);
        }
    }
}

// The modes say how several conditions combine, so they matter from two on. The states read are
// false with none, false with one, true with two, and false again once one is removed.
TEST_F(SelectionCriteriaEditor, TheModesAreOfferedOnlyWithTwoConditionsOrMore)
{
    std::vector<bool> enabled;
    std::vector<std::string> available;
    EXPECT_EQ(Run(IDD_SELECTION_CRITERIA, 0, TRUE,
                  [&](CDialog& open) {
                      SaveShot(&open, "selection_criteria_empty");
                      available = ListRows(m_dialog->m_editor.m_chooser.m_listAvail);
                      enabled.push_back(ModesEnabled());
                      Add("Pet name");
                      enabled.push_back(ModesEnabled());
                      // The same field may be added twice here, and the second condition counts
                      // towards the two that the modes need.
                      Add("Pet name");
                      enabled.push_back(ModesEnabled());
                      SaveShot(&open, "selection_criteria_two_conditions");
                      // No row is picked first, and it makes no difference which one goes, as both
                      // conditions are alike.
                      ClickButton(&open, IDC_EDITOR_REMOVE);
                      enabled.push_back(ModesEnabled());
                      Add("Coat colour");
                      // Possible only because adding Colour has brought the count back to two. It
                      // turns the match-any setting that Run began with to FALSE.
                      ClickButton(&open, IDC_CRITERIA_RESTRICTIVE);
                      ClickButton(&open, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(available, (std::vector<std::string>{"Pet name", "Coat colour", "Notes"}));
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, true, false}));
    const CIndexConditionList& result = m_dialog->m_editor.m_conditions;
    ASSERT_EQ(result.m_conditions.GetSize(), 2) << "two equal conditions may stand side by side";
    EXPECT_EQ(result.m_conditions.GetCondition(0)->m_nFieldId, kEditorName);
    EXPECT_EQ(result.m_conditions.GetCondition(1)->m_nFieldId, kEditorColour);
    // The mode comes from the "any value" answer that Add gives to the nested dialog.
    EXPECT_EQ(result.m_conditions.GetCondition(1)->m_nMode, CFieldCondition::kAnyValue);
    EXPECT_FALSE(result.m_bMatchAny);
    EXPECT_TRUE(m_fixture.messages.Texts().empty());
}

TEST(PowerFind, StartsAtTheTopUnlessCleared)
{
    // Declared before the dialog so that it is destroyed after it, since the editor holds a
    // pointer to its register.
    CEditorRegister fixture;
    CPowerFindDlg dialog(nullptr);
    dialog.m_editor.m_pRegister = &fixture.reg;
    WhenDialogShows([&](CDialog* open) {
        SaveShot(open, "power_find");
        SelectRow(dialog.m_editor.m_chooser.m_listAvail, "Coat colour");
        AnswerMatchAnyValue();
        ClickButton(open, IDC_EDITOR_ADD);
        // The box begins ticked, so this one click clears it and m_bStartAtTop comes back as 0
        // after OK.
        ClickButton(open, IDC_POWER_FIND_START_AT_TOP);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_bStartAtTop, 0);
    EXPECT_EQ(dialog.m_editor.m_conditions.m_conditions.GetSize(), 1);
}

} // namespace
