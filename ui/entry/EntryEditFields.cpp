// The entry fields shown in an edit: texts, multi-line texts, numbers with a spin, dates with the
// calendar button and amounts with the calculator button.

#include "ui/exchange/TextExchange.h"
#include "ui/desktop/WindowDrawing.h"
#include "platform/gui/Edit.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/WindowStyles.h"
#include "resources/entry_layout.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/EntryLayout.h"
#include "ui/values/gui/AmountExchange.h"
#include "ui/values/gui/DateExchange.h"
#include "ui/values/gui/IntRangeExchange.h"
#include "values/IntRange.h"

#include <algorithm>

namespace {

// The longest text an edit takes.
constexpr int kLongestEditText = 32767;
// The edit's prototype is as wide as this many average characters.
constexpr int kPrototypeChars = 4;

// The window right after the label: the edit of these kinds.
constexpr int kEditAfterLabel = 1;

// The lines of a multi-line edit's text: split at CR LF or a lone LF; no text has no lines.
CStringArray SplitEditLines(const CString& text)
{
    CStringArray lines;
    if (text.IsEmpty()) return lines;
    int start = 0;
    // Runs one step past the last character, so that the end of the text closes a line as a line
    // feed does. "a\r\nb" gives "a" and "b"; "a\n" gives "a" and an empty line.
    for (int i = 0; i <= text.GetLength(); ++i) {
        if (i < text.GetLength() && text[i] != '\n') continue;
        int end = i;
        if (end > start && text[end - 1] == '\r') --end;
        lines.Add(text.Mid(start, end - start));
        start = i + 1;
    }
    return lines;
}

} // namespace

// --- Text ---

CEntryTextField::CEntryTextField(int nKind, DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp,
                                 LPCTSTR lpszGroup)
    : CEntryFieldCtrl(nKind, nFlags, lpszLabel, lpszHelp, lpszGroup)
{
}

CWnd* CEntryTextField::GetEdit() const
{
    // A label, when there is one, is window 0 and the edit comes after it. m_nEditId is 0 until
    // CreateEdit has made the edit, and the result is null until then.
    return m_nEditId ? Window(m_strLabel.IsEmpty() ? 0 : kEditAfterLabel) : nullptr;
}

// Creates the label and the edit for all the kinds below and sets m_nEditId, on which GetEdit and
// the exchanges rely. Because pInsertAfter is a reference, a caller can go on to add a window
// behind the edit.
BOOL CEntryTextField::CreateEdit(CEntryLayout& layout, CWnd*& pInsertAfter, UINT nPrototypeId, int lines)
{
    CPoint origin;
    if (!CreateLabel(layout, pInsertAfter, origin)) return FALSE;
    DWORD extra = 0;
    if (HasFlag(kEntryDigitsOnly) || m_nKind == kEntryNumber) extra |= ES_NUMBER;
    if (HasFlag(kEntryReadOnly)) extra |= ES_READONLY;
    CWnd* edit = layout.CreateFromPrototype(nPrototypeId, pInsertAfter, origin, extra);
    if (!edit) return FALSE;
    const CSize prototype = layout.GetPrototypeSize(nPrototypeId);
    // The prototype covers four characters and one line. With an average width of 6 and a line
    // height of 13, an m_nWidth of 10 adds 36 to the width, and three lines add 26 to the height.
    edit->MoveWindow(origin.x, origin.y,
                     prototype.cx + (m_nWidth - kPrototypeChars) * layout.GetAverageCharWidth(),
                     prototype.cy + (lines - 1) * layout.GetCharHeight());
    m_nEditId = UINT(edit->GetDlgCtrlID());
    Adopt(edit, pInsertAfter);
    return TRUE;
}

// Puts a window directly at the edit's right edge, with the edit's height and its own prototype's
// width. CreateEdit must have succeeded before, since the edit is measured here.
CWnd* CEntryTextField::CreateBeside(CEntryLayout& layout, CWnd*& pInsertAfter, UINT nPrototypeId)
{
    const CRect edit = GetChildRectInParent(GetEdit());
    CWnd* wnd = layout.CreateFromPrototype(nPrototypeId, pInsertAfter, CPoint(edit.right, edit.top));
    if (!wnd) return nullptr;
    wnd->MoveWindow(edit.right, edit.top, layout.GetPrototypeSize(nPrototypeId).cx, edit.Height());
    Adopt(wnd, pInsertAfter);
    return wnd;
}

BOOL CEntryTextField::CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter)
{
    if (!CreateEdit(layout, pInsertAfter, IDC_ENTRY_EDIT, 1)) return FALSE;
    if (pHints && !m_strHelp.IsEmpty()) pHints->AddHint(GetEdit(), m_strHelp);
    return TRUE;
}

void CEntryTextField::SetFocusToControl()
{
    if (CWnd* edit = GetEdit()) {
        edit->SetFocus();
        // Selects the whole text, so that typing replaces it.
        static_cast<CEdit*>(edit)->SetSel(0, -1);
    }
}

void CEntryTextField::DoDataExchange(CDataExchange* pDX)
{
    // A required field asks for at least one character even when m_nMinLength is 0, and a larger
    // m_nMinLength is passed on for optional fields too. A maximum of 0 or less stands for the
    // longest text.
    const int minimum = std::max(m_nMinLength, HasFlag(kEntryOptional) ? 0 : 1);
    DdxText(pDX, int(m_nEditId), m_strText, minimum, m_nMaxLength > 0 ? m_nMaxLength : kLongestEditText);
}

BOOL CEntryTextField::IsChangeNotification(UINT nCode, UINT) const
{
    return nCode == EN_CHANGE;
}

BOOL CEntryTextField::IsStretchable(HWND hWnd) const
{
    const CWnd* edit = GetEdit();
    return edit && edit->m_hWnd == hWnd;
}

// --- Multi-line text ---

CEntryMultiLineField::CEntryMultiLineField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp,
                                           LPCTSTR lpszGroup)
    : CEntryTextField(kEntryMultiLine, nFlags, lpszLabel, lpszHelp, lpszGroup)
{
}

BOOL CEntryMultiLineField::CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter)
{
    if (!CreateEdit(layout, pInsertAfter, IDC_ENTRY_MULTILINE, std::max(m_nVisibleLines, 1))) return FALSE;
    if (pHints && !m_strHelp.IsEmpty()) pHints->AddHint(GetEdit(), m_strHelp);
    return TRUE;
}

// DdxText limits only the text as a whole; the limits on the lines are checked afterwards, and
// only when saving.
void CEntryMultiLineField::DoDataExchange(CDataExchange* pDX)
{
    DdxText(pDX, int(m_nEditId), m_strText, HasFlag(kEntryOptional) ? 0 : 1, kLongestEditText);
    if (!pDX->m_bSaveAndValidate) return;
    const CStringArray lines = SplitEditLines(m_strText);
    // A negative m_nMaxLines means no limit. A line break at the end counts as one more, empty
    // line: "a\r\nb\r\n" has three.
    if (m_nMaxLines >= 0 && lines.GetSize() > m_nMaxLines)
        FailWithWarning(pDX, "At most %d line(s) may be given here", m_nMaxLines);
    // Here m_nMaxLength applies to each line without its line break. Only a negative value lifts
    // the limit; 0 allows nothing but empty lines, while in a single-line text 0 means no limit.
    if (m_nMaxLength < 0) return;
    for (int i = 0; i < lines.GetSize(); ++i)
        if (lines[i].GetLength() > m_nMaxLength)
            FailWithWarning(pDX, "Each line here may contain at most %d character(s)", m_nMaxLength);
}

// --- Number ---

CEntryNumberField::CEntryNumberField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup)
    : CEntryTextField(kEntryNumber, nFlags, lpszLabel, lpszHelp, lpszGroup)
{
    // Ten characters hold the largest 32-bit int, 2147483647.
    m_nWidth = 10;
    m_nMaxLength = 10;
}

BOOL CEntryNumberField::CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter)
{
    if (!CEntryTextField::CreateControls(pHints, layout, pInsertAfter)) return FALSE;
    // The base class got its own copy of pInsertAfter, so the edit has to be named here for the
    // spin to follow it.
    pInsertAfter = GetEdit();
    CWnd* spin = CreateBeside(layout, pInsertAfter, IDC_ENTRY_SPIN);
    if (!spin) return FALSE;
    auto* updown = static_cast<CSpinButtonCtrl*>(spin);
    updown->SetBuddy(GetEdit());
    // SetRange32 takes the full int range, where SetRange stops at 16 bits.
    updown->SetRange32(m_nMinimum, m_nMaximum);
    // The buddy took the arrows inside its edge: they go back beside the edit, one pixel shorter at
    // top and bottom.
    MoveBy(0, 0);
    return TRUE;
}

// Moves the field's windows and then places the arrows anew from the edit's position. A call with
// 0, 0 therefore only realigns the arrows, which CreateControls and SetColumns use.
void CEntryNumberField::MoveBy(int dx, int dy)
{
    CEntryTextField::MoveBy(dx, dy);
    CWnd* edit = GetEdit();
    CWnd* spin = GetLastWindow();
    // Before the spin exists the last window is the edit itself, which must not be moved beside
    // itself.
    if (!edit || spin == edit) return;
    const CRect rect = GetChildRectInParent(edit);
    const CRect arrows = GetChildRectInParent(spin);
    // An edit at top 5 with height 20 gets arrows at top 6 with height 18.
    spin->MoveWindow(rect.right, rect.top + 1, arrows.Width(), rect.Height() - 2);
}

void CEntryNumberField::SetColumns(int labelColumn, int controlColumn)
{
    CEntryTextField::SetColumns(labelColumn, controlColumn);
    // The arrows are realigned because the edit may have a new place or width.
    MoveBy(0, 0);
}

void CEntryNumberField::DoDataExchange(CDataExchange* pDX)
{
    DDX_IntRange(pDX, int(m_nEditId), m_nValue, m_nMinimum, m_nMaximum,
                 HasFlag(kEntryOptional) ? 0 : INTRANGE_REQUIRED);
}

// --- Date ---

CEntryDateField::CEntryDateField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup)
    : CEntryTextField(kEntryDate, nFlags, lpszLabel, lpszHelp, lpszGroup)
{
    m_nWidth = 10;
}

BOOL CEntryDateField::CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter)
{
    if (!CreateEdit(layout, pInsertAfter, IDC_ENTRY_EDIT, 1)) return FALSE;
    CWnd* button = CreateBeside(layout, pInsertAfter, IDC_ENTRY_CALENDAR);
    // The help text goes to the button's Attach, as null when it is empty; no hint is added to the
    // edit here, as a plain text field does.
    return button && m_button.Attach(pHints, m_strHelp.IsEmpty() ? nullptr : LPCTSTR(m_strHelp), button);
}

// The partner hints and the subclassing are undone while m_button still holds its handle, before
// the base class does its part.
void CEntryDateField::DestroyControls(CHintCtrl* pHints)
{
    if (m_button.m_hWnd) {
        m_button.SetPartnerHints(pHints, FALSE, nullptr, nullptr);
        m_button.UnsubclassWindow();
    }
    CEntryTextField::DestroyControls(pHints);
}

void CEntryDateField::DoDataExchange(CDataExchange* pDX)
{
    // DDX_DATE_PARTIAL is passed for every date field; kEntryOptional only takes away
    // DDX_DATE_REQUIRED.
    DDX_PartialDate(pDX, int(m_nEditId), m_date,
                    DDX_DATE_PARTIAL | (HasFlag(kEntryOptional) ? 0 : DDX_DATE_REQUIRED));
}

// --- Amount ---

CEntryAmountField::CEntryAmountField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup)
    : CEntryTextField(kEntryAmount, nFlags, lpszLabel, lpszHelp, lpszGroup)
{
    m_nWidth = 10;
}

BOOL CEntryAmountField::CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter)
{
    if (!CreateEdit(layout, pInsertAfter, IDC_ENTRY_EDIT, 1)) return FALSE;
    CWnd* button = CreateBeside(layout, pInsertAfter, IDC_ENTRY_CALCULATOR);
    return button && m_button.Attach(pHints, m_strHelp.IsEmpty() ? nullptr : LPCTSTR(m_strHelp), button);
}

void CEntryAmountField::DestroyControls(CHintCtrl* pHints)
{
    // The handle is null when creation stopped before the button was attached, and then there is
    // nothing to detach.
    if (m_button.m_hWnd) m_button.Detach(pHints);
    CEntryTextField::DestroyControls(pHints);
}

void CEntryAmountField::DoDataExchange(CDataExchange* pDX)
{
    // The field's flags permit while the exchange's flags forbid, so each one is turned round. A
    // field with kEntryNegativeAllowed alone passes DDX_AMOUNT_REQUIRED and
    // DDX_AMOUNT_NO_POSITIVE.
    int flags = 0;
    if (!HasFlag(kEntryOptional)) flags |= DDX_AMOUNT_REQUIRED;
    if (!HasFlag(kEntryPositiveAllowed)) flags |= DDX_AMOUNT_NO_POSITIVE;
    if (!HasFlag(kEntryNegativeAllowed)) flags |= DDX_AMOUNT_NO_NEGATIVE;
    DDX_CurrencyAmount(pDX, int(m_nEditId), m_amount, flags);
}
