/*
 * Opens the settings page of one data source kind after another in a real property sheet, works
 * its controls and checks what reaches the source object. OnSourcePage does the common part: it
 * creates the page, shows it, runs the test's own code on it and collects the messages of refused
 * values. A test stores the controls with UpdateData(TRUE), which returns FALSE when a value is
 * refused. The sheet is closed with Cancel, so the values checked afterwards were stored while the
 * page was open. The messages of the latest run stay in a global until the next one replaces them.
 */
#include "merge/AskTextSources.h"
#include "merge/AskValueSources.h"
#include "merge/CustomTextSources.h"
#include "merge/FieldTextSources.h"
#include "merge/FlagSources.h"
#include "merge/gui/AskTextDlgs.h"
#include "merge/gui/MergeDataSourceDlg.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "resources/merge_sources.h"
#include "resources/named_lists.h"
#include "ui/config/gui/ListEntriesDlg.h"
#include "store/document/RegistersDocument.h"
#include "store/indexes/IndexItemList.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "tests/store/registers/RegisterFixtures.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/dialogs/MyPropertySheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
// A database of nine registers of the test type, one at the place of each record type; the contacts'
// register is listed by name (the index whose name is empty) and by code.
class CPagesDocument : public CRegistersDocument
{
public:
    // The array position is the record type, as the tests pick a form's register by type index.
    // Only the contacts get indexes, so only there does the "list by" box have named choices to
    // test.
    CPagesDocument()
    {
        for (CRegister& reg : m_registers)
            reg.Attach(GetRegisterTable(), TestRegisterSchema());
        AddIndex(m_registers[kContactTypeIndex], "", "By name");
        AddIndex(m_registers[kContactTypeIndex], "code", "By code");
    }
    // The name identifies the index and may be empty; the description is what the page lists and
    // stores.
    static void AddIndex(CRegister& reg, LPCTSTR name, LPCTSTR description)
    {
        reg.AddIndex(new CRecordIndex(name, description, &reg, CIndexItemList(), CIndexConditionList(TRUE),
                                      CRecordIndex::kOrdinary, nullptr, TRUE, 0));
    }
    // Nine types with 20 alternate records each give the 180 entries that the custom kinds list.
    CRegister m_registers[9];
};

// Filled only after the sheet has closed: code running on the page cannot read its own messages
// here, and a test must check them before it opens another page.
std::vector<std::string> g_messages;

// Shows the kind's page for a form of the register's type and runs `act` on it while it is on screen;
// the messages of refused values are noted in g_messages rather than shown.
void OnSourcePage(CMergeDataSource& source, CRegister* pFormRegister, const char* shot,
                  const std::function<void(CMergeDataSourceDlg&)>& act)
{
    // Done before the page is asked for. CreateEditDialog must give a CMergeDataSourceDlg; for
    // another type the cast yields null, and the assertion leaves this function but not the test
    // that called it.
    InstallMergePartPages();
    std::unique_ptr<CMergeDataSourceDlg> page(dynamic_cast<CMergeDataSourceDlg*>(source.CreateEditDialog()));
    ASSERT_NE(nullptr, page);
    // Set before the sheet is shown, since the lists of alternate records and indexes depend on
    // the form's register.
    page->m_pFormRegister = pFormRegister;
    // The sheet only borrows the page. Being declared later, it is destroyed first, while the page
    // still exists.
    CMyPropertySheet sheet("Data");
    sheet.AddPage(page.get());
    CMessageRecorder recorder;
    WhenDialogShows([&](CDialog* dialog) {
        // Brings the enabled state of the controls up to date before the test looks at it.
        page->UpdateControls();
        SaveShot(page.get(), shot);
        act(*page);
        // Cancel stores nothing further, so a test sees only what its own UpdateData calls stored.
        dialog->EndDialog(IDCANCEL);
    });
    sheet.DoModal();
    g_messages = recorder.Texts();
}

BOOL SourceEnabled(CWnd& page, int id)
{
    return page.GetDlgItem(id)->IsWindowEnabled();
}
BOOL Checked(CWnd& page, int id)
{
    return page.IsDlgButtonChecked(id) == BST_CHECKED;
}
// The cast is unchecked, so the id must be that of a combo box. The reference may be used only
// while the page is open.
CComboBox& Combo(CWnd& page, int id)
{
    return *static_cast<CComboBox*>(page.GetDlgItem(id));
}
// The range of the spin button that follows the edit.
std::pair<int, int> SpinRange(CWnd& page, int spinId)
{
    int low = 0, high = 0;
    static_cast<CSpinButtonCtrl*>(page.GetDlgItem(spinId))->GetRange(low, high);
    return {low, high};
}
} // namespace

TEST(DataSourcePages, AskFlagRequiredAnswerCannotDefaultToNotGiven)
{
    CPagesDocument doc;
    CBoolFromAskSource ask;
    OnSourcePage(ask, &doc.m_registers[kAnimalTypeIndex], "source-bool-ask", [&](CMergeDataSourceDlg& page) {
        // A new source asks for a required answer that defaults to False, so "not given" cannot be
        // chosen as its default.
        EXPECT_TRUE(Checked(page, IDC_SOURCE_REQUIRED));
        EXPECT_TRUE(Checked(page, IDC_BOOL_ASK_DEFAULT_FALSE));
        EXPECT_FALSE(SourceEnabled(page, IDC_BOOL_ASK_DEFAULT_NOT_GIVEN));
        EXPECT_FALSE(SourceEnabled(page, IDC_BOOL_ASK_TRUE))
            << "labels of the choices only for radio buttons";

        // The click unticks Required, which opens the "not given" default.
        ClickButton(&page, IDC_SOURCE_REQUIRED);
        EXPECT_TRUE(SourceEnabled(page, IDC_BOOL_ASK_DEFAULT_NOT_GIVEN));
        ClickButton(&page, IDC_BOOL_ASK_DEFAULT_NOT_GIVEN);
        // Radio buttons show a text for each choice, so the label fields and the row option become
        // available.
        ClickButton(&page, IDC_BOOL_ASK_RADIO_BUTTONS);
        EXPECT_TRUE(SourceEnabled(page, IDC_BOOL_ASK_NOT_GIVEN));
        EXPECT_TRUE(SourceEnabled(page, IDC_BOOL_ASK_RADIO_ROW));

        // Required is ticked again while "not given" is the default, a pair the page must not
        // keep.
        ClickButton(&page, IDC_SOURCE_REQUIRED);
        EXPECT_TRUE(Checked(page, IDC_BOOL_ASK_DEFAULT_FALSE)) << "the default falls back to False/No";
        EXPECT_FALSE(Checked(page, IDC_BOOL_ASK_DEFAULT_NOT_GIVEN));
        EXPECT_FALSE(SourceEnabled(page, IDC_BOOL_ASK_NOT_GIVEN));

        // The label is needed because radio buttons are still chosen. The refused attempt leaves
        // the single message checked below.
        page.SetDlgItemText(IDC_BOOL_ASK_TRUE, "");
        EXPECT_FALSE(page.UpdateData(TRUE)) << "radio buttons need their labels";
        page.SetDlgItemText(IDC_BOOL_ASK_TRUE, "Transfer");
        EXPECT_TRUE(page.UpdateData(TRUE));
    });
    EXPECT_EQ(kMergeFlagFalse, ask.m_nDefault);
    // The box says "required" but the flag says "optional", so a ticked box means a cleared bit.
    EXPECT_EQ(0u, ask.m_nFlags & kSourceOptional);
    // The left-text option was on from the start; the test ticked only the radio buttons.
    EXPECT_EQ(kBoolAskRadioButtons | kBoolAskLeftText, ask.m_nOptions);
    EXPECT_EQ("Transfer", ask.m_strTrueText);
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("Please enter between 1 and 32767 characters.", g_messages[0]);
}

TEST(DataSourcePages, AlternateRecordListHoldsTheFormsTypeOrEveryType)
{
    CPagesDocument doc;
    // `first` is the number of the first alternate record listed. A page for one type lists its
    // 20, and a custom kind lists those of all nine types.
    struct
    {
        int formType;
        BOOL custom;
        int entries, first;
    } cases[] = {
        {kAnimalTypeIndex, FALSE, 20, 0},
        {kContactTypeIndex, FALSE, 20, 20},
        {kAnimalTypeIndex, TRUE, 180, 0},
    };
    for (const auto& c : cases) {
        CBoolFromBoolFieldSource field;
        CBoolFromCustomSource custom;
        // The cast gives both branches one type; a conditional expression cannot find the common
        // base class by itself.
        CMergeDataSource& source = c.custom ? static_cast<CMergeDataSource&>(custom) : field;
        // For the contact form 20 + 5 = 25 is stored, and the list must show its row 5.
        source.m_nAlternateRecord = c.first + 5;
        OnSourcePage(source, &doc.m_registers[c.formType],
                     c.custom ? "source-bool-custom" : "source-bool-field", [&](CMergeDataSourceDlg& page) {
                         EXPECT_EQ(c.entries, Combo(page, IDC_SOURCE_ALTERNATE_LIST).GetCount());
                         EXPECT_EQ(5, Combo(page, IDC_SOURCE_ALTERNATE_LIST).GetCurSel());
                         EXPECT_TRUE(page.UpdateData(TRUE));
                     });
        // Storing adds the first number back to the row, so an untouched page must leave the
        // source as it was.
        EXPECT_EQ(c.first + 5, source.m_nAlternateRecord) << c.entries;
    }
}

TEST(DataSourcePages, ContactFormListsTheContactIndexesToListBy)
{
    CPagesDocument doc;
    CBoolFromTextFieldSource field;
    // Set on the source before the page opens, so the page starts with the record question
    // enabled.
    field.m_nFlags |= kSourceUseAlternateRecord;
    OnSourcePage(field, &doc.m_registers[kContactTypeIndex], "source-bool-text",
                 [&](CMergeDataSourceDlg& page) {
                     CComboBox& listBy = Combo(page, IDC_SOURCE_LIST_BY);
                     ASSERT_EQ(2, listBy.GetCount());
                     CString shown;
                     listBy.GetLBText(listBy.GetCurSel(), shown);
                     EXPECT_EQ("By name", shown) << "the index without a name when none was chosen";

                     // Row 2 of the contacts' list stands for alternate record 20 + 2 = 22.
                     Combo(page, IDC_SOURCE_ALTERNATE_LIST).SetCurSel(2);
                     listBy.SetCurSel(1);
                     // SetCurSel sends no change message to the parent, so the handler is called
                     // by hand. It may refill the "list by" box, and the choice just made there
                     // must survive.
                     page.OnAlternateRecordChange();
                     listBy.GetLBText(listBy.GetCurSel(), shown);
                     EXPECT_EQ("By code", shown) << "the choice is kept";
                     EXPECT_TRUE(page.UpdateData(TRUE));
                 });
    EXPECT_EQ(22, field.m_nAlternateRecord);
    // The description is stored, not the index name "code".
    EXPECT_EQ("By code", field.m_strListBy);
}

TEST(DataSourcePages, AlternateRecordEnablesTheRecordQuestion)
{
    CPagesDocument doc;
    CBoolFromBoolFieldSource field;
    OnSourcePage(field, &doc.m_registers[kAnimalTypeIndex], "source-bool-field-alternate",
                 [&](CMergeDataSourceDlg& page) {
                     // These controls describe the question that asks for the alternate record, so
                     // they have no use until one is wanted.
                     const int question[] = {IDC_SOURCE_PROMPT,     IDC_SOURCE_REQUIRED,
                                             IDC_SOURCE_POPUP_HELP, IDC_SOURCE_LABEL_ABOVE,
                                             IDC_SOURCE_WIDE,       IDC_SOURCE_NARROW,
                                             IDC_SOURCE_REMEMBER,   IDC_SOURCE_LIST_BY};
                     for (int id : question)
                         EXPECT_FALSE(SourceEnabled(page, id)) << id;
                     ClickButton(&page, IDC_SOURCE_ALTERNATE);
                     for (int id : question)
                         EXPECT_TRUE(SourceEnabled(page, id)) << id;
                     // Share depends on Remember and Global on Share, so ticking one level opens
                     // only the next.
                     EXPECT_FALSE(SourceEnabled(page, IDC_SOURCE_SHARE)) << "until Remember is ticked";
                     ClickButton(&page, IDC_SOURCE_REMEMBER);
                     EXPECT_TRUE(SourceEnabled(page, IDC_SOURCE_SHARE));
                     EXPECT_FALSE(SourceEnabled(page, IDC_SOURCE_GLOBAL)) << "until Share is ticked";
                     // Unticking the first box must close the whole chain, although Remember was
                     // ticked in the meantime.
                     ClickButton(&page, IDC_SOURCE_ALTERNATE);
                     EXPECT_FALSE(SourceEnabled(page, IDC_SOURCE_REMEMBER));
                     EXPECT_FALSE(SourceEnabled(page, IDC_SOURCE_SHARE));
                     EXPECT_FALSE(SourceEnabled(page, IDC_SOURCE_PROMPT));
                 });
}

TEST(DataSourcePages, RememberAccordingToNeedsItsTextOnlyWhileThePageValidates)
{
    CPagesDocument doc;
    CTextFromAskDateSource date;
    // Both flags are set but the text they call for is still empty, which is what the first
    // UpdateData is refused for.
    date.m_nFlags |= kSourceRemember | kSourceRememberAccordingTo;
    OnSourcePage(date, &doc.m_registers[kAnimalTypeIndex], "source-ask-date", [&](CMergeDataSourceDlg& page) {
        EXPECT_TRUE(SourceEnabled(page, IDC_SOURCE_REMEMBER_TEXT));
        EXPECT_FALSE(page.UpdateData(TRUE));
        // With validation off the page stores an incomplete state without a message, so only the
        // first attempt is counted below.
        page.m_nValidateOnExchange = 0;
        EXPECT_TRUE(page.UpdateData(TRUE));
        page.m_nValidateOnExchange = 1;
        page.SetDlgItemText(IDC_SOURCE_REMEMBER_TEXT, "<Name>");
        page.SetDlgItemText(IDC_ASK_DATE_DEFAULT, "15/03/2001");
        EXPECT_TRUE(page.UpdateData(TRUE));
    });
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("Please enter between 1 and 32767 characters.", g_messages[0]);
    EXPECT_EQ("<Name>", date.m_strRememberText);
    // The typed date is read as day, month, year.
    EXPECT_EQ(CPartialDate(2001, 3, 15), date.m_default);
}

TEST(DataSourcePages, FormatElementStoresNoElementAsEmptyAndATypedOneAsTyped)
{
    // A global preference that this test changes, saved here and put back in the last line for the
    // tests that follow.
    const BOOL savedMask = MaskFieldsEnabled;
    CPagesDocument doc;
    CBoolFromTextFieldSource field;
    field.m_strFormatElement = "Street";
    OnSourcePage(field, &doc.m_registers[kContactTypeIndex], "source-bool-text-format",
                 [&](CMergeDataSourceDlg& page) {
                     // Switched off only once the page is open. The field is then set again and
                     // the controls updated, so that the list is rebuilt under the new setting.
                     MaskFieldsEnabled = FALSE;
                     page.SetFieldRef(0, kTestText, 0, &doc.m_registers[kContactTypeIndex]);
                     page.UpdateControls();
                     // With no elements to offer, the box and its label are disabled.
                     EXPECT_EQ(0, Combo(page, IDC_SOURCE_FORMAT_ELEMENT).GetCount());
                     EXPECT_FALSE(SourceEnabled(page, IDC_SOURCE_FORMAT_ELEMENT));
                     EXPECT_FALSE(SourceEnabled(page, IDC_SOURCE_FORMAT_ELEMENT_LABEL));

                     // The entry for "no element" is a display text and must not reach the source.
                     // Disabling the box stops only the user, so the test can still put text into
                     // it.
                     page.SetDlgItemText(IDC_SOURCE_FORMAT_ELEMENT, "(No Format Element)");
                     EXPECT_TRUE(page.UpdateData(TRUE));
                     EXPECT_EQ("", field.m_strFormatElement);
                     // The blanks around a typed element are trimmed.
                     page.SetDlgItemText(IDC_SOURCE_FORMAT_ELEMENT, " TownOrCity ");
                     EXPECT_TRUE(page.UpdateData(TRUE));
                 });
    EXPECT_EQ("TownOrCity", field.m_strFormatElement);
    MaskFieldsEnabled = savedMask;
}

TEST(DataSourcePages, CustomFlagRefusesBothWordListsEmpty)
{
    CPagesDocument doc;
    CBoolFromCustomSource custom;
    OnSourcePage(custom, &doc.m_registers[kAnimalTypeIndex], "source-bool-custom-lists",
                 [&](CMergeDataSourceDlg& page) {
                     // The custom text is filled in, so the two empty word lists are the only
                     // reason for the refusal.
                     page.SetDlgItemText(IDC_BOOL_CUSTOM_FALSE, "");
                     page.SetDlgItemText(IDC_BOOL_CUSTOM_TRUE, "");
                     page.SetDlgItemText(IDC_BOOL_CUSTOM_TEXT, "<Sold>");
                     EXPECT_FALSE(page.UpdateData(TRUE));
                     // One list is enough. "0" is a word like others and must not be taken for an
                     // empty entry.
                     page.SetDlgItemText(IDC_BOOL_CUSTOM_FALSE, "0");
                     EXPECT_TRUE(page.UpdateData(TRUE));
                 });
    ASSERT_EQ(1u, g_messages.size());
    // Position 0 means that the message begins with this sentence; the rest of its wording is left
    // open.
    EXPECT_EQ(0u, g_messages[0].find("You cannot leave both the 'True' and 'False' fields empty."))
        << g_messages[0];
    EXPECT_EQ("0", custom.m_strFalseValues);
    EXPECT_EQ("", custom.m_strTrueValues);
    EXPECT_EQ("<Sold>", custom.m_strText);
}

TEST(DataSourcePages, CountLimitsOutOfOrderAreRefusedOnlyWhileThePageValidates)
{
    CPagesDocument doc;
    CTextFromAskIntSource count;
    OnSourcePage(count, &doc.m_registers[kAnimalTypeIndex], "source-ask-int", [&](CMergeDataSourceDlg& page) {
        // A source without a default holds kMergeNoNumber, which the page shows as an empty box
        // and must store again as the same value.
        EXPECT_EQ("", ControlText(&page, IDC_ASK_INT_DEFAULT)) << "no number offered";
        page.SetDlgItemText(IDC_ASK_INT_MAXIMUM, "5");
        page.SetDlgItemText(IDC_ASK_INT_DIGITS, "3");
        EXPECT_TRUE(page.UpdateData(TRUE));
        // The minimum of 10 now lies above the maximum of 5 stored just before.
        page.SetDlgItemText(IDC_ASK_INT_MINIMUM, "10");
        EXPECT_FALSE(page.UpdateData(TRUE));
        // Without validation the same limits are stored as they stand, 10 and 5.
        page.m_nValidateOnExchange = 0;
        // An empty box gives no number to store, so the 3 from the first exchange stays.
        page.SetDlgItemText(IDC_ASK_INT_DIGITS, "");
        EXPECT_TRUE(page.UpdateData(TRUE));
    });
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ(0u, g_messages[0].find("Maximum value must not be less than minimum")) << g_messages[0];
    EXPECT_EQ(10, count.m_nMinimum);
    EXPECT_EQ(5, count.m_nMaximum);
    EXPECT_EQ(3, count.m_nMinDigits) << "an emptied digit count keeps its number";
    EXPECT_EQ(kMergeNoNumber, count.m_nDefault);
}

TEST(DataSourcePages, CurrencyPageStoresTheDefaultFormatsAndOptions)
{
    CPagesDocument doc;
    CTextFromAskCurrencySource currency;
    OnSourcePage(currency, &doc.m_registers[kAnimalTypeIndex], "source-ask-currency",
                 [&](CMergeDataSourceDlg& page) {
                     // The state of a new source: positive amounts and zero allowed, negative ones
                     // not.
                     EXPECT_TRUE(Checked(page, IDC_ASK_CURRENCY_ALLOW_POSITIVE));
                     EXPECT_FALSE(Checked(page, IDC_ASK_CURRENCY_ALLOW_NEGATIVE));
                     EXPECT_TRUE(Checked(page, IDC_ASK_CURRENCY_SHOW_ZERO));
                     EXPECT_GT(Combo(page, IDC_ASK_CURRENCY_NEGATIVE).GetCount(), 1);
                     page.SetDlgItemText(IDC_ASK_CURRENCY_DEFAULT, "12.50");
                     ClickButton(&page, IDC_ASK_CURRENCY_ALLOW_NEGATIVE);
                     EXPECT_TRUE(page.UpdateData(TRUE));
                 });
    EXPECT_TRUE(currency.m_default.m_bHasValue);
    EXPECT_EQ(12.5, currency.m_default.ToDouble());
    // This is the whole option word, with the negative box ticked in addition to the two that were
    // on from the start.
    EXPECT_EQ(0x7000u, currency.m_nOptions);
}

TEST(DataSourcePages, FieldTextPagesOpenOverTheirKinds)
{
    CPagesDocument doc;
    CTextFromTextFieldSource text;
    CTextMultiFromTextMultiFieldSource lines;
    CTextFromDateFieldSource date;
    // The last member tells whether the kind's page has the box for a format element, as the text
    // kinds do and the date kind does not.
    struct
    {
        CMergeDataSource* kind;
        const char* shot;
        BOOL formatElement;
    } pages[] = {
        {&text, "source-text-from-text-field", TRUE},
        {&lines, "source-text-multi-from-text-multi-field", TRUE},
        {&date, "source-text-from-date-field", FALSE},
    };
    for (const auto& p : pages) {
        OnSourcePage(*p.kind, &doc.m_registers[kAnimalTypeIndex], p.shot, [&](CMergeDataSourceDlg& page) {
            // GetDlgItem gives null for a control that the page does not have, so this checks that
            // it is absent, not merely disabled.
            EXPECT_EQ(p.formatElement, page.GetDlgItem(IDC_SOURCE_FORMAT_ELEMENT) != nullptr) << p.shot;
            // An untouched page must pass its own validation.
            EXPECT_TRUE(page.UpdateData(TRUE)) << p.shot;
        });
    }
    EXPECT_FALSE(date.m_strDateFormat.IsEmpty()) << "a listed format is chosen";
}

TEST(DataSourcePages, FlagTextsAreTrimmedAndTheJoinTextTakenAsTyped)
{
    CPagesDocument doc;
    CTextFromBoolFieldSource flag;
    OnSourcePage(flag, &doc.m_registers[kAnimalTypeIndex], "source-text-from-bool-field",
                 [&](CMergeDataSourceDlg& page) {
                     // The texts a new source starts with.
                     EXPECT_EQ("N", ControlText(&page, IDC_TEXT_BOOL_FALSE));
                     EXPECT_EQ("Y", ControlText(&page, IDC_TEXT_BOOL_TRUE));
                     // Two blanks on either side, which must not reach the stored text.
                     page.SetDlgItemText(IDC_TEXT_BOOL_NOT_GIVEN, "  not known  ");
                     EXPECT_TRUE(page.UpdateData(TRUE));
                 });
    EXPECT_EQ("not known", flag.m_strNotGivenText);

    CTextFromTextMultiFieldSource joined;
    OnSourcePage(joined, &doc.m_registers[kAnimalTypeIndex], "source-text-from-text-multi-field",
                 [&](CMergeDataSourceDlg& page) {
                     EXPECT_EQ(",", ControlText(&page, IDC_TEXT_JOIN));
                     // Blanks are part of a separator: trimmed to "-", it would run the joined
                     // lines together.
                     page.SetDlgItemText(IDC_TEXT_JOIN, " - ");
                     EXPECT_TRUE(page.UpdateData(TRUE));
                 });
    EXPECT_EQ(" - ", joined.m_strJoinText);
}

TEST(DataSourcePages, MinDigitsOutsideItsRangeIsRefusedAndAnEmptiedOneKept)
{
    CPagesDocument doc;
    CTextFromIntFieldSource count;
    OnSourcePage(count, &doc.m_registers[kAnimalTypeIndex], "source-text-from-int-field",
                 [&](CMergeDataSourceDlg& page) {
                     // 11 lies above the highest count the page accepts, and this refusal gives
                     // the only message.
                     page.SetDlgItemText(IDC_TEXT_INT_DIGITS, "11");
                     EXPECT_FALSE(page.UpdateData(TRUE));
                     page.SetDlgItemText(IDC_TEXT_INT_DIGITS, "3");
                     EXPECT_TRUE(page.UpdateData(TRUE));
                     // Validation is off so that the empty box gets past the range check; the 3
                     // stored before must remain.
                     page.m_nValidateOnExchange = 0;
                     page.SetDlgItemText(IDC_TEXT_INT_DIGITS, "");
                     EXPECT_TRUE(page.UpdateData(TRUE));
                 });
    EXPECT_EQ(1u, g_messages.size());
    EXPECT_EQ(3, count.m_nMinDigits);
}

TEST(DataSourcePages, AmountFieldPageShowsZeroByItsCheckBox)
{
    CPagesDocument doc;
    CTextFromCurrencyFieldSource amount;
    OnSourcePage(amount, &doc.m_registers[kAnimalTypeIndex], "source-text-from-currency-field",
                 [&](CMergeDataSourceDlg& page) {
                     EXPECT_TRUE(Checked(page, IDC_TEXT_CURRENCY_SHOW_ZERO));
                     EXPECT_GT(Combo(page, IDC_TEXT_CURRENCY_POSITIVE).GetCount(), 1);
                     // Show Zero is ticked at first, so the click clears it, and no option bit is
                     // left in the source.
                     ClickButton(&page, IDC_TEXT_CURRENCY_SHOW_ZERO);
                     EXPECT_TRUE(page.UpdateData(TRUE));
                 });
    EXPECT_EQ(0u, amount.m_nOptions);
    // The format was not touched on the page, so it must still be the one from the user's
    // preferences.
    EXPECT_EQ(PositiveOutputCurrencyFormat, amount.m_strPositiveFormat);
}

TEST(DataSourcePages, AskTextSelectorOptionsFollowUseSelectorListAndRadioButtons)
{
    CPagesDocument doc;
    CTextFromAskTextSource ask;
    OnSourcePage(
        ask, &doc.m_registers[kAnimalTypeIndex], "source-text-from-ask-text", [&](CMergeDataSourceDlg& page) {
            // These controls apply only to an answer picked from a list, so they are disabled
            // while the answer is typed.
            const int listOnly[] = {IDC_ASK_TEXT_FORCE_SELECTION, IDC_ASK_TEXT_SORT_LIST,
                                    IDC_ASK_TEXT_RADIO_BUTTONS, IDC_ASK_TEXT_ENTRIES, IDC_ASK_TEXT_RADIO_ROW};
            for (int id : listOnly)
                EXPECT_FALSE(SourceEnabled(page, id)) << id;
            ClickButton(&page, IDC_ASK_TEXT_SELECTOR_LIST);
            EXPECT_TRUE(SourceEnabled(page, IDC_ASK_TEXT_FORCE_SELECTION));
            EXPECT_TRUE(SourceEnabled(page, IDC_ASK_TEXT_ENTRIES));
            EXPECT_FALSE(SourceEnabled(page, IDC_ASK_TEXT_RADIO_ROW));
            // Radio buttons take away the options for forcing a selection and for sorting, and
            // open the one for placing the buttons in a row.
            ClickButton(&page, IDC_ASK_TEXT_RADIO_BUTTONS);
            EXPECT_FALSE(SourceEnabled(page, IDC_ASK_TEXT_FORCE_SELECTION));
            EXPECT_FALSE(SourceEnabled(page, IDC_ASK_TEXT_SORT_LIST));
            EXPECT_TRUE(SourceEnabled(page, IDC_ASK_TEXT_RADIO_ROW));
            // The arrows stop at 1, although 0 can be typed where a drop-down list allows it.
            EXPECT_EQ(std::make_pair(1, 255), SpinRange(page, IDC_ASK_TEXT_WIDTH_SPIN));

            // Width 0 is a drop-down list as wide as its entries: not for radio buttons,
            // nor for a typed answer.
            page.SetDlgItemText(IDC_ASK_TEXT_WIDTH, "0");
            EXPECT_FALSE(page.UpdateData(TRUE)) << "radio buttons";
            // Unticking the radio buttons leaves a drop-down list, so the same 0 is now accepted.
            ClickButton(&page, IDC_ASK_TEXT_RADIO_BUTTONS);
            EXPECT_TRUE(page.UpdateData(TRUE)) << "a drop-down list";
            EXPECT_EQ(0, ask.m_nWidth);
            // Without the list the answer is typed again, and an edit box needs a real width.
            ClickButton(&page, IDC_ASK_TEXT_SELECTOR_LIST);
            EXPECT_FALSE(page.UpdateData(TRUE)) << "a typed answer";
            page.SetDlgItemText(IDC_ASK_TEXT_WIDTH, "30");
            page.SetDlgItemText(IDC_ASK_TEXT_DEFAULT, "  Agouti  ");
            // One more than the 255 allowed; the third and last refusal.
            page.SetDlgItemText(IDC_ASK_TEXT_MIN_CHARS, "256");
            EXPECT_FALSE(page.UpdateData(TRUE));
            page.SetDlgItemText(IDC_ASK_TEXT_MIN_CHARS, "2");
            EXPECT_TRUE(page.UpdateData(TRUE));
        });
    // In order: width 0 with radio buttons, width 0 with a typed answer, and 256 characters.
    ASSERT_EQ(3u, g_messages.size());
    EXPECT_EQ(0u, g_messages[0].find("The minimum value you may enter here is 1")) << g_messages[0];
    EXPECT_EQ(0u, g_messages[2].find("The maximum value you may enter here is 255")) << g_messages[2];
    EXPECT_EQ(30, ask.m_nWidth);
    EXPECT_EQ(2, ask.m_nMinChars);
    EXPECT_EQ("Agouti", ask.m_strDefault);
    // The list and the radio buttons have both been switched off again by the end.
    EXPECT_EQ(0u, ask.m_nOptions);
}

TEST(DataSourcePages, AskTextEntriesAreEditedOnACopyTakenOnlyOnOk)
{
    CPagesDocument doc;
    CTextFromAskTextSource ask;
    ask.m_nOptions = kAskTextSelectorList;
    ask.m_entries.Add("Agouti;Ag");
    // Cancel comes first because both rounds work on the same source: it must still have one entry
    // afterwards, and OK then makes it two.
    for (const int answer : {IDCANCEL, IDOK}) {
        OnSourcePage(ask, &doc.m_registers[kAnimalTypeIndex], "source-text-from-ask-text-list",
                     [&](CMergeDataSourceDlg& page) {
                         // Registered before the click below, which opens the list dialog and
                         // returns only when that has closed. It runs inside the code for the
                         // page, so two dialogs are open at once.
                         WhenDialogShows([&](CDialog* open) {
                             auto* entries = static_cast<CListEntriesDlg*>(open);
                             EXPECT_EQ(1, entries->m_list.GetCount());
                             // Added in both rounds; only the button decides whether the entry is
                             // taken.
                             entries->m_list.AddString("Self;S");
                             ClickButton(open, answer);
                         });
                         ClickButton(&page, IDC_ASK_TEXT_ENTRIES);
                     });
        // The page itself is never stored here, so the OK of the list dialog alone brings the
        // entries into the source.
        EXPECT_EQ(answer == IDOK ? 2 : 1, ask.m_entries.GetSize()) << answer;
    }
    EXPECT_EQ("Self;S", ask.m_entries[1]);
}

TEST(DataSourcePages, AskMultiTextSpinsReachBeyondWhatThePageAccepts)
{
    CPagesDocument doc;
    CTextMultiFromAskSource multi;
    OnSourcePage(multi, &doc.m_registers[kAnimalTypeIndex], "source-text-multi-from-ask",
                 [&](CMergeDataSourceDlg& page) {
                     // The arrows of the height stop at 50, but the page accepts a typed 255.
                     EXPECT_EQ(std::make_pair(1, 50), SpinRange(page, IDC_ASK_MULTI_HEIGHT_SPIN));
                     EXPECT_EQ(std::make_pair(0, 255), SpinRange(page, IDC_ASK_MULTI_CHARS_SPIN));
                     EXPECT_EQ(std::make_pair(0, 255), SpinRange(page, IDC_ASK_MULTI_LINES_SPIN));
                     page.SetDlgItemText(IDC_ASK_MULTI_HEIGHT, "255");
                     // The line break inside the default stays; the blanks at its end are cut off.
                     page.SetDlgItemText(IDC_ASK_MULTI_DEFAULT, "Line one\r\nLine two  ");
                     EXPECT_TRUE(page.UpdateData(TRUE));
                     // The arrows go down to 0, but the page refuses it: a limit of no lines would
                     // leave no room for an answer.
                     page.SetDlgItemText(IDC_ASK_MULTI_LINES, "0");
                     EXPECT_FALSE(page.UpdateData(TRUE));
                     page.SetDlgItemText(IDC_ASK_MULTI_LINES, "4");
                     EXPECT_TRUE(page.UpdateData(TRUE));
                 });
    EXPECT_EQ(1u, g_messages.size());
    EXPECT_EQ(255, multi.m_nHeight);
    EXPECT_EQ(4, multi.m_nMaxLines);
    EXPECT_EQ("Line one\r\nLine two", multi.m_strDefault);
}

TEST(DataSourcePages, CustomTextKeepsLeadingBlanksAndOffersEveryRecordType)
{
    CPagesDocument doc;
    CTextFromCustomSource line;
    CTextMultiFromCustomSource lines;
    // Both kinds are reached through CTextFromCustomSource, the base of the multi-line one, so one
    // loop can test the two pages.
    struct
    {
        CTextFromCustomSource* kind;
        const char* shot;
        int textId;
        const char* typed;
        const char* kept;
    } pages[] = {
        {&line, "source-text-from-custom", IDC_CUSTOM_TEXT, "  Sire: <FatherRegNo>  ",
         "  Sire: <FatherRegNo>"},
        {&lines, "source-text-multi-from-custom", IDC_CUSTOM_MULTI_TEXT, "  <Name>\r\n  <Breeder>  \r\n",
         "  <Name>\r\n  <Breeder>"},
    };
    for (const auto& p : pages) {
        OnSourcePage(*p.kind, &doc.m_registers[kAnimalTypeIndex], p.shot, [&](CMergeDataSourceDlg& page) {
            EXPECT_EQ("<replace with custom text>", ControlText(&page, p.textId));
            // The form is for animals, yet the list holds 9 * 20 entries, as a custom text may
            // refer to any record type.
            EXPECT_EQ(180, Combo(page, IDC_SOURCE_ALTERNATE_LIST).GetCount()) << "every record type";
            CString label;
            page.GetDlgItemText(IDC_SOURCE_ALTERNATE, label);
            // The custom pages word this box differently from the field pages. The ampersand marks
            // the access key and is part of the control's text.
            EXPECT_EQ("E&xpand using alternate record:", label);
            page.SetDlgItemText(p.textId, p.typed);
            EXPECT_TRUE(page.UpdateData(TRUE));
        });
        // Only the end is trimmed, including the last line break of the multi-line text. Leading
        // blanks stay, so an indented line keeps its place.
        EXPECT_EQ(p.kept, p.kind->m_strText) << p.shot;
    }
}
