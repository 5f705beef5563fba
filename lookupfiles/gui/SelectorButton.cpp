/*
 * Gives a page a button that drops a list of a lookup database's records and copies fields of the
 * chosen one into the page's controls. A click leads to DropList, which opens the popup and
 * returns; the answer comes back through OnPopupResult or OnPopupCancelled. OnRecordChosen then
 * stores the record number, if m_pResult is set, and writes the texts that the collected targets
 * yield. The database must be set before the first click, which DDX_SelectorButton does when it
 * attaches the button.
 */
#include "lookupfiles/gui/SelectorButton.h"

#include "lookupfiles/LookupDatabase.h"
#include "lookupfiles/LookupTexts.h"
#include "persist/SettingsGroups.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/SystemMetrics.h"
#include "platform/gui/SystemParameters.h"
#include "platform/gui/WindowStyles.h"
#include "store/indexes/RecordIndex.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/dialogs/DlgTemplateLayout.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/entry/RecordSelectorPopup.h"

namespace {

// The strip of button images and the selector's picture in it (its index times 256).
constexpr UINT kButtonImages = 1351;
constexpr int kSelectorImage = 31 * 256;

} // namespace

CSelectorButton::CSelectorButton()
{
    SetImages(kButtonImages, 0, 16, 15, kSelectorImage, kSelectorImage);
}

void CSelectorButton::SetDatabase(CLookupDatabase* pDatabase)
{
    m_pDatabase = pDatabase;
    SetImages(kButtonImages, 0, 16, 15, kSelectorImage, kSelectorImage);
}

void CSelectorButton::AddTarget(int fieldId, CRecord* pRecord, UINT controlId, BOOL fillWhenEmpty,
                                BOOL overwrite)
{
    m_targets.Add({fieldId, controlId, fillWhenEmpty, overwrite, pRecord});
}

void CSelectorButton::DropList()
{
    if (!m_pDatabase) {
        ErrorBeep();
        return;
    }
    auto* index = dynamic_cast<CRecordIndex*>(m_pDatabase->GetLookupRegister().FindIndex(""));
    if (!index || index->GetCount() == 0) {
        if (m_strEmptyMessage.IsEmpty())
            ErrorBeep();
        else
            ShowWarningMsg(nullptr, 0, "%s", LPCTSTR(SubstitutedTerms(m_strEmptyMessage)));
        return;
    }
    CRect work;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
    const CPoint anchor = GetPopupAnchor();
    // The list takes its width from m_pWidthWnd when that is set, so it can match a wider control
    // than the button.
    CRect widthRect;
    (m_pWidthWnd ? m_pWidthWnd : this)->GetWindowRect(&widthRect);
    const int width = SelectorListWidth(widthRect.Width(), GetFontHeight(GetDialogFont()));
    const int height = SelectorListHeight(GetSystemMetrics(SM_CYSCREEN), anchor.y, work.bottom);
    // Stays set while the popup is open; OnRecordChosen and OnPopupCancelled both clear it.
    m_bPressed = TRUE;
    const int start = m_pResult ? *m_pResult : CLookupDatabase::kNoRecord;
    // No pointer to the popup is kept here; the button learns the outcome from the two popup
    // handlers.
    new CRecordListPopup(this, anchor, GetPopupAnchorTop(), width, height, index, start, nullptr, 0);
}

void CSelectorButton::OnRecordChosen(int r)
{
    m_bPressed = FALSE;
    if (r == CLookupDatabase::kNoRecord || !m_pDatabase) return;
    if (m_pResult) {
        *m_pResult = r;
        SettingsChanged = TRUE;
    }
    CWnd* parent = GetParent();
    // Targets whose control the parent lacks are skipped, and without a parent nothing is written.
    for (const SelectorControlText& put : m_targets.Apply(m_pDatabase->GetLookupRegister(), r))
        if (CWnd* control = parent ? parent->GetDlgItem(int(put.controlId)) : nullptr)
            PutSelectorText(*control, put.text);
}

BOOL CSelectorButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The parent window reflects the click back to the button. TRUE marks it as handled, so the
    // parent does not process it as a command of its own.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        DropList();
        return TRUE;
    }
    return CMyButton::OnChildNotify(message, wParam, lParam, pResult);
}

void CSelectorButton::OnPopupResult(WPARAM, LPARAM lParam)
{
    OnRecordChosen(int(lParam));
}

void CSelectorButton::OnPopupCancelled(WPARAM, LPARAM)
{
    m_bPressed = FALSE;
}

void PutSelectorText(CWnd& control, const CString& text)
{
    const CString kind = control.GetClassName();
    const DWORD style = control.GetStyle();
    if (kind.CompareNoCase("ComboBox") == 0) {
        auto& combo = static_cast<CComboBox&>(control);
        const int row = combo.FindStringExact(-1, text);
        // The low two bits hold the combo box's kind as a number: 1 simple, 2 drop-down, 3
        // drop-down list. They are compared as a whole because 3 shares bits with the other two. A
        // drop-down list has no edit part, so a text missing from it leaves the selection alone.
        if (row >= 0)
            combo.SetCurSel(row);
        else if ((style & 3) != CBS_DROPDOWNLIST)
            combo.SetWindowText(text);
    } else if (kind.CompareNoCase("ListBox") == 0) {
        auto& list = static_cast<CListBox&>(control);
        const int row = list.FindStringExact(-1, text);
        if (row >= 0) list.SetCurSel(row);
    } else if (kind.CompareNoCase("Edit") == 0 && (style & ES_MULTILINE)) {
        // A multi-line edit keeps its present text and has the new one added, whereas a
        // single-line edit is overwritten below.
        CString current;
        control.GetWindowText(current);
        control.SetWindowText(AppendSelectorLine(current, text));
    } else {
        control.SetWindowText(text);
    }
}

void DDX_SelectorButton(CDataExchange* pDX, int nIDC, CSelectorButton& button, CLookupDatabase* pDatabase,
                        int* pResult)
{
    // The exchange runs repeatedly, but a button can be attached only once. Later runs therefore
    // do nothing, and a different database or result pointer passed then is not taken over.
    if (button.m_hWnd) return;
    if (!button.SubclassDlgItem(UINT(nIDC), pDX->m_pDlgWnd)) return;
    button.SetDatabase(pDatabase);
    button.m_pResult = pResult;
}

void BindLookupSelectorFields(const CLookupDatabase& db, DWORD mask, CSelectorButton& button,
                              CRecord* pRecord, BOOL fillWhenEmpty, BOOL overwrite)
{
    // Control ids are not checked against the page here; a missing control is passed over when a
    // record is chosen.
    for (const LookupFieldInfo* row = db.GetFieldTable(); row && row->m_nFieldId != 0; ++row)
        if (row->m_nFlags & mask)
            button.AddTarget(row->m_nFieldId, pRecord, row->m_nControlId, fillWhenEmpty, overwrite);
}
