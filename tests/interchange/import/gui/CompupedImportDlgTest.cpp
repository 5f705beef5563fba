// Import Compuped 4: a run from its dialog over the fixture writer's files, its choices kept for the
// next opening; and its options dialog with the field lists filled, the gene and contact controls
// following their buttons, and a field chosen twice in one group refused.

#include "interchange/import/gui/ImportCompupedDlg.h"

#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "records/animals/AnimalFields.h"
#include "resources/compuped_import.h"
#include "resources/imports.h"
#include "store/document/DatabaseSettings.h"
#include "store/registers/Register.h"
#include "tests/interchange/import/ImportFixture.h"
#include "tests/interchange/import/compuped/CompupedFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "tools/dbgen/HerdRegisters.h"

#include <gtest/gtest.h>

namespace {

// Selects the row of the field combo that carries the field id.
void ChooseField(CDialog* dialog, int controlId, int fieldId)
{
    // A failed ASSERT in this helper returns from the helper only, so the calling test carries on
    // after the failure is recorded.
    auto* combo = static_cast<CComboBox*>(dialog->GetDlgItem(controlId));
    ASSERT_NE(combo, nullptr);
    // Rows are matched by their item data, not by text or position, so the tests do not depend on
    // the order or wording of the list.
    for (int row = 0; row < combo->GetCount(); ++row)
        if (int(combo->GetItemData(row)) == fieldId) {
            combo->SetCurSel(row);
            return;
        }
    ADD_FAILURE() << "field " << fieldId << " not offered by " << controlId;
}

BOOL IsOn(CDialog* dialog, int id)
{
    // A missing control reads the same as a disabled one.
    CWnd* control = dialog->GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

TEST(CompupedImportDlg, TheFilesAreImportedFromTheDialogAndItsChoicesKept)
{
    CScratchFolder folder;
    const CString base = folder.Path("herd");
    CCompupedFixture fixture;
    fixture.contacts.resize(1);
    fixture.contacts[0].name = "Ann Breeder";
    fixture.animals.resize(2);
    fixture.animals[0].name = "Rex";
    fixture.animals[0].sex = 'M';
    // Links between fixture records count from one: breeder 1 is contacts[0], and father 1 below
    // is animals[0], so Pip's father is expected to be Rex.
    fixture.animals[0].breeder = 1;
    fixture.animals[1].name = "Pip";
    fixture.animals[1].father = 1;
    fixture.Write(base.ToUtf8());

    CImportDatabase db(false);
    CScriptedImportQuestions questions;
    CMessageRecorder messages;
    CImportCompupedDlg dialog(db.Document(), nullptr);
    EXPECT_TRUE(dialog.m_bAutomaticMode);
    dialog.m_options.m_strFileName = base + ".crc";
    dialog.m_options.m_bImportNotes = 0;
    // The click must be set up before DoModal, which does not return until the dialog closes.
    WhenDialogShows([&](CDialog* open) { ClickButton(open, IDOK); });
    EXPECT_EQ(IDOK, dialog.DoModal());
    const int rex = db.Find(db.Animals(), kHerdAnimalName, "Rex");
    const int pip = db.Find(db.Animals(), kHerdAnimalName, "Pip");
    // Both rows are used as indexes for the links below, so the test stops here if either animal
    // is not found.
    ASSERT_GE(rex, 0);
    ASSERT_GE(pip, 0);
    EXPECT_EQ(db.Link(db.Animals(), pip, kHerdAnimalFather), rex);
    EXPECT_EQ(db.Link(db.Animals(), rex, kHerdAnimalBreeder),
              db.Find(db.Contacts(), kHerdContactSurname, "Breeder"));

    // This second dialog is never shown: the kept choices must already be in m_options once it is
    // constructed on the same document.
    CImportCompupedDlg again(db.Document(), nullptr);
    EXPECT_EQ(again.m_options.m_strFileName, base + ".crc");
    EXPECT_EQ(again.m_options.m_bImportNotes, 0);
}

TEST(CompupedImportDlg, TheOptionsOfferTheFieldsAndRefuseAFieldChosenTwiceInAGroup)
{
    CImportDatabase db(false);
    CMessageRecorder messages;
    CImportCompupedDlg importDlg(db.Document(), nullptr);
    CImportCompupedOptionsDlg dialog(importDlg);
    dialog.m_options.m_bMergeGenes = 1;
    // Each flag starts at the opposite of its expected value, so the checks after DoModal fail if
    // the callback never runs.
    BOOL mergedOn = FALSE, geneOn = TRUE, contactOn = TRUE;
    int separateAttempt = 0;
    WhenDialogShows([&](CDialog* open) {
        mergedOn = IsOn(open, IDC_COMPUPED_MERGED_GENE);
        geneOn = IsOn(open, IDC_COMPUPED_GENE1);
        ChooseField(open, IDC_COMPUPED_TAG, animal_fields::kTattoo);
        ChooseField(open, IDC_COMPUPED_USER_LETTER, 376);
        SaveShot(open, "import_compuped_options");
        // The tag and the user letter to one field: refused, the dialog stays.
        ChooseField(open, IDC_COMPUPED_TAG, 376);
        // Both fields now hold 376, so this OK must leave the dialog open for the steps that
        // follow.
        ClickButton(open, IDOK);
        // The count is taken straight after the refusal, so a message from the second OK cannot be
        // mistaken for it.
        separateAttempt = int(messages.Messages().size());
        // Without this the clash on 376 would remain for the final OK.
        ChooseField(open, IDC_COMPUPED_TAG, animal_fields::kTattoo);
        // Separate genes: the four gene combos take over from the merged one.
        static_cast<CButton*>(open->GetDlgItem(IDC_COMPUPED_MERGE_GENES))->SetCheck(BST_UNCHECKED);
        // SetCheck changes the button's state without notifying the parent, so both radio buttons
        // are set by hand and the BN_CLICKED command is then sent for the dialog to react to.
        static_cast<CButton*>(open->GetDlgItem(IDC_COMPUPED_SEPARATE_GENES))->SetCheck(BST_CHECKED);
        open->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMPUPED_SEPARATE_GENES, BN_CLICKED),
                          LPARAM(open->GetDlgItem(IDC_COMPUPED_SEPARATE_GENES)->GetSafeHwnd()));
        ChooseField(open, IDC_COMPUPED_GENE1, animal_fields::kGenotype);
        static_cast<CButton*>(open->GetDlgItem(IDC_COMPUPED_IMPORT_CONTACTS))->SetCheck(BST_UNCHECKED);
        open->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMPUPED_IMPORT_CONTACTS, BN_CLICKED),
                          LPARAM(open->GetDlgItem(IDC_COMPUPED_IMPORT_CONTACTS)->GetSafeHwnd()));
        // One flag covers two conditions: it is false only when the contact combo is off and the
        // first gene combo is on.
        contactOn = IsOn(open, IDC_COMPUPED_CONTACT_USER1) || !IsOn(open, IDC_COMPUPED_GENE1);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(mergedOn);
    EXPECT_FALSE(geneOn);
    EXPECT_FALSE(contactOn);
    // Exactly one message is required before the first is read by index.
    ASSERT_EQ(separateAttempt, 1);
    EXPECT_EQ(messages.Messages()[0].text, "Same target field chosen multiple times.");
    // The tag holds the value chosen after the refusal, not the 376 that was refused.
    EXPECT_EQ(dialog.m_options.m_nTagField, animal_fields::kTattoo);
    EXPECT_EQ(dialog.m_options.m_nUserLetterField, 376);
    EXPECT_EQ(dialog.m_options.m_bMergeGenes, 0);
    EXPECT_EQ(dialog.m_options.m_geneFields[0], animal_fields::kGenotype);
    EXPECT_EQ(dialog.m_options.m_bImportContacts, 0);
}

} // namespace
