// The date and amount fields' dialogs: Edit Field through the families' seam, the match and replace
// editors in their hosts, and the Import Date Field dialog.

#include "ui/schema/gui/CurrencyFieldEditors.h"
#include "ui/schema/gui/DateFieldEditors.h"
#include "ui/schema/gui/FieldDialogsInstall.h"
#include "ui/schema/gui/FieldMatchDlg.h"
#include "ui/schema/gui/ImportDateFieldDlg.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "resources/value_entry.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/drawing/SystemColours.h"
#include "values/DateFormatLists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kWholeDateField = 378;
constexpr int kPartialDateField = 379;
constexpr int kMoneyField = 388;

// Holds one whole-date, one partial-date and one currency field. Building it also prepares the
// colours and images the dialogs draw, so a test that uses DateMoneySchema needs no such step of
// its own.
struct CDateMoneySchema
{
    CDateMoneySchema()
    {
        // The calendar and calculator buttons draw the program's button images on the button face.
        RefreshSystemColours();
        CreateButtonImages();
        // Without kFieldPartialDate this field refuses "?/06/2004" in Edit Field. kFieldRequired
        // keeps the replace editor from offering "not set", yet Edit Field still accepts an empty
        // date.
        schema.AddDateField(kWholeDateField, kFieldSortable | kFieldRequired, "D\nD\nD\nD\n10");
        schema.AddDateField(kPartialDateField, kFieldSortable | kFieldPartialDate, "P\nP\nP\nP\n10");
        schema.AddCurrencyField(kMoneyField, kFieldSortable, "M\nM\nM\nM\n8");
        schema.Finish();
    }
    CRecordSchema schema;
};

const CRecordSchema& DateMoneySchema()
{
    // Built at the first call rather than at program start, so the colours and images are made
    // once a test is running, and then shared by the later tests.
    static CDateMoneySchema fixture;
    return fixture.schema;
}

bool StartsWith(const std::string& text, const char* prefix)
{
    // With a start position of 0, rfind can match only at the very beginning, so the rest of a
    // long message is neither searched nor compared.
    return text.rfind(prefix, 0) == 0;
}

TEST(DateCurrencyEditFields, ADateFieldTakesAPartialDateOnlyWhereItsFlagAllows)
{
    // EditInDialog reaches its dialog through this installed layer. The layer is shared by the
    // whole program, so the test takes it out again at its end.
    InstallFieldDialogs();
    CMessageRecorder messages;
    const struct
    {
        int fieldId;
        const char* typed;
        BOOL result;
        const char* message;
    } cases[] = {
        {kPartialDateField, "?/06/2004", TRUE, nullptr},
        {kWholeDateField, "?/06/2004", FALSE, "The day in the month must be given"},
        {kWholeDateField, "", TRUE, nullptr},
        {kWholeDateField, "13/06/2004", TRUE, nullptr},
    };
    // One value runs through all the cases, each starting from what the last one left: 05/03/2001,
    // then June 2004 without a day, the same again after the refusal, then empty, and at last
    // 13/06/2004. Reordering the cases changes what the dialog shows.
    CDateFieldType value;
    value.SetTriple(CPartialDate(2001, 3, 5));
    for (const auto& c : cases) {
        messages.Clear();
        value.m_nFieldId = c.fieldId;
        // Copied after the field id is set, so that IsEqual later compares two values of the same
        // field.
        const CDateFieldType before = value;
        CString caption, shown;
        // The callback is handed over before EditInDialog because that call is modal: it returns
        // only once the callback has closed the dialog.
        WhenDialogShows([&](CDialog* open) {
            open->GetWindowText(caption);
            shown = ControlText(open, IDC_DATE_EDIT);
            SaveShot(open, "date_edit_field");
            open->SetDlgItemText(IDC_DATE_EDIT, c.typed);
            ClickButton(open, IDOK);
            // A refused OK leaves the dialog open. Cancel has to close it, or the modal call would
            // not return.
            if (!messages.Texts().empty()) ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(value.EditInDialog(DateMoneySchema(), nullptr), c.result) << c.typed;
        EXPECT_STREQ(caption, "Edit Field");
        // The edit opens with the value as it stood before this case, and blank when that value
        // was empty.
        EXPECT_STREQ(shown, before.m_bEmpty ? CString() : before.m_date.Format("dd/mm/yyyy"));
        if (c.message) {
            ASSERT_EQ(messages.Texts().size(), 1u) << c.typed;
            EXPECT_TRUE(StartsWith(messages.Texts()[0], c.message)) << messages.Texts()[0];
            EXPECT_TRUE(value.IsEqual(&before));
        }
    }
    // The last two: no date emptied the value, a whole date set it again.
    EXPECT_FALSE(value.m_bEmpty);
    EXPECT_EQ(value.m_date, CPartialDate(2004, 6, 13));
    SetFieldDialogs(nullptr);
}

TEST(DateCurrencyEditFields, AnAmountFieldIsEmptiedByABlankAmount)
{
    InstallFieldDialogs();
    CMessageRecorder messages;
    CCurrencyFieldType value;
    value.m_nFieldId = kMoneyField;
    CString shown;
    WhenDialogShows([&](CDialog* open) {
        shown = ControlText(open, IDC_AMOUNT_EDIT);
        // The first OK is refused with one message and leaves the dialog open, so the second
        // amount is typed into the same dialog.
        open->SetDlgItemText(IDC_AMOUNT_EDIT, "12x");
        ClickButton(open, IDOK);
        SaveShot(open, "amount_edit_field");
        open->SetDlgItemText(IDC_AMOUNT_EDIT, "12.5");
        ClickButton(open, IDOK);
    });
    EXPECT_TRUE(value.EditInDialog(DateMoneySchema(), nullptr));
    EXPECT_STREQ(shown, "");
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(StartsWith(messages.Texts()[0], "Invalid amount."));
    EXPECT_FALSE(value.m_bEmpty);
    // Only the whole units are compared here. The half is covered by the next opening, which must
    // show 12.50.
    EXPECT_EQ(value.m_amount.GetWholeUnits(), 12u);

    WhenDialogShows([&](CDialog* open) {
        shown = ControlText(open, IDC_AMOUNT_EDIT);
        open->SetDlgItemText(IDC_AMOUNT_EDIT, "");
        ClickButton(open, IDOK);
    });
    EXPECT_TRUE(value.EditInDialog(DateMoneySchema(), nullptr));
    // The literal is split because a hex escape takes in every hex digit that follows, so the 12
    // would otherwise become part of the escape.
    EXPECT_STREQ(shown, "\xA3"
                        "12.50");
    EXPECT_TRUE(value.m_bEmpty);
    SetFieldDialogs(nullptr);
}

TEST(DateCurrencyEditors, DateMatchTakesPartialDatesAndChecksOnlyASpecificCondition)
{
    InstallFieldDialogs();
    CMessageRecorder messages;
    // The first case gives a date without its day, stored as day 0, to a field that cannot hold
    // one: a comparand may be partial all the same. In the last case the date is impossible, but
    // "any" needs no comparand, so nothing is reported and 2001-01-01 stays. Comparands are
    // compared only for cases that end in IDOK.
    const struct
    {
        int modeRadio;
        const char* typed;
        int result;
        CPartialDate comparand;
        const char* message;
    } cases[] = {
        {IDC_MATCH_SPECIFIC, "?/06/2004", IDOK, CPartialDate(2004, 6, 0), nullptr},
        {IDC_MATCH_SPECIFIC, "", IDCANCEL, CPartialDate(2001, 1, 1), "A date is required here"},
        {IDC_MATCH_ANY, "31/31/2001", IDOK, CPartialDate(2001, 1, 1), nullptr},
    };
    for (const auto& c : cases) {
        messages.Clear();
        CDateFieldCondition condition;
        condition.m_nFieldId = kWholeDateField;
        condition.m_nMode = CFieldCondition::kSpecific;
        condition.m_nOperator = kDateOpLater;
        condition.m_comparand = CPartialDate(2001, 1, 1);
        std::unique_ptr<CFieldMatchEditor> editor(condition.CreateMatchEditor(DateMoneySchema()));
        ASSERT_NE(dynamic_cast<CDateFieldMatchEditor*>(editor.get()), nullptr);
        // The general dialog hosts whichever editor the condition's family created. It takes the
        // editor by reference, so the editor is declared first and outlives it.
        CFieldMatchDlg dialog(nullptr, *editor, "Born");
        BOOL buttonAfterEdit = FALSE;
        WhenDialogShows([&](CDialog* open) {
            // The next window in Z order is also the next in tab order, so this checks that the
            // date button directly follows its edit.
            CWnd* next = open->GetDlgItem(IDC_DATE_MATCH_EDIT)->GetNextWindow();
            buttonAfterEdit = dynamic_cast<CDateButton*>(next) != nullptr;
            if (c.message) SaveShot(open, "date_match_editor");
            // The text goes in before the mode is chosen, so a bad date is still in the edit when
            // OK is pressed under "any".
            open->SetDlgItemText(IDC_DATE_MATCH_EDIT, c.typed);
            ClickButton(open, c.modeRadio);
            ClickButton(open, IDOK);
            if (!messages.Texts().empty()) ClickButton(open, IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), c.result) << c.typed;
        EXPECT_TRUE(buttonAfterEdit);
        // Carries the editor's state back into the condition. The operator was not touched in the
        // dialog and must come back as it went in.
        editor->StoreTo(condition);
        if (c.result == IDOK) {
            EXPECT_EQ(condition.m_comparand, c.comparand) << c.typed;
            EXPECT_EQ(condition.m_nOperator, kDateOpLater);
        }
        ASSERT_EQ(messages.Texts().size(), c.message ? 1u : 0u) << c.typed;
        if (c.message) {
            EXPECT_TRUE(StartsWith(messages.Texts()[0], c.message));
        }
    }
    SetFieldDialogs(nullptr);
}

TEST(DateCurrencyEditors, ReplaceEditorsEnableTheirButtonsWithTheirEdits)
{
    InstallFieldDialogs();
    CMessageRecorder messages;
    CDateFieldReplace dateRule;
    dateRule.m_nFieldId = kWholeDateField;
    // The rule starts out matching one given date, so both the disabled button and the
    // kMatchAnySet stored later must come from the click on "is set".
    dateRule.m_nMatchMode = CFieldReplace::kMatchSpecific;
    dateRule.m_matchDate = CPartialDate(2004, 6, 13);
    dateRule.m_replacementDate = CPartialDate(2005, 3, 7);
    std::unique_ptr<CFieldReplaceEditor> dateEditor(
        dateRule.CreateReplaceEditor(DateMoneySchema(), kWholeDateField));
    ASSERT_NE(dateEditor, nullptr);
    EXPECT_FALSE(dateEditor->m_bMayBeNotSet) << "the field is required";
    CFieldReplaceDlg dateDialog(nullptr, *dateEditor, "Born");
    // Starts as TRUE, so the check for FALSE passes only if the callback ran and found the button
    // disabled.
    BOOL matchButtonEnabled = TRUE;
    WhenDialogShows([&](CDialog* open) {
        ClickButton(open, IDC_REPLACE_IS_SET);
        matchButtonEnabled =
            open->GetDlgItem(IDC_DATE_REPLACE_MATCH_EDIT)->GetNextWindow()->IsWindowEnabled();
        SaveShot(open, "date_replace_editor");
        // A date without its day is refused for the replacement.
        open->SetDlgItemText(IDC_DATE_REPLACE_NEW_EDIT, "?/03/2005");
        ClickButton(open, IDOK);
        // The dialog is still open after the refusal. The new text is read day first, so
        // 08/03/2005 becomes CPartialDate(2005, 3, 8).
        open->SetDlgItemText(IDC_DATE_REPLACE_NEW_EDIT, "08/03/2005");
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dateDialog.DoModal(), IDOK);
    EXPECT_FALSE(matchButtonEnabled);
    ASSERT_EQ(messages.Texts().size(), 1u);
    dateEditor->StoreTo(dateRule);
    EXPECT_EQ(dateRule.m_nMatchMode, CFieldReplace::kMatchAnySet);
    EXPECT_EQ(dateRule.m_replacementDate, CPartialDate(2005, 3, 8));

    // Cleared so that the count further down covers the amount dialog alone.
    messages.Clear();
    CCurrencyFieldReplace amountRule;
    amountRule.m_nFieldId = kMoneyField;
    std::unique_ptr<CFieldReplaceEditor> amountEditor(
        amountRule.CreateReplaceEditor(DateMoneySchema(), kMoneyField));
    ASSERT_NE(dynamic_cast<CCurrencyFieldReplaceEditor*>(amountEditor.get()), nullptr);
    // The money field lacks kFieldRequired, so here a replacement may be "not set", unlike for the
    // date field above.
    EXPECT_TRUE(amountEditor->m_bMayBeNotSet);
    CFieldReplaceDlg amountDialog(nullptr, *amountEditor, "Price");
    CString matchShown;
    BOOL calculatorEnabled = FALSE;
    WhenDialogShows([&](CDialog* open) {
        // Matching a given amount enables the calculator button and makes that amount compulsory.
        // The edit opens at zero, as the rule was given no amount; once it is blanked, OK is
        // refused and Cancel ends the dialog.
        ClickButton(open, IDC_REPLACE_MATCHES);
        matchShown = ControlText(open, IDC_AMOUNT_REPLACE_MATCH_EDIT);
        calculatorEnabled =
            open->GetDlgItem(IDC_AMOUNT_REPLACE_MATCH_EDIT)->GetNextWindow()->IsWindowEnabled();
        SaveShot(open, "amount_replace_editor");
        open->SetDlgItemText(IDC_AMOUNT_REPLACE_MATCH_EDIT, "");
        ClickButton(open, IDOK);
        ClickButton(open, IDCANCEL);
    });
    EXPECT_EQ(amountDialog.DoModal(), IDCANCEL);
    EXPECT_STREQ(matchShown, "\xA3"
                             "0.00");
    EXPECT_TRUE(calculatorEnabled);
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_TRUE(StartsWith(messages.Texts()[0], "A currency value is required here"));
    SetFieldDialogs(nullptr);
}

TEST(DateCurrencyEditors, AmountMatchShowsItsOperatorsAndReadsQuietlyWithoutTheCheck)
{
    CMessageRecorder messages;
    // The editor is made directly instead of through a condition, so this test does not install
    // the dialog layer.
    CCurrencyFieldMatchEditor editor(DateMoneySchema());
    editor.m_condition.m_nFieldId = kMoneyField;
    editor.m_condition.m_nMode = CFieldCondition::kSpecific;
    editor.m_condition.m_nOperator = kAmountOpGreaterOrEqual;
    CFieldMatchDlg dialog(nullptr, editor, "Price");
    int checked = 0;
    WhenDialogShows([&](CDialog* open) {
        // The range holds just the first operator's radio, so 0 means that this one is not
        // checked.
        checked = open->GetCheckedRadioButton(IDC_AMOUNT_MATCH_OP, IDC_AMOUNT_MATCH_OP);
        SaveShot(open, "amount_match_editor");
        open->SetDlgItemText(IDC_AMOUNT_MATCH_EDIT, "nonsense");
        // "No value" compares with no amount, so the unreadable text passes without a message and
        // the operator is kept.
        ClickButton(open, IDC_MATCH_NONE);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(checked, 0) << "the sixth radio is checked, not the first";
    EXPECT_EQ(editor.m_condition.m_nMode, CFieldCondition::kNoValue);
    EXPECT_EQ(editor.m_condition.m_nOperator, kAmountOpGreaterOrEqual);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST(ImportDateFieldDlg, KeepsTheChosenFormatInTheOptionsText)
{
    InstallFieldDialogs();
    BuildDateFormatLists();
    CDateFieldType value;
    value.m_nFieldId = kWholeDateField;
    std::unique_ptr<CFieldItemDlg> created(value.CreateFormatDialog(nullptr, DateMoneySchema()));
    // A typed view of the dialog for setting its members; "created" remains the owner.
    auto* dialog = dynamic_cast<CImportDateFieldDlg*>(created.get());
    ASSERT_NE(dialog, nullptr);
    dialog->m_nFlags = CFieldItemDlg::kFixedWidth;
    dialog->m_nColumn = 3;
    dialog->m_nWidth = 10;
    // The dialog looks up the format that follows the prefix and selects it in the combo. On OK it
    // writes the selected format back behind the same prefix.
    dialog->m_strOptions = "A:dd-mmm-yyyy";
    const CDateFormatLists& lists = GetDateFormatLists();
    int shownIndex = -1;
    CString caption;
    WhenDialogShows([&](CDialog* open) {
        open->GetWindowText(caption);
        auto* combo = dynamic_cast<CComboBox*>(open->GetDlgItem(IDC_IMPORT_DATE_FORMAT));
        ASSERT_NE(combo, nullptr);
        shownIndex = combo->GetCurSel();
        SaveShot(open, "import_date_field");
        combo->SetCurSel(0);
        ClickButton(open, IDOK);
    });
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_STREQ(caption, "Import Date Field");
    // The index is -1 if the callback never ran or the combo had no selection, and must not be
    // used to read the list then.
    ASSERT_GE(shownIndex, 0);
    EXPECT_STREQ(lists.m_importFormats[shownIndex], "dd-mmm-yyyy");
    EXPECT_STREQ(dialog->m_strOptions, "A:" + lists.m_importFormats[0]);
    SetFieldDialogs(nullptr);
}

} // namespace
