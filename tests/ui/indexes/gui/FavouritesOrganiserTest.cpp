// The favourites organiser: the favourites keep their order and criteria in step with the names the
// base dialog works on, and the register's list changes only on OK.

#include "platform/gui/Dialog.h"
#include "resources/asks.h"
#include "resources/index_editors.h"
#include "resources/named_lists.h"
#include "ui/indexes/gui/FavouritesOrganiser.h"
#include "ui/indexes/gui/SelectionCriteriaEditor.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"
#include "tests/ui/indexes/gui/IndexEditorFixtures.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/SystemColours.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// The register starts with three favourites of one condition each. Run opens the organiser on
// them, and Names reads the register's list itself, so it shows what was stored and not what the
// dialog was working on.
class FavouritesOrganiser : public ::testing::Test
{
protected:
    FavouritesOrganiser()
    {
        // The program reads the system colours at start-up; the list draws its rows in them.
        RefreshSystemColours();
        for (const char* name : {"First", "Second", "Third"})
            AddFavourite(name);
    }
    void AddFavourite(const char* name)
    {
        auto* favourite = new CFavouriteSearch;
        favourite->m_strName = name;
        // The field item is needed only to make the condition and is freed when the function ends.
        // The condition and the favourite are handed to their lists and not deleted here.
        std::unique_ptr<CFieldType> value(EditorSchema().CreateFieldItem(kEditorName));
        favourite->m_conditions.m_conditions.Add(value->CreateCondition(kEditorName));
        m_fixture.reg.m_favouriteTagSearches.Add(favourite);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        const CObjectOwnerArray& list = m_fixture.reg.m_favouriteTagSearches;
        for (INT_PTR i = 0; i < list.GetSize(); ++i)
            names.push_back(static_cast<CFavouriteSearch*>(list.GetAt(i))->m_strName.ToUtf8());
        return names;
    }
    // Works the organiser of the tag searches with `act`.
    BOOL Run(const std::function<void(COrganiseFavouritesDlg&)>& act)
    {
        // The cast holds because the organiser is the first dialog to open after this call.
        WhenDialogShows([&](CDialog* open) { act(*static_cast<COrganiseFavouritesDlg*>(open)); });
        return OrganiseFavourites(m_fixture.reg, TRUE, nullptr);
    }
    // Selecting a row from code sends no LBN_SELCHANGE, so the message is sent by hand to let the
    // dialog react as it would to a click. SelectString matches the beginning of a row, so the
    // names used should not start alike.
    static void Select(COrganiseFavouritesDlg& dialog, const char* name)
    {
        dialog.m_list.SelectString(-1, name);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NAMED_LIST, LBN_SELCHANGE),
                           LPARAM(dialog.m_list.m_hWnd));
    }

    CEditorRegister m_fixture;
};

// Answers the name prompt with `name`, then adds "any value" on the field in the Search And Tag dialog.
void AnswerNewTagSearch(const char* name, const char* field)
{
    // Returning true keeps the watcher going for the next dialog and false ends it. The name
    // prompt comes first and takes the lower branch; the criteria dialog comes second and
    // finishes. The lambda runs after this function has returned, so it copies the pointers, and
    // the texts must live on, as string literals do.
    WhileDialogsShow([name, field](CDialog* open) {
        if (auto* criteria = dynamic_cast<CSelectionCriteriaDlg*>(open)) {
            SelectRow(criteria->m_editor.m_chooser.m_listAvail, field);
            // This watcher waits while its action runs: the Field Match dialog needs one of its own.
            AnswerMatchAnyValue();
            ClickButton(open, IDC_EDITOR_ADD);
            ClickButton(open, IDOK);
            return false;
        }
        open->SetDlgItemText(IDC_TE_EDIT, name);
        ClickButton(open, IDOK);
        return true;
    });
}

TEST_F(FavouritesOrganiser, DeletingTheSecondAndAddingOneGivesFirstThirdNew)
{
    CString caption;
    EXPECT_TRUE(Run([&](COrganiseFavouritesDlg& open) {
        open.GetWindowText(caption);
        Select(open, "Second");
        ClickButton(&open, IDC_NAMED_DELETE);
        // Set up before New is clicked, because that click returns only when both dialogs it opens
        // have closed.
        AnswerNewTagSearch("Fourth", "Coat colour");
        ClickButton(&open, IDC_NAMED_NEW);
        SaveShot(&open, "organise_favourites");
        ClickButton(&open, IDOK);
    }));
    EXPECT_TRUE(caption.Find("Favourite Tag Searches") >= 0) << caption.ToUtf8();
    EXPECT_EQ(Names(), (std::vector<std::string>{"First", "Third", "Fourth"}));
    // After the deletion the list holds First and Third at 0 and 1, so the new favourite is at 2.
    // Its condition must be on the colour field, which shows that names and criteria did not slip
    // against each other.
    const auto* added = static_cast<CFavouriteSearch*>(m_fixture.reg.m_favouriteTagSearches.GetAt(2));
    ASSERT_EQ(added->m_conditions.m_conditions.GetSize(), 1);
    EXPECT_EQ(added->m_conditions.m_conditions.GetCondition(0)->m_nFieldId, kEditorColour);
    EXPECT_TRUE(m_fixture.reg.m_bModified);
}

TEST_F(FavouritesOrganiser, CancelAfterARenameChangesNothing)
{
    BOOL renamed = FALSE;
    EXPECT_FALSE(Run([&](COrganiseFavouritesDlg& open) {
        Select(open, "First");
        // The organiser's own action is still running here, so the rename prompt needs a watcher
        // of its own, in place before the click.
        WhenDialogShows([](CDialog* prompt) {
            prompt->SetDlgItemText(IDC_TE_EDIT, "Renamed");
            ClickButton(prompt, IDOK);
        });
        ClickButton(&open, IDC_NAMED_RENAME);
        // Asked before Cancel, to prove that the rename had taken effect in the dialog and was
        // then dropped.
        renamed = open.NameExists("Renamed");
        ClickButton(&open, IDCANCEL);
    }));
    EXPECT_TRUE(renamed);
    EXPECT_EQ(Names(), (std::vector<std::string>{"First", "Second", "Third"}));
    EXPECT_FALSE(m_fixture.reg.m_bModified);
}

TEST_F(FavouritesOrganiser, AFullListOffersNoNewFavourite)
{
    // Counts from 3 because the fixture has already added three, which brings the list to exactly
    // kMaxFavourites.
    for (int i = 3; i < COrganiseFavouritesDlg::kMaxFavourites; ++i)
        AddFavourite(("Search " + std::to_string(i)).c_str());
    // Starts as true so that the check fails if the dialog never opens and the action never runs.
    bool newEnabled = true;
    Run([&](COrganiseFavouritesDlg& open) {
        newEnabled = open.GetDlgItem(IDC_NAMED_NEW)->IsWindowEnabled();
        ClickButton(&open, IDCANCEL);
    });
    EXPECT_FALSE(newEnabled);
}

} // namespace
