#include "ui/exchange/RadioExchange.h"

#include "platform/gui/Wnd.h"

#include <bit>
#include <climits>

void DdxRadioYesNo(CDataExchange* pDX, int nId, int& value)
{
    int index = value != 0 ? 0 : 1;
    DDX_Radio(pDX, nId, index);
    if (pDX->m_bSaveAndValidate) value = index == 0 ? 1 : 0;
}

void DdxRadioBits(CDataExchange* pDX, int nId, DWORD& flags, DWORD mask)
{
    if (mask == 0) return;
    const int shift = std::countr_zero(mask);
    const int width = std::countr_one(mask >> shift);
    const ULONGLONG largest = (ULONGLONG(1) << width) - 1;
    if (pDX->m_bSaveAndValidate) {
        int index = -1;
        DDX_Radio(pDX, nId, index);
        if (index >= 0) flags = (flags & ~mask) | ((DWORD(index) << shift) & mask);
        return;
    }
    DWORD value = (flags & mask) >> shift;
    if (value > largest) value = DWORD(largest);
    // Only a field of 31 or 32 bits holds values beyond int; no group has that many buttons, and a
    // value without a button selects none.
    int index = value > DWORD(INT_MAX) ? -1 : int(value);
    DDX_Radio(pDX, nId, index);
    flags = (flags & ~mask) | ((value << shift) & mask);
}

void EnableRadioGroup(CWnd* pDialog, int nId, BOOL enable)
{
    CWnd* first = pDialog ? pDialog->GetDlgItem(nId) : nullptr;
    for (CWnd* wnd = first; wnd; wnd = wnd->GetWindow(GW_HWNDNEXT)) {
        if (wnd != first && (wnd->GetStyle() & WS_GROUP)) break;
        if (wnd->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) wnd->EnableWindow(enable);
    }
}
