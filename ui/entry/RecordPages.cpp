/*
 * Shows and saves the notes, the user-defined fields and the administrative data of a record on
 * three pages. Each page lists its field ids in its constructor, declares its controls before the
 * base OnInitDialog, labels them after it and moves their values in DoDataExchange. The control
 * id, field id and helper control given for a field must agree in all of these calls. The Admin
 * page keeps its Auto flags in the sheet's binder when it has a record sheet, and fills its link
 * counts once, on loading.
 */
#include "ui/entry/RecordPages.h"

#include "persist/PreferenceValues.h"
#include "platform/gui/DataExchange.h"
#include "resources/record_entry.h"
#include "store/records/Record.h"
#include "store/schema/RecordSchema.h"
#include "store/registers/BackReferences.h"
#include "store/registers/Register.h"
#include "values/TimeOfDay.h"

IMPLEMENT_DYNAMIC(CRecordNotesPage, CRecordPage)
IMPLEMENT_DYNAMIC(CRecordUserFieldsPage, CRecordPage)
IMPLEMENT_DYNAMIC(CRecordAdminPage, CRecordPage)

namespace {

constexpr int kPagesNotesField = 5;
// The text ids are not consecutive and so are listed in control order. The other kinds count up
// from their first id: dates take 378 to 382, and flags follow at 383.
constexpr int kPagesUserTextFields[] = {2, 3, 4, 376, 377};
constexpr int kPagesUserDateFirst = 378;
constexpr int kPagesUserFlagFirst = 383;
constexpr int kPagesUserAmountFirst = 388;
constexpr int kPagesUserCountFirst = 393;
constexpr int kPagesUserCountMinimum = -999999999;
constexpr int kPagesUserCountMaximum = 999999999;
constexpr int kPagesSourceField = 440;
constexpr int kPagesHistoryField = 463;
constexpr int kPagesDateCreated = 436;
constexpr int kPagesTimeCreated = 437;
constexpr int kPagesDateUpdated = 438;
constexpr int kPagesTimeUpdated = 439;

void PagesEnable(CWnd* pWnd, BOOL enable)
{
    // Null and windows not yet created are passed over, so callers can hand in the result of
    // GetDlgItem or GetNextWindow untested.
    if (pWnd && pWnd->m_hWnd) pWnd->EnableWindow(enable);
}

} // namespace

// --- Notes ---

CRecordNotesPage::CRecordNotesPage(CRecord* pRecord, UINT nIDTemplate) : CRecordPage(pRecord, nIDTemplate)
{
    // Listing the field is what lets the sheet's FindPageWithField lead to this page.
    AddPageFields({kPagesNotesField});
}

BOOL CRecordNotesPage::OnInitDialog()
{
    DeclareNotes(this, IDC_RECORD_NOTES, kPagesNotesField, &m_editNotes, nullptr);
    const BOOL result = CRecordPage::OnInitDialog();
    LabelNotes(this, IDC_RECORD_NOTES, kPagesNotesField, &m_editNotes, nullptr);
    // Entering the notes puts the caret after them rather than selecting them.
    m_editNotes.m_bNoSelectOnFocus = TRUE;
    return result;
}

void CRecordNotesPage::DoDataExchange(CDataExchange* pDX)
{
    CRecordPage::DoDataExchange(pDX);
    ExchangeNotes(pDX, IDC_RECORD_NOTES, kPagesNotesField, &m_editNotes, nullptr);
}

// --- User Fields ---

CRecordUserFieldsPage::CRecordUserFieldsPage(CRecord* pRecord, UINT nIDTemplate)
    : CRecordPage(pRecord, nIDTemplate)
{
    // These ids repeat kPagesUserTextFields, so a change to one list must be made in the other;
    // otherwise the sheet would look for a text field on the wrong page or on none.
    AddPageFields({2, 3, 4, 376, 377});
    // The first pass adds 378, 383, 388 and 393, the last 382, 387, 392 and 397.
    for (int i = 0; i < kUserFieldCount; ++i)
        AddPageFields({kPagesUserDateFirst + i, kPagesUserFlagFirst + i, kPagesUserAmountFirst + i,
                       kPagesUserCountFirst + i});
}

BOOL CRecordUserFieldsPage::OnInitDialog()
{
    // Controls are reached as the first id of their kind plus i, so the five resource ids of each
    // kind must stay consecutive and in the order of the fields.
    for (int i = 0; i < kUserFieldCount; ++i)
        DeclareText(this, IDC_RECORD_USER_TEXT1 + i, kPagesUserTextFields[i], &m_editText[i], nullptr);
    for (int i = 0; i < kUserFieldCount; ++i)
        DeclareDate(this, IDC_RECORD_USER_DATE1 + i, kPagesUserDateFirst + i, &m_btnDate[i]);
    for (int i = 0; i < kUserFieldCount; ++i)
        DeclareFlag(this, IDC_RECORD_USER_FLAG1 + i, kPagesUserFlagFirst + i);
    for (int i = 0; i < kUserFieldCount; ++i)
        DeclareAmount(this, IDC_RECORD_USER_AMOUNT1 + i, kPagesUserAmountFirst + i, &m_btnCalc[i]);
    for (int i = 0; i < kUserFieldCount; ++i)
        DeclareNumber(this, IDC_RECORD_USER_COUNT1 + i, kPagesUserCountFirst + i, kPagesUserCountMinimum,
                      kPagesUserCountMaximum);
    const BOOL result = CRecordPage::OnInitDialog();
    for (int i = 0; i < kUserFieldCount; ++i)
        LabelText(this, IDC_RECORD_USER_TEXT1 + i, kPagesUserTextFields[i], &m_editText[i], nullptr);
    for (int i = 0; i < kUserFieldCount; ++i)
        LabelDate(this, IDC_RECORD_USER_DATE1 + i, kPagesUserDateFirst + i, &m_btnDate[i]);
    for (int i = 0; i < kUserFieldCount; ++i)
        LabelFlag(this, IDC_RECORD_USER_FLAG1 + i, kPagesUserFlagFirst + i);
    for (int i = 0; i < kUserFieldCount; ++i)
        LabelAmount(this, IDC_RECORD_USER_AMOUNT1 + i, kPagesUserAmountFirst + i, &m_btnCalc[i]);
    for (int i = 0; i < kUserFieldCount; ++i)
        LabelNumber(this, IDC_RECORD_USER_COUNT1 + i, kPagesUserCountFirst + i, kPagesUserCountMinimum,
                    kPagesUserCountMaximum);
    return result;
}

void CRecordUserFieldsPage::DoDataExchange(CDataExchange* pDX)
{
    CRecordPage::DoDataExchange(pDX);
    for (int i = 0; i < kUserFieldCount; ++i)
        ExchangeText(pDX, IDC_RECORD_USER_TEXT1 + i, kPagesUserTextFields[i], &m_editText[i], nullptr);
    for (int i = 0; i < kUserFieldCount; ++i)
        ExchangeDate(pDX, IDC_RECORD_USER_DATE1 + i, kPagesUserDateFirst + i, &m_btnDate[i]);
    for (int i = 0; i < kUserFieldCount; ++i)
        ExchangeFlag(pDX, IDC_RECORD_USER_FLAG1 + i, kPagesUserFlagFirst + i);
    for (int i = 0; i < kUserFieldCount; ++i)
        ExchangeAmount(pDX, IDC_RECORD_USER_AMOUNT1 + i, kPagesUserAmountFirst + i, &m_btnCalc[i]);
    // The limits are the same pair given to DeclareNumber and LabelNumber; change them through the
    // constants so that the three calls stay in step.
    for (int i = 0; i < kUserFieldCount; ++i)
        ExchangeNumber(pDX, IDC_RECORD_USER_COUNT1 + i, kPagesUserCountFirst + i, kPagesUserCountMinimum,
                       kPagesUserCountMaximum);
}

// --- Admin ---

BEGIN_MESSAGE_MAP(CRecordAdminPage, CRecordPage)
ON_BN_CLICKED(IDC_RECORD_AUTO_CREATED, &CRecordAdminPage::OnAutoCreated)
ON_BN_CLICKED(IDC_RECORD_AUTO_UPDATED, &CRecordAdminPage::OnAutoUpdated)
END_MESSAGE_MAP()

CRecordAdminPage::CRecordAdminPage(CRecord* pRecord, UINT nIDTemplate) : CRecordPage(pRecord, nIDTemplate)
{
    AddPageFields({kPagesSourceField, kPagesDateCreated, kPagesTimeCreated, kPagesDateUpdated,
                   kPagesTimeUpdated, kPagesHistoryField});
}

CFieldBinder& CRecordAdminPage::StampOwner()
{
    // The result is a reference, so callers read and set the flags in place on the sheet. Outside
    // a record sheet the page, being a binder too, stands in for it.
    CRecordSheet* pSheet = GetRecordSheet();
    return pSheet ? static_cast<CFieldBinder&>(*pSheet) : *this;
}

BOOL CRecordAdminPage::OnInitDialog()
{
    DeclareDate(this, IDC_RECORD_DATE_CREATED, kPagesDateCreated, &m_btnCreatedDate);
    DeclareTime(this, IDC_RECORD_TIME_CREATED, kPagesTimeCreated);
    DeclareDate(this, IDC_RECORD_DATE_UPDATED, kPagesDateUpdated, &m_btnUpdatedDate);
    DeclareTime(this, IDC_RECORD_TIME_UPDATED, kPagesTimeUpdated);
    DeclareText(this, IDC_RECORD_SOURCE, kPagesSourceField, &m_editSource, nullptr);
    DeclareNotes(this, IDC_RECORD_HISTORY, kPagesHistoryField, &m_editHistory, nullptr);
    const BOOL result = CRecordPage::OnInitDialog();
    LabelDate(this, IDC_RECORD_DATE_CREATED, kPagesDateCreated, &m_btnCreatedDate);
    LabelTime(this, IDC_RECORD_TIME_CREATED, kPagesTimeCreated);
    LabelDate(this, IDC_RECORD_DATE_UPDATED, kPagesDateUpdated, &m_btnUpdatedDate);
    LabelTime(this, IDC_RECORD_TIME_UPDATED, kPagesTimeUpdated);
    LabelText(this, IDC_RECORD_SOURCE, kPagesSourceField, &m_editSource, nullptr);
    LabelNotes(this, IDC_RECORD_HISTORY, kPagesHistoryField, &m_editHistory, nullptr);
    // ApplyAuto does nothing until this is set. It is set only after the base has initialised the
    // page and the labels are done, and the two calls below then give the date and time controls
    // their first state.
    m_bInitialised = TRUE;
    OnAutoCreated();
    OnAutoUpdated();
    return result;
}

void CRecordAdminPage::DoDataExchange(CDataExchange* pDX)
{
    CRecordPage::DoDataExchange(pDX);
    CFieldBinder& owner = StampOwner();
    DDX_Control(pDX, IDC_RECORD_AUTO_CREATED, m_btnAutoCreated);
    // A local int carries the flag both ways, as DDX_Check works on an int. On loading, the
    // owner's flag sets the box and comes back unchanged; on saving, the box sets the flag. Only 1
    // counts as on, so an indeterminate box, which reads 2, would switch stamping off.
    int autoCreated = owner.m_bStampCreated ? 1 : 0;
    DDX_Check(pDX, IDC_RECORD_AUTO_CREATED, autoCreated);
    owner.m_bStampCreated = autoCreated == 1;
    ExchangeDate(pDX, IDC_RECORD_DATE_CREATED, kPagesDateCreated, &m_btnCreatedDate);
    ExchangeTime(pDX, IDC_RECORD_TIME_CREATED, kPagesTimeCreated);
    DDX_Control(pDX, IDC_RECORD_AUTO_UPDATED, m_btnAutoUpdated);
    int autoUpdated = owner.m_bStampUpdated ? 1 : 0;
    DDX_Check(pDX, IDC_RECORD_AUTO_UPDATED, autoUpdated);
    owner.m_bStampUpdated = autoUpdated == 1;
    ExchangeDate(pDX, IDC_RECORD_DATE_UPDATED, kPagesDateUpdated, &m_btnUpdatedDate);
    ExchangeTime(pDX, IDC_RECORD_TIME_UPDATED, kPagesTimeUpdated);
    ExchangeText(pDX, IDC_RECORD_SOURCE, kPagesSourceField, &m_editSource, nullptr);
    if (pDX->m_bSaveAndValidate) return;
    // The history is the program's to keep: it is shown, never written back.
    ExchangeNotes(pDX, IDC_RECORD_HISTORY, kPagesHistoryField, &m_editHistory, nullptr);
    FillCounts();
}

void CRecordAdminPage::FillCounts()
{
    // If the template has no first count row, the mark stays clear and the next load looks again.
    // Once the rows are found, later loads leave them alone, so the counts are those of the first
    // fill.
    if (m_bCountsFilled || !GetDlgItem(IDC_RECORD_COUNT1)) return;
    m_bCountsFilled = TRUE;
    CRecord* pRecord = GetRecord();
    const CIdArray& counts = pRecord->m_pSchema->m_linkCountFields;
    // Rows follow the order of the schema's list. With three count fields, rows 0 to 2 are filled
    // and rows 3 to 9 hidden; fields beyond the tenth would get no row.
    for (int i = 0; i < kCountRows; ++i) {
        CMyEdit& edit = m_editCounts[i];
        // An edit that is already attached is not attached again, and a row whose control is
        // absent is skipped without stopping the rest.
        if (!edit.m_hWnd && !edit.SubclassDlgItem(IDC_RECORD_COUNT1 + i, this)) continue;
        // The previous window in Z order is the control placed just before the edit in the
        // template, so each label must directly precede its edit there.
        CWnd* pLabel = edit.GetNextWindow(GW_HWNDPREV);
        if (i < counts.GetSize()) {
            const int fieldId = int(counts[i]);
            if (pLabel) pLabel->SetWindowText(GetFieldLabel(fieldId) + ":");
            edit.SetWindowText(GetLinkCountText(*pRecord, fieldId));
            continue;
        }
        // A hidden control that is still enabled can answer its keyboard shortcut, so spare rows
        // are disabled as well as hidden.
        for (CWnd* pWnd : {pLabel, static_cast<CWnd*>(&edit)}) {
            if (!pWnd) continue;
            pWnd->EnableWindow(FALSE);
            pWnd->ShowWindow(SW_HIDE);
        }
    }
}

void CRecordAdminPage::ApplyAuto(UINT nCheckId, UINT nDateId, UINT nTimeId, CDateButton& dateButton,
                                 const CPartialDate& date, int time)
{
    if (!m_bInitialised) return;
    // The box itself is read, not the owner's flag: the flag is updated only in DoDataExchange and
    // would still hold the old state right after a click.
    const BOOL checked = IsDlgButtonChecked(int(nCheckId)) == BST_CHECKED;
    CWnd* pTime = GetDlgItem(int(nTimeId));
    PagesEnable(GetDlgItem(int(nDateId)), !checked);
    PagesEnable(pTime, !checked);
    PagesEnable(&dateButton, !checked);
    // This switches whichever window comes just before the time control, so reordering the
    // template's controls changes what is enabled here.
    PagesEnable(pTime ? pTime->GetNextWindow(GW_HWNDPREV) : nullptr, !checked);
    // Clearing the box leaves the shown date and time as they are, ready to be edited. Checking it
    // again replaces whatever was typed with the owner's stamps.
    if (!checked) return;
    SetDlgItemText(int(nDateId), date.Format(DataEntryDateFormat));
    SetDlgItemText(int(nTimeId), FormatTime(time, Use24HourClock));
}

void CRecordAdminPage::OnAutoCreated()
{
    CFieldBinder& owner = StampOwner();
    ApplyAuto(IDC_RECORD_AUTO_CREATED, IDC_RECORD_DATE_CREATED, IDC_RECORD_TIME_CREATED, m_btnCreatedDate,
              owner.m_createdDate, owner.m_createdTime);
}

void CRecordAdminPage::OnAutoUpdated()
{
    // The stamps come from the same binder whose m_bStampUpdated the exchange sets, so box and
    // values belong together. The two Auto boxes do not affect each other.
    CFieldBinder& owner = StampOwner();
    ApplyAuto(IDC_RECORD_AUTO_UPDATED, IDC_RECORD_DATE_UPDATED, IDC_RECORD_TIME_UPDATED, m_btnUpdatedDate,
              owner.m_updatedDate, owner.m_updatedTime);
}
