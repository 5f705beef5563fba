// The field operations of the value kinds: whole numbers, yes/no fields as check boxes, radio buttons
// and pairs, dates, times of day, amounts of money and links to other records.

#include "platform/gui/DataExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "resources/record_entry.h"
#include "store/records/Record.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"
#include "store/registers/Register.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/entry/FieldValidation.h"
#include "ui/entry/RecordEntryBinder.h"
#include "ui/values/gui/AmountExchange.h"
#include "ui/values/gui/CalculatorButton.h"
#include "ui/values/gui/DateButton.h"
#include "ui/values/gui/DateExchange.h"
#include "ui/values/gui/TimeExchange.h"

namespace {

// The radio button values of two yes/no fields shown as one group: 2 x first + second, and this one
// for unknown.
constexpr int kEntryPairUnknown = 4;
// Four buttons for the values 0 to 3 and a last one for unknown.
constexpr int kEntryPairButtonCount = 5;
// The check box and radio button value of an unknown yes/no field.
constexpr int kEntryFlagUnknown = 2;
// Valid times of day run from 0 to 1439, which is 23:59.
constexpr int kEntryMinutesPerDay = 1440;

// Asks the control itself through WM_GETDLGCODE, so no control ids or class names are needed.
BOOL EntryIsRadioButton(CWnd* pWnd)
{
    return pWnd && (pWnd->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) != 0;
}

// Gives the control and the ones after it the texts, "&" before each; the last only when it is a
// radio button.
void EntryNameButtons(CWnd* pWnd, UINT nId, const CStringArray& texts, INT_PTR count)
{
    CWnd* pButton = pWnd->GetDlgItem(int(nId));
    for (INT_PTR i = 0; i < count && i < texts.GetSize() && pButton; ++i) {
        // The last text belongs to the unknown choice, whose button a dialog may leave out. With
        // three texts and two buttons, the third window could be the next field's control, and its
        // text must not be overwritten.
        if (i == count - 1 && !EntryIsRadioButton(pButton)) break;
        // A choice without a name (an unknown status shows as nothing in lists) keeps the button's
        // own label rather than leaving it blank.
        if (!texts[i].IsEmpty()) pButton->SetWindowText("&" + texts[i]);
        // Walks in window order, so the buttons of a group must follow each other directly in the
        // dialog.
        pButton = pButton->GetNextWindow(GW_HWNDNEXT);
    }
}

} // namespace

// --- Whole numbers ---

void CFieldBinder::DeclareNumber(CWnd* pWnd, UINT nId, int fieldId, int, int)
{
    DeclareField(pWnd, nId, fieldId);
}

// Expects the spin control to be the window directly after the edit, and gives it its range there.
void CFieldBinder::LabelNumber(CWnd* pWnd, UINT nId, int fieldId, int minimum, int maximum)
{
    SetFieldLabel(pWnd, nId, fieldId, kLabelBefore);
    CWnd* pEdit = pWnd->GetDlgItem(int(nId));
    CWnd* pSpin = pEdit ? pEdit->GetNextWindow(GW_HWNDNEXT) : nullptr;
    if (!pSpin) return;
    const CSpinRange range = SpinRangeFor(minimum, maximum);
    // UDM_SETRANGE takes the upper limit in the low word and the lower limit in the high word,
    // each as a signed 16-bit number. SpinRangeFor has already cut the range to what fits.
    pSpin->SendMessage(UDM_SETRANGE, 0, LPARAM(MAKELONG(WORD(range.high), WORD(range.low))));
}

// Works out the shown text when saving as well as when loading, to tell whether the user changed
// it. With a range of 1 to 10, a stored 15 shows as "10"; if "10" comes back, the record keeps its
// 15. This relies on the record still holding the number it was loaded with.
void CFieldBinder::ExchangeNumber(CDataExchange* pDX, UINT nId, int fieldId, int minimum, int maximum)
{
    AddFieldHint(pDX, nId, fieldId, nullptr);
    CRecord* pRecord = GetRecord();
    // What the edit shows of the stored number: clamped into the range, so that a number stored
    // before the range was narrowed still shows within it.
    const CString shown =
        pRecord->IsFieldEmpty(fieldId, CFieldType::kCurrentValues)
            ? CString()
            : NumberFieldText(pRecord->GetFieldInt(fieldId, 0, CFieldType::kCurrentValues), minimum, maximum);
    if (!pDX->m_bSaveAndValidate) {
        pDX->m_pDlgWnd->SetDlgItemText(int(nId), shown);
        return;
    }
    // Makes this edit the current control of the exchange, so that a failure can lead the user
    // back to it.
    pDX->PrepareEditCtrl(int(nId));
    CString text;
    pDX->m_pDlgWnd->GetDlgItemText(int(nId), text);
    // A number the user left as shown stays as stored, even outside the range: only what the user
    // changed is checked and written.
    if (text == shown) return;
    int number = 0;
    const int check = CheckNumberText(text, minimum, maximum, number);
    // Reached only when a number was shown and the user removed it; an empty edit for an empty
    // field has already returned above.
    if (check == kNumberEmpty) {
        pRecord->ClearField(fieldId);
        return;
    }
    if (check != kNumberValid) {
        ShowNumberWarning(check, GetFieldLabel(fieldId), minimum, maximum);
        // The warning comes first because Fail, as in MFC, is expected not to return. The store
        // below depends on that: a refused number must not reach it.
        pDX->Fail();
    }
    pRecord->SetFieldNumber(fieldId, number);
}

// --- Yes/no check boxes ---

void CFieldBinder::DeclareFlag(CWnd* pWnd, UINT nId, int fieldId)
{
    DeclareField(pWnd, nId, fieldId);
}

void CFieldBinder::LabelFlag(CWnd* pWnd, UINT nId, int fieldId)
{
    SetFieldLabel(pWnd, nId, fieldId, kLabelOwn);
}

// The box has the states 0, 1 and, for unknown, 2. Unknown is stored by clearing the field.
void CFieldBinder::ExchangeFlag(CDataExchange* pDX, UINT nId, int fieldId)
{
    AddFieldHint(pDX, nId, fieldId, nullptr);
    CRecord* pRecord = GetRecord();
    int state = 0;
    if (!pDX->m_bSaveAndValidate) {
        if (pRecord->IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) {
            // Only a three-state field shows that it is empty. A plain one shows unchecked, and
            // saving then stores a definite no in place of the empty field.
            const BOOL mayStayUnknown = (pRecord->m_pSchema->m_fieldFlags[fieldId] & kFieldThreeState) != 0;
            state = mayStayUnknown ? kEntryFlagUnknown : 0;
        } else {
            state = pRecord->GetFieldInt(fieldId, 0, CFieldType::kCurrentValues) != 0 ? 1 : 0;
        }
    }
    DDX_Check(pDX, int(nId), state);
    if (!pDX->m_bSaveAndValidate) return;
    if (state == kEntryFlagUnknown)
        pRecord->ClearField(fieldId);
    else
        pRecord->SetFieldFlag(fieldId, state == 1);
}

// --- Yes/no radio buttons ---

void CFieldBinder::DeclareFlagRadio(CWnd* pWnd, UINT nId, int fieldId)
{
    DeclareField(pWnd, nId, fieldId);
}

// The schema's texts must be in button order, since the button's position is the stored value:
// first no, then yes, then unknown.
void CFieldBinder::LabelFlagRadio(CWnd* pWnd, UINT nId, int fieldId)
{
    SetFieldLabel(pWnd, nId, fieldId, kLabelBefore);
    const auto* choices = static_cast<const CStringArray*>(GetRecord()->m_pSchema->GetFieldData(fieldId));
    if (choices) EntryNameButtons(pWnd, nId, *choices, 3);
}

void CFieldBinder::ExchangeFlagRadio(CDataExchange* pDX, UINT nId, int fieldId)
{
    AddFieldHint(pDX, nId, fieldId, nullptr);
    // AddFieldHint gave the hint to the first button only, so it has to run before this copies the
    // hint to the rest of the group.
    if (!pDX->m_bSaveAndValidate && pDX->m_pHintCtrl)
        pDX->m_pHintCtrl->CopyHintToRadioGroup(pDX->m_pDlgWnd, int(nId));
    CRecord* pRecord = GetRecord();
    int value = kEntryFlagUnknown;
    if (!pRecord->IsFieldEmpty(fieldId, CFieldType::kCurrentValues))
        value = pRecord->GetFieldInt(fieldId, 0, CFieldType::kCurrentValues) != 0 ? 1 : 0;
    // The value is the position of the checked button, counted from 0. When saving, what was read
    // from the record above is replaced by the user's choice.
    DDX_Radio(pDX, int(nId), value);
    if (!pDX->m_bSaveAndValidate) return;
    // No button checked (an unknown field shown with two buttons) keeps the field unknown.
    if (value == kEntryFlagUnknown || value < 0)
        pRecord->ClearField(fieldId);
    else
        pRecord->SetFieldFlag(fieldId, value != 0);
}

// --- Two yes/no fields as one radio group ---

void CFieldBinder::DeclareFlagPair(CWnd* pWnd, UINT nId, int fieldId, int secondFieldId)
{
    DeclareField(pWnd, nId, fieldId);
    DeclareField(pWnd, nId, secondFieldId);
}

// The texts have to follow the order of the pair values, 0 to 3 and then unknown.
void CFieldBinder::LabelFlagPair(CWnd* pWnd, UINT nId, int fieldId, int)
{
    SetFieldLabel(pWnd, nId, fieldId, kLabelBefore);
    CStringArray texts;
    GetRecord()->GetFlagPairChoices(fieldId, texts);
    EntryNameButtons(pWnd, nId, texts, kEntryPairButtonCount);
}

// Packs two yes/no fields into one button position and unpacks it again. First yes and second no
// gives 2 x 1 + 0 = 2, the third button; saving turns 2 back into 2 / 2 = 1 and 2 % 2 = 0. The
// hint is that of the first field.
void CFieldBinder::ExchangeFlagPair(CDataExchange* pDX, UINT nId, int fieldId, int secondFieldId)
{
    AddFieldHint(pDX, nId, fieldId, nullptr);
    if (!pDX->m_bSaveAndValidate && pDX->m_pHintCtrl)
        pDX->m_pHintCtrl->CopyHintToRadioGroup(pDX->m_pDlgWnd, int(nId));
    CRecord* pRecord = GetRecord();
    int value = kEntryPairUnknown;
    // One empty field is enough to make the whole pair unknown, and saving it in that state clears
    // both fields.
    if (!pRecord->IsFieldEmpty(fieldId, CFieldType::kCurrentValues) &&
        !pRecord->IsFieldEmpty(secondFieldId, CFieldType::kCurrentValues)) {
        value = 2 * (pRecord->GetFieldInt(fieldId, 0, CFieldType::kCurrentValues) != 0 ? 1 : 0) +
                (pRecord->GetFieldInt(secondFieldId, 0, CFieldType::kCurrentValues) != 0 ? 1 : 0);
    }
    DDX_Radio(pDX, int(nId), value);
    if (!pDX->m_bSaveAndValidate) return;
    // The lower bound matters too: with no button checked the value is negative, which counts as
    // unknown like the last button.
    if (value >= 0 && value < kEntryPairUnknown) {
        pRecord->SetFieldFlag(fieldId, value / 2 != 0);
        pRecord->SetFieldFlag(secondFieldId, value % 2 != 0);
    } else {
        pRecord->ClearField(fieldId);
        pRecord->ClearField(secondFieldId);
    }
}

// --- Dates, times and amounts ---

void CFieldBinder::DeclareDate(CWnd* pWnd, UINT nId, int fieldId, CDateButton*)
{
    DeclareField(pWnd, nId, fieldId);
}

void CFieldBinder::LabelDate(CWnd* pWnd, UINT nId, int fieldId, CDateButton*)
{
    SetFieldLabel(pWnd, nId, fieldId, kLabelBefore);
}

// An empty field is exchanged as an empty date, and an empty date clears the field on saving, so
// "no date" survives the round trip.
void CFieldBinder::ExchangeDate(CDataExchange* pDX, UINT nId, int fieldId, CDateButton* pButton)
{
    AddFieldHint(pDX, nId, fieldId, nullptr);
    CRecord* pRecord = GetRecord();
    CPartialDate date;
    pRecord->GetFieldTripleOrDefault(date, fieldId, CPartialDate(), CFieldType::kCurrentValues);
    // The schema decides for each field whether an incomplete date is accepted.
    const BOOL partial = (pRecord->m_pSchema->m_fieldFlags[fieldId] & kFieldPartialDate) != 0;
    DDX_PartialDate(pDX, int(nId), date, partial ? DDX_DATE_PARTIAL : 0);
    if (pDX->m_bSaveAndValidate) {
        if (!date.IsEmpty())
            pRecord->SetFieldDate(fieldId, date);
        else
            pRecord->ClearField(fieldId);
    }
    if (pButton && !pButton->m_hWnd) DDX_DateButton(pDX, int(nId), *pButton);
}

void CFieldBinder::DeclareTime(CWnd* pWnd, UINT nId, int fieldId)
{
    DeclareField(pWnd, nId, fieldId);
}

void CFieldBinder::LabelTime(CWnd* pWnd, UINT nId, int fieldId)
{
    SetFieldLabel(pWnd, nId, fieldId, kLabelBefore);
}

// The hint on how to type a time is added below the field's own help text.
void CFieldBinder::ExchangeTime(CDataExchange* pDX, UINT nId, int fieldId)
{
    CString howToType;
    howToType.LoadString(IDS_ENTRY_TIME_HINT);
    AddFieldHint(pDX, nId, fieldId, howToType);
    CRecord* pRecord = GetRecord();
    // An empty field becomes -1, which lies outside the day, so midnight (0) stays distinct from
    // no time at all.
    int minutes = pRecord->GetFieldInt(fieldId, -1, CFieldType::kCurrentValues);
    DDX_Time(pDX, int(nId), minutes, 0);
    if (!pDX->m_bSaveAndValidate) return;
    // 1439 is stored, while -1 and 1440 clear the field.
    if (minutes >= 0 && minutes < kEntryMinutesPerDay)
        pRecord->SetFieldTime(fieldId, minutes);
    else
        pRecord->ClearField(fieldId);
}

void CFieldBinder::DeclareAmount(CWnd* pWnd, UINT nId, int fieldId, CCalculatorButton*)
{
    DeclareField(pWnd, nId, fieldId);
}

void CFieldBinder::LabelAmount(CWnd* pWnd, UINT nId, int fieldId, CCalculatorButton*)
{
    SetFieldLabel(pWnd, nId, fieldId, kLabelBefore);
}

void CFieldBinder::ExchangeAmount(CDataExchange* pDX, UINT nId, int fieldId, CCalculatorButton* pButton)
{
    AddFieldHint(pDX, nId, fieldId, nullptr);
    CRecord* pRecord = GetRecord();
    CCurrencyAmount amount;
    pRecord->GetFieldPairOrDefault(amount, fieldId, 0, FALSE, CFieldType::kCurrentValues);
    DDX_CurrencyAmount(pDX, int(nId), amount, 0);
    if (pDX->m_bSaveAndValidate) {
        // The flag, not the sum, decides: an amount of zero that was entered is stored, and only a
        // missing amount clears the field.
        if (amount.m_bHasValue)
            pRecord->SetFieldCurrency(fieldId, amount);
        else
            pRecord->ClearField(fieldId);
    }
    if (pButton && !pButton->m_hWnd) DDX_CalculatorButton(pDX, int(nId), *pButton);
}

// --- Links ---

namespace {

// Goes from the field to its link id, from there to the target type, and then to that type's
// register. Each id is checked before it indexes a table. The result is null when the record has
// no register, the field has no link or the target cannot be found.
CRegister* EntryLinkedRegister(const CRecord& record, int fieldId)
{
    if (!record.m_pRegister || fieldId < 0 || fieldId >= kFieldIdCount) return nullptr;
    const int linkId = record.m_pSchema->m_linkIdByField[fieldId];
    if (linkId < 0 || linkId >= CRecordSchema::kLinkIdCount) return nullptr;
    const int target = record.m_pSchema->m_targetByLinkId[linkId];
    // A link within the type itself may name no table position when the register stands alone.
    if (CRegister* pSibling = record.m_pRegister->GetSiblingRegister(target)) return pSibling;
    // The record's own register serves when the target is its own type or is negative; for another
    // type without a sibling register the result is null.
    return record.m_pRegister->GetTypeIndex() == target || target < 0 ? record.m_pRegister : nullptr;
}

} // namespace

// Setup gets the same settings as Layout in LabelLink, so the two calls for a field should be kept
// in step.
void CFieldBinder::DeclareLink(CWnd* pWnd, UINT nId, int fieldId, CEntrySelector& selector,
                               DWORD selectorFlags, int newRecordKind, int entryFlags, LPCTSTR emptyText,
                               LPCTSTR indexName, LPCTSTR validIndexName)
{
    DeclareField(pWnd, nId, fieldId);
    selector.Setup(pWnd, nId, EntryLinkedRegister(*GetRecord(), fieldId), selectorFlags, newRecordKind,
                   entryFlags, emptyText ? emptyText : "", indexName, validIndexName);
    // Only the address is kept, so the selector must stay in place for as long as the binder uses
    // it.
    m_selectors.push_back(&selector);
}

void CFieldBinder::LabelLink(CWnd* pWnd, UINT nId, int fieldId, CEntrySelector& selector, DWORD selectorFlags,
                             int newRecordKind, int entryFlags, LPCTSTR emptyText, LPCTSTR indexName,
                             LPCTSTR validIndexName)
{
    SetFieldLabel(pWnd, nId, fieldId, kLabelBefore);
    selector.Layout(pWnd, nId, EntryLinkedRegister(*GetRecord(), fieldId), selectorFlags, newRecordKind,
                    entryFlags, emptyText ? emptyText : "", indexName, validIndexName);
}

// The link is exchanged as a record number, with kNoRecord standing for no link in both
// directions; on saving it clears the field.
void CFieldBinder::ExchangeLink(CDataExchange* pDX, UINT nId, int fieldId, CEntrySelector& selector)
{
    CRecord* pRecord = GetRecord();
    int number = pRecord->GetFieldInt(fieldId, CRecordSchema::kNoRecord, CFieldType::kCurrentValues);
    const CRegister* pLinked = EntryLinkedRegister(*pRecord, fieldId);
    selector.Exchange(pDX, nId, number, pLinked ? LPCTSTR(pLinked->m_strTypeName) : "");
    if (!pDX->m_bSaveAndValidate) return;
    if (number == CRecordSchema::kNoRecord)
        pRecord->ClearField(fieldId);
    else
        pRecord->SetFieldLink(fieldId, number);
}
