// The entry fields that choose: flags as a check box or radio buttons, choices as a combo box (with a
// side edit for a free entry) or radio buttons, and the push button whose click is its change.

#include "ui/desktop/WindowDrawing.h"
#include "platform/gui/Button.h"
#include "platform/gui/WindowStyles.h"
#include "resources/entry_layout.h"
#include "ui/drawing/ButtonImages.h"
#include "ui/controls/gui/HintCtrl.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/dialogs/DialogMetricsProbe.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/EntryLayout.h"

#include <QWidget>

#include <algorithm>

namespace {

// The average characters the prototypes of combo boxes and edits are wide.
constexpr int kChoicePrototypeChars = 4;
// The picture a button field shows, normal and disabled.
constexpr int kButtonFieldImage = 1024;
// An image button is this much wider than its caption needs.
constexpr int kImageRoom = 20;

// The prototype's width and the text's, or more when the button's own look needs more room for its box
// and text than the prototype leaves.
int ButtonWidthFor(CWnd* pButton, CEntryLayout& layout, int prototypeWidth, const CString& text)
{
    // A prototype 20 wide and a text of 50 ask for 70; a widget whose size hint is 78 gets 78.
    const int wanted = prototypeWidth + layout.MeasureText(text).cx;
    QWidget* widget = pButton->GetQWidget();
    return widget ? std::max(wanted, widget->sizeHint().width()) : wanted;
}

int ChoiceTop(const CEntryFieldCtrl& field)
{
    return field.HasFlag(kEntryLowered) ? GetLabelOffset() : 0;
}

} // namespace

// --- Radio groups ---

CWnd* CEntryRadioField::Host() const
{
    // Null while the field has no windows yet.
    CWnd* first = Window(0);
    return first ? first->GetParent() : nullptr;
}

// Creates one button for each text and returns the first one's id, which the exchange and the
// check functions need. The result is 0 when there are no texts or a button can't be created, and
// the callers take that as failure.
UINT CEntryRadioField::CreateRadioGroup(CHintCtrl* pHints, CEntryLayout& layout, CWnd*& pInsertAfter,
                                        CPoint origin, const CStringArray& texts)
{
    const CSize prototype = layout.GetPrototypeSize(IDC_ENTRY_RADIO);
    const BOOL across = HasFlag(kEntryRadiosAcross);
    std::vector<CWnd*> buttons;
    CPoint at = origin;
    int widest = 0;
    for (int i = 0; i < texts.GetSize(); ++i) {
        CWnd* button = layout.CreateFromPrototype(IDC_ENTRY_RADIO, pInsertAfter, at,
                                                  HasFlag(kEntryTextLeft) ? BS_LEFTTEXT : 0);
        if (!button) return 0;
        // Later buttons lose both styles, so that the group begins at the first button alone. The
        // arrow keys and DDX_Radio depend on this: a second WS_GROUP would end the group there.
        if (i > 0) button->ModifyStyle(WS_GROUP | WS_TABSTOP, 0);
        // The caption goes in before the measuring, because ButtonWidthFor also asks the widget
        // for its size hint, which depends on the text.
        button->SetWindowText(texts[i]);
        const int width = ButtonWidthFor(button, layout, prototype.cx, texts[i]);
        button->MoveWindow(at.x, at.y, width, prototype.cy);
        if (pHints && !m_strHelp.IsEmpty()) pHints->AddHint(button, m_strHelp);
        Adopt(button, pInsertAfter);
        buttons.push_back(button);
        widest = std::max(widest, width);
        // Side by side, the gap is half the prototype's height: with a height of 16, a button 60
        // wide at x 0 puts the next one at 68. Stacked buttons follow each other without a gap.
        if (across)
            at.x += width + prototype.cy / 2;
        else
            at.y += prototype.cy;
    }
    // Stacked buttons all get the widest one's width, which is known only after the loop above.
    if (!across)
        for (CWnd* button : buttons) {
            const CRect rect = GetChildRectInParent(button);
            button->MoveWindow(rect.left, rect.top, widest, rect.Height());
        }
    return buttons.empty() ? 0 : UINT(buttons.front()->GetDlgCtrlID());
}

// Returns the checked button's place in the group, or -1 when none is checked. The place is the id
// less nFirstId, so the ids must run on without gaps in creation order: with a first id of 2001,
// button 2003 gives 2.
int CEntryRadioField::GetCheckedRadio(UINT nFirstId) const
{
    for (int i = 0; i < m_windows.GetCount(); ++i) {
        CWnd* wnd = Window(i);
        // Passes over a label in front of the group; this counts on its id being lower than the
        // buttons' ids.
        if (UINT(wnd->GetDlgCtrlID()) < nFirstId) continue;
        if (static_cast<CButton*>(wnd)->GetCheck() == BST_CHECKED) return wnd->GetDlgCtrlID() - int(nFirstId);
    }
    return -1;
}

// Sets every button of the group, checked or not, so an nIndex without a button, such as -1,
// leaves none checked.
void CEntryRadioField::CheckRadio(UINT nFirstId, int nIndex) const
{
    for (int i = 0; i < m_windows.GetCount(); ++i) {
        CWnd* wnd = Window(i);
        if (UINT(wnd->GetDlgCtrlID()) < nFirstId) continue;
        static_cast<CButton*>(wnd)->SetCheck(wnd->GetDlgCtrlID() - int(nFirstId) == nIndex ? BST_CHECKED
                                                                                           : BST_UNCHECKED);
    }
}

// --- Flag ---

CEntryFlagField::CEntryFlagField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup)
    : CEntryRadioField(kEntryFlag, nFlags, lpszLabel, lpszHelp, lpszGroup)
{
}

// Builds either a group of radio buttons or one check box. In both cases m_nControlId ends up as
// the id that DoDataExchange works with: the first radio button's or the box's.
BOOL CEntryFlagField::CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter)
{
    if (IsRadios()) {
        // Matters for radio buttons only, since a check box shows m_strLabel as its own caption.
        m_bHasLabel = !m_strLabel.IsEmpty();
        CPoint origin(0, ChoiceTop(*this));
        if (m_bHasLabel && !CreateLabel(layout, pInsertAfter, origin)) return FALSE;
        CStringArray texts;
        // An optional flag has a third state, shown as a third radio button here and through the
        // IDC_ENTRY_CHECK3 prototype below.
        const int choices = HasFlag(kEntryOptional) ? 3 : 2;
        for (int i = 0; i < choices; ++i)
            texts.Add(m_strTexts[i]);
        m_nControlId = CreateRadioGroup(pHints, layout, pInsertAfter, origin, texts);
        return m_nControlId != 0;
    }
    const UINT prototypeId = HasFlag(kEntryOptional) ? IDC_ENTRY_CHECK3 : IDC_ENTRY_CHECK;
    const CPoint at(0, ChoiceTop(*this));
    CWnd* box =
        layout.CreateFromPrototype(prototypeId, pInsertAfter, at, HasFlag(kEntryTextLeft) ? BS_LEFTTEXT : 0);
    if (!box) return FALSE;
    box->SetWindowText(m_strLabel);
    const CSize prototype = layout.GetPrototypeSize(prototypeId);
    box->MoveWindow(at.x, at.y, ButtonWidthFor(box, layout, prototype.cx, m_strLabel), prototype.cy);
    if (pHints && !m_strHelp.IsEmpty()) pHints->AddHint(box, m_strHelp);
    m_nControlId = UINT(box->GetDlgCtrlID());
    Adopt(box, pInsertAfter);
    return TRUE;
}

void CEntryFlagField::SetColumns(int labelColumn, int controlColumn)
{
    if (IsRadios()) {
        CEntryRadioField::SetColumns(labelColumn, controlColumn);
        return;
    }
    // A check box carries its own text: it spans both columns.
    CWnd* box = Window(0);
    if (!box) return;
    // The box keeps its row and height: columns of 80 and 120 make it 200 wide from x 0.
    const CRect rect = GetChildRectInParent(box);
    box->MoveWindow(0, rect.top, labelColumn + controlColumn, rect.Height());
}

void CEntryFlagField::SetFocusToControl()
{
    // A label, when there is one, is window 0 and moves the first radio button to window 1.
    CWnd* target = IsRadios() && m_bHasLabel ? Window(1) : Window(0);
    if (target) target->SetFocus();
}

void CEntryFlagField::DoDataExchange(CDataExchange* pDX)
{
    if (IsRadios()) {
        DDX_Radio(pDX, int(m_nControlId), m_nValue);
        return;
    }
    // A check box knows only the states 0 to 2, so any other value, such as the -1 of an
    // unanswered radio group, is shown as unchecked. The radio buttons above take -1 as it is.
    if (!pDX->m_bSaveAndValidate && (m_nValue < 0 || m_nValue > 2)) m_nValue = 0;
    DDX_Check(pDX, int(m_nControlId), m_nValue);
}

BOOL CEntryFlagField::IsChangeNotification(UINT nCode, UINT) const
{
    return nCode == BN_CLICKED;
}

// Reads the controls and not m_nValue, so the result is current between exchanges. It is -1 when
// no radio button is checked and 0 when there is no check box.
int CEntryFlagField::GetCheck() const
{
    if (IsRadios()) return GetCheckedRadio(m_nControlId);
    CWnd* box = Window(0);
    return box ? static_cast<CButton*>(box)->GetCheck() : 0;
}

// Changes the controls only; m_nValue keeps its old value until the next saving exchange.
void CEntryFlagField::SetCheck(int nValue)
{
    if (IsRadios()) {
        CheckRadio(m_nControlId, nValue);
        return;
    }
    if (CWnd* box = Window(0)) static_cast<CButton*>(box)->SetCheck(nValue);
}

// --- Button ---

CEntryButtonField::CEntryButtonField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup)
    : CEntryFieldCtrl(kEntryButton, nFlags, lpszLabel, lpszHelp, lpszGroup)
{
}

BOOL CEntryButtonField::CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter)
{
    const BOOL withImage = HasFlag(kEntryImageButton);
    const UINT prototypeId = withImage ? IDC_ENTRY_IMAGE_BUTTON : IDC_ENTRY_BUTTON;
    CWnd* wnd = layout.CreateFromPrototype(prototypeId, pInsertAfter, CPoint(0, 0));
    // From here on m_button holds the window's handle and is used in place of wnd. DestroyControls
    // has to release the handle again.
    if (!wnd || !m_button.SubclassWindow(wnd->m_hWnd)) return FALSE;
    m_nControlId = UINT(m_button.GetDlgCtrlID());
    m_button.SetWindowText(m_strLabel);
    m_button.SetImages(IDB_BUTTON_IMAGES, BUTTON_IMAGE_MASK, BUTTON_IMAGE_WIDTH, BUTTON_IMAGE_HEIGHT,
                       kButtonFieldImage, kButtonFieldImage);
    const CSize prototype = layout.GetPrototypeSize(prototypeId);
    // An image button that would be 80 wide becomes 100; the height stays the prototype's.
    m_button.MoveWindow(
        0, 0, ButtonWidthFor(&m_button, layout, prototype.cx, m_strLabel) + (withImage ? kImageRoom : 0),
        prototype.cy);
    if (pHints && !m_strHelp.IsEmpty()) pHints->AddHint(&m_button, m_strHelp);
    Adopt(&m_button, pInsertAfter);
    return TRUE;
}

// The hint and the subclassing are undone first, while m_button still holds the handle, and the
// base class follows. If creation failed before the subclassing, m_hWnd is null and only the base
// class has work to do.
void CEntryButtonField::DestroyControls(CHintCtrl* pHints)
{
    if (m_button.m_hWnd) {
        if (pHints && !pHints->GetHint(&m_button).IsEmpty()) pHints->RemoveHint(&m_button);
        m_button.UnsubclassWindow();
    }
    CEntryFieldCtrl::DestroyControls(pHints);
}

void CEntryButtonField::SetFocusToControl()
{
    if (CWnd* wnd = Window(0)) wnd->SetFocus();
}

BOOL CEntryButtonField::IsChangeNotification(UINT nCode, UINT) const
{
    return nCode == BN_CLICKED;
}

// --- Choice ---

CEntryChoiceField::CEntryChoiceField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup)
    : CEntryRadioField(kEntryChoice, nFlags, lpszLabel, lpszHelp, lpszGroup)
{
}

// Creates the label and then either radio buttons from m_displayTexts or a combo box, with the
// side edit to its right when m_bHasSideEdit is set. It gives up with FALSE at the first window
// that can't be created.
BOOL CEntryChoiceField::CreateControls(CHintCtrl* pHints, CEntryLayout& layout, CWnd* pInsertAfter)
{
    m_bHasLabel = !m_strLabel.IsEmpty();
    if (IsRadios()) {
        CPoint origin(0, ChoiceTop(*this));
        if (m_bHasLabel && !CreateLabel(layout, pInsertAfter, origin)) return FALSE;
        m_nFirstRadioId = CreateRadioGroup(pHints, layout, pInsertAfter, origin, m_displayTexts);
        return m_nFirstRadioId != 0;
    }
    CPoint origin;
    if (!CreateLabel(layout, pInsertAfter, origin)) return FALSE;
    static const UINT prototypes[] = {IDC_ENTRY_COMBO_EDIT, IDC_ENTRY_COMBO_LIST, IDC_ENTRY_COMBO_EDIT_SORTED,
                                      IDC_ENTRY_COMBO_LIST_SORTED};
    // The two flags form the index into the array, which needs kEntryChoiceSorted to be twice
    // kEntryChoiceList: neither gives 0, list alone 1, sorted alone 2 and both 3.
    const UINT prototypeId =
        prototypes[(m_nFlags & (kEntryChoiceList | kEntryChoiceSorted)) / kEntryChoiceList];
    CWnd* wnd = layout.CreateFromPrototype(prototypeId, pInsertAfter, origin);
    if (!wnd || !m_combo.SubclassWindow(wnd->m_hWnd)) return FALSE;
    m_nComboId = UINT(m_combo.GetDlgCtrlID());
    const CSize prototype = layout.GetPrototypeSize(prototypeId);
    const int average = layout.GetAverageCharWidth();
    // The prototype already has room for four characters. With an average width of 6, an m_nWidth
    // of 10 adds 36; an m_nWidth of 0 or less fits the widest text, so a text of 90 adds 66.
    // Widths 1 to 4 keep the prototype's size.
    int width = prototype.cx;
    if (m_nWidth >= kChoicePrototypeChars + 1) {
        width += (m_nWidth - kChoicePrototypeChars) * average;
    } else if (m_nWidth <= 0) {
        int widest = 0;
        for (int i = 0; i < m_displayTexts.GetSize(); ++i)
            widest = std::max(widest, int(layout.MeasureText(m_displayTexts[i]).cx));
        width += widest - kChoicePrototypeChars * average;
    }
    m_combo.MoveWindow(origin.x, origin.y, width, GetChildRectInParent(&m_combo).Height());
    CListCtrlHelper(nullptr, &m_combo).Fill(&m_displayTexts, nullptr, nullptr, nullptr, nullptr, nullptr);
    if (pHints && !m_strHelp.IsEmpty()) pHints->AddHint(&m_combo, m_strHelp);
    Adopt(&m_combo, pInsertAfter);
    if (!m_bHasSideEdit) return TRUE;

    // These two flags act on the side edit; the combo box was created without them.
    DWORD extra = 0;
    if (HasFlag(kEntryDigitsOnly)) extra |= ES_NUMBER;
    if (HasFlag(kEntryReadOnly)) extra |= ES_READONLY;
    const CRect combo = GetChildRectInParent(&m_combo);
    const CSize editPrototype = layout.GetPrototypeSize(IDC_ENTRY_EDIT);
    // The gap is half the edit prototype's height: a combo box ending at 150 and a height of 20
    // put the side edit at 160.
    const CPoint at(combo.right + editPrototype.cy / 2, combo.top);
    CWnd* side = layout.CreateFromPrototype(IDC_ENTRY_EDIT, pInsertAfter, at, extra);
    if (!side) return FALSE;
    side->MoveWindow(at.x, at.y, editPrototype.cx + (m_nSideWidth - kChoicePrototypeChars) * average,
                     editPrototype.cy);
    m_nSideEditId = UINT(side->GetDlgCtrlID());
    if (pHints && !m_strSideHelp.IsEmpty()) pHints->AddHint(side, m_strSideHelp);
    // The side edit must be adopted last, because GetSideEdit returns the field's last window.
    Adopt(side, pInsertAfter);
    return TRUE;
}

// Releases the combo box before the base class does its part. With radio buttons m_combo has no
// handle, and the base class does everything.
void CEntryChoiceField::DestroyControls(CHintCtrl* pHints)
{
    if (m_combo.m_hWnd) {
        if (pHints && !pHints->GetHint(&m_combo).IsEmpty()) pHints->RemoveHint(&m_combo);
        m_combo.UnsubclassWindow();
    }
    CEntryRadioField::DestroyControls(pHints);
}

void CEntryChoiceField::SetFocusToControl()
{
    if (IsRadios()) {
        if (CWnd* target = Window(m_bHasLabel ? 1 : 0)) target->SetFocus();
        return;
    }
    if (m_combo.m_hWnd) m_combo.SetFocus();
}

BOOL CEntryChoiceField::IsStretchable(HWND hWnd) const
{
    return !IsRadios() && hWnd == m_combo.m_hWnd;
}

CWnd* CEntryChoiceField::GetSideEdit() const
{
    return m_bHasSideEdit ? GetLastWindow() : nullptr;
}

// The comparison is exact, including case; the first of several equal values is taken, and -1
// means that the value isn't among the stored ones.
int CEntryChoiceField::IndexOfValue(const CString& value) const
{
    for (int i = 0; i < m_storedValues.GetSize(); ++i)
        if (m_storedValues[i] == value) return i;
    return -1;
}

// Brings the side edit into line with the list, whose last entry stands for a free text. Of four
// entries, index 3 enables the edit and leaves its text alone; 0 to 2 show their own side text, if
// there is one, and disable it.
void CEntryChoiceField::FollowSelection()
{
    CWnd* side = GetSideEdit();
    if (!side) return;
    const int selected = m_combo.GetCurSel();
    const BOOL free = selected == m_combo.GetCount() - 1;
    if (!free && selected >= 0 && selected < m_sideTexts.GetSize())
        side->SetWindowText(m_sideTexts[selected]);
    // A disabled field keeps its side edit disabled even on the free entry.
    side->EnableWindow(free && m_bEnabled);
}

// Selects an entry of the list; a negative nIndex says that the value isn't stored. The value then
// goes into the side edit with the last entry selected, or, without a side edit, the first entry
// is selected and the value is dropped.
void CEntryChoiceField::SelectListEntry(int nIndex, const CString& value)
{
    if (nIndex < 0) {
        if (m_bHasSideEdit) {
            nIndex = m_combo.GetCount() - 1;
            GetSideEdit()->SetWindowText(value);
        } else {
            nIndex = 0;
        }
    }
    m_combo.SetCurSel(nIndex);
    // SetCurSel sends no CBN_SELCHANGE, so OnChange won't do this.
    FollowSelection();
}

// An editable combo box exchanges its text, and m_nSelected is looked up from it. Radio buttons
// and lists work the other way round: the index is read, and m_strValue comes from the stored
// values or the side edit.
void CEntryChoiceField::DoDataExchange(CDataExchange* pDX)
{
    if (!IsRadios() && !IsList()) {
        DDX_CBString(pDX, int(m_nComboId), m_strValue);
        if (pDX->m_bSaveAndValidate) {
            // Trimmed before the lookup, so that a typed " A " finds the stored "A". A text that
            // isn't stored leaves m_nSelected at -1.
            m_strValue.Trim();
            m_nSelected = IndexOfValue(m_strValue);
        }
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        pDX->PrepareCtrl(int(IsRadios() ? m_nFirstRadioId : m_nComboId));
        m_nSelected = IsRadios() ? GetCheckedRadio(m_nFirstRadioId) : m_combo.GetCurSel();
        m_strValue = GetCurrentChoice();
        return;
    }
    // A value that isn't empty wins over m_nSelected. If it isn't stored, the index is -1: radio
    // buttons then show the first choice, and a list leaves the case to SelectListEntry.
    const int index = m_strValue.IsEmpty() ? m_nSelected : IndexOfValue(m_strValue);
    if (IsRadios())
        CheckRadio(m_nFirstRadioId, std::max(index, 0));
    else
        SelectListEntry(index, m_strValue);
}

// Reads the controls, not the members, so it is current between exchanges. The result is the
// stored value behind the chosen entry, or the trimmed text when the user types freely; without a
// selection it is empty.
CString CEntryChoiceField::GetCurrentChoice() const
{
    if (IsRadios()) {
        const int index = GetCheckedRadio(m_nFirstRadioId);
        return index >= 0 && index < m_storedValues.GetSize() ? m_storedValues[index] : CString();
    }
    CString text;
    if (!m_combo.m_hWnd) return text;
    if (!IsList()) {
        m_combo.GetWindowText(text);
        text.Trim();
        return text;
    }
    const int selected = m_combo.GetCurSel();
    if (selected < 0) return text;
    if (m_bHasSideEdit && selected == m_combo.GetCount() - 1) {
        GetSideEdit()->GetWindowText(text);
        text.Trim();
        return text;
    }
    return selected < m_storedValues.GetSize() ? m_storedValues[selected] : text;
}

// Null counts as an empty value. Unlike the loading exchange, a value that isn't stored leaves the
// radio buttons as they are.
void CEntryChoiceField::SetChoice(LPCTSTR lpszValue)
{
    const CString value = lpszValue ? lpszValue : "";
    const int index = IndexOfValue(value);
    if (IsRadios()) {
        if (index >= 0) CheckRadio(m_nFirstRadioId, index);
    } else if (!IsList()) {
        m_combo.SetWindowText(value);
    } else {
        SelectListEntry(index, value);
    }
}

void CEntryChoiceField::OnChange(UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE && IsList()) FollowSelection();
}

// Typing in the side edit counts only while the last entry is selected. FollowSelection also
// writes to the edit for other entries, which raises EN_CHANGE too, and that must not pass for
// typing.
BOOL CEntryChoiceField::IsChangeNotification(UINT nCode, UINT nId) const
{
    if (IsRadios()) return nCode == BN_CLICKED;
    if (IsList())
        return (nCode == CBN_SELCHANGE && nId == m_nComboId) ||
               (nCode == EN_CHANGE && m_bHasSideEdit && nId == m_nSideEditId &&
                m_combo.GetCurSel() == m_combo.GetCount() - 1);
    return nCode == CBN_SELCHANGE || nCode == CBN_EDITCHANGE;
}
