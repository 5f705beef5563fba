/*
 * Runs a window whose fields are added at run time: the Add methods append field objects,
 * CreateControls clones their windows from a prototype template, and Layout measures, aligns and
 * places them. Exchange then moves values between the controls and the fields' members, which most
 * getters read by field index. Notifications from the host pass through FilterHostMessage, which
 * marks the field as changed and posts one message to report it later. Writes made by the program
 * run under a CUpdating guard, so that they are not reported as the user's. DestroyControls
 * removes the windows but leaves the field objects and their values in place.
 */
#include "ui/entry/EntryLayout.h"

#include "ui/desktop/WindowDrawing.h"
#include "platform/base/Resource.h"
#include "platform/gui/DC.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/DialogUnits.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/PropertyPage.h"
#include "platform/gui/SysColors.h"
#include "platform/gui/Wnd.h"
#include "resources/entry_layout.h"
#include "ui/drawing/SystemColours.h"
#include "ui/dialogs/DialogFonts.h"
#include "ui/dialogs/DialogMetricsProbe.h"
#include "ui/entry/EntryFields.h"

#include <algorithm>

namespace {

// The group of fields that opens at `first`: up to the first field after one that closes it, or the
// next that opens a group.
size_t EndOfGroup(const std::vector<std::unique_ptr<CEntryFieldCtrl>>& fields, size_t first)
{
    // The result is one past the group's last field. If field 0 opens a group and field 2 closes
    // it, the loop stops at 3; a field that both opens and closes gives a group of one.
    size_t end = first + 1;
    while (end < fields.size() && !fields[end - 1]->HasFlag(kEntryClosesGroup) &&
           !fields[end]->HasFlag(kEntryOpensGroup))
        ++end;
    return end;
}

// The width of the label column a field takes, and whether its control part widens.
SEntryFieldBox MeasureField(const CEntryFieldCtrl& field)
{
    // The field must still stand at its own origin: only then are the right and bottom edges of
    // its extent also its width and height. An extent ending at 154 with a label width of 54 gives
    // a control width of 100.
    SEntryFieldBox box;
    const CRect extent = field.GetExtent();
    box.flags = field.m_nFlags;
    box.labelWidth = field.m_nLabelWidth;
    box.controlWidth = std::max(0, int(extent.right) - field.m_nLabelWidth);
    box.height = extent.bottom;
    // One stretchable window at or beyond the label width is enough; this is the same position
    // test by which SetColumns picks the windows it moves.
    for (HWND hWnd : field.m_windows.m_windows)
        if (GetChildRectInParent(CWnd::FromHandle(hWnd)).left >= field.m_nLabelWidth &&
            field.IsStretchable(hWnd))
            box.stretchable = TRUE;
    return box;
}

// The line is two pixels thick, a shadow line with a highlight line right of it or below it, which
// gives an etched look. A horizontal one at (10, 20) with length 100 covers x 10 to 109 in rows 20
// and 21, as FillRect leaves out the right and bottom edges.
void FillSeparator(CDC* pDC, const SEntrySeparator& line, BOOL vertical)
{
    CBrush* shadow = GetStockColourBrush(COLOR_BTNSHADOW);
    CBrush* highlight = GetStockColourBrush(COLOR_BTNHIGHLIGHT);
    const CPoint& p = line.start;
    if (vertical) {
        const CRect dark(p.x, p.y, p.x + 1, p.y + line.length),
            light(p.x + 1, p.y, p.x + 2, p.y + line.length);
        pDC->FillRect(&dark, shadow);
        pDC->FillRect(&light, highlight);
    } else {
        const CRect dark(p.x, p.y, p.x + line.length, p.y + 1),
            light(p.x, p.y + 1, p.x + line.length, p.y + 2);
        pDC->FillRect(&dark, shadow);
        pDC->FillRect(&light, highlight);
    }
}

} // namespace

CEntryLayout::CEntryLayout(CWnd* pHost, BOOL bIsPage) : m_pHost(pHost), m_bIsPage(bIsPage) {}

// Destroying m_fields deletes the fields through their base class, whose virtual destructor
// reaches the derived members; the class must be complete here for that.
CEntryLayout::~CEntryLayout() = default;

// --- Adding fields ---

int CEntryLayout::Append(std::unique_ptr<CEntryFieldCtrl> field)
{
    m_fields.push_back(std::move(field));
    // The index is the caller's handle to the field in the getters and setters. It stays valid
    // because fields are only ever added at the end.
    return int(m_fields.size()) - 1;
}

int CEntryLayout::AddTextField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup,
                               LPCTSTR lpszText, int nWidth, int nMinLength, int nMaxLength)
{
    auto field = std::make_unique<CEntryTextField>(kEntryText, nFlags, lpszLabel, lpszHelp, lpszGroup);
    field->m_strText = lpszText ? lpszText : "";
    field->m_nWidth = nWidth;
    field->m_nMinLength = nMinLength;
    field->m_nMaxLength = nMaxLength;
    return Append(std::move(field));
}

int CEntryLayout::AddMultiLineField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup,
                                    LPCTSTR lpszText, int nWidth, int nVisibleLines, int nMaxLineLength,
                                    int nMaxLines)
{
    auto field = std::make_unique<CEntryMultiLineField>(nFlags, lpszLabel, lpszHelp, lpszGroup);
    field->m_strText = lpszText ? lpszText : "";
    field->m_nWidth = nWidth;
    field->m_nVisibleLines = nVisibleLines;
    field->m_nMaxLength = nMaxLineLength;
    field->m_nMaxLines = nMaxLines;
    return Append(std::move(field));
}

int CEntryLayout::AddNumberField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup,
                                 int nValue, int nMinimum, int nMaximum)
{
    auto field = std::make_unique<CEntryNumberField>(nFlags, lpszLabel, lpszHelp, lpszGroup);
    field->m_nValue = nValue;
    field->m_nMinimum = nMinimum;
    field->m_nMaximum = nMaximum;
    return Append(std::move(field));
}

int CEntryLayout::AddDateField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup,
                               const CPartialDate& date)
{
    auto field = std::make_unique<CEntryDateField>(nFlags, lpszLabel, lpszHelp, lpszGroup);
    field->m_date = date;
    return Append(std::move(field));
}

int CEntryLayout::AddAmountField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup,
                                 const CCurrencyAmount& amount)
{
    auto field = std::make_unique<CEntryAmountField>(nFlags, lpszLabel, lpszHelp, lpszGroup);
    field->m_amount = amount;
    return Append(std::move(field));
}

int CEntryLayout::AddFlagField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup,
                               int nValue, LPCTSTR lpszText0, LPCTSTR lpszText1, LPCTSTR lpszText2)
{
    auto field = std::make_unique<CEntryFlagField>(nFlags, lpszLabel, lpszHelp, lpszGroup);
    field->m_nValue = nValue;
    const LPCTSTR texts[] = {lpszText0, lpszText1, lpszText2};
    for (int i = 0; i < 3; ++i)
        field->m_strTexts[i] = texts[i] ? texts[i] : "";
    return Append(std::move(field));
}

int CEntryLayout::AddChoiceField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup,
                                 const CStringArray& displayTexts, const CStringArray* pStoredValues,
                                 LPCTSTR lpszValue, int nWidth, const CStringArray* pSideTexts,
                                 int nSideWidth, LPCTSTR lpszSideHelp)
{
    // A free entry is typed beside a list that offers the fixed ones.
    if (pSideTexts) nFlags = (nFlags & ~kEntryChoiceRadios) | kEntryChoiceList;
    auto field = std::make_unique<CEntryChoiceField>(nFlags, lpszLabel, lpszHelp, lpszGroup);
    field->m_displayTexts.Copy(displayTexts);
    // Without separate stored values, the display text of an entry is also the value it stands
    // for.
    field->m_storedValues.Copy(pStoredValues ? *pStoredValues : displayTexts);
    field->m_strValue = lpszValue ? lpszValue : "";
    field->m_nWidth = nWidth;
    // The pointer decides, not the contents: an array without elements still gives the field a
    // side edit.
    if (pSideTexts) {
        field->m_sideTexts.Copy(*pSideTexts);
        field->m_bHasSideEdit = TRUE;
    }
    field->m_nSideWidth = nSideWidth;
    field->m_strSideHelp = lpszSideHelp ? lpszSideHelp : "";
    return Append(std::move(field));
}

int CEntryLayout::AddChoiceField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup,
                                 const CStringArray& displayTexts, const CStringArray* pStoredValues,
                                 int nSelected, int nWidth, const CStringArray* pSideTexts, int nSideWidth,
                                 LPCTSTR lpszSideHelp)
{
    const int index = AddChoiceField(lpszLabel, lpszHelp, nFlags, lpszGroup, displayTexts, pStoredValues, "",
                                     nWidth, pSideTexts, nSideWidth, lpszSideHelp);
    // The field was appended just before as a choice field, so the cast cannot fail here.
    FieldOf<CEntryChoiceField>(index)->m_nSelected = nSelected;
    return index;
}

int CEntryLayout::AddRecordField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup,
                                 int nRecord, int nDefaultRecord, CRegister* pRegister, int nRecordKey,
                                 LPCTSTR lpszIndexTitle)
{
    // Several questions about the same record share one selector.
    for (size_t i = 0; i < m_fields.size(); ++i) {
        // Register and key together identify the record. On a match the label, help, record and
        // default of this call are dropped and the earlier field's index is returned, so two calls
        // may answer the same index.
        auto* existing = dynamic_cast<CEntryRecordField*>(m_fields[i].get());
        if (!existing || existing->m_pRegister != pRegister || existing->m_nRecordKey != nRecordKey) continue;
        // One question that needs the record makes the shared field required, and a later optional
        // one does not undo that: optional, required, optional ends as required.
        if (!(nFlags & kEntryOptional)) existing->m_nFlags &= ~kEntryOptional;
        return int(i);
    }
    auto field = std::make_unique<CEntryRecordField>(nFlags, lpszLabel, lpszHelp, lpszGroup);
    field->m_nRecord = nRecord;
    field->m_nDefaultRecord = nDefaultRecord;
    field->m_pRegister = pRegister;
    field->m_nRecordKey = nRecordKey;
    field->m_strIndexTitle = lpszIndexTitle ? lpszIndexTitle : "";
    return Append(std::move(field));
}

int CEntryLayout::AddButtonField(LPCTSTR lpszLabel, LPCTSTR lpszHelp, DWORD nFlags, LPCTSTR lpszGroup)
{
    return Append(std::make_unique<CEntryButtonField>(nFlags, lpszLabel, lpszHelp, lpszGroup));
}

// --- Values ---

CEntryFieldCtrl* CEntryLayout::GetField(int nField) const
{
    // An index out of range gives null, which the casts and accessors below turn into a neutral
    // result.
    return nField >= 0 && nField < GetFieldCount() ? m_fields[size_t(nField)].get() : nullptr;
}

int CEntryLayout::IndexOf(const CEntryFieldCtrl* pField) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].get() == pField) return int(i);
    return -1;
}

template <class T> T* CEntryLayout::FieldOf(int nField) const
{
    // The cast gives null for a bad index and for a field of another kind alike, so callers need
    // just one test.
    return dynamic_cast<T*>(GetField(nField));
}

CString CEntryLayout::GetText(int nField) const
{
    // Multi-line, number, date and amount fields derive from the text field and are accepted too.
    // The text comes from the member, not from what the edit shows at the moment.
    const auto* field = FieldOf<CEntryTextField>(nField);
    return field ? field->m_strText : CString();
}

void CEntryLayout::SetText(int nField, LPCTSTR lpszText)
{
    const auto* field = FieldOf<CEntryTextField>(nField);
    CWnd* edit = field ? field->GetEdit() : nullptr;
    if (!edit) return;
    // An edit reports a new text to its parent while SetWindowText is still running. The guard
    // must therefore stand before the call, or the program's own text would be noted as a change.
    // m_strText is not touched here.
    CUpdating updating(*this);
    edit->SetWindowText(lpszText ? lpszText : "");
}

int CEntryLayout::GetNumber(int nField) const
{
    const auto* field = FieldOf<CEntryNumberField>(nField);
    return field ? field->m_nValue : kEntryNoNumber;
}

CPartialDate CEntryLayout::GetDate(int nField) const
{
    const auto* field = FieldOf<CEntryDateField>(nField);
    return field ? field->m_date : CPartialDate();
}

CCurrencyAmount CEntryLayout::GetAmount(int nField) const
{
    const auto* field = FieldOf<CEntryAmountField>(nField);
    return field ? field->m_amount : CCurrencyAmount();
}

int CEntryLayout::GetIntValue(int nField) const
{
    // A flag gives its value and a record its record number, both from the members. Other kinds
    // answer 0, so a number has to be read with GetNumber.
    if (const auto* flag = FieldOf<CEntryFlagField>(nField)) return flag->m_nValue;
    if (const auto* record = FieldOf<CEntryRecordField>(nField)) return record->m_nRecord;
    return 0;
}

int CEntryLayout::GetCheck(int nField) const
{
    const auto* field = FieldOf<CEntryFlagField>(nField);
    // Asks the controls for their present state, where GetIntValue gives the value held in the
    // member.
    return field ? field->GetCheck() : 0;
}

void CEntryLayout::SetCheck(int nField, int nValue)
{
    auto* field = FieldOf<CEntryFlagField>(nField);
    if (!field) return;
    CUpdating updating(*this);
    field->SetCheck(nValue);
}

CString CEntryLayout::GetChoice(int nField) const
{
    const auto* field = FieldOf<CEntryChoiceField>(nField);
    return field ? field->m_strValue : CString();
}

void CEntryLayout::SetChoice(int nField, LPCTSTR lpszValue)
{
    auto* field = FieldOf<CEntryChoiceField>(nField);
    if (!field) return;
    CUpdating updating(*this);
    field->SetChoice(lpszValue);
}

CString CEntryLayout::GetCurrentChoice(int nField) const
{
    const auto* field = FieldOf<CEntryChoiceField>(nField);
    // Reads the controls as they stand now, while GetChoice returns the value held in the member.
    return field ? field->GetCurrentChoice() : CString();
}

BOOL CEntryLayout::IsFieldEnabled(int nField) const
{
    const CEntryFieldCtrl* field = GetField(nField);
    return field && field->m_bEnabled;
}

void CEntryLayout::EnableField(int nField, BOOL bEnable)
{
    if (CEntryFieldCtrl* field = GetField(nField)) field->Enable(bEnable);
}

// --- Making the controls ---

CWnd* CEntryLayout::CreateFromPrototype(UINT nPrototypeId, CWnd* pInsertAfter, CPoint at, DWORD dwAddStyle)
{
    const int item = m_template.FindItem(nPrototypeId);
    if (item < 0) return nullptr;
    CWnd* wnd =
        m_template.CreateItem(item, m_pHost, m_pFont, pInsertAfter, nullptr, UINT(m_nNextId), dwAddStyle);
    if (!wnd) return nullptr;
    // The id advances only when a window was made, so windows created one after another have
    // consecutive ids without gaps.
    ++m_nNextId;
    // The window keeps the size it was made with: a drop-down combo box is only as high as its
    // selection field, not as its prototype, whose height includes the open list.
    CRect made;
    // GetWindowRect answers in screen coordinates, but only the width and height are used, so no
    // conversion to the host is needed.
    wnd->GetWindowRect(&made);
    wnd->MoveWindow(at.x, at.y, made.Width(), made.Height());
    return wnd;
}

CSize CEntryLayout::GetPrototypeSize(UINT nPrototypeId) const
{
    const int item = m_template.FindItem(nPrototypeId);
    if (item < 0) return CSize(0, 0);
    const CRect& rect = m_template.GetItem(item)->m_rect;
    return CSize(rect.Width(), rect.Height());
}

CSize CEntryLayout::MeasureText(const CString& text) const
{
    CClientDC dc(m_pHost);
    // The text has to be measured in the font the controls are created with, or the label widths
    // would not fit. The previous font goes back before the DC is released, since a font must not
    // stay selected in it.
    CFont* previous = m_pFont ? dc.SelectObject(m_pFont) : nullptr;
    const CSize size = dc.GetTextExtent(text);
    if (previous) dc.SelectObject(previous);
    return size;
}

int CEntryLayout::GetAverageCharWidth() const
{
    return LOWORD(GetDialogTextExtent(m_pHost));
}

int CEntryLayout::GetCharHeight() const
{
    return GetFontHeight(m_pFont);
}

void CEntryLayout::EndHost()
{
    // A page ends the sheet it stands in.
    CWnd* host = m_pHost;
    // Only a host that is a CDialog can be ended this way; for another kind of window the call has
    // no effect.
    if (dynamic_cast<CPropertyPage*>(host) && host->GetParent()) host = host->GetParent();
    if (auto* dialog = dynamic_cast<CDialog*>(host)) dialog->EndDialog(kEntryNotShown);
}

BOOL CEntryLayout::CreateControls()
{
    if (m_fields.empty()) {
        EndHost();
        return FALSE;
    }
    m_template.Reset();
    if (!m_template.LoadFromResource(m_pHost, MAKEINTRESOURCE(IDD_ENTRY_PROTOTYPES))) {
        EndHost();
        return FALSE;
    }
    // A dialog built on the prototypes' template has them among its own controls.
    for (int i = 0; i < m_template.GetItemCount(); ++i) {
        const UINT id = m_template.GetItem(i)->m_nId;
        // OK and Cancel are spared, because Layout later reads the OK button's size and places
        // both, or destroys them on a page.
        if (id == IDOK || id == IDCANCEL) continue;
        if (CWnd* prototype = m_pHost->GetDlgItem(int(id))) prototype->DestroyWindow();
    }
    m_nNextId = IDC_ENTRY_FIRST_CREATED;
    // The font must be known before the first field is created: CreateFromPrototype gives it to
    // the windows and MeasureText sizes the labels by it.
    m_pFont = m_pHost->GetFont();
    if (!m_pFont) m_pFont = GetDialogFont();

    // Window order is also tab order, so the fields are chained: the next one is inserted after
    // the last window of those before it. A field without windows leaves the chain as it is.
    CWnd* after = nullptr;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!m_fields[i]->CreateControls(m_pHints, *this, after)) {
            // The failing field is included, as it may have made some of its windows already. With
            // i at 2 the fields 2, 1 and 0 are cleared, in that order.
            for (size_t back = i + 1; back-- > 0;)
                m_fields[back]->DestroyControls(m_pHints);
            EndHost();
            return FALSE;
        }
        if (CWnd* last = m_fields[i]->GetLastWindow()) after = last;
    }
    return TRUE;
}

// --- Layout ---

void CEntryLayout::Layout()
{
    // The fields must have been freshly created and still stand at their own origins, because they
    // are measured there and MoveBy shifts them relative to where they are. A second run on the
    // same windows would add the origins again.
    if (m_fields.empty()) return;
    const int baseUnit = LOWORD(GetDialogBaseUnits());
    std::vector<SEntryFieldBox> boxes;
    for (const auto& field : m_fields)
        boxes.push_back(MeasureField(*field));
    // The size stays zero for a page or without an OK button, so the geometry is told that there
    // are no buttons to place.
    CSize buttonSize(0, 0);
    CWnd* ok = m_pHost->GetDlgItem(IDOK);
    if (!m_bIsPage && ok) {
        CRect rect;
        ok->GetWindowRect(&rect);
        buttonSize = rect.Size();
    }
    const CRect insets(GetGroupInsetLeft(), GetGroupInsetTop(), GetGroupInsetRight(), GetGroupInsetBottom());
    // The boxes go in with the measured sizes and come back with the label column, width and
    // origin that the loop below applies.
    m_geometry = LayOutEntryFields(boxes, baseUnit, insets, m_bIsPage, buttonSize);

    for (size_t i = 0; i < m_fields.size(); ++i) {
        CEntryFieldCtrl& field = *m_fields[i];
        const SEntryFieldBox& box = boxes[i];
        // The field takes its run's label and control columns, or a stretched field the width up to
        // the widest field's edge; a field the geometry left as measured keeps its windows.
        if (box.width != box.labelWidth + box.controlWidth || box.labelColumn != box.labelWidth)
            field.SetColumns(box.labelColumn, box.width - box.labelColumn);
        // The move comes after SetColumns, which tells the label from the controls by positions
        // relative to the field's own origin.
        field.MoveBy(box.origin.x, box.origin.y);
    }
    CreateGroupBoxes();
    if (m_bIsPage) {
        for (int id : {IDOK, IDCANCEL})
            if (CWnd* button = m_pHost->GetDlgItem(id)) button->DestroyWindow();
    } else {
        PlaceButtons(m_geometry);
    }
    m_sizeClient = m_geometry.client;

    // This waits until the fields, group boxes and buttons have their final places.
    for (const auto& field : m_fields)
        field->AfterLayout(m_pHints, *this);
    CEntryFieldCtrl* focus = nullptr;
    for (const auto& field : m_fields) {
        // Disabled fields are passed over for the focus, as a disabled window cannot take keyboard
        // input. The first other field is chosen even if it is a record field, whose
        // SetFocusToControl does nothing.
        if (field->HasFlag(kEntryDisabled))
            field->Enable(FALSE);
        else if (!focus)
            focus = field.get();
    }
    if (focus) focus->SetFocusToControl();
    m_bLaidOut = TRUE;
}

void CEntryLayout::CreateGroupBoxes()
{
    for (const SEntryGroupBox& group : m_geometry.groupBoxes) {
        const size_t first = size_t(group.openingField);
        CWnd* after = nullptr;
        // The box goes behind the last window of its group in window order, so the group's fields
        // come before it. Fields without windows are skipped in the search.
        for (size_t i = first; i < EndOfGroup(m_fields, first); ++i)
            if (CWnd* last = m_fields[i]->GetLastWindow()) after = last;
        CWnd* box = CreateFromPrototype(IDC_ENTRY_GROUP, after, group.rect.TopLeft());
        // A box that cannot be made is left out without stopping the layout; the fields are
        // already in place.
        if (!box) continue;
        box->SetWindowText(m_fields[first]->m_strGroup);
        // Creation gives the box its prototype's size, so the rectangle around the group is set in
        // a second step.
        box->MoveWindow(&group.rect);
        m_groupBoxes.Add(box->m_hWnd);
    }
}

void CEntryLayout::PlaceButtons(const SEntryLayoutGeometry& geometry)
{
    if (CWnd* ok = m_pHost->GetDlgItem(IDOK)) ok->MoveWindow(&geometry.okButton);
    if (CWnd* cancel = m_pHost->GetDlgItem(IDCANCEL)) cancel->MoveWindow(&geometry.cancelButton);
}

// --- Exchange, painting, changes ---

void CEntryLayout::Exchange(CDataExchange* pDX)
{
    {
        // Values the exchange puts into the controls, loading or writing a saved value back in its
        // format, are no changes of the user's.
        CUpdating updating(*this);
        for (const auto& field : m_fields)
            field->DoDataExchange(pDX);
    }
    // The two buttons are attached to their objects once per set of windows, since a window must
    // not be subclassed twice. A page has no such buttons after Layout and leaves here.
    if (!m_bFirstExchange || m_bIsPage) return;
    if (m_pHost->GetDlgItem(IDOK)) DDX_Control(pDX, IDOK, m_btnOK);
    if (m_pHost->GetDlgItem(IDCANCEL)) DDX_Control(pDX, IDCANCEL, m_btnCancel);
    m_bFirstExchange = FALSE;
}

void CEntryLayout::DestroyControls()
{
    for (const auto& field : m_fields)
        field->DestroyControls(m_pHints);
    // The button objects are members and outlive the windows, so they are detached before the
    // windows are destroyed.
    for (CMyButton* button : {&m_btnOK, &m_btnCancel})
        if (button->m_hWnd) button->UnsubclassWindow();
    for (int id : {IDOK, IDCANCEL})
        if (CWnd* button = m_pHost->GetDlgItem(id)) button->DestroyWindow();
    m_groupBoxes.DestroyAll();
    // OnPaint draws from these lists and would otherwise go on drawing lines between fields that
    // are gone.
    m_geometry.verticalSeparators.clear();
    m_geometry.horizontalSeparators.clear();
    // Newly made buttons have to be attached again by the next Exchange.
    m_bFirstExchange = TRUE;
}

int CEntryLayout::RefreshRecordFields()
{
    for (const auto& field : m_fields)
        field->RefreshState();
    // The result counts the fields of every kind, not just those whose state was refreshed.
    return GetFieldCount();
}

void CEntryLayout::OnPaint(CDC* pDC)
{
    for (const auto& field : m_fields)
        field->Paint(pDC);
    for (const SEntrySeparator& line : m_geometry.verticalSeparators)
        FillSeparator(pDC, line, TRUE);
    for (const SEntrySeparator& line : m_geometry.horizontalSeparators)
        FillSeparator(pDC, line, FALSE);
}

CEntryFieldCtrl* CEntryLayout::FindChangedField(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // Stops notifications caused by the program's own writes at the one place where changes are
    // recognised.
    if (m_nUpdating > 0) return nullptr;
    HWND sender = nullptr;
    UINT code = 0, id = 0;
    if (message == WM_COMMAND) {
        // A control packs its code and id into wParam: 0x030003E9 is code 0x300, EN_CHANGE, from
        // id 1001. Menu commands and accelerators carry no window in lParam and end at the null
        // test below.
        sender = reinterpret_cast<HWND>(lParam);
        code = HIWORD(DWORD(wParam));
        id = LOWORD(DWORD(wParam));
    } else if (message == CRecordSelector::kSelectionChangedMessage) {
        // A record selector tells its owner of a new choice by a message of its own: notification 1 of
        // its display field.
        id = UINT(wParam);
        CWnd* field = m_pHost ? m_pHost->GetDlgItem(int(id)) : nullptr;
        sender = field ? field->m_hWnd : nullptr;
        code = 1;
    }
    if (!sender) return nullptr;
    for (const auto& field : m_fields)
        if (field->Owns(sender) && field->IsChangeNotification(code, id)) return field.get();
    return nullptr;
}

void CEntryLayout::NoteChange(UINT message, WPARAM wParam, LPARAM lParam)
{
    CEntryFieldCtrl* field = FindChangedField(message, wParam, lParam);
    // Further changes are dropped until the first is delivered, so three characters typed before
    // that give one report. OnChange is not called for the dropped ones either.
    if (!field || field->m_bChangePending) return;
    // The flag is set before OnChange runs, so a change that OnChange itself causes in this field
    // is not noted again.
    field->m_bChangePending = TRUE;
    field->OnChange(message, wParam, lParam);
    // Posting lets the control finish its own handling before the owner hears of the change. Two
    // changed fields post two messages; the first delivery takes both, and the second finds
    // nothing left.
    m_pHost->PostMessage(kEntryDeliverChanges);
}

std::vector<int> CEntryLayout::TakePendingChanges()
{
    std::vector<int> changed;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (!m_fields[i]->m_bChangePending) continue;
        // The flags are cleared before the callbacks run, so a change made during a callback is
        // noted and posted anew. The indices come in field order, not in the order of the changes.
        m_fields[i]->m_bChangePending = FALSE;
        changed.push_back(int(i));
    }
    return changed;
}

BOOL CEntryLayout::FilterHostMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult,
                                     const std::function<void(int)>& onChanged)
{
    if (message == kEntryDeliverChanges) {
        // The indices are collected before the first callback, so callbacks that change fields do
        // not disturb this loop. The callback must not be an empty std::function, as calling one
        // throws.
        for (int field : TakePendingChanges())
            onChanged(field);
        if (pResult) *pResult = 0;
        return TRUE;
    }
    NoteChange(message, wParam, lParam);
    // Other messages are only observed here; FALSE lets the host go on handling them as usual.
    return FALSE;
}
