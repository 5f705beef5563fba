/*
 * Moves option values between dialog controls and variables, in the direction that
 * m_bSaveAndValidate gives. The combo functions fill an empty list on loading, tag each entry
 * through its item data and later find or read the entry by that tag, so the order shown in the
 * list does not matter. ComboChoicesExchange only splits its comma-separated texts and passes them
 * on. The radio functions share one walk over the sibling windows of a group.
 */
#include "ui/dialogs/ComboExchange.h"

#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Wnd.h"
#include "text/Split.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Null when the control is missing or its window object is not a CComboBox, so callers test the
// result before using it.
CComboBox* ComboOf(CDataExchange* pDX, int nIDC)
{
    const HWND hWnd = pDX->PrepareCtrl(nIDC);
    return dynamic_cast<CComboBox*>(CWnd::FromHandle(hWnd));
}

// Controls of the group that starts at pFirst, in window order, stopping at the next WS_GROUP.
template <class F> void ForEachRadio(CWnd* pFirst, F visit)
{
    int position = 0;
    for (CWnd* control = pFirst; control; control = control->GetWindow(GW_HWNDNEXT)) {
        // The first control normally carries WS_GROUP itself, so it is exempt; otherwise the walk
        // would end before it began.
        if (control != pFirst && (control->GetStyle() & WS_GROUP)) break;
        // Labels and other controls between the buttons are passed over without advancing the
        // position.
        if (control->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON) {
            if (!visit(control, position)) break;
            ++position;
        }
    }
}

} // namespace

void ComboIndexExchange(int nLowest, int nHighest, CDataExchange* pDX, int nIDC, int& value)
{
    if (pDX->m_bSaveAndValidate) {
        int index = -1;
        DDX_CBIndex(pDX, nIDC, index);
        // With nothing selected the index is -1, so the value becomes nLowest - 1.
        value = nLowest + index;
        return;
    }
    // For a range of 3 to 7, a value of 9 is clamped to 7 and selects index 4. The inner max keeps
    // the bounds in order, as std::clamp requires, when nHighest is below nLowest.
    int index = std::clamp(value, nLowest, std::max(nLowest, nHighest)) - nLowest;
    DDX_CBIndex(pDX, nIDC, index);
}

void ComboChoicesExchange(int nLowest, int nHighest, CDataExchange* pDX, int nIDC, int& value,
                          LPCTSTR lpszChoices, LPCTSTR lpszValues)
{
    CStringArray texts;
    SplitStringAt(lpszChoices ? lpszChoices : "", texts, ',');
    if (!lpszValues) {
        ComboChoicesIndexExchange(nLowest, nHighest, pDX, nIDC, value, texts, nullptr);
        return;
    }
    CStringArray parts;
    SplitStringAt(lpszValues, parts, ',');
    std::vector<int> numbers;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
        numbers.push_back(int(std::strtol(parts[i], nullptr, 10)));
    ComboChoicesIndexExchange(nLowest, nHighest, pDX, nIDC, value, texts, &numbers);
}

void ComboChoicesIndexExchange(int nLowest, int nHighest, CDataExchange* pDX, int nIDC, int& value,
                               const CStringArray& texts, const std::vector<int>*)
{
    CComboBox* combo = ComboOf(pDX, nIDC);
    const int entries = nHighest - nLowest + 1;
    if (pDX->m_bSaveAndValidate) {
        if (entries <= 0) {
            value = -1;
            return;
        }
        const int selected = combo ? combo->GetCurSel() : CB_ERR;
        // With no selection the offset is 0, so the value becomes nLowest.
        value = (selected >= 0 ? int(combo->GetItemData(selected)) : 0) + nLowest;
        return;
    }
    if (!combo) return;
    // The numbers of the entries matter only to combo boxes that keep them beside their texts; the
    // framework's combo box keeps the index as its item data.
    if (combo->GetCount() == 0) {
        for (INT_PTR i = 0; i < texts.GetSize(); ++i) {
            // A sorted combo box may insert the text anywhere, so the data goes to the index
            // AddString returns, not to i.
            const int index = combo->AddString(texts[i]);
            if (index >= 0) combo->SetItemData(index, DWORD_PTR(i));
        }
    }
    if (entries <= 0) return;
    // For a range of 3 to 7, a value of 5 looks for item data 2.
    const int wanted = std::clamp(value, nLowest, nHighest) - nLowest;
    for (int i = 0; i < combo->GetCount(); ++i) {
        if (int(combo->GetItemData(i)) == wanted) {
            combo->SetCurSel(i);
            return;
        }
    }
}

void ComboChoicesDataExchange(CDataExchange* pDX, int nIDC, int& value, const std::vector<int>& values,
                              const CStringArray& texts)
{
    CComboBox* combo = ComboOf(pDX, nIDC);
    if (!combo) return;
    if (pDX->m_bSaveAndValidate) {
        const int selected = combo->GetCurSel();
        // With no selection and an empty list of values, the variable keeps what it had.
        if (selected >= 0)
            value = int(combo->GetItemData(selected));
        else if (!values.empty())
            value = values.front();
        return;
    }
    if (combo->GetCount() == 0) {
        for (INT_PTR i = 0; i < texts.GetSize(); ++i) {
            const int index = combo->AddString(texts[i]);
            if (index >= 0 && size_t(i) < values.size())
                combo->SetItemData(index, DWORD_PTR(values[size_t(i)]));
        }
    }
    // A value that matches no entry leaves the current selection as it is.
    for (int i = 0; i < combo->GetCount(); ++i) {
        if (int(combo->GetItemData(i)) == value) {
            combo->SetCurSel(i);
            return;
        }
    }
}

int GetRadioGroupIndex(CWnd* pFirst)
{
    int found = -1;
    ForEachRadio(pFirst, [&found](CWnd* radio, int position) {
        // Only the state 1 counts as checked, and the first such button ends the walk.
        if (radio->SendMessage(BM_GETCHECK) == 1) {
            found = position;
            return false;
        }
        return true;
    });
    return found;
}

void SetRadioGroupIndex(CWnd* pFirst, int nIndex)
{
    ForEachRadio(pFirst, [nIndex](CWnd* radio, int position) {
        radio->SendMessage(BM_SETCHECK, position == nIndex ? 1 : 0);
        return true;
    });
}
