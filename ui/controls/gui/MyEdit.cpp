/*
 * Runs an edit box that completes words during typing, gives and takes dragged text and carries
 * its own colours. A key goes through OnKeyDown and OnChar; the text change it causes comes back
 * as EN_CHANGE through OnChildNotify to OnChangeReflect, which writes in the rest of the word and
 * leaves it selected as the suggestion. The next key then takes, shortens or drops that selection.
 * These steps talk through m_bCompletionShown, m_bKeyHandled, m_bCharDecides and
 * m_bSuppressCompletion, so OnKeyDown has to run before OnChar for the same key.
 */
#include "ui/controls/gui/MyEdit.h"

#include "persist/PreferenceValues.h"
#include "ui/desktop/DataObjectText.h"
#include "platform/base/CmdUI.h"
#include "platform/gui/Font.h"
#include "platform/gui/Keys.h"
#include "platform/gui/Menu.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/SystemMetrics.h"
#include "ui/controls/gui/EditTextDlg.h"

#include <QPalette>
#include <QWidget>

#include <cctype>

IMPLEMENT_DYNCREATE(CMyEdit, CEdit)

namespace {

// Keys that delete, or break off: the text change they cause never completes.
bool IsDeletingKey(UINT nChar)
{
    return nChar == VK_CANCEL || nChar == VK_BACK || nChar == VK_ESCAPE || nChar == VK_DELETE;
}

int FontHeight(CWnd* pWnd, CFont* pFont)
{
    if (!pFont) return 0;
    CClientDC dc(pWnd);
    CFont* old = dc.SelectObject(pFont);
    TEXTMETRIC metrics{};
    dc.GetTextMetrics(&metrics);
    // The old font goes back before the device context is released, so the measured font is not
    // left selected in it.
    dc.SelectObject(old);
    return metrics.tmHeight;
}

QColor QtColour(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// Enables, disables and relabels the items (and those of submenus) through the owner's update
// handlers.
void UpdateContextMenuStates(CMenu* pMenu, CWnd* pOwner)
{
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndexMax = UINT(pMenu->GetMenuItemCount());
    for (UINT i = 0; i < state.m_nIndexMax; ++i) {
        state.m_nIndex = i;
        state.m_nID = pMenu->GetMenuItemID(int(i));
        // A separator has the ID 0 and no command to update.
        if (state.m_nID == 0) continue;
        // An item that opens a submenu reports UINT(-1) instead of an ID; its own items are
        // updated by recursion.
        if (state.m_nID == UINT(-1)) {
            if (CMenu* sub = pMenu->GetSubMenu(int(i))) UpdateContextMenuStates(sub, pOwner);
            continue;
        }
        // FALSE leaves an item without an update handler as it is instead of greying it.
        state.DoUpdate(pOwner, FALSE);
    }
}

} // namespace

// --- Drag and drop of the text ---

BOOL CEditDragDrop::AcceptsDrops() const
{
    return m_pEdit->m_hWnd && m_pEdit->IsWindowEnabled() && !(m_pEdit->GetStyle() & ES_READONLY);
}

BOOL CEditDragDrop::IsEnabled()
{
    // The stored flag and the present state must both agree, so an edit made read-only since the
    // last UpdateEnabled refuses at once.
    return m_bEnabled && AcceptsDrops();
}

void CEditDragDrop::UpdateEnabled(CWnd*)
{
    m_bEnabled = AcceptsDrops();
}

BOOL CEditDragDrop::HasData()
{
    return m_pEdit->GetSelText(nullptr) || m_pEdit->HasText();
}

BOOL CEditDragDrop::FillDataSource(COleDataSource* pDataSource)
{
    CString text;
    // Without a selection the whole text is dragged: from "one two" with "two" selected goes
    // "two", with nothing selected "one two".
    if (!m_pEdit->GetSelText(&text)) m_pEdit->HasText(&text);
    return CacheTextOnDataSource(pDataSource, text);
}

BOOL CEditDragDrop::CanTakeData(COleDataObject* pDataObject)
{
    // Null passes because InsertDroppedText gives it a meaning of its own: deletion.
    return !pDataObject || pDataObject->IsDataAvailable(CF_TEXT);
}

BOOL CEditDragDrop::TakeData(COleDataObject* pDataObject)
{
    return m_pEdit->InsertDroppedText(pDataObject);
}

DROPEFFECT CEditDragDrop::GetSourceEffects()
{
    if (m_pEdit->GetStyle() & ES_PASSWORD) return DROPEFFECT_NONE;
    return CDragDropSupport::GetSourceEffects();
}

// --- The edit ---

CMyEdit::CMyEdit() : m_crBack(GetSysColor(COLOR_WINDOW)), m_crText(GetSysColor(COLOR_WINDOWTEXT)) {}

CMyEdit::~CMyEdit() = default;

COLORREF CMyEdit::SetBackColour(COLORREF colour)
{
    const COLORREF previous = m_crBack;
    m_crBack = colour;
    m_pBackBrush = std::make_unique<CBrush>(colour);
    m_bOwnBrush = TRUE;
    m_bCustomColours = TRUE;
    // Without a window the colour is just stored; OnCreate or PreSubclassWindow applies it later.
    if (m_hWnd) {
        ApplyColours();
        Invalidate(TRUE);
    }
    return previous;
}

COLORREF CMyEdit::SetTextColour(COLORREF colour)
{
    const COLORREF previous = m_crText;
    m_crText = colour;
    // The first colour set may be the text's: SetBackColour then makes the brush, switches the
    // custom colours on and applies both, with m_crText already stored above.
    if (!m_pBackBrush) {
        SetBackColour(m_crBack);
    } else if (m_hWnd) {
        m_bCustomColours = TRUE;
        ApplyColours();
        Invalidate(TRUE);
    }
    return previous;
}

// Differs from Windows: the layer asks no parent for control colours, so the colours go onto the
// edit's own palette.
void CMyEdit::ApplyColours()
{
    QWidget* widget = GetQWidget();
    if (!widget || !m_bCustomColours) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, QtColour(m_crBack));
    palette.setColor(QPalette::Text, QtColour(m_crText));
    widget->setPalette(palette);
}

void CMyEdit::SetHeightForLines(int nLines)
{
    if (!m_hWnd) return;
    const int fontHeight = FontHeight(this, GetFont());
    const int defaultHeight = FontHeight(this, CFont::FromHandle(HFONT(GetStockObject(DEFAULT_GUI_FONT))));
    const int smaller = fontHeight > 0 ? std::min(fontHeight, defaultHeight) : defaultHeight;
    // With 3 lines, a font height of 16, a default font height of 13 and an edge of 2, this is 48
    // + 6 + 4 = 58.
    const int height = nLines * fontHeight + smaller / 2 + 2 * GetSystemMetrics(SM_CYEDGE);
    CRect rect;
    GetWindowRect(&rect);
    // MoveWindow takes a child's place in its parent's coordinates, while GetWindowRect gives
    // screen coordinates.
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&rect);
    // Half the difference goes above: an edit 40 high at top 100 that becomes 58 high moves to 91.
    const int top = rect.top + (rect.Height() - height) / 2;
    MoveWindow(rect.left, top, rect.Width(), height, TRUE);
}

BOOL CMyEdit::GetSelText(CString* pSelected, int* pStart, int* pEnd, CString* pBefore, CString* pAfter)
{
    // Emptied before the checks, so a failed call leaves no older text here; the other outputs
    // then keep their values.
    if (pSelected) pSelected->Empty();
    if (!m_hWnd) return FALSE;
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (end < start) return FALSE;
    CString text;
    GetWindowText(text);
    if (pSelected) *pSelected = text.Mid(start, end - start);
    if (pBefore) *pBefore = text.Left(start);
    if (pAfter) *pAfter = text.Mid(end);
    if (pStart) *pStart = start;
    if (pEnd) *pEnd = end;
    return start != end;
}

BOOL CMyEdit::HasText(CString* pText)
{
    if (!m_hWnd) return FALSE;
    CString text;
    GetWindowText(text);
    if (pText) *pText = text;
    return !text.IsEmpty();
}

void CMyEdit::SetLearnList(CCompletionWordList* pList, BOOL bLearnOnLeave)
{
    // ActiveList prefers the learning list, and a null pList leaves no completion at all. The edit
    // stores the pointer without owning it, so the list must live as long as the edit uses it.
    m_pWordList = nullptr;
    m_pLearnList = pList;
    m_bLearnOnLeave = bLearnOnLeave;
}

BOOL CMyEdit::InsertDroppedText(COleDataObject* pDataObject)
{
    CString text;
    // With null the text stays empty, so the replacement below deletes the same range that
    // FillDataSource offers: the selection, or else the whole text.
    if (pDataObject && !GetTextFromDataObject(pDataObject, text)) return FALSE;
    const BOOL hadSelection = GetSelText(nullptr);
    // Derived edits are told before the selection is widened, so they learn whether the user had
    // selected something.
    OnTextDropped(hadSelection);
    if (!hadSelection) SetSel(0, -1);
    ReplaceSelQuietly(text);
    return TRUE;
}

void CMyEdit::ReplaceSelQuietly(LPCTSTR text)
{
    // The earlier value is put back rather than FALSE, because a deleting key may have set the
    // flag for longer than this call.
    const BOOL suppressed = m_bSuppressCompletion;
    m_bSuppressCompletion = TRUE;
    ReplaceSel(text, TRUE);
    m_bSuppressCompletion = suppressed;
}

BOOL CMyEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
        if (pResult) *pResult = 0;
        // TRUE ends the notification here; FALSE lets it go on to the parent.
        return OnChangeReflect();
    }
    return CEdit::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CMyEdit::OnChangeReflect()
{
    // m_bInCompletion stops the change made by SetWindowText below from starting a second
    // completion inside the first.
    if (m_bSuppressCompletion || m_bInCompletion || !EnableAutoCompletion) return FALSE;
    CCompletionWordList* list = ActiveList();
    if (!list) return FALSE;
    m_bInCompletion = TRUE;
    // Clears the flag on each of the returns below; left set, it would switch completion off for
    // good.
    struct CRestore
    {
        BOOL& flag;
        ~CRestore() { flag = FALSE; }
    } restore{m_bInCompletion};
    m_bCompletionShown = FALSE;

    CString text;
    GetWindowText(text);
    int start = 0;
    int caret = 0;
    GetSel(start, caret);
    if (caret <= 0 || caret > text.GetLength()) return FALSE;
    // Inside a word nothing is suggested.
    if (caret < text.GetLength() && CCompletionWordList::IsWordChar(BYTE(text[caret]))) return FALSE;
    // Walks back to the first letter of the word before the caret: in "my hel" with the caret at
    // 6, wordStart becomes 3 and "hel" is looked up.
    int wordStart = caret;
    while (wordStart > 0 && CCompletionWordList::IsWordChar(BYTE(text[wordStart - 1])))
        --wordStart;
    if (wordStart == caret) return FALSE;

    CString completion;
    if (!list->Lookup(text.Mid(wordStart, caret - wordStart), completion)) return FALSE;
    // The entry's letters as stored replace the typed word.
    SetWindowText(text.Left(wordStart) + completion + text.Mid(caret));
    SetSel(caret, caret);
    // If "hel" finds "Hello", the text is now "my Hello" and 6 to 8 is selected, so the "lo" is
    // what the next key decides about.
    SetSel(caret, wordStart + completion.GetLength());
    m_bCompletionShown = TRUE;
    return TRUE;
}

BOOL CMyEdit::PreTranslateMessage(MSG* pMsg)
{
    // This runs before the dialog sees the key, which would otherwise take Escape as its cancel.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_CANCEL) &&
        m_bCompletionShown) {
        // The suggestion goes; the dialog stays open.
        m_bCompletionShown = FALSE;
        // The suggestion is the selection, so replacing it with nothing leaves the part before it.
        ReplaceSelQuietly("");
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

void CMyEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    // Ctrl+A teaches the selected words to the learning list instead of reaching the edit.
    // m_bKeyHandled makes OnChar and OnKeyUp swallow the rest of the key press.
    if (nChar == 'A' && ctrl && EnableAutoCompletion && m_pLearnList) {
        CString selected;
        if (GetSelText(&selected)) m_pLearnList->LearnWords(selected);
        m_bKeyHandled = TRUE;
        return;
    }
    // Stays set until the next key goes down. Otherwise Backspace would delete a suggestion and
    // the change it causes would bring the suggestion straight back.
    m_bSuppressCompletion = IsDeletingKey(nChar);
    m_bKeyHandled = FALSE;
    m_bCharDecides = FALSE;
    if (m_bSuppressCompletion) {
        m_bCompletionShown = FALSE;
        Default();
        return;
    }
    if (m_bCompletionShown) {
        int start = 0;
        int end = 0;
        GetSel(start, end);
        // The selection has been given up in the meantime, for instance by a mouse click, so the
        // key is an ordinary one.
        if (start == end) {
            m_bCompletionShown = FALSE;
        } else {
            switch (nChar) {
            // With "hel" typed and "lo" suggested, Space gives "hello " and Ctrl+Space "hel ". The
            // space is already in the text, so m_bKeyHandled keeps OnChar from adding another.
            case VK_SPACE: {
                CString selected;
                GetSelText(&selected);
                // Without Ctrl the suggestion is taken; with it, dropped.
                ReplaceSelQuietly(ctrl ? CString(" ") : selected + " ");
                m_bCompletionShown = FALSE;
                m_bKeyHandled = TRUE;
                return;
            }
            case VK_END:
                // The caret stops behind the completed word; the edit's own End, which would go on
                // to the end of the line, is not run.
                SetSel(end, end);
                m_bCompletionShown = FALSE;
                m_bKeyHandled = TRUE;
                return;
            case VK_LEFT:
            case VK_RIGHT:
                // The caret is first put behind the word, and the key then moves from there
                // through Default: after "hello", Left ends before the "o".
                SetSel(end, end);
                m_bCompletionShown = FALSE;
                break;
            default:
                // The character the key types (WM_CHAR, next) decides: keys that type none keep
                // their own meaning.
                m_bCharDecides = TRUE;
                break;
            }
        }
    }
    Default();
}

void CMyEdit::TypeIntoSuggestion(char ch)
{
    int start = 0;
    int end = 0;
    CString selected;
    GetSelText(&selected, &start, &end);
    const BOOL suppressed = m_bSuppressCompletion;
    m_bSuppressCompletion = TRUE;
    // Case is ignored and the stored letter stays. With "lo" selected after "hel", typing "L"
    // leaves "o" selected, and "o" then ends the suggestion; typing "x" instead gives "hellox".
    // The BYTE casts keep letters above 127 from reaching toupper as negative numbers.
    if (!selected.IsEmpty() && std::toupper(BYTE(ch)) == std::toupper(BYTE(selected[0]))) {
        // The suggestion is typed through.
        SetSel(start + 1, end);
        if (start + 1 == end) m_bCompletionShown = FALSE;
    } else {
        // The suggestion is taken, followed by the character actually typed.
        char typed[2] = {ch, 0};
        ReplaceSel(selected + typed, TRUE);
        m_bCompletionShown = FALSE;
    }
    m_bSuppressCompletion = suppressed;
}

void CMyEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // OnKeyDown has already done all the work of this key.
    if (m_bKeyHandled) return;
    // Control characters such as Tab and Enter, and 127, are no text to compare with the
    // suggestion, so they go to the edit.
    if (m_bCharDecides && m_bCompletionShown && nChar >= 32 && nChar != 127) {
        m_bCharDecides = FALSE;
        TypeIntoSuggestion(char(nChar));
        return;
    }
    m_bCharDecides = FALSE;
    Default();
}

void CMyEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (!m_bKeyHandled) Default();
}

void CMyEdit::OnSetFocus(CWnd* pOldWnd)
{
    Default();
    // Differs from Windows: Qt selects the text of a box entered by Tab after this message, so the
    // selection is taken away once Qt is done.
    if (m_bNoSelectOnFocus) PostMessage(EM_SETSEL, WPARAM(-1), LPARAM(-1));
}

void CMyEdit::OnKillFocus(CWnd* pNewWnd)
{
    if (m_pLearnList && m_bLearnOnLeave) {
        CString text;
        // Read before Default, while the edit still holds what the user leaves behind.
        GetWindowText(text);
        text.Trim();
        m_pLearnList->LearnWords(text);
    }
    Default();
}

void CMyEdit::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A press with Shift prepares a drag instead of extending the selection. Default is left out
    // so that the selection to be dragged survives, which is why the focus is set by hand.
    if (nFlags & MK_SHIFT) {
        if (GetFocus() != this) SetFocus();
        m_dragDrop.m_bMouseDown = TRUE;
        m_dragDrop.m_ptMouseDown = point;
        return;
    }
    Default();
}

void CMyEdit::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (nFlags & MK_SHIFT) m_dragDrop.m_bMouseDown = FALSE;
    Default();
}

void CMyEdit::OnMouseMove(UINT nFlags, CPoint point)
{
    m_dragDrop.TryBeginDrag(this, nFlags, point.x, point.y);
    Default();
}

void CMyEdit::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    // Zero keeps the edit's plain double click.
    if (!m_nExpandDialog) {
        Default();
        return;
    }
    CEditTextDlg dialog(m_nExpandDialog, GetTopLevelParent());
    dialog.m_pFont = GetFont();
    GetWindowText(dialog.m_strText);
    // Cancel leaves the text alone. The new text arrives as WM_SETTEXT, so it is not completed,
    // and the parent hears of it if m_bNotifyOnSetText is set.
    if (dialog.DoModal() == IDOK) SetWindowText(dialog.m_strText);
}

void CMyEdit::OnRButtonDown(UINT nFlags, CPoint point)
{
    // GetContextMenu may build its popup in this object, so it has to live until TrackPopupMenu
    // returns.
    CMenu menu;
    CMenu* popup = GetContextMenu(&menu, nFlags);
    if (!popup) {
        Default();
        return;
    }
    CWnd* owner = GetMenuOwner();
    // The window asked for the item states is the one that gets the commands, so both agree.
    if (owner) UpdateContextMenuStates(popup, owner);
    ClientToScreen(&point);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, owner ? owner : this);
}

LRESULT CMyEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Differs from Windows: there the caret stands at the start after a new text, so the program's
    // texts never complete; here it stands at the end, so completion is kept out explicitly.
    const BOOL suppressed = m_bSuppressCompletion;
    if (message == WM_SETTEXT) m_bSuppressCompletion = TRUE;
    const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
    if (message == WM_SETTEXT) m_bSuppressCompletion = suppressed;
    // The parent is told after the base has stored the text, so it reads the new text when it
    // asks.
    if (message == WM_SETTEXT && m_bNotifyOnSetText && m_hWnd) {
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(GetDlgCtrlID()), WORD(EN_CHANGE)),
                                LPARAM(m_hWnd));
    } else if (message == EM_SETREADONLY) {
        // Done after the base has handled the message, when the style already shows the new state.
        m_dragDrop.UpdateEnabled(this);
    }
    return result;
}

int CMyEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1) return -1;
    // Returning -1 makes the creation of the window fail.
    if (!m_dragDrop.Register(this)) return -1;
    ApplyColours();
    return 0;
}

void CMyEdit::PreSubclassWindow()
{
    // Serves an edit attached to an existing window too, which receives no WM_CREATE. Colours set
    // before then take effect here.
    CEdit::PreSubclassWindow();
    m_dragDrop.Register(this);
    ApplyColours();
}

void CMyEdit::PostNcDestroy()
{
    CEdit::PostNcDestroy();
    // Must stay the last step, as no member may be touched afterwards; the flag suits just objects
    // made with new.
    if (m_bAutoDelete) delete this;
}
