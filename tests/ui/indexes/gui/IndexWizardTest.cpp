// The Index Wizard walked as the user walks it: the new index's name and checks, the options that do
// not apply, the question for standard indexes, and that only Apply after Finish changes the register.

#include "platform/gui/Dialog.h"
#include "platform/gui/DialogStyles.h"
#include "resources/dialogs_framework.h"
#include "resources/index_editors.h"
#include "resources/index_wizard.h"
#include "store/indexes/RecordIndex.h"
#include "ui/indexes/gui/IndexWizard.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"
#include "tests/ui/indexes/gui/IndexEditorFixtures.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Each test starts with four indexes, of which only "standard" is offered. Run opens the wizard on
// one of them, and Page, Choose, Next and Finish act on whichever page is active at that moment,
// so they belong inside the callback given to Run.
class IndexWizard : public ::testing::Test
{
protected:
    IndexWizard()
    {
        // With Yes as the standing answer, the question about an empty list of match conditions
        // lets the wizard go on to the next page.
        m_fixture.messages.SetAnswer(IDYES);
        AddIndex("#0", "By name", kEditorName, FALSE);
        // The names "#0" and "#2" leave a gap, so the first free name for a new index is "#1".
        AddIndex("#2", "By colour", kEditorColour, FALSE);
        AddIndex("subset", "Search results", kEditorName, FALSE);
        AddIndex("standard", "Standard", kEditorName, TRUE);
    }

    // Makes an index sorted by one field, with an empty match-any condition list. It is added
    // unmarked so that the register still counts as unmodified, and a test can take m_bModified as
    // the sign of a change made through the wizard.
    CRecordIndex* AddIndex(LPCTSTR name, LPCTSTR description, int fieldId, BOOL offered)
    {
        CIndexItemList keys;
        // The field value serves only to make the key item and is freed at the end of this
        // function.
        std::unique_ptr<CFieldType> value(EditorSchema().CreateFieldItem(fieldId));
        keys.m_items.Add(value->CreateItem(fieldId));
        auto* index =
            new CRecordIndex(name, description, &Reg(), keys, CIndexConditionList(TRUE),
                             CRecordIndex::kOrdinary, nullptr, offered, CRecordIndex::kUserIndexImage);
        Reg().AddIndex(index, CRegister::kAddIndexUnmarked);
        return index;
    }
    // Gives null when no index has the name, which is how the last test sees that an index is
    // gone.
    CRecordIndex* Index(LPCTSTR name) { return dynamic_cast<CRecordIndex*>(Reg().FindIndexByName(name)); }
    CRegister& Reg() { return m_fixture.reg; }

    // Runs the wizard on the index while `act` works it; Apply follows Finish.
    INT_PTR Run(LPCTSTR indexName, const std::function<void(CDialog&)>& act)
    {
        // Each run gets a new sheet. It stays in m_sheet after DoModal returns, because Apply is
        // called on it then.
        m_sheet = std::make_unique<CIndexWizardSheet>();
        EXPECT_TRUE(m_sheet->Init(Reg(), indexName));
        // Set up before DoModal, which does not return until the sheet closes. The callback may
        // therefore capture by reference: everything it uses lives through the call.
        WhenDialogShows([&](CDialog* open) {
            act(*open);
            // A wizard that failed to end would keep the test waiting.
            if (open->m_hWnd && open->IsWindowVisible()) ClickButton(open, IDCANCEL);
        });
        const INT_PTR result = m_sheet->DoModal();
        if (result == IDOK) m_sheet->Apply();
        return result;
    }
    CWnd* Page() { return m_sheet->GetActivePage(); }
    UINT PageId() { return static_cast<CMyPropertyPage*>(Page())->GetTemplateId(); }
    // Clicks the option and moves on, so after this call Page() gives the page that the option
    // leads to.
    void Choose(int option)
    {
        ClickButton(Page(), option);
        Next();
    }
    // The page asks for its buttons with a posted message, which comes before the user can click.
    void Press(UINT button)
    {
        PumpPending();
        ClickButton(m_sheet.get(), int(button));
    }
    void Next() { Press(ID_WIZNEXT); }
    void Finish() { Press(ID_WIZFINISH); }
    // Hands over the messages shown since the last call and empties the recorder, so each stage of
    // a walk can be checked for its own messages alone.
    std::vector<std::string> TakeMessages()
    {
        std::vector<std::string> texts = m_fixture.messages.Texts();
        m_fixture.messages.Clear();
        return texts;
    }

    CEditorRegister m_fixture;
    std::unique_ptr<CIndexWizardSheet> m_sheet;
};

bool StartsWith(const std::string& text, const std::string& start)
{
    // Searching backwards from position 0 can match only at the very start, so a text that has the
    // words further on does not count.
    return text.rfind(start, 0) == 0;
}

TEST_F(IndexWizard, ANewIndexTakesTheFirstFreeNameAfterEveryPageChecked)
{
    // One character more than the 50 that the refusal names as the limit.
    const std::string tooLong(51, 'x');
    std::vector<std::string> nameRefusals, emptyBack, criteriaQuestion, sortRefusal, columnRefusal;
    std::string shownOnCriteria;
    UINT criteriaPage = 0;
    EXPECT_EQ(Run("#0",
                  [&](CDialog& open) {
                      SaveShot(&open, "index_wizard_start");
                      Choose(IDC_INDEX_OPTION_THIRD);
                      SaveShot(&open, "index_wizard_new_index");
                      // Clashes with "By colour" although case and outer spaces differ, so the
                      // name must be compared without either.
                      Page()->SetDlgItemText(IDC_NEW_INDEX_NAME, " by COLOUR ");
                      Next();
                      Page()->SetDlgItemText(IDC_NEW_INDEX_NAME, tooLong.c_str());
                      Next();
                      nameRefusals = TakeMessages();
                      Page()->SetDlgItemText(IDC_NEW_INDEX_NAME, "");
                      // Back checks the name as well. The refusal keeps the wizard on this page,
                      // which is why the next line can still fill in the name box.
                      Press(ID_WIZBACK);
                      emptyBack = TakeMessages();
                      Page()->SetDlgItemText(IDC_NEW_INDEX_NAME, " Young ones ");
                      Next();
                      criteriaPage = PageId();
                      shownOnCriteria = ControlText(Page(), IDC_INDEX_NAME).ToUtf8();
                      SaveShot(&open, "index_wizard_criteria");
                      // The criteria list is empty, which raises a question and not a refusal. The
                      // standing answer Yes leads on to the sort order page.
                      Next();
                      criteriaQuestion = TakeMessages();
                      SaveShot(&open, "index_wizard_sort_order");
                      // An empty sort list is refused outright, so the page stays and a field can
                      // be added to it below.
                      Next();
                      sortRefusal = TakeMessages();
                      SelectRow(m_sheet->m_sortOrderPage.m_editor.m_chooser.m_listAvail, "Pet name");
                      AnswerComparison(false);
                      ClickButton(Page(), IDC_EDITOR_ADD);
                      Next();
                      SaveShot(&open, "index_wizard_columns");
                      // Finish without a column is refused and leaves the sheet open. The second
                      // Finish, after "Col" has been added, is the one that ends the wizard.
                      Finish();
                      columnRefusal = TakeMessages();
                      SelectRow(m_sheet->m_columnsPage.m_editor.m_chooser.m_listAvail, "Col");
                      ClickButton(Page(), IDC_EDITOR_ADD);
                      Finish();
                  }),
              IDOK);
    ASSERT_EQ(nameRefusals.size(), 2u);
    EXPECT_EQ(nameRefusals[0],
              "There is already an index with this name.\n\nPlease choose a different name.");
    EXPECT_TRUE(StartsWith(nameRefusals[1], "Please enter between 1 and 50 characters"));
    ASSERT_EQ(emptyBack.size(), 1u);
    EXPECT_TRUE(StartsWith(emptyBack[0], "Please enter between 1 and 50 characters"));
    EXPECT_EQ(criteriaPage, UINT(IDD_INDEX_CRITERIA_PAGE));
    EXPECT_EQ(shownOnCriteria, "Young ones");
    ASSERT_EQ(criteriaQuestion.size(), 1u);
    EXPECT_TRUE(StartsWith(criteriaQuestion[0], "You have not set any match conditions."));
    ASSERT_EQ(sortRefusal.size(), 1u);
    EXPECT_TRUE(StartsWith(sortRefusal[0], "You must set up at least one sort field"));
    ASSERT_EQ(columnRefusal.size(), 1u);
    EXPECT_TRUE(StartsWith(columnRefusal[0], "You must select at least one column"));

    CRecordIndex* made = Index("#1");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetDescription(), "Young ones");
    // A new index is listed but not offered, unlike "standard", which the fixture adds with the
    // offered flag set.
    EXPECT_TRUE(made->m_bListed);
    EXPECT_FALSE(made->m_bOffered);
    ASSERT_EQ(made->m_sortKeys.GetSize(), 1);
    EXPECT_EQ(made->m_sortKeys.GetItem(0)->m_bAscending, 0);
    EXPECT_EQ(made->m_conditions.m_conditions.GetSize(), 0);
    EXPECT_TRUE(made->m_conditions.m_bMatchAny);
    ASSERT_EQ(made->m_columns.GetSize(), 1);
    EXPECT_EQ(made->m_columns.GetColumn(0)->m_nFieldId, kEditorColour);
    EXPECT_TRUE(Reg().m_bModified);
}

// Adds a condition and a sort key on the pages before cancelling, so the editors hold real changes
// when the sheet closes. The register must show none of them: same keys, no conditions, neither
// flag set and still four indexes.
TEST_F(IndexWizard, CancelAfterEditingChangesNothing)
{
    CIndexItemList keysBefore;
    // A copy taken before the wizard runs, since the index's own list is what an unwanted change
    // would alter.
    keysBefore.CopyFrom(Index("#0")->m_sortKeys);
    EXPECT_EQ(Run("#0",
                  [&](CDialog& open) {
                      Choose(IDC_BRANCH_FIRST_CHOICE);
                      Choose(IDC_INDEX_OPTION_SECOND);
                      SelectRow(m_sheet->m_criteriaPage.m_editor.m_chooser.m_listAvail, "Coat colour");
                      AnswerMatchAnyValue();
                      ClickButton(Page(), IDC_EDITOR_ADD);
                      Next();
                      SelectRow(m_sheet->m_sortOrderPage.m_editor.m_chooser.m_listAvail, "Coat colour");
                      AnswerComparison(true);
                      ClickButton(Page(), IDC_EDITOR_ADD);
                      ClickButton(&open, IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_TRUE(Index("#0")->m_sortKeys.IsEqual(keysBefore));
    EXPECT_EQ(Index("#0")->m_conditions.m_conditions.GetSize(), 0);
    EXPECT_FALSE(Reg().m_bModified);
    EXPECT_FALSE(Reg().m_bIndexSetChanged);
    EXPECT_EQ(Reg().GetIndexCount(), 4);
}

TEST_F(IndexWizard, OptionsThatCannotApplyAreDisabled)
{
    // An index that is not listed cannot be deleted but can still be renamed, which is the second
    // case below. The third is given in capitals although it was added as "subset", so Init must
    // find it whatever the case.
    Index("#2")->m_bListed = FALSE;
    const struct
    {
        LPCTSTR index;
        int pageOption;
        bool deleteEnabled;
        bool renameEnabled;
    } cases[] = {
        {"#0", IDC_BRANCH_FIRST_CHOICE, true, true},
        {"#2", IDC_BRANCH_FIRST_CHOICE, false, true},
        {"SUBSET", IDC_BRANCH_FIRST_CHOICE, false, false},
    };
    for (const auto& c : cases) {
        bool deleteEnabled = false, renameEnabled = false;
        Run(c.index, [&](CDialog& open) {
            // Delete is an option of the first page and rename one of the page after it, so this
            // state has to be read before Choose moves on.
            deleteEnabled = Page()->GetDlgItem(IDC_INDEX_OPTION_SECOND)->IsWindowEnabled();
            Choose(c.pageOption);
            renameEnabled = Page()->GetDlgItem(IDC_INDEX_OPTION_THIRD)->IsWindowEnabled();
            if (!renameEnabled) SaveShot(&open, "index_wizard_configuration");
            ClickButton(&open, IDCANCEL);
        });
        EXPECT_EQ(deleteEnabled, c.deleteEnabled) << c.index;
        EXPECT_EQ(renameEnabled, c.renameEnabled) << c.index;
    }
}

TEST_F(IndexWizard, OnlyAStandardIndexAsksBeforeItsDefinitionOrNameChanges)
{
    // The rows run in order on one register, so changes carry over. The second row leaves
    // "standard" descending, and each row therefore reads its own starting values and does not
    // assume them.
    const struct
    {
        LPCTSTR index;
        int option;
        int answer;
        bool asked;
        bool changed;
    } cases[] = {
        {"standard", IDC_INDEX_OPTION_SECOND, IDNO, true, false},
        {"standard", IDC_INDEX_OPTION_SECOND, IDYES, true, true},
        {"standard", IDC_INDEX_OPTION_THIRD, IDNO, true, false},
        {"#0", IDC_INDEX_OPTION_SECOND, IDNO, false, true},
        {"#0", IDC_INDEX_OPTION_THIRD, IDNO, false, true},
    };
    for (const auto& c : cases) {
        const CString description = Index(c.index)->GetDescription();
        const int ascendingBefore = Index(c.index)->m_sortKeys.GetItem(0)->m_bAscending;
        // Clears what the row before may have set, so the flag tells of this row alone.
        Reg().m_bModified = FALSE;
        EXPECT_EQ(Run(c.index,
                      [&](CDialog& open) {
                          Choose(IDC_BRANCH_FIRST_CHOICE);
                          Choose(c.option);
                          if (c.option == IDC_INDEX_OPTION_THIRD) {
                              SaveShot(&open, "index_wizard_rename");
                              Page()->SetDlgItemText(IDC_RENAME_INDEX_NAME, "Renamed");
                          } else {
                              // Passes the criteria page, whose question about the empty list
                              // still gets Yes. The row's own answer is set only just before
                              // Finish, as a No here would stop the walk.
                              Next();
                              // Keys made by CreateItem start ascending, so choosing descending is
                              // a real change in the rows that succeed.
                              AnswerComparison(false);
                              ClickButton(Page(), IDC_SORT_CHANGE);
                          }
                          m_fixture.messages.SetAnswer(c.answer);
                          // The wizard ends with IDOK even when the answer is No, so only the
                          // index itself shows whether the change was made.
                          Finish();
                      }),
                  IDOK);
        // Puts Yes back for the next row, which needs it on the criteria page.
        m_fixture.messages.SetAnswer(IDYES);
        const std::vector<std::string> asked = TakeMessages();
        // The criteria page asks about its empty list too; only the standard index's question counts.
        std::vector<std::string> standardQuestions;
        for (const std::string& text : asked) {
            if (StartsWith(text,
                           "Index 'Standard' is a standard index that was provided when the database was "
                           "created."))
                standardQuestions.push_back(text);
        }
        EXPECT_EQ(standardQuestions.size(), c.asked ? 1u : 0u) << c.index;
        CRecordIndex* index = Index(c.index);
        const bool changed = c.option == IDC_INDEX_OPTION_THIRD
                                 ? index->GetDescription() != description
                                 : index->m_sortKeys.GetItem(0)->m_bAscending != ascendingBefore;
        EXPECT_EQ(changed, c.changed) << c.index;
        EXPECT_EQ(Reg().m_bModified != FALSE, c.changed) << c.index;
        // Gives the index its old name back, so that a later row renaming to the same text would
        // again be a change.
        if (changed && c.option == IDC_INDEX_OPTION_THIRD) index->SetDescription(description);
    }
}

// The rename has to run first, because it needs "#2" to be there for the clash. Unlike the page
// for a new index, the rename lets the wizard end with IDOK, reports the failure in a message and
// leaves the old name.
TEST_F(IndexWizard, RenamingToAnotherIndexsNameFailsAndDeletingRemovesTheIndex)
{
    EXPECT_EQ(Run("#0",
                  [&](CDialog& open) {
                      Choose(IDC_BRANCH_FIRST_CHOICE);
                      Choose(IDC_INDEX_OPTION_THIRD);
                      // Differs from "By colour" only in case, which is enough to count as the
                      // same name.
                      Page()->SetDlgItemText(IDC_RENAME_INDEX_NAME, "by colour");
                      Finish();
                  }),
              IDOK);
    const std::vector<std::string> failure = TakeMessages();
    ASSERT_EQ(failure.size(), 1u);
    EXPECT_TRUE(StartsWith(failure[0], "Failed to rename index"));
    EXPECT_EQ(Index("#0")->GetDescription(), "By name");

    EXPECT_EQ(Run("#2",
                  [&](CDialog& open) {
                      // Delete is chosen on the first page, so a single choice leads to the page
                      // with Finish.
                      Choose(IDC_INDEX_OPTION_SECOND);
                      SaveShot(&open, "index_wizard_delete");
                      Finish();
                  }),
              IDOK);
    EXPECT_EQ(Index("#2"), nullptr);
    EXPECT_TRUE(Reg().m_bIndexSetChanged);
    EXPECT_TRUE(Reg().m_bModified);
}

} // namespace
