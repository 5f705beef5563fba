/*
 * Exercises the sheet that edits one show entry: its choice of form, what the lock bits disable,
 * how the sex buttons are stored, which values survive the short form, and what the name boxes
 * offer. A test adds records to the registers of the base fixture, begins an update on one, and
 * opens the sheet over that record. Where the sheet is run, the steps are queued before DoModal,
 * because that call returns only when they have closed the sheet. The update is then committed or
 * cancelled, and stored values are read from the register afterwards. The form preference is a
 * global that outlives each test, so the fixture saves and restores it.
 */
#include "records/shows/ShowEntryFlags.h"
#include "records/shows/ShowFields.h"
#include "records/shows/ShowRecord.h"
#include "records/shows/gui/ShowEntrySheet.h"
#include "store/schema/RecordSchema.h"
#include "resources/show_entry.h"
#include "tests/records/shows/gui/ShowTestRegisters.h"
#include "tests/support/GuiTestSupport.h"
#include "tests/support/ModalDialogs.h"
#include "platform/gui/ControlView.h"
#include "values/CurrencyAmount.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace show_fields;

struct ShowEntrySheet : CShowTestRegisters
{
    ShowEntrySheet()
    {
        InstallShowEntrySheet();
        // Restored in the destructor, so a test may assign the preference freely, even if a failed
        // ASSERT makes it return early.
        m_savedPreference = UseSimplifiedShowingEntSheet;
    }
    ~ShowEntrySheet() override { UseSimplifiedShowingEntSheet = m_savedPreference; }

    int AddEntry(const std::function<void(CRecord&)>& fill) { return Add(shows, fill); }

    // The sheet record r opens through its record type with these flags, and its pages' captions.
    std::vector<std::string> PageCaptions(int r, int flags)
    {
        // The sheet works on the record that BeginUpdate returns, so the update has to be open
        // before the window is made. It is cancelled below because only the captions are wanted.
        CRecord* pRecord = shows.BeginUpdate(r);
        std::unique_ptr<CRecordEntryWindow> window(pRecord->OpenEntryDialog(FALSE, flags, "Show", nullptr));
        std::vector<std::string> captions;
        // A window of another type gives null here. The loop condition then fails at once and the
        // empty list makes the caller's comparison fail, instead of a crash.
        auto* sheet = dynamic_cast<CShowEntrySheet*>(window.get());
        for (int n = 0; sheet && n < sheet->GetPageCount(); ++n) {
            CString caption;
            // DoModal is not called on this path, so the caption comes from the page object and
            // not from a tab on screen.
            static_cast<CRecordPage*>(sheet->GetPage(n))->GetTemplateCaption(caption);
            captions.emplace_back(LPCTSTR(caption));
        }
        shows.CancelUpdate(shows.GetRecord(r));
        return captions;
    }

    // Runs the sheet on record r with the flags (the form already chosen), `act` once it shows; the
    // sheet's result.
    INT_PTR Run(int r, int flags, const std::function<void(CShowEntrySheet&)>& act)
    {
        CRecord* pRecord = shows.BeginUpdate(r);
        // Built directly and not through the record, so the flags have to name the form: callers
        // pass 0x1000000 for the full one or kSimplifiedForm.
        CShowEntrySheet sheet(pRecord, FALSE, flags, "Show", nullptr, CShowEntryChoices());
        // Queued first, since DoModal blocks until the sheet closes. `act` must therefore end by
        // clicking OK or Cancel.
        WhenDialogShows([&](CDialog*) { act(sheet); });
        const INT_PTR result = sheet.DoModal();
        // Each BeginUpdate is matched by one commit or cancel. Only after IDOK do the sheet's
        // changes reach the record that the tests read back.
        if (result == IDOK)
            shows.CommitUpdate(shows.GetRecord(r));
        else
            shows.CancelUpdate(shows.GetRecord(r));
        return result;
    }

    BOOL m_savedPreference = TRUE;
};

using Captions = std::vector<std::string>;
// Captions in page order. The simplified form has one General page where the full form has Entry,
// Show and Class; the last four pages are the same in both.
const Captions kSimplified = {"General", "Results", "Notes", "User Fields", "Admin"};
const Captions kFull = {"Entry", "Show", "Class", "Results", "Notes", "User Fields", "Admin"};

// With flags 0 the preference decides. 0x1000000 and 0x4000000 give the full form although the
// preference is TRUE, and 0x2000000 gives the simplified form although it is FALSE.
TEST_F(ShowEntrySheet, ThePreferenceChoosesTheFormUnlessTheCallerDid)
{
    const int r = AddEntry([](CRecord&) {});
    const struct
    {
        BOOL simplified;
        int flags;
        const Captions& expected;
    } cases[] = {
        {TRUE, 0, kSimplified},         {FALSE, 0, kFull},
        {TRUE, 0x1000000, kFull},       {TRUE, 0x4000000, kFull},
        {TRUE, 0x2000000, kSimplified}, {FALSE, 0x2000000, kSimplified},
    };
    for (const auto& c : cases) {
        UseSimplifiedShowingEntSheet = c.simplified;
        EXPECT_EQ(PageCaptions(r, c.flags), c.expected) << c.simplified << " " << c.flags;
    }
}

// Whether each control of the page is enabled, by id.
std::vector<bool> Enabled(CWnd& page, std::initializer_list<int> ids)
{
    std::vector<bool> enabled;
    for (int id : ids) {
        // A control that is not on the page counts as disabled. An expected true therefore also
        // proves that the control exists, while an expected false does not.
        CWnd* control = page.GetDlgItem(id);
        enabled.push_back(control && control->IsWindowEnabled());
    }
    return enabled;
}

// Whether the page lets the selector be used; the selector's windows also wait for records to offer.
bool SelectorEnabled(CShowPage& page, UINT id)
{
    CRecordSelector* selector = page.FindSelector(id);
    return selector && selector->m_bEnabled;
}

// Three lock values are tried: none, show and class, and show and class plus animal. `locked` is
// true for the last two, but the animal selector goes off only for the last, whose mask is
// 0x100000, which is 1 shifted left by 20.
TEST_F(ShowEntrySheet, LockBitsFixTheShowAndClassFieldsAndBit20TheAnimal)
{
    const int animal = AddAnimal("Zoe");
    const int r = AddEntry([&](CRecord& record) { record.SetFieldLink(kAnimal, animal); });
    for (int locks :
         {0, show_entry::kLockShowAndClass, show_entry::kLockShowAndClass | show_entry::kLockAnimal}) {
        const bool locked = locks != 0;
        // The full form: every show and class control on its page, the date's calendar button after it.
        Run(r, 0x1000000 | locks, [&](CShowEntrySheet& sheet) {
            // A property page gets its window when it is first activated, and GetDlgItem needs
            // that window. Pages 0 to 3 are Entry, Show, Class and Results, the ones examined
            // below.
            for (int n = 0; n < 4; ++n)
                sheet.SetActivePage(n);
            EXPECT_EQ(SelectorEnabled(sheet.m_entry, IDC_SHOW_ANIMAL),
                      locks != 0 ? !(locks & 0x100000) : true);
            EXPECT_EQ(Enabled(sheet.m_entry,
                              {IDC_SHOW_ENTERED_DATE, IDC_SHOW_ENTRY_FEE, IDC_SHOW_CATALOGUE_NUMBER}),
                      std::vector<bool>(3, true));
            // The button is reached by its place in the window order, not by an id, so a control
            // inserted between it and the date would be examined in its stead.
            CWnd* calendar = sheet.m_show.GetDlgItem(IDC_SHOW_DATE)->GetNextWindow(GW_HWNDNEXT);
            EXPECT_EQ(calendar->IsWindowEnabled() != FALSE, !locked);
            EXPECT_EQ(Enabled(sheet.m_show,
                              {IDC_SHOW_DATE, IDC_SHOW_NAME, IDC_SHOW_CLOSING_DATE, IDC_SHOW_LOCATION}),
                      std::vector<bool>(4, !locked));
            for (UINT id : {IDC_SHOW_BIS_JUDGE, IDC_SHOW_MANAGER, IDC_SHOW_ORGANISING_BODY})
                EXPECT_EQ(SelectorEnabled(sheet.m_show, id), !locked) << id;
            // Kind and status share the page with the locked fields, yet they and their list
            // buttons stay usable under all three lock values.
            EXPECT_EQ(
                Enabled(sheet.m_show, {IDC_SHOW_KIND, IDC_SHOW_STATUS, IDC_SHOW_KINDS, IDC_SHOW_STATUSES}),
                std::vector<bool>(4, true));
            EXPECT_EQ(Enabled(sheet.m_class, {IDC_SHOW_CLASS_NAME, IDC_SHOW_CLASS_NUMBER, IDC_SHOW_SEX_FEMALE,
                                              IDC_SHOW_SEX_MALE, IDC_SHOW_SEX_EITHER, IDC_SHOW_CLASS_TYPE,
                                              IDC_SHOW_CLASS_TYPES, IDC_SHOW_SPONSOR, IDC_SHOW_NUMBER_ENTERED,
                                              IDC_SHOW_NUMBER_SHOWN}),
                      std::vector<bool>(10, !locked));
            for (UINT id : {IDC_SHOW_JUDGE, IDC_SHOW_BOB_JUDGE})
                EXPECT_EQ(SelectorEnabled(sheet.m_class, id), !locked) << id;
            // The results belong to the entry and not to the show or class, so no lock value
            // touches them.
            EXPECT_EQ(Enabled(sheet.m_results, {IDC_SHOW_PLACING, IDC_SHOW_PLACINGS, IDC_SHOW_COMMENTS,
                                                IDC_SHOW_CC, IDC_SHOW_POINTS, IDC_SHOW_PRIZE_MONEY}),
                      std::vector<bool>(6, true));
            // Page 2 is Class in the full form. The picture is taken in just one of the three
            // rounds.
            if (locks == show_entry::kLockShowAndClass) {
                sheet.SetActivePage(2);
                SaveShot(&sheet, "show_entry_sheet_locked");
            }
            ClickButton(&sheet, IDCANCEL);
        });
        // The simplified form: a locked show date takes its calendar button with it.
        Run(r, show_entry::kSimplifiedForm | locks, [&](CShowEntrySheet& sheet) {
            // General is the first page, the one a sheet opens on, so its controls exist without a
            // call to SetActivePage.
            CShowGeneralPage& page = sheet.m_general;
            CWnd* calendar = page.GetDlgItem(IDC_SHOW_DATE)->GetNextWindow(GW_HWNDNEXT);
            EXPECT_EQ(calendar->IsWindowEnabled() != FALSE, !locked);
            EXPECT_EQ(Enabled(page, {IDC_SHOW_DATE, IDC_SHOW_NAME, IDC_SHOW_CLASS_NAME, IDC_SHOW_CLASS_NUMBER,
                                     IDC_SHOW_SEX_FEMALE, IDC_SHOW_SEX_EITHER, IDC_SHOW_CLASS_TYPE}),
                      std::vector<bool>(7, !locked));
            EXPECT_EQ(Enabled(page, {IDC_SHOW_KIND, IDC_SHOW_STATUS}), std::vector<bool>(2, true));
            for (UINT id : {IDC_SHOW_BIS_JUDGE, IDC_SHOW_JUDGE, IDC_SHOW_BOB_JUDGE})
                EXPECT_EQ(SelectorEnabled(page, id), !locked) << id;
            EXPECT_EQ(SelectorEnabled(page, IDC_SHOW_ANIMAL), !(locks & show_entry::kLockAnimal));
            ClickButton(&sheet, IDCANCEL);
        });
    }
}

// Button n carries choice n as its caption, with an ampersand in front for the shortcut key.
// Choosing 0 or 1 stores that number and choosing 2 leaves the field empty. All rounds use one
// record, so the last also shows that the 1 stored before it is cleared.
TEST_F(ShowEntrySheet, TheSexButtonsReadTheSexChoicesAndStoreNoYesOrNothing)
{
    const int animal = AddAnimal("Zoe");
    const int r = AddEntry([&](CRecord& record) {
        record.SetFieldLink(kAnimal, animal);
        record.SetFieldText(kShowName, "Summer Show");
        record.SetFieldDate(kShowDate, CPartialDate(2024, 6, 1));
        record.SetFieldText(kClassName, "Adult");
    });
    const auto* choices = static_cast<const CStringArray*>(ShowSchema().GetFieldData(kSex));
    ASSERT_NE(choices, nullptr);
    // The buttons index the first three choices, so a shorter list must stop the test here.
    ASSERT_GE(choices->GetSize(), 3);
    const int buttons[] = {IDC_SHOW_SEX_FEMALE, IDC_SHOW_SEX_MALE, IDC_SHOW_SEX_EITHER};
    for (int chosen = 0; chosen < 3; ++chosen) {
        Run(r, show_entry::kSimplifiedForm, [&](CShowEntrySheet& sheet) {
            for (int n = 0; n < 3; ++n) {
                CString text;
                sheet.m_general.GetDlgItemText(buttons[n], text);
                EXPECT_EQ(text, "&" + (*choices)[n]) << n;
                // CheckDlgButton changes just the button named and does not clear its neighbours
                // as a click would, so all three are set.
                sheet.m_general.CheckDlgButton(buttons[n], n == chosen ? BST_CHECKED : BST_UNCHECKED);
            }
            ClickButton(&sheet, IDOK);
        });
        CRecord* pRecord = shows.GetRecord(r);
        if (chosen == 2) {
            EXPECT_TRUE(pRecord->IsFieldEmpty(kSex, CFieldType::kCurrentValues));
        } else {
            // Emptiness is checked apart from the value because 0 is a real choice, the first
            // button, and must not be confused with nothing stored.
            ASSERT_FALSE(pRecord->IsFieldEmpty(kSex, CFieldType::kCurrentValues)) << chosen;
            EXPECT_EQ(pRecord->GetFieldInt(kSex, -1, CFieldType::kCurrentValues), chosen) << chosen;
        }
    }
}

// The class number is edited so that OK has something to store. Location, sponsor, catalogue
// number and closing date must then come through the commit with the values they had.
TEST_F(ShowEntrySheet, TheSimplifiedFormKeepsTheFieldsItDoesNotShow)
{
    const int animal = AddAnimal("Zoe");
    const int r = AddEntry([&](CRecord& record) {
        record.SetFieldLink(kAnimal, animal);
        record.SetFieldText(kShowName, "Summer Show");
        record.SetFieldDate(kShowDate, CPartialDate(2024, 6, 1));
        record.SetFieldText(kClassName, "Adult");
        record.SetFieldText(kShowLocation, "Town Hall");
        record.SetFieldText(kSponsor, "Hay & Co");
        record.SetFieldText(kCatalogueNumber, "17");
        record.SetFieldDate(kClosingDate, CPartialDate(2024, 5, 1));
    });
    EXPECT_EQ(Run(r, show_entry::kSimplifiedForm,
                  [&](CShowEntrySheet& sheet) {
                      sheet.m_general.SetDlgItemText(IDC_SHOW_CLASS_NUMBER, "4");
                      SaveShot(&sheet, "show_entry_sheet_simplified");
                      ClickButton(&sheet, IDOK);
                  }),
              IDOK);
    CRecord* pRecord = shows.GetRecord(r);
    EXPECT_EQ(pRecord->GetFieldTextOrDefault(kClassNumber, "", CFieldType::kCurrentValues), "4");
    EXPECT_EQ(pRecord->GetFieldTextOrDefault(kShowLocation, "", CFieldType::kCurrentValues), "Town Hall");
    EXPECT_EQ(pRecord->GetFieldTextOrDefault(kSponsor, "", CFieldType::kCurrentValues), "Hay & Co");
    EXPECT_EQ(pRecord->GetFieldTextOrDefault(kCatalogueNumber, "", CFieldType::kCurrentValues), "17");
    EXPECT_FALSE(pRecord->IsFieldEmpty(kClosingDate, CFieldType::kCurrentValues));
}

// The names are stored as "winter show" and "bucks" but offered as "Winter Show" and "Bucks". The
// lists are sorted too: "Autumn Fair" was added second and comes first.
TEST_F(ShowEntrySheet, TheNameBoxesOfferTheShowAndClassNamesInUse)
{
    const auto entry = [](LPCTSTR show, LPCTSTR className) {
        return [=](CRecord& record) {
            record.SetFieldText(kShowName, show);
            record.SetFieldText(kClassName, className);
        };
    };
    AddEntry(entry("winter show", "bucks"));
    const int r = AddEntry(entry("Autumn Fair", "Adult"));
    // The flags passed below are 0, so the preference picks the form, and it must be the one with
    // the General page that the callback reads.
    UseSimplifiedShowingEntSheet = TRUE;
    CRecord* pRecord = shows.BeginUpdate(r);
    // Opened through the record, because Run hands the sheet default-constructed choices.
    std::unique_ptr<CRecordEntryWindow> window(pRecord->OpenEntryDialog(FALSE, 0, "Show", nullptr));
    auto* sheet = dynamic_cast<CShowEntrySheet*>(window.get());
    ASSERT_NE(sheet, nullptr);
    std::vector<std::string> showNames, classNames;
    WhenDialogShows([&](CDialog*) {
        for (auto [id, names] :
             {std::pair{IDC_SHOW_NAME, &showNames}, std::pair{IDC_SHOW_CLASS_NAME, &classNames}}) {
            // The rows are copied out while the sheet is up, since its combo boxes are gone once
            // DoModal returns.
            CControlView<CComboBox> combo(sheet->m_general.GetDlgItem(id)->m_hWnd);
            for (int i = 0; i < combo->GetCount(); ++i) {
                CString text;
                combo->GetLBText(i, text);
                names->emplace_back(LPCTSTR(text));
            }
        }
        ClickButton(sheet, IDCANCEL);
    });
    sheet->DoModal();
    shows.CancelUpdate(shows.GetRecord(r));
    EXPECT_EQ(showNames, (std::vector<std::string>{"Autumn Fair", "Winter Show"}));
    EXPECT_EQ(classNames, (std::vector<std::string>{"Adult", "Bucks"}));
}

} // namespace
