// The Index menu of the running program: for each of the nine record types its four items are there,
// each opens its own dialog on the shown record type's active index, and Cancel changes nothing; over
// the search results only Sort Order and Displayed Columns are offered.

#include "tests/app/gui/ProgramTest.h"

#include "app/gui/MenuLookups.h"
#include "app/gui/RecordTypeBar.h"
#include "persist/CmdUIRecorder.h"
#include "platform/gui/Menu.h"
#include "resources/index_editors.h"
#include "resources/main_window.h"
#include "resources/record_list.h"
#include "store/indexes/RecordIndex.h"
#include "tests/support/GuiTestSupport.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/indexes/gui/ColumnListEditor.h"
#include "ui/indexes/gui/IndexWizard.h"
#include "ui/indexes/gui/SelectionCriteriaEditor.h"
#include "ui/indexes/gui/SortOrderEditor.h"
#include "ui/recordview/RecordListView.h"

#include <iterator>

namespace {

// One expected menu entry. The order of the table matters, since entry n is compared with the menu
// item at position n.
struct IndexItem
{
    UINT id;
    const char* text;
};
const IndexItem kIndexItems[] = {
    {ID_INDEX_SELECTION_CRITERIA, "&Record Selection Criteria..."},
    {ID_INDEX_SORT_ORDER, "&Sort Order..."},
    {ID_INDEX_DISPLAYED_COLUMNS, "&Displayed Columns..."},
    {ID_INDEX_WIZARD, "&Index Wizard..."},
};

// Both tests walk this list, switching the program to each record type in turn before looking at
// the menu.
const UINT kGoToCommands[] = {ID_GOTO_ANIMALS,      ID_GOTO_CONTACTS,    ID_GOTO_MATINGS,
                              ID_GOTO_VACCINATIONS, ID_GOTO_VET_RECORDS, ID_GOTO_TRIAL_MATINGS,
                              ID_GOTO_APPOINTMENTS, ID_GOTO_ACCOUNTS,    ID_GOTO_SHOWS};

// Which of the index dialogs is open: the item's own, or none of them.
UINT IndexDialogOf(CDialog* dialog)
{
    // Zero stands for any other dialog, and it is also the value `opened` starts with, so a wrong
    // dialog and no dialog both fail the comparison with the item's id.
    if (dynamic_cast<CSelectionCriteriaDlg*>(dialog)) return ID_INDEX_SELECTION_CRITERIA;
    if (dynamic_cast<CSortOrderDlg*>(dialog)) return ID_INDEX_SORT_ORDER;
    if (dynamic_cast<CDisplayedColumnsDlg*>(dialog)) return ID_INDEX_DISPLAYED_COLUMNS;
    if (dynamic_cast<CIndexWizardSheet*>(dialog)) return ID_INDEX_WIZARD;
    return 0;
}

class IndexMenu : public ProgramTest
{
protected:
    // The standard-index question answered Yes, so that the dialog follows.
    static int AnswerYes(LPCTSTR, LPCTSTR, UINT type, UINT, UINT, UINT, LPCTSTR)
    {
        // Counts each message box, not just Yes/No questions, so an unexpected notice also upsets
        // the count the test checks.
        ++s_questions;
        // The mask strips icon and default-button flags, so MB_YESNO combined with MB_ICONQUESTION
        // is still recognised as a Yes/No box.
        return (type & MB_TYPEMASK) == MB_YESNO ? IDYES : IDOK;
    }
    // Static because AnswerYes is installed as a plain function and has no fixture to reach. It
    // therefore outlives a single test and is set to zero before each command.
    static inline int s_questions = 0;
};

TEST_F(IndexMenu, EachRecordTypeOffersTheFourItemsAndEachOpensItsDialog)
{
    // A fatal failure inside a helper returns only from that helper; the macro makes the test stop
    // as well.
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Indexes.vdb", 100, 5));
    CMenu* index = FindSubMenuByPath(Frame().GetMenu(), "Index", FALSE);
    ASSERT_NE(index, nullptr) << "an Index menu on the menu bar";
    ASSERT_EQ(index->GetMenuItemCount(), int(std::size(kIndexItems)));
    for (int n = 0; n < int(std::size(kIndexItems)); ++n) {
        EXPECT_EQ(index->GetMenuItemID(n), kIndexItems[n].id);
        CString text;
        index->GetMenuString(UINT(n), text, MF_BYPOSITION);
        EXPECT_EQ(text, kIndexItems[n].text);
    }
    SetMessageBoxEntryPoint(AnswerYes);
    for (const UINT goTo : kGoToCommands) {
        Command(goTo);
        PumpPending();
        // Read before the four dialogs open, to be compared once all of them have been cancelled.
        const CString indexName = ShownList().GetActiveIndex()->GetName();
        // Switching record types may itself mark the document, so the flag is cleared here and the
        // check after the loop speaks only for the dialogs.
        m_app.GetDocument()->SetModifiedFlag(FALSE);
        for (const IndexItem& item : kIndexItems) {
            ASSERT_TRUE(Enabled(item.id)) << goTo << " " << item.text;
            UINT opened = 0;
            // Must be in place before the command is sent, because the dialog runs inside Command
            // and would otherwise wait for an answer.
            WhenDialogShows([&](CDialog* dialog) {
                opened = IndexDialogOf(dialog);
                ClickButton(dialog, IDCANCEL);
            });
            s_questions = 0;
            Command(item.id);
            PumpPending();
            EXPECT_EQ(opened, item.id) << goTo << " " << item.text;
            // Only a standard index's criteria and sort order ask first.
            const bool asks = ShownList().GetActiveIndex()->m_bOffered &&
                              (item.id == ID_INDEX_SELECTION_CRITERIA || item.id == ID_INDEX_SORT_ORDER);
            // On an offered index, Sort Order expects one question and Displayed Columns none; on
            // an index that is not offered, all four items expect none.
            EXPECT_EQ(s_questions, asks ? 1 : 0) << goTo << " " << item.text;
        }
        EXPECT_FALSE(m_app.GetDocument()->IsModified()) << goTo << ": Cancel changes nothing";
        EXPECT_EQ(ShownList().GetActiveIndex()->GetName(), indexName) << goTo;
    }
}

TEST_F(IndexMenu, OverTheSearchResultsOnlySortOrderAndColumnsAreOffered)
{
    ASSERT_NO_FATAL_FAILURE(StartOnHerd("Results.vdb", 100, 5));
    for (const UINT goTo : kGoToCommands) {
        Command(goTo);
        PumpPending();
        ShownList().ShowIndex("subset");
        // Fatal, since the enabled states below mean something only while the search results are
        // the active index.
        ASSERT_EQ(ShownList().GetActiveIndex()->GetName(), "subset") << goTo;
        EXPECT_FALSE(Enabled(ID_INDEX_SELECTION_CRITERIA)) << goTo;
        EXPECT_FALSE(Enabled(ID_INDEX_WIZARD)) << goTo;
        EXPECT_TRUE(Enabled(ID_INDEX_SORT_ORDER)) << goTo;
        EXPECT_TRUE(Enabled(ID_INDEX_DISPLAYED_COLUMNS)) << goTo;
    }
}

} // namespace
