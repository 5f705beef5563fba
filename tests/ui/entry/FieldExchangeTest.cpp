/*
 * Runs real entry sheets over a record and checks how fields travel between the record and the
 * controls, in both directions. A test passes one function that declares, labels and exchanges its
 * fields, and a second that acts as the user on the open page and closes the sheet. The fixture
 * opens the record for update, runs the sheet and leaves the update open, so the test can compare
 * the stored values before cancelling it. Some tests replace global hooks or preferences, which
 * have to be put back for the tests that follow.
 */
#include "ui/entry/RecordEntrySheet.h"

#include "EntryTestRecord.h"
#include "persist/PreferenceValues.h"
#include "platform/gui/Button.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "store/schema/FieldTable.h"
#include "store/schema/TimeField.h"
#include "tests/support/DialogTemplates.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "text/NamedStringMap.h"
#include "ui/controls/gui/DialogControlsInstall.h"
#include "ui/controls/gui/HintCtrl.h"
#include "text/CompletionWordList.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyEdit.h"
#include "ui/dialogs/MessageBoxEntry.h"
#include "ui/entry/FieldValidation.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr DWORD kExchangeButtonClass = 0x80;
constexpr DWORD kExchangeEditClass = 0x81;
constexpr DWORD kExchangeStaticClass = 0x82;
constexpr UINT kExchangePage = 7101;
constexpr UINT kExchangeLabel = 1100;
constexpr UINT kExchangeEdit = 1101;
constexpr UINT kExchangeSpin = 1102;
constexpr UINT kExchangeCheck = 1103;
// The first of five consecutive ids, 1110 to 1114; the tests address button i as this id plus i.
constexpr UINT kExchangeRadio = 1110;

// The moments at which a page calls the test's function. The CDataExchange pointer is null in the
// first two and set only in kExchangeRun, which happens for loading and for saving alike.
enum EExchangePhase
{
    kExchangeDeclare,
    kExchangeLabel_,
    kExchangeRun,
};

// A page whose fields are what the test's function declares, labels and exchanges; its controls: a
// label, an edit and a spin after it, a check box, then five radio buttons.
class CExchangeTestPage : public CRecordEntryPage
{
public:
    using COps = std::function<void(CExchangeTestPage&, int phase, CDataExchange* pDX)>;

    CExchangeTestPage(CRecord* pRecord, COps ops)
        : CRecordEntryPage(pRecord, kExchangePage), m_ops(std::move(ops))
    {
        // The order of the items is part of the set-up: the label calls are given only the edit's
        // id, yet the tests expect the text of the static before it and the range of the spin
        // after it to change.
        CDialogTemplate page = PageTemplate(
            220, 120, "Fields",
            {TemplateItem(kExchangeStaticClass, kExchangeLabel, 0, 7, 9, 60, 8, "&1:"),
             TemplateItem(kExchangeEditClass, kExchangeEdit, WS_TABSTOP | WS_BORDER, 70, 7, 100, 14),
             TemplateItem(kExchangeButtonClass, kExchangeSpin, 0, 170, 7, 10, 14),
             TemplateItem(kExchangeButtonClass, kExchangeCheck, BS_AUTO3STATE | WS_TABSTOP, 7, 25, 100, 10,
                          "1")});
        // TemplateItem takes a class by its ordinal, but the spin control is known by name, so the
        // third item is patched here. The index 2 has to change if an item is put in front of it.
        page.m_items[2].m_nClassOrdinal = -1;
        page.m_items[2].m_strClass = "msctls_updown32";
        page.m_items[2].m_dwStyle = WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS;
        // Only the first button carries WS_GROUP, which makes the five one group where checking
        // one clears the others. Their tops run from 40 to 40 + 12 * 4 = 88, inside the page
        // height of 120.
        for (int i = 0; i < 5; ++i)
            page.m_items.push_back(TemplateItem(kExchangeButtonClass, kExchangeRadio + i,
                                                BS_AUTORADIOBUTTON | (i == 0 ? WS_GROUP | WS_TABSTOP : 0), 7,
                                                short(40 + 12 * i), 150, 10, "radio"));
        InitModalIndirect(page);
    }

    BOOL OnInitDialog() override
    {
        // Declaring comes before the base class sets up the page and labelling after it, so a
        // test's function can rely on that order.
        m_ops(*this, kExchangeDeclare, nullptr);
        const BOOL result = CRecordEntryPage::OnInitDialog();
        m_ops(*this, kExchangeLabel_, nullptr);
        return result;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CRecordEntryPage::DoDataExchange(pDX);
        m_ops(*this, kExchangeRun, pDX);
    }

private:
    COps m_ops;
};

class CExchangeTestSheet : public CRecordEntrySheet
{
public:
    CExchangeTestSheet(CRecord* pRecord, CExchangeTestPage::COps ops)
        : CRecordEntrySheet(pRecord, FALSE, 0, "Cavy Details"), m_page(pRecord, std::move(ops))
    {
        // Members are constructed after the base class, so the page can be added only here. It
        // belongs to this object and is not allocated on its own, so m_bOwnPages is not set as it
        // is in CEntryTestRecord::OpenEntryDialog.
        AddPage(&m_page);
    }
    CExchangeTestPage m_page;
};

// A selector that shows the number it is told to and answers the number the test sets.
class CExchangeTestSelector : public CEntrySelector
{
public:
    void Setup(CWnd*, UINT, CRegister* pRegister, DWORD, int, int, LPCTSTR emptyText, LPCTSTR,
               LPCTSTR) override
    {
        m_pRegister = pRegister;
        m_strEmptyText = emptyText;
    }
    void Layout(CWnd*, UINT, CRegister*, DWORD, int, int, LPCTSTR, LPCTSTR, LPCTSTR) override
    {
        ++m_nLayouts;
    }
    void Exchange(CDataExchange* pDX, UINT, int& number, LPCTSTR typeName) override
    {
        m_strTypeName = typeName;
        // Saving overwrites the caller's number with the prepared answer; loading only notes what
        // was to be shown. A test can therefore check both directions in a single run.
        if (pDX->m_bSaveAndValidate)
            number = m_nAnswer;
        else
            m_nShown = number;
    }
    void RefreshState() override {}
    void PaintDecoration(CDC*) override {}

    CRegister* m_pRegister = nullptr;
    CString m_strEmptyText;
    CString m_strTypeName;
    int m_nLayouts = 0;
    int m_nShown = -1;
    // Unless a test sets an answer, saving reports that no record is chosen.
    int m_nAnswer = CRecordSchema::kNoRecord;
};

// Turns the text into a std::string, so that the gtest macros compare characters and print both
// sides on failure.
std::string ExchangeText(const CString& text)
{
    return std::string(LPCTSTR(text));
}

class FieldExchange : public ::testing::Test
{
protected:
    // The text test ends with this global preference off, so it is switched on again here, which
    // also happens when a test stops early at a failed ASSERT.
    void TearDown() override { CoalesceMultipleSpaces = TRUE; }

    // Runs a sheet over record 0 opened for update; `act` works on the open page and ends the sheet.
    INT_PTR Run(CExchangeTestPage::COps ops, const std::function<void(CRecordSheet&, CWnd&)>& act)
    {
        // The update stays open on return so that the caller can read what the sheet wrote. Each
        // test that calls Run ends it with CancelUpdate before the next Run.
        CRecord* pRecord = m_types.reg.BeginUpdate(0);
        CExchangeTestSheet sheet(pRecord, std::move(ops));
        const INT_PTR result = EntryRunSheet(sheet, [&](CRecordSheet& s) { act(s, *s.GetActivePage()); });
        // Has to be asked here, as the sheet is destroyed when Run returns.
        m_bModified = sheet.IsRecordModified();
        return result;
    }
    CRecord* Record() { return m_types.Record(0); }
    // OK, and whether the sheet closed; a sheet that stayed open is cancelled.
    static bool OkCloses(CRecordSheet& sheet)
    {
        ClickButton(&sheet, IDOK);
        const bool closed = !sheet.IsWindowVisible();
        // A refused OK leaves the sheet in its modal loop, and DoModal would never return without
        // this Cancel.
        if (!closed) ClickButton(&sheet, IDCANCEL);
        return closed;
    }

    // Two records are needed: record 0 is edited, and record 1 is there for a link to point to.
    CEntryRegister m_types{EntryTestSchema(), 2};
    BOOL m_bModified = FALSE;
};

TEST_F(FieldExchange, TextsKeepTheDefaultOutOfTheRecordAndCoalesceBlanks)
{
    struct Case
    {
        const char* name;
        const char* stored; // null: empty
        const char* typed;  // null: left as shown
        BOOL coalesce;
        const char* shown;
        const char* result; // null: empty afterwards
    };
    // In the second row "Agouti" is replaced by typing the default, which counts as no value and
    // empties the field. In the third row runs of two and three blanks each shrink to one; in the
    // last row the preference is off and the two blanks stay.
    const Case cases[] = {
        {"empty field shows the default and stays empty", nullptr, nullptr, TRUE, "Unknown", nullptr},
        {"the default typed empties a field", "Agouti", "Unknown", TRUE, "Agouti", nullptr},
        {"blanks coalesced", nullptr, "Black  and   white", TRUE, "Unknown", "Black and white"},
        {"blanks kept without the preference", nullptr, "Black  and white", FALSE, "Unknown",
         "Black  and white"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoalesceMultipleSpaces = c.coalesce;
        if (c.stored)
            Record()->SetFieldText(2, c.stored);
        else
            Record()->ClearField(2);
        CString shown;
        // The three phases are given the same control, field and default text, as the default
        // takes part both in showing an empty field and in recognising it again on saving.
        const auto ops = [](CExchangeTestPage& page, int phase, CDataExchange* pDX) {
            if (phase == kExchangeDeclare) page.DeclareText(&page, kExchangeEdit, 2, nullptr, "Unknown");
            if (phase == kExchangeLabel_) page.LabelText(&page, kExchangeEdit, 2, nullptr, "Unknown");
            if (phase == kExchangeRun) page.ExchangeText(pDX, kExchangeEdit, 2, nullptr, "Unknown");
        };
        EXPECT_EQ(Run(ops,
                      [&](CRecordSheet& sheet, CWnd& page) {
                          page.GetDlgItemText(kExchangeEdit, shown);
                          if (c.typed) page.SetDlgItemText(kExchangeEdit, c.typed);
                          ClickButton(&sheet, IDOK);
                      }),
                  IDOK);
        EXPECT_EQ(ExchangeText(shown), c.shown);
        CRecord* pRecord = Record();
        if (c.result) {
            EXPECT_EQ(ExchangeText(pRecord->GetFieldText(2, 0)), c.result);
        } else {
            // Asked as emptiness and not as a text, so that a default written into the record
            // would fail the test.
            EXPECT_TRUE(pRecord->IsFieldEmpty(2, 0));
        }
        m_types.reg.CancelUpdate(pRecord);
    }
}

CCompletionWordList* ExchangeCompletionList(CRecord&)
{
    // Static, so each call gives the same address whatever the record, and the test can compare
    // pointers.
    static CCompletionWordList list;
    return &list;
}

TEST_F(FieldExchange, TextEditGetsTheDatabasesWordList)
{
    CFieldBinder::SetCompletionListSource(&ExchangeCompletionList);
    CMyEdit edit;
    CRecord* pRecord = nullptr;
    Run(
        [&](CExchangeTestPage& page, int phase, CDataExchange* pDX) {
            if (phase == kExchangeRun) page.ExchangeText(pDX, kExchangeEdit, 2, &edit, nullptr);
            // Kept only to have a record to pass to ExchangeCompletionList after the sheet has
            // gone.
            pRecord = page.GetRecord();
        },
        [&](CRecordSheet& sheet, CWnd&) { ClickButton(&sheet, IDCANCEL); });
    // The source is set for all binders, not just this page, so it is removed before later tests
    // run.
    CFieldBinder::SetCompletionListSource(nullptr);
    EXPECT_EQ(edit.m_pWordList, ExchangeCompletionList(*pRecord));
    m_types.reg.CancelUpdate(Record());
}

TEST_F(FieldExchange, UserFieldLabelKeepsItsColon)
{
    // The register's own text for field 2 replaces the built-in name. It goes in place of &1 in
    // the label's "&1:", so the colon of the template remains and the result is "Pattern:".
    m_types.reg.m_fieldTexts.SetAt(GetFieldNameById(2), "Pattern\nPattern\nPattern\nUser1\n10");
    CString label;
    Run(
        [](CExchangeTestPage& page, int phase, CDataExchange* pDX) {
            if (phase == kExchangeLabel_) page.LabelText(&page, kExchangeEdit, 2, nullptr, nullptr);
        },
        [&](CRecordSheet& sheet, CWnd& page) {
            page.GetDlgItemText(kExchangeLabel, label);
            ClickButton(&sheet, IDCANCEL);
        });
    EXPECT_EQ(ExchangeText(label), "Pattern:");
    m_types.reg.CancelUpdate(Record());
}

TEST_F(FieldExchange, NumbersAreCheckedAgainstTheirRange)
{
    struct Case
    {
        const char* typed;
        bool closes;
        const char* message;
        int stored; // -1: empty
    };
    // The first two rows lie one step beyond the limits of 999999999 and -999999999. " 42 " shows
    // that blanks around a number are accepted, and the last row that no text at all empties the
    // field. The stored value is compared only in rows where the sheet closes.
    const Case cases[] = {
        {"1000000000", false, "The maximum value you may enter for the User Count 1 field is 999999999. ", 0},
        {"-1000000000", false, "The minimum value you may enter for the User Count 1 field is -999999999. ",
         0},
        {"12x", false, "A number is expected here. ", 0},
        {" 42 ", true, nullptr, 42},
        {"", true, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Made anew for each row, so the count of one message below covers this row alone.
        CMessageRecorder recorder;
        int low = 0, high = 0;
        bool closed = false;
        Run(
            [](CExchangeTestPage& page, int phase, CDataExchange* pDX) {
                if (phase == kExchangeLabel_)
                    page.LabelNumber(&page, kExchangeEdit, 393, -999999999, 999999999);
                if (phase == kExchangeRun)
                    page.ExchangeNumber(pDX, kExchangeEdit, 393, -999999999, 999999999);
            },
            [&](CRecordSheet& sheet, CWnd& page) {
                // Read while the page is open, since the spin is gone once Run returns.
                static_cast<CSpinButtonCtrl*>(page.GetDlgItem(kExchangeSpin))->GetRange(low, high);
                page.SetDlgItemText(kExchangeEdit, c.typed);
                closed = OkCloses(sheet);
            });
        // The spin gets a much narrower range than the field, 16383 either way against 999999999.
        // The field's real limits therefore have to be checked when the sheet saves, not by the
        // spin.
        EXPECT_EQ(low, -16383);
        EXPECT_EQ(high, 16383);
        EXPECT_EQ(closed, c.closes);
        if (c.message) {
            ASSERT_EQ(recorder.Texts().size(), 1u);
            EXPECT_EQ(recorder.Texts()[0], c.message);
        } else {
            EXPECT_TRUE(recorder.Texts().empty());
        }
        if (c.closes) {
            EXPECT_EQ(Record()->GetFieldInt(393, -1, 0), c.stored);
        }
        m_types.reg.CancelUpdate(Record());
    }
}

// The caption of the last message box shown.
std::string s_exchangeCaption;
int ExchangeCaptionRecorder(LPCTSTR, LPCTSTR caption, UINT, UINT, UINT, UINT, LPCTSTR)
{
    // A null caption becomes an empty text, because a std::string must not be assigned from a null
    // pointer.
    s_exchangeCaption = caption ? caption : "";
    return IDOK;
}

TEST_F(FieldExchange, NumberWarningIsTitledWithTheFieldsLabel)
{
    CMessageRecorder recorder;
    SetMessageBoxEntryPoint(&ExchangeCaptionRecorder);
    ShowNumberWarning(kNumberAboveMaximum, "User Count 1", 0, 12);
    EXPECT_EQ(s_exchangeCaption, "User Count 1");
}

// A number stored outside a narrower range shows clamped but is written back as stored unless the user
// changes it; what the user changes is checked.
TEST_F(FieldExchange, StoredNumberOutsideTheRangeSurvivesAnUntouchedOk)
{
    // With a range of 1 to 12 the stored 20 is shown as 12. An untouched OK must neither store
    // that 12 nor mark the record as modified.
    Record()->SetFieldNumber(393, 20);
    const auto ops = [](CExchangeTestPage& page, int phase, CDataExchange* pDX) {
        if (phase == kExchangeRun) page.ExchangeNumber(pDX, kExchangeEdit, 393, 1, 12);
    };
    CString shown;
    EXPECT_EQ(Run(ops,
                  [&](CRecordSheet& sheet, CWnd& page) {
                      page.GetDlgItemText(kExchangeEdit, shown);
                      ClickButton(&sheet, IDOK);
                  }),
              IDOK);
    EXPECT_EQ(ExchangeText(shown), "12");
    EXPECT_EQ(Record()->GetFieldInt(393, -1, 0), 20);
    EXPECT_FALSE(m_bModified);
    m_types.reg.CancelUpdate(Record());

    CMessageRecorder recorder;
    bool closed = true;
    Run(ops, [&](CRecordSheet& sheet, CWnd& page) {
        // 13 is nearer to the range than the stored 20, but it differs from the 12 on show, so it
        // counts as the user's entry and is refused.
        page.SetDlgItemText(kExchangeEdit, "13");
        closed = OkCloses(sheet);
    });
    EXPECT_FALSE(closed);
    ASSERT_EQ(recorder.Texts().size(), 1u);
    EXPECT_EQ(recorder.Texts()[0], "The maximum value you may enter for the User Count 1 field is 12. ");
    m_types.reg.CancelUpdate(Record());
}

TEST_F(FieldExchange, YesNoFieldThatMayStayUnknownKeepsTheThirdState)
{
    struct Case
    {
        int field;
        UINT shown;
        BOOL emptyAfter;
    };
    // The user flag has no third state: an empty one shows unchecked and is saved as No.
    const Case cases[] = {{kEntryUnknownFlag, BST_INDETERMINATE, TRUE}, {383, 0, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Record()->ClearField(c.field);
        // No check box state has the value 99, so the comparison fails if the page was never
        // reached.
        UINT shown = 99;
        Run(
            [&](CExchangeTestPage& page, int phase, CDataExchange* pDX) {
                // Both fields use the same three-state check box, so the difference in the results
                // comes from the field and not from the control.
                if (phase == kExchangeRun) page.ExchangeFlag(pDX, kExchangeCheck, c.field);
            },
            [&](CRecordSheet& sheet, CWnd& page) {
                shown = page.IsDlgButtonChecked(kExchangeCheck);
                ClickButton(&sheet, IDOK);
            });
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Record()->IsFieldEmpty(c.field, 0), c.emptyAfter);
        m_types.reg.CancelUpdate(Record());
    }
}

TEST_F(FieldExchange, YesNoRadioButtonsAreNamedByTheFieldsChoices)
{
    Record()->ClearField(kEntryUnknownFlag);
    const auto ops = [](CExchangeTestPage& page, int phase, CDataExchange* pDX) {
        if (phase == kExchangeLabel_) page.LabelFlagRadio(&page, kExchangeRadio, kEntryUnknownFlag);
        if (phase == kExchangeRun) page.ExchangeFlagRadio(pDX, kExchangeRadio, kEntryUnknownFlag);
    };
    std::vector<std::string> names;
    UINT unknownChecked = 0;
    Run(ops, [&](CRecordSheet& sheet, CWnd& page) {
        // The field has three choices, so only the first three of the five radio buttons are named
        // and read. An empty field checks the third, and clicking the second stores 1.
        for (int i = 0; i < 3; ++i) {
            CString name;
            page.GetDlgItemText(int(kExchangeRadio) + i, name);
            names.push_back(LPCTSTR(name));
        }
        unknownChecked = page.IsDlgButtonChecked(kExchangeRadio + 2);
        ClickButton(&page, kExchangeRadio + 1);
        ClickButton(&sheet, IDOK);
    });
    // The names are the schema's choices in their order, each with an & in front to give it an
    // access key.
    EXPECT_EQ(names, (std::vector<std::string>{"&No", "&Yes", "&Not known"}));
    EXPECT_EQ(unknownChecked, UINT(BST_CHECKED));
    EXPECT_EQ(Record()->GetFieldInt(kEntryUnknownFlag, -1, 0), 1);
    m_types.reg.CancelUpdate(Record());
}

TEST_F(FieldExchange, TwoFieldsAsOneRadioGroup)
{
    // First field yes and second no give button 2 * 1 + 0 = 2, "Sold, unpaid", which is the one
    // expected to be checked below.
    Record()->SetFieldFlag(kEntryPairFirst, TRUE);
    Record()->SetFieldFlag(kEntryPairSecond, FALSE);
    const auto ops = [](CExchangeTestPage& page, int phase, CDataExchange* pDX) {
        if (phase == kExchangeDeclare)
            page.DeclareFlagPair(&page, kExchangeRadio, kEntryPairFirst, kEntryPairSecond);
        if (phase == kExchangeLabel_)
            page.LabelFlagPair(&page, kExchangeRadio, kEntryPairFirst, kEntryPairSecond);
        if (phase == kExchangeRun)
            page.ExchangeFlagPair(pDX, kExchangeRadio, kEntryPairFirst, kEntryPairSecond);
    };
    UINT checked = 0;
    CString fifth;
    Run(ops, [&](CRecordSheet& sheet, CWnd& page) {
        for (int i = 0; i < 5; ++i) {
            if (page.IsDlgButtonChecked(int(kExchangeRadio) + i)) checked = kExchangeRadio + i;
        }
        page.GetDlgItemText(kExchangeRadio + 4, fifth);
        // The fifth button means that nothing is known, so saving it has to empty both fields and
        // not store No in them.
        ClickButton(&page, kExchangeRadio + 4);
        ClickButton(&sheet, IDOK);
    });
    EXPECT_EQ(checked, kExchangeRadio + 2);
    EXPECT_EQ(ExchangeText(fifth), "&Not known");
    EXPECT_TRUE(Record()->IsFieldEmpty(kEntryPairFirst, 0));
    EXPECT_TRUE(Record()->IsFieldEmpty(kEntryPairSecond, 0));
    m_types.reg.CancelUpdate(Record());

    Run(ops, [&](CRecordSheet& sheet, CWnd& page) {
        // Button 1 stands for 2 * 0 + 1, so the first field becomes No and the second Yes, the
        // reverse of what was set at the start.
        ClickButton(&page, kExchangeRadio + 1);
        ClickButton(&sheet, IDOK);
    });
    EXPECT_EQ(Record()->GetFieldInt(kEntryPairFirst, -1, 0), 0);
    EXPECT_EQ(Record()->GetFieldInt(kEntryPairSecond, -1, 0), 1);
    m_types.reg.CancelUpdate(Record());
}

TEST_F(FieldExchange, EmptyOrOutOfDayTimesEmptyTheField)
{
    struct Case
    {
        int storedMinutes; // written straight into the value, as a damaged file could hold it
        const char* typed; // null: left as shown
        int result;        // -1: empty
    };
    // A day has 24 * 60 = 1440 minutes, so the last valid time is 1439 and the first row is just
    // outside. In the second row clearing the edit empties a stored 10:00. In the third 13:30
    // becomes 13 * 60 + 30 = 810.
    const Case cases[] = {{1440, nullptr, -1}, {600, "", -1}, {600, "13:30", 13 * 60 + 30}};
    // The clock preference is global, so it is saved here, set so that "13:30" is read as a 24
    // hour time, and restored after the loop.
    const BOOL was24 = Use24HourClock;
    Use24HourClock = TRUE;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedMinutes);
        auto* value = static_cast<CTimeFieldType*>(Record()->GetFieldValueForEdit(kEntryTime));
        value->m_nMinutes = c.storedMinutes;
        // The minutes alone are not enough: a value still marked as empty would not show how a
        // time outside the day is treated.
        value->m_bEmpty = 0;
        CMessageRecorder recorder;
        Run(
            [](CExchangeTestPage& page, int phase, CDataExchange* pDX) {
                if (phase == kExchangeRun) page.ExchangeTime(pDX, kExchangeEdit, kEntryTime);
            },
            [&](CRecordSheet& sheet, CWnd& page) {
                if (c.typed) page.SetDlgItemText(kExchangeEdit, c.typed);
                // The result is not looked at. A sheet that refused to close would be cancelled,
                // and the message it gave would fail the check on the recorder.
                OkCloses(sheet);
            });
        EXPECT_TRUE(recorder.Texts().empty());
        EXPECT_EQ(Record()->GetFieldInt(kEntryTime, -1, 0), c.result);
        m_types.reg.CancelUpdate(Record());
    }
    Use24HourClock = was24;
}

TEST_F(FieldExchange, LinkThroughTheSelector)
{
    struct Case
    {
        int stored; // -1: empty
        int answer;
        int shown;
        int result; // -1: empty
    };
    // Each row crosses from one state to the other: an empty link gets record 1, and a link to
    // record 1 is emptied when the selector answers that no record is chosen.
    const Case cases[] = {
        {-1, 1, CRecordSchema::kNoRecord, 1},
        {1, CRecordSchema::kNoRecord, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        if (c.stored < 0)
            Record()->ClearField(kEntrySire);
        else
            Record()->SetFieldLink(kEntrySire, c.stored);
        // Declared outside Run because the page works with a reference to it, and because its
        // notes are read after the sheet has gone.
        CExchangeTestSelector selector;
        selector.m_nAnswer = c.answer;
        size_t held = 0;
        Run(
            [&](CExchangeTestPage& page, int phase, CDataExchange* pDX) {
                if (phase == kExchangeDeclare)
                    page.DeclareLink(&page, kExchangeEdit, kEntrySire, selector, 3, 0, 0, nullptr, "d-uniq",
                                     nullptr);
                if (phase == kExchangeLabel_)
                    page.LabelLink(&page, kExchangeEdit, kEntrySire, selector, 3, 0, 0, nullptr, "d-uniq",
                                   nullptr);
                if (phase == kExchangeRun) page.ExchangeLink(pDX, kExchangeEdit, kEntrySire, selector);
            },
            [&](CRecordSheet& sheet, CWnd& page) {
                held = dynamic_cast<CRecordPage&>(page).m_selectors.size();
                ClickButton(&sheet, IDOK);
            });
        EXPECT_EQ(selector.m_pRegister, &m_types.reg);
        EXPECT_EQ(selector.m_nLayouts, 1);
        // The selector passes through the declare, label and exchange phases, but the page has to
        // hold it only once.
        EXPECT_EQ(held, 1u);
        // This is the type name set in the test schema. It and the register belong to the edited
        // record's own type, as the sire is a record of that type.
        EXPECT_EQ(ExchangeText(selector.m_strTypeName), "Cavy");
        EXPECT_EQ(selector.m_nShown, c.shown);
        EXPECT_EQ(Record()->GetFieldInt(kEntrySire, -1, 0), c.result);
        m_types.reg.CancelUpdate(Record());
    }
}

} // namespace

namespace {

TEST_F(FieldExchange, HintIsAttachedOnceAndATimeExplainsHowToTypeIt)
{
    InstallDialogControls();
    CString hint;
    int hinted = 0;
    Run(
        [](CExchangeTestPage& page, int phase, CDataExchange* pDX) {
            if (phase == kExchangeRun) page.ExchangeTime(pDX, kExchangeEdit, kEntryTime);
        },
        [&](CRecordSheet& sheet, CWnd& page) {
            auto& recordPage = dynamic_cast<CRecordPage&>(page);
            // These calls run the exchange again in both directions, on top of the one that filled
            // the page. The count of hinted fields must still be 1, so a repeated exchange may not
            // attach the hint again.
            recordPage.UpdateData(FALSE);
            recordPage.UpdateData(TRUE);
            auto* pHints = dynamic_cast<CHintCtrl*>(recordPage.GetHints());
            if (pHints) hint = pHints->GetHintForItem(&page, kExchangeEdit);
            hinted = int(recordPage.m_hintedFields.GetSize());
            ClickButton(&sheet, IDCANCEL);
        });
    EXPECT_EQ(hinted, 1);
    // The field's tooltip, a blank line, then how times are typed, once.
    const std::string text = ExchangeText(hint);
    const size_t found = text.find("\r\n\r\nTimes are either entered using the 24 hour clock");
    // The position found equals the length of the field's own help text, which proves that the
    // explanation starts directly after it with nothing in between.
    EXPECT_EQ(found, ExchangeText(GetFieldHelpText(kEntryTime)).size()) << text;
    // The line breaks take 6 characters, so the first "Times are" begins at found + 6. Searching
    // from found + 10 starts inside it and can only meet a second copy.
    EXPECT_EQ(text.find("Times are", found + 10), std::string::npos);
    m_types.reg.CancelUpdate(Record());
}

// Records what the configured list's exchange was given.
DWORD s_exchangeConfigFlags = 0;
void ExchangeConfigRecorder(CNamedItemType&, CDataExchange* pDX, UINT, int, CMyComboBox&, CString& text, int,
                            DWORD flags)
{
    s_exchangeConfigFlags = flags;
    // The text is changed only when saving, so "Dutch" in the record must have come through this
    // function and not from loading.
    if (pDX->m_bSaveAndValidate) text = "Dutch";
}

TEST_F(FieldExchange, ConfiguredChoiceStoresWhatTheListsExchangeGives)
{
    CFieldBinder::SetConfigChoiceExchange(&ExchangeConfigRecorder);
    CNamedItemType* pList = nullptr;
    CMyComboBox combo;
    Run(
        [&](CExchangeTestPage& page, int phase, CDataExchange* pDX) {
            if (phase == kExchangeRun)
                page.ExchangeConfigChoice(*pList, pDX, kExchangeEdit, 2, "", 0, combo, 0, 4);
        },
        [&](CRecordSheet& sheet, CWnd&) { ClickButton(&sheet, IDOK); });
    CFieldBinder::SetConfigChoiceExchange(nullptr);
    // The test passes 4 and the function receives 5, so the exchange adds the lowest bit to the
    // caller's flags.
    EXPECT_EQ(s_exchangeConfigFlags, 5u);
    EXPECT_EQ(ExchangeText(Record()->GetFieldText(2, 0)), "Dutch");
    m_types.reg.CancelUpdate(Record());
}

// A data format that wants digits only, with a two-line example.
int ExchangeDigitsFormat(LPCTSTR definition, LPCTSTR text, CString& error, CString& example)
{
    // A definition other than "digits" is reported as unreadable, which differs from a text that
    // doesn't match: CheckFieldFormat lets the first pass and refuses the second.
    if (CString(definition) != "digits") return kDataFormatUnreadable;
    // Stops at the first character that is not a digit. An empty text never enters the loop and
    // matches, and the error and example are filled in only on a mismatch.
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') {
            error = "only digits may be used";
            example = "01234 567890\r\n0800 123456";
            return kDataFormatMismatch;
        }
    }
    return kDataFormatMatches;
}

TEST_F(FieldExchange, TextIsCheckedAgainstItsChosenFormat)
{
    SetDataFormatCheck(&ExchangeDigitsFormat);
    CNamedStringMap formats;
    formats.SetAt("Phone", "digits");
    formats.SetAt("Broken", "?");
    struct Case
    {
        const char* value;  // null: empty
        const char* format; // null: empty
        BOOL passes;
    };
    // "O1234" begins with the letter O, not a zero. It passes when the definition is unreadable or
    // the format's name is not in the list, and only the last row, with a readable format, refuses
    // it. An empty value or an empty format leaves nothing to check.
    const Case cases[] = {
        {nullptr, "Phone", TRUE},  {"01234", nullptr, TRUE},   {"01234", "Phone", TRUE},
        {"O1234", "Broken", TRUE}, {"O1234", "Unknown", TRUE}, {"O1234", "Phone", FALSE},
    };
    // The page is never shown and its function does nothing, as CheckFieldFormat can do its work
    // from the record without any controls.
    CExchangeTestPage page(Record(), [](CExchangeTestPage&, int, CDataExchange*) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(empty)");
        // Field 2 holds the value and field 3 the name of its format. Both are set or cleared in
        // each row, so nothing is left over from the row before.
        c.value ? Record()->SetFieldText(2, c.value) : Record()->ClearField(2);
        c.format ? Record()->SetFieldText(3, c.format) : Record()->ClearField(3);
        CMessageRecorder recorder;
        EXPECT_EQ(page.CheckFieldFormat(2, 3, formats), c.passes);
        EXPECT_EQ(recorder.Texts().empty(), bool(c.passes));
        if (!c.passes) {
            ASSERT_EQ(recorder.Texts().size(), 1u);
            // Only the start of the message is compared, by asking that it be found at position 0.
            // The line break in the example becomes a new line indented by two blanks, like the
            // first.
            EXPECT_EQ(
                recorder.Texts()[0].find("What you've entered for the User Field 1 field doesn't match the "
                                         "chosen format, 'Phone': only digits may be used.\n\nAn example of "
                                         "valid data for this format would be:\n  01234 567890\n  0800 "
                                         "123456\n\nTo fix this problem, either:\n"),
                0u);
        }
    }
    // Removes the check, which is set for the whole program, so that later tests don't run with
    // it.
    SetDataFormatCheck(nullptr);
}

} // namespace
