/*
 * Runs the pages of one record as a single modal edit. The sheet hands a page its entry flags in
 * AddPage and its new-record mark in DoModal, so record pages are added through
 * CRecordSheet::AddPage before the run. OK, through the sheet's exchange, and a wizard's Finish,
 * through the page, both come to ReportMissingFields, which uses the pages' field lists to say on
 * which tab an empty field lies.
 */
#include "ui/entry/RecordEntrySheet.h"

#include "platform/base/DialogTemplate.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/PaintDC.h"
#include "resources/record_entry.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "ui/dialogs/MessageHelpers.h"

IMPLEMENT_DYNAMIC(CRecordPage, CMyPropertyPage)
IMPLEMENT_DYNAMIC(CRecordSheet, CMyPropertySheet)
IMPLEMENT_DYNAMIC(CRecordEntryPage, CRecordPage)
IMPLEMENT_DYNAMIC(CRecordEntrySheet, CRecordSheet)

// --- CRecordPage ---

CRecordPage::CRecordPage(CRecord* pRecord, UINT nIDTemplate, UINT nIDCaption)
    : CMyPropertyPage(nIDTemplate, nIDCaption), CFieldBinder(pRecord)
{
}

CRecordPage::CRecordPage(CRecord* pRecord, UINT nIDTemplate, LPCTSTR lpszCaption)
    : CMyPropertyPage(nIDTemplate), CFieldBinder(pRecord)
{
    if (lpszCaption && *lpszCaption) SetTitleF("%s", lpszCaption);
}

BOOL CRecordPage::OnInitDialog()
{
    return CMyPropertyPage::OnInitDialog();
}

BOOL CRecordPage::OnQueryCancel()
{
    return ConfirmDiscardChanges();
}

BOOL CRecordPage::OnWizardFinish()
{
    if (!CMyPropertyPage::OnWizardFinish()) return FALSE;
    CRecordSheet* pSheet = GetRecordSheet();
    // A page outside a record sheet has no sheet to check the record, so Finish goes through.
    return !pSheet || pSheet->ReportMissingFields();
}

void CRecordPage::UpdateControlsOnIdle()
{
    CMyPropertyPage::UpdateControlsOnIdle();
    RefreshSelectors();
}

CString CRecordPage::GetToolTipText(UINT nId, HWND hWnd)
{
    CString text = GetSelectorToolTip(nId, hWnd);
    return text.IsEmpty() ? CMyPropertyPage::GetToolTipText(nId, hWnd) : text;
}

BOOL CRecordPage::GetTemplateCaption(CString& caption) const
{
    CDialogTemplate dlgTemplate;
    if (!LoadTemplate(dlgTemplate)) return FALSE;
    caption = dlgTemplate.m_strCaption;
    caption.Remove('&');
    return TRUE;
}

CRecordSheet* CRecordPage::GetRecordSheet() const
{
    // m_pSheet is preferred when set, with GetSheet as the fallback. The dynamic_cast turns both a
    // sheet of another class and no sheet at all into null, which callers must allow for.
    return dynamic_cast<CRecordSheet*>(m_pSheet ? static_cast<CPropertySheet*>(m_pSheet) : GetSheet());
}

void CRecordPage::OnPaint()
{
    CPaintDC dc(this);
    PaintSelectors(&dc);
}

// --- CRecordSheet ---

CRecordSheet::CRecordSheet(CRecord* pRecord, BOOL bNewRecord, int nEntryFlags, LPCTSTR pszCaption,
                           CWnd* pParentWnd, UINT iSelectPage)
    : CMyPropertySheet(pszCaption, pParentWnd, iSelectPage), CFieldBinder(pRecord), m_nEntryFlags(nEntryFlags)
{
    m_bNewRecord = bNewRecord;
    // Both stamps start switched on; the Admin page's Auto boxes show and change these two flags
    // on the sheet.
    m_bStampCreated = TRUE;
    m_bStampUpdated = TRUE;
}

void CRecordSheet::AddPage(CRecordPage* pPage)
{
    // The flags are copied, so changing the sheet's m_nEntryFlags later does not reach pages
    // already added.
    pPage->m_nEntryFlags = m_nEntryFlags;
    CMyPropertySheet::AddPage(pPage);
}

CRecordPage* CRecordSheet::FindPageWithField(int fieldId) const
{
    for (int i = 0; i < GetPageCount(); ++i) {
        auto* page = dynamic_cast<CRecordPage*>(GetPage(i));
        if (page && page->m_pageFields.Contains(fieldId)) return page;
    }
    return nullptr;
}

INT_PTR CRecordSheet::DoModal()
{
    BeginEdit();
    for (int i = 0; i < GetPageCount(); ++i) {
        if (auto* page = dynamic_cast<CRecordPage*>(GetPage(i))) page->m_bNewRecord = m_bNewRecord;
    }
    // Notes wins over User Fields; a sheet without the page asked for keeps its own start page.
    for (const int flag : {kStartOnNotes, kStartOnUserFields}) {
        // With both flags set but no Notes page, start stays -1 and the loop goes on to User
        // Fields; only a page that was found ends the search.
        if (!(m_nEntryFlags & flag)) continue;
        int start = -1;
        for (int i = 0; i < GetPageCount() && start < 0; ++i) {
            auto* page = dynamic_cast<CRecordPage*>(GetPage(i));
            if (page && page->GetStartPageFlag() == flag) start = i;
        }
        if (start >= 0) {
            SetActivePage(start);
            break;
        }
    }
    const INT_PTR result = CMyPropertySheet::DoModal();
    EndEdit(int(result));
    return result;
}

BOOL CRecordSheet::OnInitDialog()
{
    SetSmallIcon(GetWindowIconId());
    return CMyPropertySheet::OnInitDialog();
}

void CRecordSheet::DoDataExchange(CDataExchange* pDX)
{
    CMyPropertySheet::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate && !ReportMissingFields()) pDX->Fail();
}

CString CRecordSheet::DescribeMissingOnPage(CRecordPage& page, const CIdArray& missing) const
{
    const CRecord* pRecord = GetRecord();
    CStringArray labels;
    for (INT_PTR i = 0; i < missing.GetSize(); ++i) {
        const int fieldId = int(missing[i]);
        // Asking for the first page that lists the field, rather than looking in this page's own
        // list, keeps a field shown on two pages from being named under both tabs. A field on no
        // page gets no sentence.
        if (FindPageWithField(fieldId) == &page) labels.Add(pRecord->m_pRegister->GetFieldName(fieldId));
    }
    const INT_PTR count = labels.GetSize();
    if (count == 0) return CString();
    CString fields;
    if (count == 1) {
        fields = labels[0] + LoadedString(IDS_ENTRY_FIELD_IS);
    } else {
        // For labels A, B, C and D the loop writes "A, B, " and stops, as 2 + 2 is not below 4;
        // the next line adds "C and D". With two labels the loop does not run, which leaves "A and
        // B".
        for (INT_PTR i = 0; i + 2 < count; ++i)
            fields += labels[i] + ", ";
        fields += labels[count - 2] + " and " + labels[count - 1] + LoadedString(IDS_ENTRY_FIELDS_ARE);
    }
    CString caption;
    // Without a caption there is no tab to name, so the sentence is dropped; the warning itself
    // still appears.
    if (!page.GetTemplateCaption(caption)) return CString();
    CString sentence;
    sentence.Format(LoadedString(IDS_ENTRY_MISSING_ON_TAB), LPCTSTR(fields), LPCTSTR(caption));
    return sentence;
}

BOOL CRecordSheet::ReportMissingFields()
{
    CRecord* pRecord = GetRecord();
    if (!pRecord) return TRUE;
    CIdArray missing;
    CString text;
    pRecord->CheckRequiredFields(text, &missing);
    if (!text.IsEmpty()) {
        CString note;
        CPropertyPage* active = GetActivePage();
        for (int i = 0; i < GetPageCount(); ++i) {
            auto* page = dynamic_cast<CRecordPage*>(GetPage(i));
            // The note is for tabs the user is not looking at, so the active page is left out, as
            // are pages that are not record pages.
            if (!page || page == active) continue;
            const CString sentence = DescribeMissingOnPage(*page, missing);
            if (sentence.IsEmpty()) continue;
            if (!note.IsEmpty()) note += " ";
            note += sentence;
        }
        if (!note.IsEmpty()) text += LoadedString(IDS_ENTRY_MISSING_NOTE) + note;
    } else {
        // Reached only when no required field is missing, so the warning never mixes the two kinds
        // of problem.
        pRecord->CheckUniqueFields(text);
    }
    if (text.IsEmpty()) return TRUE;
    ShowWarningMsgEx(nullptr, GetCaption(), "%s", LPCTSTR(text));
    return FALSE;
}
