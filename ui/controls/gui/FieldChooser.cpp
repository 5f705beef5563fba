/*
 * Wires the lists and buttons of a field-picking dialog. DoDataExchange binds the members to the
 * controls, and SubclassControls pairs each button with the list it reads and the command it runs,
 * while the command itself holds the list it adds to. Moving an entry is split in two: the command
 * adds it to the target, and its answer makes the source list's enabler delete the row. The
 * commands point at lists in the same object, so they live exactly as long as those.
 */
#include "ui/controls/gui/FieldChooser.h"

#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/controls/gui/ListExchange.h"

namespace {

// When a button is enabled: with one or more entries selected, and not while the first (or the last)
// of them is selected.
constexpr DWORD kOnSelection = CButtonEnabler::EnableOnOne | CButtonEnabler::EnableOnMany;
// With rows 0 and 1 of three selected, Up is disabled and Down is not.
constexpr DWORD kNotOnFirst = kOnSelection | CButtonEnabler::DisableOnFirst;
constexpr DWORD kNotOnLast = kOnSelection | CButtonEnabler::DisableOnLast;

} // namespace

BOOL CChooserSelectCommand::AddToTarget(LPCTSTR lpszText, int nImage, DWORD_PTR dwData)
{
    if (!m_pTarget || !m_pTarget->m_hWnd) return FALSE;
    CListCtrlHelper target(m_pTarget, nullptr);
    const int row = target.AddWithData(lpszText, nImage, dwData);
    if (row < 0) return FALSE;
    target.Select(row);
    target.AutoSizeColumns();
    // The target has gained a row, so its own buttons may change state; the RunAction that called
    // the command updates the source list's buttons.
    m_pTarget->m_enabler.Update();
    return TRUE;
}

DWORD CChooserSelectCommand::OnItem(int, LPCTSTR lpszText, int nImage, DWORD_PTR dwData)
{
    // The row is deleted on a successful add alone, so a failed add loses no entry.
    return AddToTarget(lpszText, nImage, dwData) ? DWORD(ItemDeleteAndSelectNext) : 0;
}

DWORD CChooserSelectCommand::Execute(int, LPCTSTR lpszText, int nImage, DWORD_PTR dwData)
{
    AddToTarget(lpszText, nImage, dwData);
    return 0;
}

CFieldChooser::CFieldChooser() = default;

CFieldChooser::~CFieldChooser() = default;

void CFieldChooser::DoDataExchange(CDataExchange* pDX, UINT nAvail, UINT nIncl, UINT nAdd, UINT nRemove,
                                   UINT nUp, UINT nDown, UINT nIncl2, UINT nAdd2, UINT nRemove2, UINT nUp2,
                                   UINT nDown2)
{
    DDX_CtrlWithFont(pDX, int(nAvail), m_listAvail);
    DDX_CtrlWithFont(pDX, int(nIncl), m_listIncl);
    if (nIncl2) DDX_CtrlWithFont(pDX, int(nIncl2), m_listIncl2);
    DDX_Ctrl(pDX, int(nAdd), m_btnAdd);
    DDX_Ctrl(pDX, int(nRemove), m_btnRemove);
    const std::pair<UINT, CMyButton*> optional[] = {{nUp, &m_btnUp},     {nDown, &m_btnDown},
                                                    {nAdd2, &m_btnAdd2}, {nRemove2, &m_btnRemove2},
                                                    {nUp2, &m_btnUp2},   {nDown2, &m_btnDown2}};
    for (const auto& [id, button] : optional) {
        if (id) DDX_Ctrl(pDX, int(id), *button);
    }
}

BOOL CFieldChooser::Prepare(UINT, UINT, UINT, UINT, UINT, UINT, UINT, UINT, UINT, UINT, UINT)
{
    return TRUE;
}

BOOL CFieldChooser::SubclassControls(UINT, UINT, UINT, UINT, UINT nUp, UINT nDown, UINT nIncl2, UINT nAdd2,
                                     UINT nRemove2, UINT nUp2, UINT nDown2)
{
    m_btnAdd.Attach(&m_listAvail, &m_toIncl, kOnSelection, 1);
    m_btnRemove.Attach(&m_listIncl, &m_toAvail, kOnSelection, 1);
    // At least two rows, since a lone row has nowhere to move.
    if (nUp) m_btnUp.Attach(&m_listIncl, &m_up, kNotOnFirst, 2);
    if (nDown) m_btnDown.Attach(&m_listIncl, &m_down, kNotOnLast, 2);
    // Without list C its four buttons stay unattached even if their ids are given.
    if (nIncl2) {
        if (nAdd2) m_btnAdd2.Attach(&m_listAvail, &m_toIncl2, kOnSelection, 1);
        if (nRemove2) m_btnRemove2.Attach(&m_listIncl2, &m_toAvail2, kOnSelection, 1);
        if (nUp2) m_btnUp2.Attach(&m_listIncl2, &m_up2, kNotOnFirst, 2);
        if (nDown2) m_btnDown2.Attach(&m_listIncl2, &m_down2, kNotOnLast, 2);
        m_listIncl2.m_enabler.m_pAction = &m_toAvail2;
    }
    // A double click runs the same command as the Add or Remove button of that list; in list A it
    // adds to list B even when list C exists.
    m_listAvail.m_enabler.m_pAction = &m_toIncl;
    m_listIncl.m_enabler.m_pAction = &m_toAvail;
    return TRUE;
}
