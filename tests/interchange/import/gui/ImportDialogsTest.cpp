// The options dialog's common controls by record type, and the engine's questions in their windows:
// Import Field Error without the ignore choices while the user steps by hand, Resolve Ambiguity over an
// index's records.

#include "interchange/import/gui/ImportDialogQuestions.h"
#include "interchange/import/gui/ImportDlg.h"
#include "interchange/import/gui/ImportOptionsDlg.h"

#include "interchange/import/ImportOptions.h"
#include "platform/gui/Button.h"
#include "platform/gui/DialogStyles.h"
#include "resources/asks.h"
#include "resources/imports.h"
#include "resources/select_dialogs.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "tools/dbgen/HerdDatabase.h"

#include <gtest/gtest.h>

namespace {

// An import dialog whose source holds no records: reading reports the end at once, so a run
// started from it finishes without importing anything. The tests reach into m_options to set what
// the dialog starts from.
class CTestImportDlg : public CImportDlg
{
public:
    // The base class is built before m_options, so the options are passed on before their own
    // constructor has run. Values for them are set after the dialog is constructed.
    CTestImportDlg(CHerdDatabase& db, int recordType)
        : CImportDlg(db.GetDocument(), m_options, recordType, IDD_IMPORT_OPTIONS, nullptr)
    {
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        destination.CopyFrom(source);
    }
    CString OpenSource(LPCTSTR) override { return CString(); }
    void CloseSource(LPCTSTR) override {}
    BOOL ReadNextRecord(BOOL&) override { return FALSE; }
    CImportOptions m_options;
};

// A control that does not exist counts as disabled, so FALSE does not tell the two apart.
BOOL Enabled(CDialog* open, int id)
{
    CWnd* control = open->GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

TEST(ImportOptionsDlg, ContactsHaveNoTitlesLookupTableOrRegistry)
{
    CHerdDatabase db;
    for (const int recordType : {int(kHerdContacts), int(kHerdAnimals)}) {
        CTestImportDlg importDlg(db, recordType);
        CImportOptions options;
        // Both values are set beforehand so that the contacts' run can show them coming through OK
        // unchanged, although their controls are disabled there.
        options.m_bAddNewTitles = 1;
        options.m_strDefaultRegistry = "BCC";
        CImportOptionsDlg dialog(IDD_IMPORT_OPTIONS, importDlg);
        dialog.m_pImportOptions = &options;
        BOOL enabled[4] = {};
        // Starts as TRUE, the opposite of what is expected, so that the test fails if the steps
        // never ran.
        BOOL deductions = TRUE;
        WhenDialogShows([&](CDialog* open) {
            int i = 0;
            for (const int id : {IDC_IMPORT_ADD_NEW_TITLES, IDC_IMPORT_LOOKUP_TABLE,
                                 IDC_IMPORT_DEFAULT_REGISTRY, IDC_IMPORT_AUTO_REGISTRY})
                enabled[i++] = Enabled(open, id);
            // GetDlgItem gives null for a control the dialog does not have. Neither deduction may
            // be present, for contacts or for animals.
            deductions =
                open->GetDlgItem(IDC_IMPORT_DEDUCE_BREED) || open->GetDlgItem(IDC_IMPORT_DEDUCE_BIRTH);
            static_cast<CButton*>(open->GetDlgItem(IDC_IMPORT_TAG_INSERTED))->SetCheck(BST_CHECKED);
            // Setting the text from code works on a disabled control too. For contacts the field
            // therefore shows ACA when OK is pressed, and the dialog must still not take it over.
            open->SetDlgItemText(IDC_IMPORT_DEFAULT_REGISTRY, "ACA");
            SaveShot(open,
                     recordType == kHerdContacts ? "import_options_contacts" : "import_options_animals");
            ClickButton(open, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
        const BOOL animals = recordType == kHerdAnimals;
        for (const BOOL on : enabled)
            EXPECT_EQ(on, animals) << recordType;
        EXPECT_FALSE(deductions);
        EXPECT_EQ(options.m_bTagInserted, 1);
        // Animals take the typed ACA. Contacts keep the BCC they came with, since a disabled field
        // is not read back.
        EXPECT_EQ(options.m_strDefaultRegistry, animals ? "ACA" : "BCC");
        EXPECT_EQ(options.m_bAddNewTitles, 1);
    }
}

TEST(ImportDialogQuestions, FieldErrorOffersTheIgnoreChoicesOnlyDuringAddAll)
{
    CDialogImportQuestions questions;
    for (const BOOL offerIgnore : {FALSE, TRUE}) {
        // Starts as the opposite of the expected answer, so a dialog that never showed would fail
        // the comparison below.
        BOOL ignoreEnabled = !offerIgnore;
        CString prompt;
        WhenDialogShows([&](CDialog* open) {
            // The radio buttons are reached by their place in window order: two steps on from the
            // first is the third, the one that depends on offerIgnore. Another control put between
            // them in the dialog would make this look at the wrong one.
            CWnd* radio = open->GetDlgItem(IDC_CHOICE_RADIO_FIRST);
            for (int i = 0; radio && i < 2; ++i)
                radio = radio->GetWindow(GW_HWNDNEXT);
            ignoreEnabled = radio && radio->IsWindowEnabled();
            prompt = ControlText(open, IDC_CHOICE_RADIO_PROMPT);
            if (!offerIgnore) SaveShot(open, "import_field_error");
            ClickButton(open, IDOK);
        });
        // OK is pressed without touching a radio button, so this also shows that Examine is the
        // choice the dialog opens with, whether or not ignoring is offered.
        EXPECT_EQ(questions.AskFieldError("Unable to decode Date of Birth field from 'Nov'.", offerIgnore),
                  kFieldErrorExamine);
        EXPECT_EQ(ignoreEnabled, offerIgnore);
        EXPECT_STREQ(prompt, "Unable to decode Date of Birth field from 'Nov'.");
    }
}

TEST(ImportDialogQuestions, ResolveAmbiguityListsTheIndexWithTheMatchChosen)
{
    CHerdDatabase db;
    // The picker below is told which index to list by, so the indexes are made before the contacts
    // are committed.
    db.CreateStandardIndexes();
    CRegister& contacts = db.GetRegister(kHerdContacts);
    int second = -1;
    db.GetDocument().BeginUpdate(0);
    for (const char* forename : {"Ann", "Zed"}) {
        CRecord* record = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kHerdContactForename, forename);
        record->SetFieldText(kHerdContactSurname, "Breeder");
        // The number is taken while the record is still in hand, before the commit. Each round
        // overwrites it, so after the loop it is Zed's.
        second = record->m_nRecordNumber;
        contacts.CommitNewRecord(record);
    }
    db.GetDocument().EndUpdate(TRUE);
    CDialogImportQuestions questions;
    CString caption;
    WhenDialogShows([&](CDialog* open) {
        open->GetWindowText(caption);
        SaveShot(open, "import_resolve_ambiguity");
        ClickButton(open, IDOK);
    });
    // OK is pressed without moving the selection, so the answer is the record the dialog had
    // chosen by itself. The match passed in is the later of the two contacts; a dialog that fell
    // back on the earlier one would fail.
    EXPECT_EQ(questions.PickRecord(contacts, "d-uniq", "Resolve Ambiguity",
                                   "There is more than one contact that matches the import record.", second,
                                   CRecordSet::kNoRecord),
              second);
    EXPECT_STREQ(caption, "Resolve Ambiguity");
}

} // namespace

namespace {

// An import dialog's shared controls, as an importer's resource lays them out.
CDialogTemplate ImportTemplate()
{
    // WS_GROUP starts a new group, which keeps the choice of source and the choice of mode apart.
    // Without it on the automatic button the four radio buttons would form one group, and choosing
    // a mode would clear the source. The one on the Import button ends the second group.
    return MakeTemplate(
        WS_POPUP | WS_CAPTION, 260, 120, "Import",
        {TemplateItem(0x80, IDC_IMPORT_FROM_CLIPBOARD, BS_AUTORADIOBUTTON | WS_GROUP, 7, 7, 120, 10,
                      "On the &clipboard"),
         TemplateItem(0x80, IDC_IMPORT_FROM_FILE, BS_AUTORADIOBUTTON, 7, 20, 50, 10, "In a &file:"),
         TemplateItem(0x81, IDC_IMPORT_FILE_NAME, WS_BORDER, 60, 19, 170, 12),
         TemplateItem(0x80, 40442, BS_PUSHBUTTON, 232, 19, 16, 12),
         TemplateItem(0x80, IDC_IMPORT_AUTOMATIC, BS_AUTORADIOBUTTON | WS_GROUP, 7, 40, 240, 10,
                      "Automatic mode - import all records avoiding prompts where possible"),
         TemplateItem(0x80, 40443, BS_AUTORADIOBUTTON, 7, 53, 240, 10,
                      "Manual mode - enables selective record-by-record importing"),
         TemplateItem(0x80, IDC_IMPORT_OPTIONS, BS_PUSHBUTTON, 7, 95, 50, 14, "Options..."),
         TemplateItem(0x80, IDOK, BS_DEFPUSHBUTTON | WS_GROUP, 148, 95, 50, 14, "&Import..."),
         TemplateItem(0x80, IDCANCEL, BS_PUSHBUTTON, 203, 95, 50, 14, "Cancel")});
}

TEST(ImportDlg, TheFileNameIsCheckedOnlyWhenAFileIsToBeRead)
{
    CMessageRecorder messages;
    CHerdDatabase db;
    CTestImportDlg dialog(db, kHerdAnimals);
    // The fields are set before the window is created, because creating it fills the controls from
    // them.
    dialog.m_bOffersClipboard = TRUE;
    dialog.m_options.m_bFromClipboard = 1;
    dialog.m_bAutomaticMode = TRUE;
    ASSERT_TRUE(dialog.CreateIndirect(ImportTemplate()));
    EXPECT_FALSE(dialog.GetDlgItem(IDC_IMPORT_FILE_NAME)->IsWindowEnabled());
    // No file name has been given, yet the dialog is accepted: with the clipboard as the source
    // the name is not needed.
    EXPECT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_options.m_bFromClipboard, 1);
    EXPECT_TRUE(dialog.m_bAutomaticMode);
    EXPECT_TRUE(messages.Texts().empty());

    // SetCheck changes one button and sends no click, so both are set by hand. The file name's
    // enabled state is not looked at again; what counts is which source is checked when the data
    // is saved.
    static_cast<CButton*>(dialog.GetDlgItem(IDC_IMPORT_FROM_CLIPBOARD))->SetCheck(BST_UNCHECKED);
    static_cast<CButton*>(dialog.GetDlgItem(IDC_IMPORT_FROM_FILE))->SetCheck(BST_CHECKED);
    // The same empty file name is now refused, with one message.
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_NE(messages.Texts()[0].find("must be given"), std::string::npos) << messages.Texts()[0];
    dialog.DestroyWindow();
}

TEST(ImportDlg, AnEmptyImportLeavesTheDialogOpenWithCloseOnItsCancelButton)
{
    CMessageRecorder messages;
    CHerdDatabase db;
    CTestImportDlg dialog(db, kHerdAnimals);
    dialog.m_bOffersClipboard = TRUE;
    dialog.m_options.m_bFromClipboard = 1;
    ASSERT_TRUE(dialog.CreateIndirect(ImportTemplate()));
    // The click carries out a whole run over the empty source before it returns, so the dialog can
    // be looked at straight after it.
    ClickButton(&dialog, IDOK);
    EXPECT_STREQ(ControlText(&dialog, IDCANCEL), "&Close");
    // A window that had closed would have no handle left.
    EXPECT_TRUE(dialog.GetSafeHwnd());
    SaveShot(&dialog, "import_dialog_after_empty_run");
    dialog.DestroyWindow();
}

} // namespace
