// The dialogs that act on a choice of records: the caption with the type's noun, the choices offered
// by what is tagged and listed, the automatic choice, and the chosen kind after OK.

#include "ui/entry/DatabaseDialog.h"

#include "SelectFixtures.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/Messages.h"
#include "resources/select_dialogs.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/ModalDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Animals 0 to 3 by name: Amber 1, Bramble 3, Smoky 0; Snowy 2 is not in the index.
constexpr int kSelectSmoky = 0;
constexpr int kSelectAmber = 1;
constexpr int kSelectSnowy = 2;
constexpr int kSelectBramble = 3;

// Builds the dialog in memory, so no resource is needed. The %s in the caption is the place for
// the type's noun. Without the choice, OK is the only control, which is how the tests reach a
// dialog that has no combo box to fill or read.
CDialogTemplate SelectExportTemplate(BOOL withChoice)
{
    if (!withChoice)
        return MakeTemplate(WS_POPUP | WS_CAPTION, 200, 60, "Export %s",
                            {TemplateItem(0x80, IDOK, BS_DEFPUSHBUTTON, 140, 40, 50, 14, "OK")});
    // In a dialog template 0x85 stands for the combo box class and 0x80 for the button class.
    return MakeTemplate(WS_POPUP | WS_CAPTION, 260, 60, "Export %s",
                        {TemplateItem(0x85, IDC_RECORD_SCOPE, CBS_DROPDOWNLIST | WS_VSCROLL, 5, 5, 250, 80),
                         TemplateItem(0x80, IDOK, BS_DEFPUSHBUTTON, 140, 40, 50, 14, "OK")});
}

class CSelectExportDlg : public CDatabaseDialog
{
public:
    CSelectExportDlg(CRecordIndex* pIndex, int nRecord, int nKind, BOOL withChoice = TRUE)
        : CDatabaseDialog(0, nullptr, pIndex, nRecord, nKind)
    {
        // The base class gets 0 as the template number; the template itself is handed over here
        // and must be in place before DoModal.
        InitModalIndirect(SelectExportTemplate(withChoice));
    }
};

struct CSelectShown
{
    CString caption;
    std::vector<std::string> choices;
    std::vector<int> kinds;
    // Stays -1 when the dialog has no combo box or nothing is selected in it.
    int selectedKind = -1;
};

// Runs the dialog, notes what it shows, picks the choice of `pickKind` (when not -1) and presses OK.
CSelectShown RunSelectDialog(CDatabaseDialog& dialog, int pickKind = -1)
{
    CSelectShown shown;
    // Only sets up what will happen: it runs inside DoModal below, and shown is complete when that
    // returns.
    WhenDialogShows([&](CDialog* pDialog) {
        pDialog->GetWindowText(shown.caption);
        // Null for the template without a choice; the lists in shown then stay empty.
        if (auto* combo = static_cast<CComboBox*>(pDialog->GetDlgItem(IDC_RECORD_SCOPE))) {
            for (int i = 0; i < combo->GetCount(); ++i) {
                CString text;
                combo->GetLBText(i, text);
                shown.choices.push_back(LPCTSTR(text));
                shown.kinds.push_back(int(combo->GetItemData(i)));
                // Each item carries its kind as data. Comparing that and not the position keeps a
                // pick right when tags add or remove choices.
                if (int(combo->GetItemData(i)) == pickKind) combo->SetCurSel(i);
            }
            // Read after the loop, so it gives the picked kind if there was one and the
            // preselected kind otherwise.
            const int selected = combo->GetCurSel();
            if (selected >= 0) shown.selectedKind = int(combo->GetItemData(selected));
        }
        ClickButton(pDialog, IDOK);
    });
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    return shown;
}

class SelectDatabaseDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.Put(db.animals, kSelectSmoky, "Smoky");
        db.Put(db.animals, kSelectAmber, "Amber");
        // The last argument keeps Snowy out of the index: four animals in the database, three
        // listed.
        db.Put(db.animals, kSelectSnowy, "Snowy", -1, FALSE);
        db.Put(db.animals, kSelectBramble, "Bramble");
    }

    CSelectDatabase db;
};

} // namespace

TEST_F(SelectDatabaseDialog, TheChoicesFollowTheTagsAndTheCaptionNamesTheType)
{
    CSelectExportDlg dialog(db.byName, kSelectAmber, CRecordIterator::kAutomatic);
    const CSelectShown shown = RunSelectDialog(dialog);
    EXPECT_EQ(shown.caption, "Export Guinea Pigs");
    EXPECT_EQ(shown.choices, (std::vector<std::string>{
                                 "The currently selected animal, only (No. 1)",
                                 "All guinea pigs currently listed (in the index 'Sales & Stock' - 3)",
                                 "All guinea pigs in the current database (4)",
                             }));
    // Kinds 3 and 5 are the tagged ones and are left out while nothing is tagged.
    EXPECT_EQ(shown.kinds, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(shown.selectedKind, CRecordIterator::kAllListed) << "nothing tagged, the index lists records";
}

TEST_F(SelectDatabaseDialog, TheAutomaticChoiceIsTheNarrowestScopeThatHoldsRecords)
{
    struct Case
    {
        const char* what;
        int tagged; // -1: none
        BOOL emptyIndex;
        std::vector<int> kinds;
        int automatic;
        std::string taggedText;
    };
    // A tagged Bramble is listed, so kinds 3 and 5 both hold it and the narrower 3 wins. A tagged
    // Snowy is not listed, so 3 is not offered and 5 is chosen. With no tag and an empty index, 4
    // is still offered but holds nothing, so the choice falls to 6.
    const Case cases[] = {
        {"a listed record tagged",
         kSelectBramble,
         FALSE,
         {2, 3, 4, 5, 6},
         3,
         "Tagged guinea pigs currently listed (in the index 'Sales & Stock') (1)"},
        {"only an unlisted record tagged",
         kSelectSnowy,
         FALSE,
         {2, 4, 5, 6},
         5,
         "Tagged guinea pigs in the current database (1)"},
        {"nothing tagged, nothing listed", -1, TRUE, {2, 4, 6}, 6, ""},
    };
    for (const Case& c : cases) {
        // A new database in each round, so that the tag of one case does not carry over to the
        // next.
        CSelectDatabase fresh;
        fresh.Put(fresh.animals, kSelectSmoky, "Smoky", -1, !c.emptyIndex);
        fresh.Put(fresh.animals, kSelectSnowy, "Snowy", -1, FALSE);
        fresh.Put(fresh.animals, kSelectBramble, "Bramble", -1, !c.emptyIndex);
        if (c.tagged >= 0) fresh.animals.SetTag(c.tagged, TRUE);
        CSelectExportDlg dialog(fresh.byName, kSelectSmoky, CRecordIterator::kAutomatic);
        const CSelectShown shown = RunSelectDialog(dialog);
        EXPECT_EQ(shown.kinds, c.kinds) << c.what;
        EXPECT_EQ(shown.selectedKind, c.automatic) << c.what;
        // The kind shown as selected must also be the one the dialog's scope holds after OK.
        EXPECT_EQ(dialog.m_scope.m_nKind, c.automatic) << c.what;
        if (!c.taggedText.empty()) {
            EXPECT_NE(std::find(shown.choices.begin(), shown.choices.end(), c.taggedText),
                      shown.choices.end())
                << c.what;
        }
    }
}

TEST_F(SelectDatabaseDialog, OkKeepsTheChosenKindForTheScope)
{
    CSelectExportDlg dialog(db.byName, kSelectAmber, CRecordIterator::kSelectedRecord);
    const CSelectShown shown = RunSelectDialog(dialog, CRecordIterator::kAllInRegister);
    EXPECT_EQ(shown.selectedKind, CRecordIterator::kAllInRegister);
    EXPECT_EQ(dialog.m_scope.m_nKind, CRecordIterator::kAllInRegister);
    // All four animals count, the unlisted Snowy included; the listed ones alone would give 3.
    EXPECT_EQ(dialog.m_scope.Count(), 4);

    CSelectExportDlg asSelected(db.byName, kSelectAmber, CRecordIterator::kAsSelected);
    EXPECT_EQ(RunSelectDialog(asSelected).selectedKind, CRecordIterator::kSelectedRecord)
        << "0 is the selected one";
}

TEST_F(SelectDatabaseDialog, WithoutAnIndexOrAChoiceTheDialogStillRuns)
{
    // With no index there is no register to take choices or a noun from, so the combo box stays
    // empty although the template has one.
    CSelectExportDlg noIndex(nullptr, CRecordIterator::kNoRecord, CRecordIterator::kAutomatic);
    const CSelectShown shown = RunSelectDialog(noIndex);
    EXPECT_EQ(shown.caption, "Export %s") << "no type to name";
    EXPECT_TRUE(shown.choices.empty());
    EXPECT_EQ(noIndex.m_pRegister, nullptr);

    // Asks for the tagged records while none is tagged. The constructor falls back to the selected
    // record, and with no combo box nothing changes that before OK.
    CSelectExportDlg noChoice(db.byName, kSelectAmber, CRecordIterator::kTaggedListed, FALSE);
    EXPECT_EQ(RunSelectDialog(noChoice).caption, "Export Guinea Pigs");
    EXPECT_EQ(noChoice.m_scope.m_nKind, CRecordIterator::kSelectedRecord)
        << "nothing tagged: as the constructor set it";
    EXPECT_EQ(noChoice.m_pRegister, &db.animals);
}
