// The entry field that chooses a record of a register in a record selector: its display field and
// clear button cloned from the prototypes of the wanted width, inside the selector's frame.

#include "platform/gui/DataExchange.h"
#include "resources/entry_layout.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterIndex.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/entry/EntryFields.h"
#include "ui/entry/EntryLayout.h"

namespace {

// The selector's frame stands this far out of its windows.
constexpr int kFrameRoom = 2;

// The display field and clear button prototypes of one width; they must be chosen together, since
// the button is placed by the field's size.
struct SSelectorPrototypes
{
    UINT field;
    UINT clear;
};

// The wide flag wins if a field carries both width flags; with neither, the standard pair is used.
SSelectorPrototypes SelectorPrototypes(const CEntryFieldCtrl& field)
{
    if (field.HasFlag(kEntryWideSelector)) return {IDC_ENTRY_SELECTOR_WIDE, IDC_ENTRY_SELECTOR_DROP_WIDE};
    if (field.HasFlag(kEntryNarrowSelector))
        return {IDC_ENTRY_SELECTOR_NARROW, IDC_ENTRY_SELECTOR_DROP_NARROW};
    return {IDC_ENTRY_SELECTOR, IDC_ENTRY_SELECTOR_DROP};
}

// The name of the register's index titled so (any case), else of its index without a name.
CString IndexNameForTitle(CRegister* pRegister, const CString& title)
{
    // Without a register, or when no index has this title, the name is empty. Of several indexes
    // with the same title the first one counts.
    if (!pRegister) return CString();
    for (int i = 0; i < pRegister->GetIndexCount(); ++i)
        if (pRegister->GetIndex(i)->GetDescription().CompareNoCase(title) == 0)
            return pRegister->GetIndex(i)->GetName();
    return CString();
}

} // namespace

CEntryRecordField::CEntryRecordField(DWORD nFlags, LPCTSTR lpszLabel, LPCTSTR lpszHelp, LPCTSTR lpszGroup)
    : CEntryFieldCtrl(kEntryRecord, nFlags, lpszLabel, lpszHelp, lpszGroup)
{
}

BOOL CEntryRecordField::CreateControls(CHintCtrl*, CEntryLayout& layout, CWnd* pInsertAfter)
{
    CPoint origin;
    if (!CreateLabel(layout, pInsertAfter, origin)) return FALSE;
    // Moves the windows in from the label's end to leave room for the frame at the left and top:
    // an origin of (60, 0) becomes (62, 2). GetExtent adds the room at the right and bottom.
    origin.Offset(kFrameRoom, kFrameRoom);
    const SSelectorPrototypes prototypes = SelectorPrototypes(*this);
    CWnd* field = layout.CreateFromPrototype(prototypes.field, pInsertAfter, origin);
    if (!field) return FALSE;
    // The layout hands out the id when it clones the control, so it is known only now. Every later
    // call to the selector uses it, as does the failed check in DoDataExchange.
    m_nSelectorId = UINT(field->GetDlgCtrlID());
    Adopt(field, pInsertAfter);
    const CSize fieldSize = layout.GetPrototypeSize(prototypes.field);
    // The clear button adjoins the display field without a gap: a field 150 wide at x = 62 puts it
    // at x = 212.
    CWnd* clear =
        layout.CreateFromPrototype(prototypes.clear, pInsertAfter, CPoint(origin.x + fieldSize.cx, origin.y));
    if (!clear) return FALSE;
    Adopt(clear, pInsertAfter);

    // The empty text and index name are kept in members because AfterLayout passes them to the
    // selector again.
    m_strEmptyText.Empty();
    m_strIndexName = IndexNameForTitle(m_pRegister, m_strIndexTitle);
    m_selector.m_nDefaultRecord = m_nDefaultRecord;
    m_selector.m_strHintPrefix = m_strHelp;
    DWORD selectorFlags = CRecordSelector::kNoDetailsButton | CRecordSelector::kNoNewButton;
    if (HasFlag(kEntrySelectorListOption)) selectorFlags |= CRecordSelector::kListOption;
    m_selector.Setup(layout.GetHost(), m_nSelectorId, m_pRegister, selectorFlags, 0, 0, m_strEmptyText,
                     m_strIndexName, nullptr);
    return TRUE;
}

// Needs CreateControls to have run, which settles the id and the index name. The flags are read
// back from the selector, so the list option need not be worked out twice.
void CEntryRecordField::AfterLayout(CHintCtrl*, CEntryLayout& layout)
{
    m_selector.Layout(layout.GetHost(), m_nSelectorId, m_pRegister, m_selector.m_nFlags, 0, 0, m_strEmptyText,
                      m_strIndexName, nullptr);
}

void CEntryRecordField::DestroyControls(CHintCtrl* pHints)
{
    // The selector lets go of its windows before the base class takes the controls away.
    m_selector.DetachWindows();
    CEntryFieldCtrl::DestroyControls(pHints);
}

void CEntryRecordField::DoDataExchange(CDataExchange* pDX)
{
    // The register's name for one of its records words the selector's hints.
    m_selector.Exchange(pDX, m_nSelectorId, m_nRecord,
                        m_pRegister ? LPCTSTR(m_pRegister->m_strTypeName) : "");
    // Checked after the exchange above, which brings m_nRecord up to date, and only when saving: a
    // required field may still be shown empty.
    if (pDX->m_bSaveAndValidate && !HasFlag(kEntryOptional) && m_nRecord == kNoRecord) {
        pDX->PrepareCtrl(int(m_nSelectorId));
        FailWithWarning(pDX, "'%s' was not given; a record must be selected here", LPCTSTR(m_strLabel));
    }
}

CRect CEntryRecordField::GetExtent() const
{
    CRect extent = CEntryFieldCtrl::GetExtent();
    extent.right += kFrameRoom;
    extent.bottom += kFrameRoom;
    return extent;
}

void CEntryRecordField::SetColumns(int labelColumn, int controlColumn)
{
    // The frame takes its room on both sides, so a control column of 120 leaves 116 for the
    // windows.
    CEntryFieldCtrl::SetColumns(labelColumn, controlColumn - 2 * kFrameRoom);
}

BOOL CEntryRecordField::IsChangeNotification(UINT nCode, UINT) const
{
    return nCode == 1;
}

BOOL CEntryRecordField::IsStretchable(HWND hWnd) const
{
    // Only the display field widens, never the clear button. A label, if there is one, is window 0
    // and moves the display field to index 1. Before any window exists the answer is FALSE.
    return m_windows.GetCount() > 0 && Window(m_strLabel.IsEmpty() ? 0 : 1)->m_hWnd == hWnd;
}

void CEntryRecordField::Paint(CDC* pDC)
{
    // The frame lies outside the selector's own windows, so it has to be drawn on the DC passed in
    // here.
    m_selector.PaintDecoration(pDC);
}

void CEntryRecordField::RefreshState()
{
    m_selector.RefreshState();
}
