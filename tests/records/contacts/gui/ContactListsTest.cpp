// The contact window over a database's lists: the titles, the address and phone formats and the check
// of a number against its chosen format.

#include "records/contacts/gui/ContactEntrySheet.h"

#include "persist/PreferenceValues.h"
#include "persist/PromptAnswers.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "resources/contacts_entry.h"
#include "resources/named_lists.h"
#include "store/document/DatabaseDocument.h"
#include "store/document/NamedListCollection.h"
#include "store/namedlists/DataFormat.h"
#include "store/namedlists/DocumentNamedLists.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/config/gui/DataFormatDialogs.h"
#include "ui/config/gui/NamedItemsDlg.h"
#include "ui/dialogs/MessagePrompt.h"
#include "ui/entry/FieldValidation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace contact_fields;

namespace {

// Installs the maker of named list collections for as long as the object lives and gives the
// previous maker back at the end.
struct CListsInstalled
{
    CListsInstalled() : previous(InstallNamedListCollections()) {}
    ~CListsInstalled() { CDocumentCollection::SetMaker(previous); }
    CDocumentCollection::Maker previous;
};

// Works on a whole database rather than a lone register, because titles and formats live in the
// document's lists. Each test starts with the full window, formats switched on, the default
// entries in three lists and one contact, Smith, as record 0.
class ContactListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedSimplified = UseSimplifiedContactEntSheet;
        m_savedMask = MaskFieldsEnabled;
        UseSimplifiedContactEntSheet = FALSE;
        MaskFieldsEnabled = TRUE;
        InstallTermSubstitution();
        CreateButtonImages();
        RefreshSystemColours();
        // The check of a value against its format is a hook. It is set for these tests and cleared
        // in TearDown, so tests elsewhere run without it.
        InstallDataFormatCheck();
        if (!FindMessagePrompt("SetBreederFlagForContacts")) RegisterProgramPrompts();
        // The lists are filled before a window opens, so its choosers have entries to show and a
        // default to start on.
        for (EDocumentNamedList list :
             {kContactTitlesList, kFirstDecodingFormatsList, kSecondDecodingFormatsList})
            List(list).AddDefaults(0);
        contacts.Attach(database.GetRegisterTable(), ContactSchema());
        CRecord* record = contacts.CreateRecordObject();
        record->SetFieldText(kSurname, "Smith");
        contacts.m_allocated.Add(0);
        contacts.PlaceRecord(CRegister::kAddRecord, 0, record);
    }
    void TearDown() override
    {
        SetDataFormatCheck(nullptr);
        UseSimplifiedContactEntSheet = m_savedSimplified;
        MaskFieldsEnabled = m_savedMask;
    }

    // The cast is unchecked, so it holds only for lists whose collections came from the maker that
    // m_lists installs. The reference points into the database and changes made through it last
    // for the rest of the test.
    CNamedItemType& List(EDocumentNamedList list)
    {
        return static_cast<CNamedListCollection*>(database.GetItemType(list))->GetList();
    }
    // Looks the record up on each call, so a test reads what the last commit left behind.
    CRecord& Smith() { return *contacts.GetRecord(0); }

    // Runs the window on an edit copy of Smith, acts on its first page once it shows and ends it with
    // OK (then Cancel when OK was refused), every question before the Cancel answered `answer`; the
    // modal result.
    INT_PTR RunAndOk(int options, int answer, const std::function<void(CContactPage&)>& act)
    {
        CRecord* copy = contacts.BeginUpdate(0);
        CContactEntrySheet sheet(copy, FALSE, ChooseContactWindow(options), "Contact", nullptr);
        CMessageRecorder recorder(answer);
        WhenDialogShows([&](CDialog* dialog) {
            auto& shown = *dynamic_cast<CPropertySheet*>(dialog);
            // Both windows must open on a CContactPage, since the result of the cast is used
            // without a check.
            act(*dynamic_cast<CContactPage*>(shown.GetActivePage()));
            ClickButton(&shown, IDOK);
            if (!shown.m_hWnd || !shown.IsWindowVisible()) return;
            // Cancel may ask whether to lose what else waits to be saved.
            recorder.SetAnswer(IDYES);
            ClickButton(&shown, IDCANCEL);
        });
        const INT_PTR result = sheet.DoModal();
        // Taken out before the recorder goes out of scope, so that a test can read the messages
        // after the run. Each run replaces those of the run before.
        m_messages = recorder.Texts();
        if (result == IDOK)
            contacts.CommitUpdate(copy);
        else
            contacts.CancelUpdate(copy);
        return result;
    }

    CTempSettingsFolder m_settings;
    // The order of these members matters. m_lists sets the maker before the database is
    // constructed, so the database gets the collections that List() casts to. Destruction goes the
    // other way round: the database is gone before the previous maker returns.
    CListsInstalled m_lists;
    CDatabaseDocument database;
    CRegister contacts;
    std::vector<std::string> m_messages;
    BOOL m_savedSimplified = TRUE;
    BOOL m_savedMask = FALSE;
};

bool Holds(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// Each case expects exactly one message, and that is what proves the order. For "1234567" under
// "Area-Num" the only message is the format error, so the save stopped before the breeder
// question. "123-4567" fits the format, and the breeder question is then the only one, answered
// Yes.
TEST_F(ContactListsTest, ANumberThatBreaksItsFormatBlocksTheSaveBeforeTheBreederReminder)
{
    const struct
    {
        BOOL mask;
        const char* phone;
        const char* format;
        INT_PTR result;
        const char* message; // the one message shown
    } cases[] = {
        {TRUE, "1234567", "Area-Num", IDCANCEL,
         "What you've entered for the Phone field doesn't match the chosen format, 'Area-Num': unable to "
         "match "
         "element 'Num' against the supplied data.\n\nAn example of valid data for this format would be:\n  "
         "123-4567\n"},
        {TRUE, "123-4567", "Area-Num", IDOK, "'Breeder?'"},
        {TRUE, "1234567", "Not Used", IDOK, "'Breeder?'"},
        // Without formats nothing is checked.
        {FALSE, "1234567", "Area-Num", IDOK, "'Breeder?'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.phone) + " " + c.format);
        MaskFieldsEnabled = c.mask;
        // Written to the stored contact, so the next edit copy starts with this format and without
        // the number a previous case may have saved.
        Smith().SetFieldText(kPhoneFormat, c.format);
        Smith().ClearField(kPhone);
        EXPECT_EQ(RunAndOk(kContactFullWindow, IDYES,
                           [&](CContactPage& page) { page.SetDlgItemText(IDC_CONTACT_PHONE, c.phone); }),
                  c.result);
        ASSERT_EQ(m_messages.size(), 1u);
        EXPECT_TRUE(Holds(m_messages[0], c.message)) << m_messages[0];
        // Compares two truth values: the number is stored exactly when the save went through.
        EXPECT_EQ(Smith().GetFieldTextOrDefault(kPhone, "", 0) == c.phone, c.result == IDOK);
    }
}

TEST_F(ContactListsTest, TheFormatChoosersListTheFormatsAndANewContactStartsOnTheDefault)
{
    // The expected defaults are read from the lists, so the test does not depend on which format
    // is marked as default.
    const CString phoneDefault = GetDefaultFormatName(List(kFirstDecodingFormatsList));
    const CString addressDefault = GetDefaultFormatName(List(kSecondDecodingFormatsList));
    int phones = 0, addresses = 0;
    BOOL buttonsEnabled = FALSE;
    // A breeder raises no reminder, so the run can end with OK without a question that has nothing
    // to do with formats.
    Smith().SetFieldFlag(kIsBreeder, 1);
    EXPECT_EQ(RunAndOk(kContactFullWindow, IDYES,
                       [&](CContactPage& page) {
                           phones = page.ChooserOf(kFaxFormat)->m_combo.GetCount();
                           addresses = page.ChooserOf(kAddressFormat)->m_combo.GetCount();
                           // MFC enables the buttons through update handlers that run when the
                           // program is idle. The message is sent by hand because their state is
                           // read right away.
                           page.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
                           buttonsEnabled = page.GetDlgItem(IDC_CONTACT_PHONE_FORMATS)->IsWindowEnabled() &&
                                            page.GetDlgItem(IDC_CONTACT_ADDRESS_FORMATS)->IsWindowEnabled() &&
                                            page.GetDlgItem(IDC_CONTACT_TITLES)->IsWindowEnabled();
                       }),
              IDOK);
    // These count the rows of the choosers after AddDefaults, so a change to the default formats
    // changes both numbers.
    EXPECT_EQ(phones, 9);
    EXPECT_EQ(addresses, 11);
    EXPECT_TRUE(buttonsEnabled);
    // Smith had neither format field set. Finding the defaults stored shows that a save writes
    // what the choosers started on, even if the user never touched them.
    EXPECT_EQ(Smith().GetFieldTextOrDefault(kMobileFormat, "", 0), phoneDefault);
    EXPECT_EQ(Smith().GetFieldTextOrDefault(kAddressFormat, "", 0), addressDefault);
}

// Yes puts the title into the list and lets the save go through. No refuses the save, so the
// window ends with Cancel and neither the list nor the contact holds "Duke".
TEST_F(ContactListsTest, ATypedTitleNotInTheListIsOfferedForAdding)
{
    Smith().SetFieldFlag(kIsBreeder, 1);
    for (BOOL simplified : {TRUE, FALSE}) {
        for (int answer : {IDNO, IDYES}) {
            SCOPED_TRACE(std::string(answer == IDYES ? "added" : "declined") +
                         (simplified ? " 833" : " 445"));
            UseSimplifiedContactEntSheet = simplified;
            // A Yes round leaves "Duke" in the list and on the contact, so both are removed before
            // the next round; otherwise the title would be known and nothing would be asked.
            List(kContactTitlesList).m_items.RemoveKey("Duke");
            Smith().ClearField(kTitle);
            EXPECT_EQ(RunAndOk(0, answer,
                               [](CContactPage& page) { page.SetDlgItemText(IDC_CONTACT_TITLE, "Duke"); }),
                      answer == IDYES ? IDOK : IDCANCEL);
            // Only the first message is examined, because a declined title leads to Cancel, which
            // may ask a question of its own.
            ASSERT_FALSE(m_messages.empty());
            EXPECT_TRUE(Holds(m_messages[0], "'Duke' is not known")) << m_messages[0];
            EXPECT_EQ(List(kContactTitlesList).m_items.PLookup("Duke") != nullptr, answer == IDYES);
            EXPECT_EQ(Smith().GetFieldTextOrDefault(kTitle, "", 0) == "Duke", answer == IDYES);
        }
    }
    // A listed title and no title are taken without a question.
    for (const char* title : {"Dr", ""}) {
        EXPECT_EQ(
            RunAndOk(0, IDNO, [&](CContactPage& page) { page.SetDlgItemText(IDC_CONTACT_TITLE, title); }),
            IDOK);
        EXPECT_TRUE(m_messages.empty()) << title;
    }
}

// One modal dialog runs inside another here. The action on the contact page queues the one for the
// titles dialog and then clicks the button, and that click returns only after the inner dialog has
// closed. The chooser is read after it for that reason.
TEST_F(ContactListsTest, TheTitlesDialogRefillsTheChooserOnOkAndCancelChangesNothing)
{
    Smith().SetFieldFlag(kIsBreeder, 1);
    Smith().SetFieldText(kTitle, "Dr");
    // Cancel comes first, while the list still has its 21 titles. The OK round then adds one,
    // which gives 22.
    for (int close : {IDCANCEL, IDOK}) {
        CString caption, shown;
        int listed = 0;
        // Both start at the opposite of what is expected, so the checks fail if the dialog never
        // opens.
        bool newEnabled = false, updateEnabled = true;
        RunAndOk(0, IDYES, [&](CContactPage& page) {
            WhenDialogShows([&](CDialog* configure) {
                configure->GetWindowText(caption);
                // The dialog sets the state of its buttons when idle, so it is told to do so
                // before they are read.
                configure->SendMessage(WM_KICKIDLE);
                newEnabled = configure->GetDlgItem(IDC_NAMED_NEW)->IsWindowEnabled() != FALSE;
                updateEnabled = configure->GetDlgItem(IDC_NAMED_UPDATE)->IsWindowEnabled() != FALSE;
                // A title added in the dialog's copy of the list, then chosen there.
                auto& dialog = *dynamic_cast<CNamedItemsDlg*>(configure);
                // One entry is spread over the items, the pictures and the list box, so all three
                // get it under the same name before it is selected.
                dialog.m_items.SetAt("Baroness", "a1,1,a");
                dialog.m_pictures.SetAt("Baroness", -1);
                dialog.m_list.AddString("Baroness");
                dialog.m_list.SelectString(-1, "Baroness");
                ClickButton(configure, close);
            });
            ClickButton(&page, IDC_CONTACT_TITLES);
            page.GetDlgItemText(IDC_CONTACT_TITLE, shown);
            listed = page.ChooserOf(kTitle)->m_combo.GetCount();
        });
        SCOPED_TRACE(close == IDOK ? "OK" : "Cancel");
        EXPECT_TRUE(Holds(caption.Str(), "Configure Contact")) << caption;
        EXPECT_TRUE(newEnabled) << "a title can be added";
        EXPECT_FALSE(updateEnabled) << "a title has no properties";
        EXPECT_EQ(shown, close == IDOK ? "Baroness" : "Dr");
        EXPECT_EQ(listed, close == IDOK ? 22 : 21);
    }
}

// The first half moves the default to a format of the standard list, the second makes a new format
// the default and deletes it in the same dialog. The changes are made in the dialog and looked for
// in the list after OK.
TEST_F(ContactListsTest, SetAsDefaultMakesOneFormatTheDefaultAndDeletingItGivesNotUsed)
{
    auto& phones = static_cast<CDataFormatKind&>(List(kFirstDecodingFormatsList));
    CString shownDefault;
    WhenDialogShows([&](CDialog* configure) {
        auto& dialog = *dynamic_cast<CNamedItemsDlg*>(configure);
        dialog.m_list.SelectString(-1, "Area-Num");
        ClickButton(configure, IDC_NAMED_SET_DEFAULT);
        configure->GetDlgItemText(IDC_NAMED_DEFAULT, shownDefault);
        ClickButton(configure, IDOK);
    });
    CString selected;
    ASSERT_TRUE(ConfigureDataFormats(phones, 0, nullptr, "Area Num", selected));
    EXPECT_EQ(shownDefault, "Area-Num");
    EXPECT_EQ(GetDefaultFormatName(phones), "Area-Num");
    int defaults = 0;
    CDataFormat format;
    // Goes through every stored format and counts those whose text can be read and that carry the
    // default flag. A count of one shows that the former default lost its flag when "Area-Num" got
    // it.
    for (POSITION pos = phones.m_items.GetStartPosition(); pos;) {
        CString name, text;
        phones.m_items.GetNextAssoc(pos, name, text);
        defaults += format.FromText(text) && format.m_nIsDefault;
    }
    EXPECT_EQ(defaults, 1);

    // The user's own default deleted: "Not Used" shows and no format is the default after OK.
    phones.SetItem("Mine", CDataFormat().ToText(), CDataFormat::kDataFormatPicture);
    // Answers Yes to the question that deleting a format raises.
    CMessageRecorder sure(IDYES);
    WhenDialogShows([&](CDialog* configure) {
        // Nothing is selected here because "Mine" is passed to ConfigureDataFormats as the current
        // format, and both buttons act on it.
        ClickButton(configure, IDC_NAMED_SET_DEFAULT);
        ClickButton(configure, IDC_NAMED_DELETE);
        configure->GetDlgItemText(IDC_NAMED_DEFAULT, shownDefault);
        ClickButton(configure, IDOK);
    });
    ASSERT_TRUE(ConfigureDataFormats(phones, 0, nullptr, "Mine", selected));
    EXPECT_EQ(shownDefault, "Not Used");
    EXPECT_FALSE(phones.m_items.PLookup("Mine"));
    EXPECT_EQ(GetDefaultFormatName(phones), "Not Used");
}

} // namespace
