/*
 * Lets a user choose a linked record through a field with a drop-down list and up to three buttons
 * beside it. Setup has to come first, as it supplies the register, indexes and flags; the first
 * Exchange then binds the controls, and Layout measures them for the frame. Clicks and keys lead
 * to ShowList, OnDetails, OnNewRecord or a clear, and their choices go through SelectRecord, which
 * updates the field and posts a message to its parent unless an exchange is running. A shared list
 * of live selectors lets an edited record be redrawn wherever it is shown.
 */
#include "ui/entry/RecordSelector.h"

#include "platform/gui/DC.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Pen.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/SystemMetrics.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/FieldReferences.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TextTransform.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/entry/RecordSelectorEntry.h"
#include "ui/entry/RecordSelectorPopup.h"
#include "ui/lists/gui/RecordListWnd.h"

#include <algorithm>

const char* const kSelectorEmptyText = "Click here to select";

namespace {

// Field 84 of an animal names its title highlight style; animals are the register at type index 1.
constexpr int kSelectorAnimalTypeIndex = 1;
constexpr int kSelectorTitleStyleField = 84;
// SelectRecord treats a number above this, 1048575, as no record, without asking the register.
constexpr int kSelectorHighestRecord = 0xFFFFF;
// The button images: bitmap 1351 in cells of 16 by 15 pixels, magenta transparent.
constexpr UINT kSelectorImagesBitmap = 1351;
// Red and blue are equal here, so the value reads the same in COLORREF's blue-green-red order as
// in red-green-blue.
constexpr COLORREF kSelectorImagesMask = 0xFF00FF;
constexpr int kSelectorImageWidth = 16;
constexpr int kSelectorImageHeight = 15;
constexpr int kSelectorFrameMargin = 2;

// The vector is a function-local static, so it exists before the first constructor adds to it,
// even for a selector built during static initialisation.
std::vector<CRecordSelector*>& SelectorLiveList()
{
    static std::vector<CRecordSelector*> live;
    return live;
}

// Null stands for a missing register, a null or empty name, an unknown name and an index of
// another class, so callers need only one test.
CRecordIndex* SelectorIndexByName(CRegister* pRegister, LPCTSTR name)
{
    if (!pRegister || !name || !*name) return nullptr;
    return dynamic_cast<CRecordIndex*>(pRegister->FindIndexByName(name));
}

// An index's image pair, its register's default pair when its own first number is negative; FALSE
// when that gives no image either.
BOOL SelectorIndexImages(const CRecordIndex* pIndex, int& image, int& disabled)
{
    if (!pIndex) return FALSE;
    image = pIndex->m_nImages[0];
    disabled = pIndex->m_nImages[1];
    // Both numbers are replaced together: -1 and 5 in the index with 7 and 8 in the register give
    // 7 and 8, while 3 and 4 in the index stay as they are.
    if (image < 0 && pIndex->GetRegister()) {
        image = pIndex->GetRegister()->m_nBarPictures[0];
        disabled = pIndex->GetRegister()->m_nBarPictures[1];
    }
    return image >= 0;
}

// Only the unaccented Latin letters count, so digits, punctuation and accented letters do not open
// the list.
BOOL SelectorIsLetter(UINT nChar)
{
    return (nChar >= 'A' && nChar <= 'Z') || (nChar >= 'a' && nChar <= 'z');
}

BOOL SelectorIsClick(UINT message, WPARAM wParam)
{
    return message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED;
}

CString SelectorIndexName(const CRecordIndex* pIndex)
{
    return pIndex ? pIndex->GetDescription() : CString();
}

void SelectorAddHint(CHintCtrl* pHints, CWnd& control, const CString& text, const CString& suffix)
{
    // Without a hint control, or for a button the template did not provide, there is nothing to
    // attach a hint to.
    if (!pHints || !control.m_hWnd) return;
    pHints->AddHint(&control, suffix.IsEmpty() ? text : text + "\r\n\r\n" + suffix);
}

// Attaches the control after `previous` in window order to `button`; FALSE when there is none.
BOOL SelectorAttachNext(CWnd& previous, CWnd& button)
{
    if (button.m_hWnd) return TRUE;
    CWnd* next = previous.m_hWnd ? previous.GetWindow(GW_HWNDNEXT) : nullptr;
    // The window order of the template decides which control becomes which button, so the controls
    // must follow the field as clear, details, new-record.
    return next && button.SubclassWindow(next->m_hWnd);
}

} // namespace

// --- The index pair ---

void CSelectorIndexPair::UpdateImage()
{
    if (!m_pButton) return;
    int image = -1, disabled = -1;
    // The valid index is asked first; when it yields no image, the second call overwrites whatever
    // numbers the first left behind.
    const BOOL hasImage = (m_pValidIndex && SelectorIndexImages(m_pValidIndex, image, disabled)) ||
                          SelectorIndexImages(m_pIndex, image, disabled);
    if (hasImage) {
        m_pButton->m_nGlyph = CMyButton::GlyphNone;
        m_pButton->SetImages(kSelectorImagesBitmap, kSelectorImagesMask, kSelectorImageWidth,
                             kSelectorImageHeight, image, disabled);
    } else {
        // The bitmap id is cleared along with setting the glyph, as the image branch does the
        // reverse: a button shows either a picture or the arrow.
        m_pButton->m_layout.nBitmapId = 0;
        m_pButton->m_nGlyph = CMyButton::GlyphDownArrow;
        m_pButton->Redraw();
    }
}

// --- The field ---

IMPLEMENT_DYNAMIC(CRecordSelectorField, CColourButton)

BEGIN_MESSAGE_MAP(CRecordSelectorField, CColourButton)
ON_MESSAGE(WM_GETDLGCODE, &CRecordSelectorField::OnGetDlgCode)
END_MESSAGE_MAP()

LRESULT CRecordSelectorField::OnGetDlgCode(WPARAM, LPARAM)
{
    // Asking for characters makes the dialog's keyboard handling pass letters to OnChar instead of
    // trying them as mnemonics.
    return DLGC_WANTCHARS | DLGC_BUTTON;
}

void CRecordSelectorField::OnChar(UINT nChar, UINT, UINT)
{
    // A key press has no pointer position of its own, so a selector that opens its list at the
    // pointer uses the field's centre here.
    const int placement = m_pSelector && m_pSelector->m_bListAtPointer ? kAtFieldCentre : kBelowField;
    if (SelectorIsLetter(nChar))
        ShowList(char(nChar), placement);
    else if (nChar == ' ')
        ShowList(0, placement);
}

BOOL CRecordSelectorField::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!SelectorIsClick(message, wParam))
        return CColourButton::OnChildNotify(message, wParam, lParam, pResult);
    ShowList(0, m_pSelector && m_pSelector->m_bListAtPointer ? kAtPointer : kBelowField);
    return TRUE;
}

void CRecordSelectorField::ShowList(char initial, int placement)
{
    CRecordSelector* sel = m_pSelector;
    if (!sel || !m_hWnd) return;
    CRecordIndex* all = m_indexes.m_pIndex;
    CRecordIndex* valid = m_indexes.m_pValidIndex;
    // A negative key state means Shift is down, which switches from the valid index to the one of
    // all records. This holds for typed letters too: with a valid index set, "a" searches the
    // valid records and Shift+A searches all of them.
    CRecordIndex* index = valid && GetKeyState(VK_SHIFT) >= 0 ? valid : all;
    // A selector set up without an index has nothing to offer: a beep, as for any refused key.
    if (!index) {
        ErrorBeep();
        return;
    }
    if (sel->HasChoosableRecord(index)) {
        CRect field;
        GetWindowRect(&field);
        // The list is at least as wide as the whole row, so its right edge is taken from the last
        // button that has a window, or from the field when there is none.
        int right = field.right;
        if (CWnd* last = sel->GetLastButton()) {
            CRect button;
            last->GetWindowRect(&button);
            right = button.right;
        }
        const double factor = sel->m_pRegister && sel->m_pRegister->GetSchema()
                                  ? sel->m_pRegister->GetSchema()->m_dSelectorListFactor
                                  : 0.0;
        // The schema's factor is a share of the screen width, rounded to the nearest pixel. A row
        // of 300 pixels with a factor of 0.25 on a 1920 pixel screen gives max(300, 480) = 480; a
        // factor of 0 leaves the row's 300.
        const int width = std::max(right - field.left, int(GetSystemMetrics(SM_CXSCREEN) * factor + 0.5));
        const int maxHeight = GetSystemMetrics(SM_CYSCREEN) / 2;
        // Set before the popup exists, so that a RefreshState during the list's life keeps the
        // field disabled. OnPopupResult and OnPopupCancelled clear it again.
        m_bListOpen = TRUE;
        CPoint anchor = GetPopupAnchor();
        CPoint anchorAbove = GetPopupAnchorTop();
        if (placement == kAtPointer) {
            // The message being handled carries the click's screen position; outside message
            // handling the field's centre stands in.
            const MSG* msg = CWnd::GetCurrentMessage();
            anchor = anchorAbove = msg ? CPoint(msg->pt) : field.CenterPoint();
        } else if (placement == kAtFieldCentre) {
            anchor = anchorAbove = field.CenterPoint();
        }
        // The list starts at the current record, or at the default one when nothing is chosen. A
        // number the register no longer holds is dropped, so the popup is not sent looking for it.
        int start = sel->m_nRecord != CRecordSelector::kNoRecord ? sel->m_nRecord : sel->m_nDefaultRecord;
        if (!sel->m_pRegister || !sel->m_pRegister->HasRecord(start)) start = CRecordSelector::kNoRecord;
        // The pointer is not kept: the popup gets this field and answers through OnPopupResult or
        // OnPopupCancelled, after ShowList has returned.
        new CRecordListPopup(this, anchor, anchorAbove, width, maxHeight, index, start, &sel->m_excluded,
                             initial);
        return;
    }
    const CString listed = SelectorIndexName(index);
    CString text;
    // Nothing can be chosen, either because the index is empty or because its records are all
    // excluded, and the wording tells the two apart. The advice about Shift is given only for the
    // narrower index, as the other list is already the widest one.
    if (index == all) {
        text.Format(index->GetCount() == 0 ? "There are no %s currently set up."
                                           : "There are no %s that may be validly used in this situation.",
                    listed.GetString());
    } else {
        const CString whole = SelectorIndexName(all);
        text.Format(
            index->GetCount() == 0
                ? "There are no %s currently set up.\n\nTo select an entry from the list of all %s, click "
                  "here again but this time with the SHIFT key held down."
                : "There are no %s that may be validly used in this situation.\n\nIf instead you want to "
                  "select an entry from the list of all %s, click here again but this time with the "
                  "SHIFT key held down.",
            listed.GetString(), whole.GetString());
    }
    // The advice to use the * button appears only when the flags permit new records.
    if ((sel->m_nFlags & CRecordSelector::kNewAllowed) && sel->m_pRegister) {
        CString noun = SelectorRecordTypeName(*sel->m_pRegister);
        noun.MakeLower();
        CString advice;
        advice.Format("\n\nTo add a new %s you could click the * button (on the right).", noun.GetString());
        text += advice;
    }
    ShowWarningMsg(nullptr, 0, "%s", text.GetString());
}

void CRecordSelectorField::OnPopupResult(WPARAM wParam, LPARAM lParam)
{
    m_bListOpen = FALSE;
    if (!m_pSelector) return;
    // A refused pick leaves the selection and m_bChanged as they were; only the reason is shown.
    if (wParam == CRecordListPopup::kRefusedPick) {
        m_pSelector->RefusePick(int(lParam));
        return;
    }
    // SelectRecord posts its message rather than sending it, so m_bChanged is already set when the
    // parent handles the change.
    m_pSelector->SelectRecord(int(lParam));
    m_pSelector->m_bChanged = TRUE;
}

void CRecordSelectorField::OnPopupCancelled(WPARAM, LPARAM)
{
    m_bListOpen = FALSE;
}

// --- The buttons ---

IMPLEMENT_DYNAMIC(CRecordSelectorButton, CMyButton)
IMPLEMENT_DYNAMIC(CRecordSelectorClearButton, CRecordSelectorButton)
IMPLEMENT_DYNAMIC(CRecordSelectorIconButton, CRecordSelectorButton)
IMPLEMENT_DYNAMIC(CRecordSelectorDetailsButton, CRecordSelectorIconButton)
IMPLEMENT_DYNAMIC(CRecordSelectorNewButton, CRecordSelectorIconButton)

BEGIN_MESSAGE_MAP(CRecordSelectorButton, CMyButton)
ON_MESSAGE(WM_GETDLGCODE, &CRecordSelectorButton::OnGetDlgCode)
END_MESSAGE_MAP()

LRESULT CRecordSelectorButton::OnGetDlgCode(WPARAM, LPARAM)
{
    return DLGC_WANTCHARS | DLGC_BUTTON;
}

void CRecordSelectorButton::OnChar(UINT nChar, UINT, UINT)
{
    if (!m_pSelector) return;
    if (SelectorIsLetter(nChar)) {
        CRecordSelectorField& field = m_pSelector->m_field;
        // The focus moves first, so that the keyboard belongs to the field whose list is opening
        // and not to the button.
        field.SetFocus();
        field.ShowList(char(nChar), m_pSelector->m_bListAtPointer ? CRecordSelectorField::kAtFieldCentre
                                                                  : CRecordSelectorField::kBelowField);
    } else if (nChar == ' ') {
        // The blank is turned into the same click notification a mouse click produces, so the
        // override of the actual button class handles both.
        LRESULT result = 0;
        OnChildNotify(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), BN_CLICKED), LPARAM(m_hWnd), &result);
    }
}

BOOL CRecordSelectorClearButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!SelectorIsClick(message, wParam) || !m_pSelector)
        return CRecordSelectorButton::OnChildNotify(message, wParam, lParam, pResult);
    m_pSelector->SelectRecord(CRecordSelector::kNoRecord);
    m_pSelector->m_bChanged = TRUE;
    // RefreshState disables the clear button once nothing is chosen, so the focus is moved to the
    // field rather than left on it.
    if (m_pSelector->m_field.m_hWnd) m_pSelector->m_field.SetFocus();
    return TRUE;
}

BOOL CRecordSelectorDetailsButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!SelectorIsClick(message, wParam) || !m_pSelector)
        return CRecordSelectorIconButton::OnChildNotify(message, wParam, lParam, pResult);
    m_pSelector->OnDetails();
    return TRUE;
}

BOOL CRecordSelectorNewButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (!SelectorIsClick(message, wParam) || !m_pSelector)
        return CRecordSelectorIconButton::OnChildNotify(message, wParam, lParam, pResult);
    m_pSelector->OnNewRecord();
    return TRUE;
}

// --- The selector ---

IMPLEMENT_DYNCREATE(CRecordSelector, CObject)

CRecordSelector::CRecordSelector()
{
    SelectorLiveList().push_back(this);
}

CRecordSelector::~CRecordSelector()
{
    // Removal keeps the order of the others and ends the raw pointer's life in the list together
    // with the object.
    std::erase(SelectorLiveList(), this);
}

const std::vector<CRecordSelector*>& CRecordSelector::GetLiveSelectors()
{
    return SelectorLiveList();
}

void CRecordSelector::SelectRecord(int n)
{
    // Any number that cannot be shown becomes kNoRecord here. Past this line, a record number
    // other than kNoRecord implies a register that holds the record, which the code below relies
    // on.
    if (n != kNoRecord && (n < 0 || n > kSelectorHighestRecord || !m_pRegister || !m_pRegister->HasRecord(n)))
        n = kNoRecord;
    // Starting from the unset colour on each call removes the highlight of the record shown
    // before. Only an animal with a style in its title field can replace it.
    COLORREF colour = CColourButton::kUnsetColour;
    if (n != kNoRecord && m_pRegister->GetTypeIndex() == kSelectorAnimalTypeIndex) {
        // The record is held only long enough to read the style; an empty result leaves the normal
        // colour.
        CRecordPtr held(m_pRegister, n);
        const CString style = held.Get() ? held->GetFieldText(kSelectorTitleStyleField, 0) : CString();
        if (!style.IsEmpty() && ShowsHighlightedTitle(*m_pRegister, n, kSelectorTitleStyleField))
            colour = LookUpTitleHighlight(style);
    }
    m_field.SetTextColour(colour, FALSE);
    // Compared before m_nRecord is overwritten. The text is written even when the number is
    // unchanged, which is how a renamed record gets its new name on screen.
    const BOOL changed = n != m_nRecord;
    m_nRecord = n;
    if (m_field.m_hWnd) {
        m_field.SetWindowText(n == kNoRecord ? m_strEmptyText : m_pRegister->GetRecordName(n));
        m_field.Invalidate();
    }
    // Loading a value through Exchange is not a choice by the user, so the owner is not told of
    // it.
    if (changed && !m_bInExchange) NotifyOwner();
}

void CRecordSelector::NotifyOwner()
{
    // The message goes to the field's parent and names the field's control id, so before the field
    // has a window there is nobody to tell.
    if (!m_field.m_hWnd) return;
    if (CWnd* parent = m_field.GetParent())
        parent->PostMessage(kSelectionChangedMessage, WPARAM(m_field.GetDlgCtrlID()), LPARAM(m_nRecord));
}

void CRecordSelector::Setup(CWnd*, UINT, CRegister* pRegister, DWORD nFlags, int nNewRecordKind,
                            int nEntryFlags, LPCTSTR lpszEmptyText, LPCTSTR lpszIndex, LPCTSTR lpszValidIndex)
{
    m_nFlags = nFlags;
    // The selector's frame surrounds the whole row.
    m_field.SetEdge(FALSE);
    m_btnClear.m_bHotTrack = TRUE;
    m_btnDetails.m_bHotTrack = TRUE;
    m_btnNew.m_bHotTrack = TRUE;
    // Stored before any selection is shown, since SelectRecord writes this text whenever there is
    // no record.
    m_strEmptyText = lpszEmptyText && *lpszEmptyText ? lpszEmptyText : kSelectorEmptyText;
    m_pRegister = pRegister;
    if (lpszIndex && *lpszIndex) {
        CRecordIndex* all = SelectorIndexByName(pRegister, lpszIndex);
        CRecordIndex* valid = SelectorIndexByName(pRegister, lpszValidIndex);
        // The field and the details button keep separate pairs that must agree: one drives the
        // list, the other the button's picture. Without a valid index name the earlier valid
        // pointer stays; with a name that is not found it becomes null.
        for (CSelectorIndexPair* pair : {&m_field.m_indexes, &m_btnDetails.m_indexes}) {
            pair->m_pIndex = all;
            if (lpszValidIndex && *lpszValidIndex) pair->m_pValidIndex = valid;
        }
        // The button may have no window yet, so Exchange calls this again after attaching it.
        m_btnDetails.m_indexes.UpdateImage();
    }
    m_field.m_pSelector = this;
    m_btnClear.m_pSelector = this;
    m_btnDetails.m_pSelector = this;
    m_btnNew.m_pSelector = this;
    m_btnDetails.m_bAllowed = (nFlags & kDetailsAllowed) != 0;
    m_btnNew.m_bAllowed = (nFlags & kNewAllowed) != 0;
    m_nEntryFlags = nEntryFlags;
    m_nNewRecordKind = nNewRecordKind;
}

CWnd* CRecordSelector::GetLastButton()
{
    // Checked from the right end of the row leftwards, so the first window found marks where the
    // row ends.
    if (m_btnNew.m_hWnd) return &m_btnNew;
    if (m_btnDetails.m_hWnd) return &m_btnDetails;
    if (m_btnClear.m_hWnd) return &m_btnClear;
    return nullptr;
}

void CRecordSelector::Layout(CWnd*, UINT, CRegister*, DWORD, int, int, LPCTSTR, LPCTSTR, LPCTSTR)
{
    if (!m_field.m_hWnd) return;
    CRect first, last;
    m_field.GetWindowRect(&first);
    CWnd* lastWnd = GetLastButton();
    (lastWnd ? lastWnd : &m_field)->GetWindowRect(&last);
    // The frame runs from the field's top left to the last control's bottom right. In the parent's
    // coordinates, a field at (10,50)-(210,70) with a last button ending at (260,70) gives
    // (10,50)-(260,70), and the margin of 2 makes it (8,48)-(262,72).
    CRect frame(first.left, first.top, last.right, last.bottom);
    if (CWnd* parent = m_field.GetParent()) parent->ScreenToClient(&frame);
    frame.InflateRect(kSelectorFrameMargin, kSelectorFrameMargin);
    m_rcFrame = frame;
}

void CRecordSelector::Exchange(CDataExchange* pDX, UINT nId, int& nRecord, LPCTSTR lpszTypeName)
{
    // Stays set until the value has been transferred, so that SelectRecord below does not notify
    // the owner.
    m_bInExchange = TRUE;
    // The binding and the hints are done once, while the field has no window; DetachWindows brings
    // this state back.
    if (!m_field.m_hWnd) {
        DDX_Ctrl(pDX, int(nId), m_field);
        // Without a type name the hint texts would have a gap, so no hints are made at all; the
        // controls are still attached.
        CHintCtrl* hints = lpszTypeName && *lpszTypeName ? pDX->m_pHintCtrl : nullptr;
        const CRecordIndex* all = m_field.m_indexes.m_pIndex;
        const CRecordIndex* valid = m_field.m_indexes.m_pValidIndex;
        CString text;
        if (hints) {
            CString shift;
            // The Shift paragraph needs the names of both indexes, and is left out when either is
            // missing or empty.
            if (valid && !SelectorIndexName(all).IsEmpty() && !SelectorIndexName(valid).IsEmpty())
                shift.Format(
                    " If you simply get a beep at this point and no list is displayed, it means that there "
                    "are no known %s in the database.\r\n\r\nAlternatively, if you press Shift+Click then "
                    "you can select from the list of all %s (i.e. not just those that are known to be %s).",
                    SelectorIndexName(valid).GetString(), SelectorIndexName(all).GetString(),
                    SelectorIndexName(valid).GetString());
            CString part;
            if (!m_strHintPrefix.IsEmpty()) text = m_strHintPrefix + "\r\n\r\n";
            part.Format("Click here to select the %s from a list of existing records.", lpszTypeName);
            text +=
                part + shift + "\r\n\r\nTo clear the selection, click over the 'X' at the right hand side.";
            if (!(m_nFlags & kNoDetailsButton)) {
                part.Format(
                    " To view/modify the details of the selected %s, click the little icon to the right "
                    "(next to the X).",
                    lpszTypeName);
                text += part;
            }
            if (!(m_nFlags & kNoNewButton)) {
                part.Format(" Or, to add a completely new %s, click over the asterisk(*).", lpszTypeName);
                text += part;
            }
            SelectorAddHint(hints, m_field, text, m_strHintSuffix);
        }
        // The attaching comes first in the condition because it must happen even when there are no
        // hints.
        if (SelectorAttachNext(m_field, m_btnClear) && hints) {
            text.Format("Click here to clear the %s.", lpszTypeName);
            SelectorAddHint(hints, m_btnClear, text, m_strHintSuffix);
        }
        // Tracks the last attached control, from which the next is found. With kNoDetailsButton
        // set, the control right after the clear button becomes the new-record button, so the
        // template must then hold no details button.
        CWnd* previous = &m_btnClear;
        if (!(m_nFlags & kNoDetailsButton) && SelectorAttachNext(*previous, m_btnDetails)) {
            previous = &m_btnDetails;
            m_btnDetails.m_indexes.UpdateImage();
            if (hints) {
                text.Format("Click here to view/modify the details of the selected %s.", lpszTypeName);
                SelectorAddHint(hints, m_btnDetails, text, m_strHintSuffix);
            }
        }
        if (!(m_nFlags & kNoNewButton) && SelectorAttachNext(*previous, m_btnNew) && hints) {
            text.Format("Click here to add a completely new %s.", lpszTypeName);
            SelectorAddHint(hints, m_btnNew, text, m_strHintSuffix);
        }
    }
    // Saving copies the number out unchecked; loading goes through SelectRecord, so a number that
    // is not in the register shows as no record.
    if (pDX->m_bSaveAndValidate)
        nRecord = m_nRecord;
    else
        SelectRecord(nRecord);
    m_bInExchange = FALSE;
}

BOOL CRecordSelector::HasChoosableRecord(const CRecordIndex* pIndex) const
{
    if (!pIndex) return FALSE;
    // The search stops at the first record that is not excluded, so it is long only when nearly
    // everything is excluded. An empty index gives FALSE.
    const int count = pIndex->GetCount();
    for (int position = 0; position < count; ++position)
        if (!m_excluded.Contains(pIndex->GetAt(position))) return TRUE;
    return FALSE;
}

void CRecordSelector::RefreshState()
{
    // The index of all records decides, not the valid one: with no valid record the field stays
    // enabled, so that Shift+Click works and ShowList can explain the situation. The state is
    // computed afresh from the members, so it has to be called again after they change.
    const BOOL fieldOn = m_bEnabled && !m_field.m_bListOpen && HasChoosableRecord(m_field.m_indexes.m_pIndex);
    if (m_field.m_hWnd) m_field.EnableWindow(fieldOn);
    const BOOL chosen = m_nRecord != kNoRecord;
    if (m_btnClear.m_hWnd) m_btnClear.EnableWindow(m_bEnabled && chosen);
    if (m_btnDetails.m_hWnd) m_btnDetails.EnableWindow(m_bEnabled && chosen);
    if (m_btnNew.m_hWnd) m_btnNew.EnableWindow(m_bEnabled);
}

void CRecordSelector::PaintDecoration(CDC* pDC)
{
    // The frame is empty until Layout has run, and nothing is drawn before that, links included.
    if (m_rcFrame.IsRectEmpty()) return;
    pDC->Draw3dRect(&m_rcFrame, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
    CPen pen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen* oldPen = pDC->SelectObject(&pen);
    // Modes and targets are parallel arrays; taking the shorter length ignores an entry without
    // its partner.
    const int links = std::min(int(m_linkModes.GetSize()), int(m_linkTargets.size()));
    for (int i = 0; i < links; ++i) {
        const CRect& target = m_linkTargets[size_t(i)]->m_rcFrame;
        const CPoint end(target.left, (target.top + target.bottom) / 2);
        CPoint start;
        // With this frame at (8,48)-(262,72) and a target at (300,100)-(500,124), the line ends at
        // (300,112). Mode 0 starts it at (262,60), and mode 1 at (154,72), on the bottom edge
        // because the target is not wholly above this frame. Other modes draw nothing.
        if (m_linkModes[i] == 0)
            start = CPoint(m_rcFrame.right, (m_rcFrame.top + m_rcFrame.bottom) / 2);
        else if (m_linkModes[i] == 1)
            start = CPoint((m_rcFrame.left + end.x) / 2,
                           target.bottom < m_rcFrame.top ? m_rcFrame.top : m_rcFrame.bottom);
        else
            continue;
        // The two control points make the line leave vertically and arrive horizontally. From
        // (262,60) to (300,112) they are (262,86) and (281,112).
        const POINT curve[3] = {
            {start.x, (start.y + end.y) / 2}, {(start.x + end.x) / 2, end.y}, {end.x, end.y}};
        pDC->MoveTo(start);
        pDC->PolyBezierTo(curve, 3);
    }
    // The pen is a local object, so the old one is put back before it is destroyed while still
    // selected.
    pDC->SelectObject(oldPen);
}

void CRecordSelector::OnDetails()
{
    if (m_nRecord == kNoRecord || !m_pRegister) {
        ErrorBeep();
        return;
    }
    CString caption;
    caption.Format("%s Details", SelectorRecordTypeName(*m_pRegister).GetString());
    const CString suffix = GetDetailsCaptionSuffix();
    if (!suffix.IsEmpty()) caption += " - " + suffix;
    // Register and number are copied before the entry window opens, so the refresh concerns the
    // record that was edited, whatever this selector shows by then.
    CRegister* reg = m_pRegister;
    const int r = m_nRecord;
    if (EditRecordInEntryWindow(*reg, r, m_nEntryFlags, CapitaliseWords(caption), m_field.GetParent()) ==
        kEntryChanged)
        RefreshSelectorsShowing(reg, r);
}

void CRecordSelector::OnNewRecord()
{
    if (!m_pRegister) return;
    CString caption;
    caption.Format("New %s", SelectorRecordTypeName(*m_pRegister).GetString());
    const CString suffix = GetNewCaptionSuffix();
    if (!suffix.IsEmpty()) caption += " - " + suffix;
    const int r = AddRecordInEntryWindow(*m_pRegister, m_nNewRecordKind, m_nEntryFlags,
                                         CapitaliseWords(caption), m_field.GetParent());
    // No record came back, so the former selection and m_bChanged stay untouched.
    if (r == kNoRecord) return;
    SelectRecord(r);
    m_bChanged = TRUE;
}

CString CRecordSelector::GetToolTipText(UINT, HWND hWnd)
{
    // A tip is given only for the field, and only when its caption is cut; the empty string means
    // no tip.
    if (!m_field.m_hWnd || hWnd != m_field.m_hWnd || m_nRecord == kNoRecord || !m_field.IsCaptionCut())
        return CString();
    CString name;
    m_field.GetWindowText(name);
    return name;
}

void CRecordSelector::RefusePick(int r)
{
    // The reason comes from the derived selector; the class itself gives none, which leads to the
    // beep.
    const CString reason = DescribeRefusedPick(r);
    if (reason.IsEmpty())
        ErrorBeep();
    else
        ShowWarningMsg(nullptr, 0, "%s", reason.GetString());
}

void CRecordSelector::DetachWindows()
{
    // Controls that were never attached, such as an omitted details button, are passed over. Once
    // the field has no window, the next Exchange binds the row again.
    for (CWnd* control : std::initializer_list<CWnd*>{&m_field, &m_btnClear, &m_btnDetails, &m_btnNew})
        if (control->m_hWnd) control->UnsubclassWindow();
}

void CRecordSelector::RefreshSelectorsShowing(CRegister* pRegister, int r)
{
    // Walked over a copy: a refresh draws, and drawing must not be able to disturb the walk.
    const std::vector<CRecordSelector*> live = SelectorLiveList();
    // Selecting the number already shown rewrites name and colour but counts as no change, so the
    // owners get no message while the record exists. This goes through the virtual SelectRecord,
    // so derived selectors refresh in their own way.
    for (CRecordSelector* sel : live)
        if (sel->m_field.m_hWnd && sel->m_pRegister == pRegister && sel->m_nRecord == r) sel->SelectRecord(r);
}
