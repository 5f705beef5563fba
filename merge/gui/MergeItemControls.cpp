/*
 * Moves two item properties between dialog controls and variables, in both directions of the
 * dialog data exchange. The anchor travels as item data on the combo's rows, and the style travels
 * by name through a chooser on the register's text style list.
 */
#include "merge/gui/MergeItemControls.h"

#include "persist/TextHelpers.h"
#include "platform/gui/DataExchange.h"
#include "store/document/RegisterDatabase.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "text/ShellValues.h"
#include "ui/config/gui/ListChooserExchange.h"
#include "ui/config/gui/NamedItemChooser.h"
#include "ui/controls/gui/ListExchange.h"

namespace {

constexpr int kAnchorCount = 9;
// The pictures of the nine places in the program's image strip.
constexpr int kFirstAnchorImage = 68;

} // namespace

void ExchangeMergeAnchor(CDataExchange* pDX, int nIDC, CMyComboBox& combo, int& anchor)
{
    combo.m_bOwnStore = TRUE;
    DDX_ComboCtrl(pDX, nIDC, combo);
    // The exchange runs on loading and on saving, so only an empty combo is filled; otherwise the
    // places would be added again.
    if (combo.GetCount() == 0) {
        // The order of the names defines the anchor values: 0 is the centre, 5 North-East with
        // image 73, 8 South-West. Both spellings must keep the same order.
        const CString places =
            AmericanEnglish ? "Center,North,South,East,West,North-East,North-West,South-East,South-West"
                            : "Centre,North,South,East,West,North-East,North-West,South-East,South-West";
        for (int place = 0; place < kAnchorCount; ++place) {
            const int row = combo.AddString(GetCommaListItem(places, place), kFirstAnchorImage + place);
            combo.SetItemData(row, DWORD_PTR(place));
        }
    }
    if (!pDX->m_bSaveAndValidate) {
        // An anchor that matches no row shows the first row.
        int row = 0;
        for (int i = 0; i < combo.GetCount(); ++i)
            if (int(combo.GetItemData(i)) == anchor) row = i;
        combo.SetCurSel(row);
        return;
    }
    const int row = combo.GetCurSel();
    // With no row selected the anchor keeps its value.
    if (row >= 0) anchor = int(combo.GetItemData(row));
}

void ExchangeMergeStyle(CDataExchange* pDX, int nIDC, int nButtonId, CNamedItemChooser& chooser,
                        CRegister* reg, CString& name)
{
    CNamedItemType* list = TextStyleListOf(reg);
    if (!list) {
        for (const int id : {nIDC, nButtonId})
            if (CWnd* control = pDX->m_pDlgWnd->GetDlgItem(id)) control->EnableWindow(FALSE);
        return;
    }
    ExchangeListChooser(chooser, *list, pDX, UINT(nIDC), UINT(nButtonId), name,
                        DocumentContext(DatabaseOf(reg)), 0);
}
