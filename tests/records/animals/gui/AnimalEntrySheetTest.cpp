/*
 * Runs the animal entry sheet as a modal dialog over the fixture's own registers and checks which
 * pages it shows, what it asks on OK and what reaches the stored record. Most tests go through a
 * helper that takes an edit copy of one animal, lets a callback act on the sheet's first page,
 * presses OK, then commits or cancels the copy by the modal result. What a page shows is captured
 * inside the callback, while what was saved is read from the register afterwards. Preferences are
 * plain globals, so the fixture saves them before a test and puts them back after it.
 */
#include "records/animals/gui/AnimalEntrySheet.h"

#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "resources/animal_entry.h"
#include "store/records/Record.h"
#include "store/registers/EntryDialog.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "tests/platform/base/TempSettingsFolder.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/TermTable.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessagePrompt.h"
#include "ui/entry/EntryRoadsInstall.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

using namespace animal_fields;

namespace {

// Gives each test two breeding contacts, a male animal named Pip and the installed drawing and
// term support the sheet relies on. The tests change preferences freely, because TearDown restores
// the ones saved here.
class AnimalEntrySheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The position in this list matters: TearDown restores by index, so a preference added
        // here needs its line there with the same index.
        m_saved = {UseSimplifiedAnimalEntSheet, UseAnimalNameGUIDMode,
                   AssumeBreederIsOwnerWhenAutoSettingBreeder};
        m_savedAutoName = NextAutoName;
        m_savedGaps = {MinGenGap, MaxGenGap};
        InstallTermSubstitution();
        CreateButtonImages();
        RefreshSystemColours();
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
        smith = AddContact("Smith, Jones (UK, IE)");
        hillTop = AddContact("Hill Top");
        pip = AddAnimal("Pip", 1);
        // SetUp runs before every test, but prompts registered by an earlier one can still be
        // there, so they are registered when this one is not found.
        if (!FindMessagePrompt("WarnOnGenGapError")) RegisterProgramPrompts();
    }
    void TearDown() override
    {
        UseSimplifiedAnimalEntSheet = m_saved[0];
        UseAnimalNameGUIDMode = m_saved[1];
        AssumeBreederIsOwnerWhenAutoSettingBreeder = m_saved[2];
        NextAutoName = m_savedAutoName;
        MinGenGap = m_savedGaps[0];
        MaxGenGap = m_savedGaps[1];
    }

    // Stores the same text as surname and as prefixes, and flags the contact as a breeder, so the
    // cattery name tests can find it from an animal's name. The number is read before the commit,
    // so the record pointer is not used once the register has taken it back.
    int AddContact(LPCTSTR catteries)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(contact_fields::kSurname, catteries);
        record->SetFieldText(contact_fields::kPrefixes, catteries);
        record->SetFieldFlag(contact_fields::kIsBreeder, TRUE);
        const int r = record->m_nRecordNumber;
        contacts.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }
    // Sex 1 is male and 0 is female; a negative value leaves the field empty instead of storing a
    // sex.
    int AddAnimal(LPCTSTR name, int sex)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kName, name);
        if (sex >= 0) record->SetFieldFlag(kSex, sex);
        const int r = record->m_nRecordNumber;
        animals.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }

    // Builds the sheet without running it and returns the template ids of its pages in tab order.
    // The mode comes from ChooseAnimalEntryMode, so both the flags and the simplified sheet
    // preference take part. The sheet works on the stored record directly, as nothing is edited.
    std::vector<UINT> Pages(int entryFlags, UINT* icon = nullptr)
    {
        CAnimalEntrySheet sheet(animals.GetRecord(pip), FALSE, ChooseAnimalEntryMode(entryFlags), "Animal",
                                nullptr);
        std::vector<UINT> ids;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            ids.push_back(dynamic_cast<CMyPropertyPage*>(sheet.GetPage(i))->GetTemplateId());
        if (icon) *icon = sheet.m_nIconId;
        return ids;
    }
    // Runs the sheet on an edit copy of Pip, acts on its first page once it shows and ends it with OK
    // (Cancel when the OK was refused); the modal result.
    INT_PTR RunAndOk(int entryFlags, const std::function<void(CAnimalGeneralPageBase&)>& act)
    {
        CRecord* copy = animals.BeginUpdate(pip);
        CAnimalEntrySheet sheet(copy, FALSE, ChooseAnimalEntryMode(entryFlags), "Animal", nullptr);
        // The callback has to be set before DoModal, which does not return until the sheet is
        // closed.
        WhenDialogShows([&](CDialog* dialog) {
            auto& shown = *dynamic_cast<CPropertySheet*>(dialog);
            act(*dynamic_cast<CAnimalGeneralPageBase*>(shown.GetActivePage()));
            ClickButton(&shown, IDOK);
            // A refused OK leaves the sheet visible and DoModal waiting, so Cancel ends it. The
            // caller then sees IDCANCEL, which is how the tests recognise a refusal.
            if (shown.m_hWnd && shown.IsWindowVisible()) ClickButton(&shown, IDCANCEL);
        });
        const INT_PTR result = sheet.DoModal();
        // The copy from BeginUpdate is finished on both paths: OK writes it to the register, and
        // another result drops it and leaves the stored animal as it was.
        if (result == IDOK)
            animals.CommitUpdate(copy);
        else
            animals.CancelUpdate(copy);
        return result;
    }
    // Reads the stored record and not an edit copy, so it shows what was committed.
    CString PipText(int fieldId) { return animals.GetRecord(pip)->GetFieldTextOrDefault(fieldId, "", 0); }

    CTempSettingsFolder m_settings;
    // Members are destroyed in reverse order, so declaring the table before the two registers
    // attached to it makes it outlive them.
    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
    int smith = 0;
    int hillTop = 0;
    int pip = 0;
    std::vector<BOOL> m_saved;
    CString m_savedAutoName;
    std::vector<int> m_savedGaps;
};

// Goes through both values of the preference with and without a flag that names the sheet. The
// flag wins: kFullSheet gives the full pages while the preference is TRUE, and kSimplifiedSheet
// gives the short list while it is FALSE.
TEST_F(AnimalEntrySheetTest, TheModeChoosesTheGeneralPageAndTheSexChoosesTheIcon)
{
    UseSimplifiedAnimalEntSheet = TRUE;
    const std::vector<UINT> simplified = {819, 813, 814, 403, 404, 401};
    const std::vector<UINT> full = {402, 817, 813, 814, 816, 815, 820, 818, 403, 404, 401};
    // Starts at 1 so that the 0 expected for an entry without a sex flag shows that the sheet's
    // value was really read.
    UINT icon = 1;
    EXPECT_EQ(Pages(0, &icon), simplified);
    EXPECT_EQ(icon, 0u);
    EXPECT_EQ(Pages(animal_entry::kFullSheet | animal_entry::kMale, &icon), full);
    EXPECT_EQ(icon, 1554u);
    UseSimplifiedAnimalEntSheet = FALSE;
    EXPECT_EQ(Pages(animal_entry::kFemale | animal_entry::kOpenOnNotes, &icon), full);
    EXPECT_EQ(icon, 1552u);
    EXPECT_EQ(Pages(animal_entry::kSimplifiedSheet), simplified);
    // An animal entered from a cell of an ancestor chart has no chart of its own.
    EXPECT_EQ(Pages(animal_entry::kFullSheet | animal_entry::kFromAncestorGrid),
              (std::vector<UINT>{402, 817, 814, 816, 815, 820, 818, 403, 404, 401}));
}

// The captions are copied out while the sheet shows, because its controls are gone once RunAndOk
// returns.
TEST_F(AnimalEntrySheetTest, EveryStatusButtonHasALabel)
{
    CString neuter, entire, unknown;
    RunAndOk(animal_entry::kSimplifiedSheet, [&](CAnimalGeneralPageBase& page) {
        page.GetDlgItemText(IDC_ANIMAL_STATUS, neuter);
        page.GetDlgItemText(IDC_ANIMAL_STATUS_ENTIRE, entire);
        page.GetDlgItemText(IDC_ANIMAL_STATUS_UNKNOWN, unknown);
    });
    EXPECT_STREQ(neuter, "&Neuter");
    EXPECT_STREQ(entire, "&Entire");
    EXPECT_STREQ(unknown, "Unknown")
        << "an unknown status has no name of its own, so the button keeps its label";
}

TEST_F(AnimalEntrySheetTest, AnUnknownSexIsAskedAboutAndNoKeepsTheSheetOpen)
{
    // CheckDlgButton changes just the button it names, so Male is cleared by hand before Unknown
    // is set.
    auto clearSex = [](CAnimalGeneralPageBase& page) {
        page.CheckDlgButton(IDC_ANIMAL_SEX_MALE, 0);
        page.CheckDlgButton(IDC_ANIMAL_SEX_UNKNOWN, 1);
    };
    // The refusals first: a committed update would make the later Cancel ask about losing it.
    CMessageRecorder recorder(IDNO);
    for (int flags : {animal_entry::kSimplifiedSheet, animal_entry::kFullSheet}) {
        recorder.Clear();
        // The recorder answers No, so OK is refused and RunAndOk has to cancel. The copy with the
        // cleared sex is dropped, which is why the stored sex is still filled in below.
        EXPECT_EQ(RunAndOk(flags, clearSex), IDCANCEL);
        // An ASSERT, since the next lines index the first message.
        ASSERT_EQ(recorder.Messages().size(), 1u);
        EXPECT_NE(recorder.Texts()[0].find("You have not specified the sex of this"), std::string::npos);
        EXPECT_NE(recorder.Messages()[0].type & MB_DEFBUTTON2, 0u) << "No is the default";
        EXPECT_FALSE(animals.GetRecord(pip)->IsFieldEmpty(kSex, 0));
    }
    recorder.SetAnswer(IDYES);
    EXPECT_EQ(RunAndOk(animal_entry::kFullSheet, clearSex), IDOK);
    EXPECT_TRUE(animals.GetRecord(pip)->IsFieldEmpty(kSex, 0));
}

// One OK answered Yes asks each question of the save once, and saves the animal.
TEST_F(AnimalEntrySheetTest, OneOkAsksEachQuestionOnce)
{
    const int mum = AddAnimal("Mum", 0);
    // Mum is born one month before Pip. That gap is below a MinGenGap of 3 but not below 0, so the
    // generation question comes up in the second case alone.
    for (const int r : {mum, pip}) {
        CRecord* record = animals.BeginUpdate(r);
        record->SetFieldDate(kDateOfBirth, r == pip ? CPartialDate(2024, 5, 1) : CPartialDate(2024, 4, 1));
        if (r == pip) record->SetFieldLink(kMother, mum);
        animals.CommitUpdate(record);
    }
    // One situation that raises exactly one question: the minimum gap to set, whether to clear the
    // sex on the page, and part of the text expected.
    struct Case
    {
        const char* name;
        int minGap;
        bool clearSex;
        const char* question;
    };
    const Case cases[] = {
        {"no sex", 0, true, "You have not specified the sex of this"},
        {"generation gap", 3, false, "Generation gap is less than the minimum"},
    };
    CMessageRecorder recorder(IDYES);
    for (const Case& c : cases) {
        for (int flags : {animal_entry::kSimplifiedSheet, animal_entry::kFullSheet}) {
            SCOPED_TRACE(std::string(c.name) +
                         (flags == animal_entry::kFullSheet ? ", full" : ", simplified"));
            MinGenGap = c.minGap;
            recorder.Clear();
            EXPECT_EQ(RunAndOk(flags,
                               [&](CAnimalGeneralPageBase& page) {
                                   // The new name is there to prove the save: it can be found in
                                   // the stored record only if the copy was committed.
                                   page.SetDlgItemText(IDC_ANIMAL_NAME, "Pip II");
                                   if (!c.clearSex) return;
                                   page.CheckDlgButton(IDC_ANIMAL_SEX_MALE, 0);
                                   page.CheckDlgButton(IDC_ANIMAL_SEX_UNKNOWN, 1);
                               }),
                      IDOK);
            EXPECT_EQ(recorder.Texts().size(), 1u);
            if (!recorder.Texts().empty())
                EXPECT_NE(recorder.Texts()[0].find(c.question), std::string::npos) << recorder.Texts()[0];
            EXPECT_STREQ(PipText(kName), "Pip II");
            // Puts back the name and sex the run changed, so that the next sheet starts from the
            // same Pip. The checks above are EXPECTs, which do not leave the loop before this is
            // done.
            CRecord* record = animals.BeginUpdate(pip);
            record->SetFieldText(kName, "Pip");
            record->SetFieldFlag(kSex, 1);
            animals.CommitUpdate(record);
        }
    }
}

TEST_F(AnimalEntrySheetTest, EntryFlagsLockTheSexAndDateAndStampedNamesLockTheName)
{
    UseAnimalNameGUIDMode = TRUE;
    // These begin as TRUE, so a FALSE below can only have come from the page.
    BOOL sexEnabled = TRUE, dateEnabled = TRUE, nameEnabled = TRUE, autoEnabled = TRUE;
    RunAndOk(animal_entry::kFullSheet | animal_entry::kSexFixed | animal_entry::kDateOfBirthFixed,
             [&](CAnimalGeneralPageBase& page) {
                 sexEnabled = page.GetDlgItem(IDC_ANIMAL_SEX_MALE)->IsWindowEnabled();
                 dateEnabled = page.GetDlgItem(IDC_ANIMAL_DATE_OF_BIRTH)->IsWindowEnabled();
                 nameEnabled = page.GetDlgItem(IDC_ANIMAL_NAME)->IsWindowEnabled();
                 autoEnabled = page.GetDlgItem(IDC_ANIMAL_AUTO_NAME)->IsWindowEnabled();
             });
    EXPECT_FALSE(sexEnabled);
    EXPECT_FALSE(dateEnabled);
    EXPECT_FALSE(nameEnabled);
    EXPECT_FALSE(autoEnabled);
    EXPECT_STREQ(PipText(kName), "Pip") << "updating never stamps the name";
}

TEST_F(AnimalEntrySheetTest, ANewAnimalIsStoredWithItsStampedName)
{
    UseSimplifiedAnimalEntSheet = TRUE;
    UseAnimalNameGUIDMode = TRUE;
    InstallAnimalEntrySheet();
    // The current opener is kept and cleared before the entry roads are installed. It is put back
    // straight after the add, ahead of the ASSERT that could end the test early.
    const CEntryDialogOpener saved = SetEntryDialogOpener(nullptr);
    InstallEntryRoads();
    CMessageRecorder recorder(IDYES);
    WhenDialogShows([&](CDialog* dialog) {
        auto* sheet = dynamic_cast<CAnimalEntrySheet*>(dialog);
        ASSERT_NE(sheet, nullptr);
        sheet->GetActivePage()->SetDlgItemText(IDC_ANIMAL_NAME, "Tiny");
        sheet->GetActivePage()->CheckDlgButton(IDC_ANIMAL_SEX, 1);
        ClickButton(sheet, IDOK);
    });
    // Starts as kNoRecord, so an add that stores nothing is caught below before the number is used
    // to fetch a record.
    int added = CRegister::kNoRecord;
    animals.AddNewRecord(nullptr, nullptr, 0, 0, nullptr, nullptr, &added);
    SetEntryDialogOpener(saved);
    ASSERT_NE(added, CRegister::kNoRecord);
    const std::string name(animals.GetRecord(added)->GetFieldTextOrDefault(kName, "", 0));
    // regex_match needs the whole name to fit: "Tiny-" (5 characters), 32 lower-case hex digits, a
    // hyphen and 8 more, 46 characters in all.
    EXPECT_TRUE(std::regex_match(name, std::regex("Tiny-[0-9a-f]{32}-[0-9a-f]{8}"))) << name;
}

// "Smith's Fluffy of Hill Top" gives Smith as breeder and Hill Top as owner. The contact's full
// text is "Smith, Jones (UK, IE)", so one name out of its list is enough for a match.
TEST_F(AnimalEntrySheetTest, TheNameSetsBreederAndOwnerFromCatteryNamesAndTheButtonForcesThem)
{
    AssumeBreederIsOwnerWhenAutoSettingBreeder = TRUE;
    RunAndOk(animal_entry::kSimplifiedSheet, [&](CAnimalGeneralPageBase& page) {
        page.m_name.SetWindowText("Smith's Fluffy of Hill Top");
        EXPECT_EQ(page.m_breeder.m_nRecord, smith);
        EXPECT_EQ(page.m_owner.m_nRecord, hillTop);
        // A breeder the user chose stays while typing; the button replaces it.
        page.m_breeder.SelectRecord(hillTop);
        // Marks the breeder as the user's choice. Typing "Smith Fluffy" then leaves Hill Top as
        // breeder, while the owner, which is not marked, follows the name to Smith.
        page.m_breeder.m_bChanged = TRUE;
        page.m_name.SetWindowText("Smith Fluffy");
        EXPECT_EQ(page.m_breeder.m_nRecord, hillTop);
        EXPECT_EQ(page.m_owner.m_nRecord, smith);
        ClickButton(&page, IDC_ANIMAL_SET_FROM_CATTERIES);
        EXPECT_EQ(page.m_breeder.m_nRecord, smith);
    });
    EXPECT_EQ(animals.GetRecord(pip)->GetFieldInt(kBreeder, -1, 0), smith);
    EXPECT_EQ(animals.GetRecord(pip)->GetFieldInt(kOwner, -1, 0), smith);
}

TEST_F(AnimalEntrySheetTest, AChosenBreederStartsAnEmptyNameAndAutoGeneratesNames)
{
    NextAutoName = "A0001";
    CString started, generated;
    int caret = -1;
    RunAndOk(animal_entry::kFullSheet, [&](CAnimalGeneralPageBase& page) {
        page.m_name.SetWindowText("");
        // Calls the page's handler directly with the contact's number, standing in for a choice
        // made in the breeder selector.
        page.OnSelectorChanged(IDC_ANIMAL_BREEDER, smith);
        page.m_name.GetWindowText(started);
        int start = 0;
        page.m_name.GetSel(start, caret);
        ClickButton(&page, IDC_ANIMAL_AUTO_NAME);
        page.m_name.GetWindowText(generated);
    });
    EXPECT_STREQ(started, "Smith ");
    // "Smith " is six characters long, so the caret stands after the space, ready for the rest of
    // the name.
    EXPECT_EQ(caret, 6);
    EXPECT_STREQ(generated, "A0001");
    // Generating a name uses up the stored one and moves it on, from A0001 to A0002; TearDown
    // restores the old value.
    EXPECT_STREQ(NextAutoName, "A0002");
}

} // namespace
