/*
 * Finds, reads and fills the entries of a combo box or list box by item data, each call going
 * through a fresh CListCtrlHelper and giving up early when the control is of another kind or has
 * no window.
 */
#include "ui/controls/gui/ChoiceControls.h"

#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyListBox.h"

namespace {

CListCtrlHelper HelperFor(CWnd* control)
{
    // A window of neither class makes both pointers null, which the callers' test of GetControl is
    // there to catch.
    return CListCtrlHelper(dynamic_cast<CMyListBox*>(control), dynamic_cast<CMyComboBox*>(control));
}

} // namespace

int ChoiceSelectByData(CWnd* control, int startAfter, DWORD_PTR value)
{
    CListCtrlHelper helper = HelperFor(control);
    if (!helper.GetControl() || !helper.GetControl()->GetSafeHwnd()) return -1;
    const int row = helper.SelectByData(startAfter, value);
    if (row < 0) helper.SetCurSel(-1);
    return row;
}

DWORD_PTR ChoiceGetSelData(CWnd* control, DWORD_PTR fallback)
{
    const CListCtrlHelper helper = HelperFor(control);
    if (!helper.GetControl() || !helper.GetControl()->GetSafeHwnd()) return fallback;
    return helper.GetSelData(fallback);
}

BOOL ChoiceFill(CWnd* control, const CStringArray& texts, const CDWordArray& data, DWORD_PTR value)
{
    CListCtrlHelper helper = HelperFor(control);
    if (!helper.GetControl() || !helper.GetControl()->GetSafeHwnd()) return FALSE;
    if (!helper.Fill(&texts, nullptr, nullptr, nullptr, &data, nullptr)) return FALSE;
    // The result is dropped: a value that no entry has still counts as a successful fill.
    ChoiceSelectByData(control, -1, value);
    return TRUE;
}
