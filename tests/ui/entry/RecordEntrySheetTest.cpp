/*
 * Runs the modal windows that edit one record and checks what OK and Cancel do to that record.
 * Small test pages and dialogs swap text between edits and record fields in DoDataExchange, while
 * their base classes handle stamping, refusal and restoring. A typical test begins an update on
 * the register, builds the window over the record, drives it from a callback while it is open,
 * then reads the record back. Most updates end in CancelUpdate, so that a loop can start again
 * from the same values. Where messages matter, a CMessageRecorder is created before the window
 * runs, to answer and log them.
 */
#include "ui/entry/RecordEntrySheet.h"

#include "EntryTestRecord.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/DialogStyles.h"
#include "store/indexes/CustomColumn.h"
#include "store/indexes/RecordIndex.h"
#include "store/schema/RecordSchema.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/entry/RecordEntryDlg.h"
#include "ui/entry/RecordEntryEditDlg.h"

#include <QIcon>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Predefined window class atoms of Win32 dialog templates: 0x81 is the edit control and 0x82 the
// static text. The button atom, 0x80, is written out where buttons are made.
constexpr DWORD kEntryEditClass = 0x81;
constexpr DWORD kEntryStaticClass = 0x82;
constexpr UINT kEntryMainPage = 7001;
constexpr UINT kEntryOtherPage = 7002;
constexpr UINT kEntryNotesPage = 7003;
constexpr UINT kEntryUserPage = 7004;
constexpr UINT kEntryDialog = 7005;
// Edits are numbered upwards from here in the order of a page's field list, so the third field of
// a page is kEntryFirstEdit + 2, or 1003.
constexpr int kEntryFirstEdit = 1001;

// A page that shows the given text fields in edits 1001, 1002, ..., with a plain exchange of its own.
class CEntryTextPage : public CRecordEntryPage
{
public:
    // Builds the template in memory, one label and edit per field, so the page needs no dialog
    // resource. The id only goes to the base class; the tests read it back through GetTemplateId
    // to tell which page is active.
    CEntryTextPage(CRecord* pRecord, UINT id, const char* caption, std::vector<int> fields, int startFlag = 0)
        : CRecordEntryPage(pRecord, id), m_fields(std::move(fields)), m_nStartFlag(startFlag)
    {
        std::vector<CDialogTemplateItem> items;
        for (size_t i = 0; i < m_fields.size(); ++i) {
            // Rows are 18 units apart: the fields sit at y 7, 25 and 43, each label two units
            // lower than its edit.
            const short y = short(7 + 18 * i);
            items.push_back(TemplateItem(kEntryStaticClass, 0xFFFF, 0, 7, y + 2, 50, 8, "Field:"));
            items.push_back(TemplateItem(kEntryEditClass, DWORD(kEntryFirstEdit + i), WS_TABSTOP | WS_BORDER,
                                         60, y, 100, 14));
            // Lists the field among those the page shows. The tests of FindPageWithField and of
            // the tab named in messages depend on pages knowing their fields.
            m_pageFields.AddIds({m_fields[i]});
        }
        CDialogTemplate page = PageTemplate(200, 100, caption, {});
        for (const CDialogTemplateItem& item : items)
            page.m_items.push_back(item);
        InitModalIndirect(page);
    }
    // The entry flag that makes the sheet open on this page. With 0, the default, no flag selects
    // the page.
    int GetStartPageFlag() const override { return m_nStartFlag; }

    // How many times the page saved its fields into the record.
    int m_nSaves = 0;

protected:
    // Serves both directions. The record's text is fetched first either way; on loading DDX_Text
    // puts it in the edit, on saving it replaces it with what the edit holds.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CRecordEntryPage::DoDataExchange(pDX);
        if (pDX->m_bSaveAndValidate) ++m_nSaves;
        for (size_t i = 0; i < m_fields.size(); ++i) {
            CString text = GetRecord()->GetFieldText(m_fields[i], 0);
            // An empty field has to show as a blank edit whatever text GetFieldText gives for it,
            // or the next save would store that text as a real value.
            if (GetRecord()->IsFieldEmpty(m_fields[i], 0)) text.Empty();
            DDX_Text(pDX, int(kEntryFirstEdit + i), text);
            // Loading is finished here; what follows writes to the record and must run only on a
            // save.
            if (!pDX->m_bSaveAndValidate) continue;
            // Blank text goes through ClearField, so that the field counts as empty when the
            // required fields are checked.
            if (text.IsEmpty())
                GetRecord()->ClearField(m_fields[i]);
            else
                GetRecord()->SetFieldText(m_fields[i], text);
        }
    }

private:
    // The position in this list fixes the control id, so reordering it changes which edit a test
    // types into.
    std::vector<int> m_fields;
    int m_nStartFlag;
};

// A sheet with a Main page (the three required texts), an Other page (the first user field) and,
// when asked, stand-ins for the Notes and User Fields pages.
class CEntryTestSheet : public CRecordEntrySheet
{
public:
    CEntryTestSheet(CRecord* pRecord, BOOL bNew, int flags, BOOL withCommonPages, UINT startPage = 0)
        : CRecordEntrySheet(pRecord, bNew, flags, "Cavy Details", nullptr, startPage),
          m_main(pRecord, kEntryMainPage, "&Main", {kEntryName, kEntryColour, kEntryBreed}),
          m_other(pRecord, kEntryOtherPage, "O&ther", {2}),
          m_notes(pRecord, kEntryNotesPage, "&Notes", {kEntryNotes}, kStartOnNotes),
          m_user(pRecord, kEntryUserPage, "&User Fields", {3}, kStartOnUserFields)
    {
        // The order of adding gives the page indexes used throughout the tests: 0 Main, 1 Other, 2
        // Notes, 3 User Fields.
        AddPage(&m_main);
        AddPage(&m_other);
        // The last two pages are constructed in any case but join the sheet only on request.
        // Without them the start flags for notes and user fields match no page.
        if (withCommonPages) {
            AddPage(&m_notes);
            AddPage(&m_user);
        }
    }
    CEntryTextPage m_main, m_other, m_notes, m_user;
};

// The active page must derive from CMyPropertyPage, as the pages of the test sheet do, because the
// cast result is used directly.
UINT EntryActiveTemplate(CRecordSheet& sheet)
{
    return dynamic_cast<CMyPropertyPage*>(sheet.GetActivePage())->GetTemplateId();
}

std::string EntryText(const CString& text)
{
    return std::string(LPCTSTR(text));
}

// Two registers of three records each, one whose schema has the stamp fields and one without them.
// Googletest builds a new fixture for each test, so changes carry over only between the rounds of
// a loop inside one test.
class EntrySheet : public ::testing::Test
{
protected:
    CEntryRegister m_full{EntryTestSchema(), 3};
    CEntryRegister m_plain{EntryPlainSchema(), 3};
};

TEST_F(EntrySheet, OkStampsOnlyWhatTheCycleCalls)
{
    struct Case
    {
        const char* name;
        BOOL full;
        BOOL isNew;
        const char* typed;
        BOOL modified;
        BOOL created;
        BOOL updated;
    };
    // Record 1 is already named "R1", so typing that is no change and stamps nothing. A new record
    // gets its created stamp even when unchanged, and a changed existing record gets only the
    // updated stamp.
    const Case cases[] = {
        {"unchanged existing record", TRUE, FALSE, "R1", FALSE, FALSE, FALSE},
        {"changed existing record", TRUE, FALSE, "Rosie", TRUE, FALSE, TRUE},
        {"new record without change", TRUE, TRUE, "R1", FALSE, TRUE, FALSE},
        {"type without the stamp fields", FALSE, FALSE, "Rosie", TRUE, FALSE, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRegister& reg = c.full ? m_full.reg : m_plain.reg;
        // The record exists in the register in each row; only the flag passed to the sheet makes
        // it count as new.
        CRecord* pRecord = reg.BeginUpdate(1);
        CEntryTestSheet sheet(pRecord, c.isNew, 0, FALSE);
        EXPECT_EQ(EntryRunSheet(sheet,
                                [&](CRecordSheet& s) {
                                    s.GetActivePage()->SetDlgItemText(kEntryFirstEdit, c.typed);
                                    ClickButton(&s, IDOK);
                                }),
                  IDOK);
        EXPECT_EQ(sheet.IsRecordModified(), c.modified);
        CRecord* pEdited = reg.GetRecord(1);
        EXPECT_EQ(EntryText(pEdited->GetFieldText(kEntryName, 0)), c.typed);
        // The plain schema lacks fields 436 to 439, so they are not asked about in its row.
        if (c.full) {
            // Each stamp is a date and a time, and counts as made only when both fields are
            // filled.
            EXPECT_EQ(!pEdited->IsFieldEmpty(436, 0) && !pEdited->IsFieldEmpty(437, 0), c.created);
            EXPECT_EQ(!pEdited->IsFieldEmpty(438, 0) && !pEdited->IsFieldEmpty(439, 0), c.updated);
        }
        // These hold the created stamp as it was when the sheet opened. The record had none, and
        // stamping at OK does not fill them in, so they stay empty and -1 even for the new record.
        EXPECT_TRUE(sheet.m_createdDate.IsEmpty());
        EXPECT_EQ(sheet.m_createdTime, -1);
        // Needed between rows: if "Rosie" from the second row stayed in the record, typing "R1" in
        // the third would count as a change.
        reg.CancelUpdate(pEdited);
    }
}

// One OK saves each page once: the page showing as it is left, a page left earlier when the user
// moved on from it, and none a second time while the sheet applies.
TEST_F(EntrySheet, OneOkSavesEachPageOnce)
{
    for (const bool visitOther : {false, true}) {
        SCOPED_TRACE(visitOther ? "after a visit to the other page" : "on the first page");
        CRecord* pRecord = m_full.reg.BeginUpdate(1);
        CEntryTestSheet sheet(pRecord, FALSE, 0, FALSE);
        CMessageRecorder recorder;
        EXPECT_EQ(EntryRunSheet(sheet,
                                [&](CRecordSheet& s) {
                                    s.GetActivePage()->SetDlgItemText(kEntryFirstEdit, "Rosie");
                                    // Moving to the other page saves Main, and OK then saves only
                                    // Other, giving one save each. Without the move Other is never
                                    // shown and its count stays 0.
                                    if (visitOther) s.SetActivePage(1);
                                    ClickButton(&s, IDOK);
                                }),
                  IDOK);
        EXPECT_EQ(sheet.m_main.m_nSaves, 1);
        EXPECT_EQ(sheet.m_other.m_nSaves, visitOther ? 1 : 0);
        EXPECT_TRUE(recorder.Texts().empty());
        EXPECT_EQ(EntryText(m_full.reg.GetRecord(1)->GetFieldText(kEntryName, 0)), "Rosie");
        m_full.reg.CancelUpdate(m_full.reg.GetRecord(1));
    }
}

// A link moved from one record to another is a change, though a link has no text of its own: OK
// reports it (the edit is kept), Cancel puts the first record back.
TEST_F(EntrySheet, ALinkMovedToAnotherRecordIsAChange)
{
    for (const int button : {IDOK, IDCANCEL}) {
        CRecord* pRecord = m_full.reg.BeginUpdate(1);
        // Set before the sheet is built, so that record 0 is the starting link against which a
        // change is measured and to which Cancel returns.
        pRecord->SetFieldLink(kEntrySire, 0);
        CEntryTestSheet sheet(pRecord, FALSE, 0, FALSE);
        EXPECT_EQ(EntryRunSheet(sheet,
                                [&](CRecordSheet& s) {
                                    // Changed on the record itself and not through an edit, so the
                                    // change has to be found by comparing the link, not by any
                                    // typed text.
                                    s.GetRecord()->SetFieldLink(kEntrySire, 2);
                                    ClickButton(&s, button);
                                }),
                  button);
        EXPECT_EQ(sheet.IsRecordModified(), button == IDOK);
        // The default of -1 keeps an empty link apart from a link to record 0, which is the value
        // expected after Cancel.
        EXPECT_EQ(pRecord->GetFieldInt(kEntrySire, -1, 0), button == IDOK ? 2 : 0) << button;
        m_full.reg.CancelUpdate(pRecord);
    }
}

TEST_F(EntrySheet, CancelPutsBackEveryFieldTheUserTouched)
{
    CRecord* pRecord = m_full.reg.BeginUpdate(2);
    // Written inside the update but before the sheet opens. Cancel has to return to this
    // uncommitted text, not to what the field held before the update.
    pRecord->SetFieldText(2, "kept aside");
    CEntryTestSheet sheet(pRecord, FALSE, 0, TRUE);
    CMessageRecorder recorder;
    EXPECT_EQ(EntryRunSheet(sheet,
                            [&](CRecordSheet& s) {
                                s.GetActivePage()->SetDlgItemText(kEntryFirstEdit, "Changed");
                                // Blanks Colour, a required field, and then leaves the page. The
                                // page turn raises no message, since required fields are checked
                                // at OK.
                                s.GetActivePage()->SetDlgItemText(kEntryFirstEdit + 1, "");
                                s.SetActivePage(1);
                                s.GetActivePage()->SetDlgItemText(kEntryFirstEdit, "");
                                s.SetActivePage(2);
                                s.GetActivePage()->SetDlgItemText(kEntryFirstEdit, "A note");
                                // Leaving the Notes page saves it, so the note is in the record by
                                // the time of Cancel and really has to be taken out again.
                                s.SetActivePage(0);
                                ClickButton(&s, IDCANCEL);
                            }),
              IDCANCEL);
    CRecord* pAfter = m_full.reg.GetRecord(2);
    EXPECT_EQ(EntryText(pAfter->GetFieldText(kEntryName, 0)), "R2");
    EXPECT_EQ(EntryText(pAfter->GetFieldText(kEntryColour, 0)), "Red");
    EXPECT_EQ(EntryText(pAfter->GetFieldText(2, 0)), "kept aside");
    EXPECT_TRUE(pAfter->IsFieldEmpty(kEntryNotes, 0));
    EXPECT_FALSE(sheet.IsRecordModified());
    // Nothing else of the database was waiting: no question.
    EXPECT_TRUE(recorder.Texts().empty());
    m_full.reg.CancelUpdate(pAfter);
}

TEST_F(EntrySheet, CancelAsksFirstWhenOtherChangesWouldBeLost)
{
    CRecord* pRecord = m_full.reg.BeginUpdate(0);
    // Another record was changed earlier in the same update.
    m_full.reg.m_changed.Add(1);
    CEntryTestSheet sheet(pRecord, FALSE, 0, FALSE);
    CMessageRecorder recorder(IDNO);
    bool stayedOpen = false;
    EXPECT_EQ(EntryRunSheet(sheet,
                            [&](CRecordSheet& s) {
                                // Answered with No, so the sheet must stay. The answer is then
                                // switched to Yes and the second Cancel closes it, which makes two
                                // questions in all.
                                ClickButton(&s, IDCANCEL);
                                stayedOpen = s.IsWindowVisible();
                                recorder.SetAnswer(IDYES);
                                ClickButton(&s, IDCANCEL);
                            }),
              IDCANCEL);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(recorder.Messages().size(), 2u);
    EXPECT_EQ(recorder.Messages()[0].text,
              "You are about to lose possibly extensive changes.\n\nAre you sure you want to cancel?");
    // The second button, No, is the default, so pressing Enter by habit keeps the changes. The
    // mask leaves out other bits such as the icon.
    EXPECT_EQ(recorder.Messages()[0].type & (MB_YESNO | MB_DEFBUTTON2), MB_YESNO | MB_DEFBUTTON2);
    m_full.reg.CancelUpdate(m_full.reg.GetRecord(0));
}

TEST_F(EntrySheet, MissingFieldsNameTheTabTheyAreOn)
{
    struct Case
    {
        const char* name;
        std::vector<int> emptied;
        // A page index. With 1 the sheet opens on Other, so the message has to name the Main tab;
        // with 0 Main is already showing and the note is left out.
        UINT startPage;
        const char* message;
    };
    // The rows cover the joining of names (commas with a final "and", a plain "and", a single
    // name) and the switch between "fields are" and "field is". The caption "&Main" appears
    // without its ampersand.
    const Case cases[] = {
        {"three on another page",
         {kEntryName, kEntryColour, kEntryBreed},
         1,
         "The Name, Colour and Breed fields must be specified.\n\nNOTE: The Name, Colour and Breed fields "
         "are "
         "located on the Main tab."},
        {"two on another page",
         {kEntryName, kEntryBreed},
         1,
         "The Name and Breed fields must be specified.\n\nNOTE: The Name and Breed fields are located on the "
         "Main tab."},
        {"one on another page",
         {kEntryColour},
         1,
         "The Colour field must be specified.\n\nNOTE: The Colour field is located on the Main tab."},
        {"one on the active page", {kEntryColour}, 0, "The Colour field must be specified."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecord* pRecord = m_full.reg.BeginUpdate(0);
        // Cleared before the sheet is built, so Main loads blank edits and OK has nothing to fill
        // the gaps with.
        for (const int id : c.emptied)
            pRecord->ClearField(id);
        CEntryTestSheet sheet(pRecord, FALSE, 0, FALSE, c.startPage);
        CMessageRecorder recorder;
        bool stayedOpen = false;
        EntryRunSheet(sheet, [&](CRecordSheet& s) {
            ClickButton(&s, IDOK);
            stayedOpen = s.IsWindowVisible();
            // A refused OK leaves the sheet open, so the callback must close it itself or the
            // modal run would not end.
            ClickButton(&s, IDCANCEL);
        });
        EXPECT_TRUE(stayedOpen);
        // Stops the test here when nothing was reported, because the next lines read the first
        // entry. Later messages are not compared.
        ASSERT_FALSE(recorder.Texts().empty());
        EXPECT_EQ(recorder.Texts()[0], c.message);
        EXPECT_EQ(recorder.Messages()[0].type & MB_ICONEXCLAMATION, MB_ICONEXCLAMATION);
        m_full.reg.CancelUpdate(m_full.reg.GetRecord(0));
    }
}

TEST_F(EntrySheet, UniqueKeyIsCheckedOnceNothingIsMissing)
{
    // The index has to exist before the edit begins, as the uniqueness check at OK looks for
    // another record with the same key.
    CreateUniquenessIndex(m_full.reg, CColumnList());
    CRecord* pRecord = m_full.reg.BeginUpdate(1);
    pRecord->ClearField(kEntryBreed);
    CEntryTestSheet sheet(pRecord, FALSE, 0, FALSE);
    CMessageRecorder recorder;
    // The first OK reports only the missing Breed, although "R2" is already taken by record 2.
    // With Breed filled in, the second OK reaches the uniqueness check and is refused, and "R9"
    // lets the third one close the sheet.
    EntryRunSheet(sheet, [&](CRecordSheet& s) {
        s.GetActivePage()->SetDlgItemText(kEntryFirstEdit, "R2");
        ClickButton(&s, IDOK);
        s.GetActivePage()->SetDlgItemText(kEntryFirstEdit + 2, "Rex");
        ClickButton(&s, IDOK);
        s.GetActivePage()->SetDlgItemText(kEntryFirstEdit, "R9");
        ClickButton(&s, IDOK);
    });
    // The name in quotes comes from the register, so the expected text follows whatever
    // GetRecordName makes of record 2.
    const std::string clash = "The Name field must be unique. There is another cavy ('" +
                              EntryText(m_full.reg.GetRecordName(2)) + "') that matches this field.";
    EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"The Breed field must be specified.", clash}));
    EXPECT_EQ(EntryText(m_full.reg.GetRecord(1)->GetFieldText(kEntryName, 0)), "R9");
    m_full.reg.CancelUpdate(m_full.reg.GetRecord(1));
}

TEST_F(EntrySheet, WizardFinishReportsMissingFieldsToo)
{
    CRecord* pRecord = m_full.reg.BeginUpdate(0);
    pRecord->ClearField(kEntryColour);
    // Opens on page 1 while the blank Colour is on Main, so the message has to carry the note
    // about the tab.
    CEntryTestSheet sheet(pRecord, FALSE, 0, FALSE, 1);
    sheet.SetWizardMode();
    CMessageRecorder recorder;
    bool stayedOpen = false;
    EntryRunSheet(sheet, [&](CRecordSheet& s) {
        s.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
        // In wizard mode Finish takes the place of OK and must go through the same check of
        // required fields.
        ClickButton(&s, ID_WIZFINISH);
        stayedOpen = s.IsWindowVisible();
        ClickButton(&s, IDCANCEL);
    });
    EXPECT_TRUE(stayedOpen);
    // Comparing the whole list also shows that the closing Cancel asked nothing.
    EXPECT_EQ(recorder.Texts(),
              (std::vector<std::string>{"The Colour field must be specified.\n\nNOTE: The Colour "
                                        "field is located on the Main tab."}));
    m_full.reg.CancelUpdate(m_full.reg.GetRecord(0));
}

TEST_F(EntrySheet, EntryFlagsChooseTheStartPage)
{
    struct Case
    {
        int flags;
        BOOL withCommonPages;
        UINT expected;
    };
    // Each row asks for start page 1, Other. A flag whose page is present overrides that, Notes
    // wins when both flags are set, and a flag without its page falls back to Other.
    const Case cases[] = {
        {0, TRUE, kEntryOtherPage},
        {CFieldBinder::kStartOnNotes, TRUE, kEntryNotesPage},
        {CFieldBinder::kStartOnUserFields, TRUE, kEntryUserPage},
        {CFieldBinder::kStartOnNotes | CFieldBinder::kStartOnUserFields, TRUE, kEntryNotesPage},
        {CFieldBinder::kStartOnNotes, FALSE, kEntryOtherPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        CEntryTestSheet sheet(m_full.Record(0), FALSE, c.flags, c.withCommonPages, 1);
        UINT active = 0;
        // Neither -1 here nor 0 for the active page is an expected value, so a callback that did
        // not run makes the checks fail.
        int pageFlags = -1;
        EntryRunSheet(sheet, [&](CRecordSheet& s) {
            active = EntryActiveTemplate(s);
            // Page 0 is read whichever page is active, to show that the flags are handed to pages
            // they do not select.
            pageFlags = dynamic_cast<CRecordPage*>(s.GetPage(0))->m_nEntryFlags;
            ClickButton(&s, IDCANCEL);
        });
        EXPECT_EQ(active, c.expected);
        EXPECT_EQ(pageFlags, c.flags);
    }
}

TEST_F(EntrySheet, RecordWindowsShowTheirIcon)
{
    CEntryTestSheet sheet(m_full.Record(0), FALSE, 0, FALSE);
    QList<QSize> sizes;
    EntryRunSheet(sheet, [&](CRecordSheet& s) {
        // Has to be read while the sheet is open and has its widget; the sizes are compared after
        // it has closed.
        sizes = s.GetQWidget()->windowIcon().availableSizes();
        ClickButton(&s, IDCANCEL);
    });
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
}

TEST_F(EntrySheet, FindsThePageOfAField)
{
    // The sheet is never run here: a field's page can be looked up as soon as the pages are added.
    // Field 440 is on none of them and gives null, not some default page.
    CEntryTestSheet sheet(m_full.Record(0), FALSE, 0, TRUE);
    EXPECT_EQ(sheet.FindPageWithField(kEntryColour), &sheet.m_main);
    EXPECT_EQ(sheet.FindPageWithField(kEntryNotes), &sheet.m_notes);
    EXPECT_EQ(sheet.FindPageWithField(440), nullptr);
}

// The record and the snapshot stay valid while the register's cache is trimmed under the open sheet.
TEST_F(EntrySheet, CacheTrimWhileTheSheetIsOpenDropsNothingItHolds)
{
    CEntryRegister big(EntryTestSchema(), 200);
    // Far below the 200 records, so reading them all in the callback gives the cache plenty to
    // drop.
    big.reg.SetCacheLimit(8);
    CRecord* pRecord = big.reg.BeginUpdate(5);
    CEntryTestSheet sheet(pRecord, FALSE, 0, TRUE);
    EXPECT_EQ(EntryRunSheet(sheet,
                            [&](CRecordSheet& s) {
                                s.GetActivePage()->SetDlgItemText(kEntryFirstEdit, "Trimmed");
                                // Leaving Main puts "Trimmed" in the record before the trimming
                                // starts. Coming back afterwards reloads the edit from the record,
                                // so a lost record would show in the final text.
                                s.SetActivePage(2);
                                for (int r = 0; r < 200; ++r)
                                    big.reg.GetRecord(r);
                                big.reg.ReleaseLoadedClusters(TRUE);
                                s.SetActivePage(0);
                                ClickButton(&s, IDOK);
                            }),
              IDOK);
    EXPECT_TRUE(sheet.IsRecordModified());
    EXPECT_EQ(EntryText(big.reg.GetRecord(5)->GetFieldText(kEntryName, 0)), "Trimmed");
    // The snapshot still has the name from before the edit, which is what a Cancel would need.
    EXPECT_EQ(EntryText(sheet.GetSnapshot()->GetFieldText(kEntryName, 0)), "R5");
    big.reg.CommitUpdate(big.reg.GetRecord(5));
}

// A dialog of one page: the same cycle, and the required fields checked at OK.
class CEntryTestDlg : public CRecordEditDlg
{
public:
    CEntryTestDlg(CRecord* pRecord, BOOL bNew) : CRecordEditDlg(pRecord, bNew, 0, kEntryDialog)
    {
        InitModalIndirect(MakeTemplate(
            WS_POPUP | WS_CAPTION | WS_SYSMENU, 200, 60, "Cavy",
            {TemplateItem(kEntryEditClass, kEntryFirstEdit, WS_TABSTOP | WS_BORDER, 7, 7, 100, 14),
             TemplateItem(0x80, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 30, 50, 14, "OK"),
             TemplateItem(0x80, IDCANCEL, WS_TABSTOP, 60, 30, 50, 14, "Cancel")}));
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CString text = GetRecord()->GetFieldTextOrDefault(kEntryName, "", 0);
        DDX_Text(pDX, kEntryFirstEdit, text);
        if (pDX->m_bSaveAndValidate) {
            if (text.IsEmpty())
                GetRecord()->ClearField(kEntryName);
            else
                GetRecord()->SetFieldText(kEntryName, text);
        }
        // The base class runs last here, after the name has been written, so whatever it does on a
        // save sees the new value in the record.
        CRecordEditDlg::DoDataExchange(pDX);
    }
};

TEST_F(EntrySheet, DialogRefusesAnEmptyRequiredFieldAndStampsLikeTheSheet)
{
    CRecord* pRecord = m_full.reg.BeginUpdate(1);
    CEntryTestDlg dlg(pRecord, FALSE);
    CMessageRecorder recorder;
    bool stayedOpen = false;
    bool hasIcon = false;
    // Must be arranged before DoModal, which does not return until the dialog closes.
    WhenDialogShows([&](CDialog* dialog) {
        hasIcon = !dialog->GetQWidget()->windowIcon().isNull();
        dialog->SetDlgItemText(kEntryFirstEdit, "");
        ClickButton(dialog, IDOK);
        stayedOpen = dialog->IsWindowVisible();
        dialog->SetDlgItemText(kEntryFirstEdit, "Bramble");
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(hasIcon);
    ASSERT_EQ(recorder.Texts().size(), 1u);
    // With a single page there is no tab to point to, so the message has no note.
    EXPECT_EQ(recorder.Texts()[0], "The Name field must be specified.");
    EXPECT_TRUE(dlg.IsRecordModified());
    EXPECT_FALSE(m_full.reg.GetRecord(1)->IsFieldEmpty(438, 0));
    m_full.reg.CancelUpdate(m_full.reg.GetRecord(1));
}

// A selector that counts what its window asks of it.
class CEntryCountingSelector : public CEntrySelector
{
public:
    void Setup(CWnd*, UINT, CRegister*, DWORD, int, int, LPCTSTR, LPCTSTR, LPCTSTR) override {}
    void Layout(CWnd*, UINT, CRegister*, DWORD, int, int, LPCTSTR, LPCTSTR, LPCTSTR) override {}
    void Exchange(CDataExchange*, UINT, int&, LPCTSTR) override {}
    void RefreshState() override { ++m_nRefreshed; }
    // Counts only calls that bring a device context to draw on.
    void PaintDecoration(CDC* pDC) override { m_nPainted += pDC ? 1 : 0; }
    int m_nRefreshed = 0;
    int m_nPainted = 0;
};

TEST_F(EntrySheet, SelectorDialogRefreshesAndPaintsItsSelectors)
{
    CRecordDlg dlg(kEntryDialog);
    dlg.InitModalIndirect(
        MakeTemplate(WS_POPUP | WS_CAPTION, 120, 40, "Buy",
                     {TemplateItem(0x80, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 7, 20, 50, 14, "OK")}));
    CEntryCountingSelector first, second;
    // The dialog keeps plain pointers to these local objects, so both must live until DoModal has
    // returned.
    dlg.m_selectors = {&first, &second};
    WhenDialogShows([&](CDialog* dialog) {
        auto* pDlg = dynamic_cast<CRecordDlg*>(dialog);
        // Called directly, so that the refresh does not depend on the event loop becoming idle
        // before OK is clicked.
        pDlg->UpdateControlsOnIdle();
        // Rendering the widget into a pixmap forces a paint at once, without waiting for the
        // window system.
        dialog->GetQWidget()->grab();
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Only a lower bound, since the running dialog may also refresh and paint on its own. The
    // equal counts show that both selectors are treated alike.
    EXPECT_GE(first.m_nRefreshed, 1);
    EXPECT_EQ(first.m_nRefreshed, second.m_nRefreshed);
    EXPECT_GE(first.m_nPainted, 1);
    EXPECT_EQ(first.m_nPainted, second.m_nPainted);
}

} // namespace
