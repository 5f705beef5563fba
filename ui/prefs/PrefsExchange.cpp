/*
 * Combines framework exchange calls into the forms the preferences pages need. Loading writes the
 * value to the control and saving reads it back, with ranges checked or clamped on the way.
 */
#include "ui/prefs/PrefsExchange.h"

#include "ui/exchange/SpinRange.h"
#include "platform/gui/DataExchange.h"
#include "text/Split.h"
#include "text/TermTable.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/dialogs/MessageHelpers.h"

#include <algorithm>

void DdxSpinInt(CDataExchange* pDX, int nId, int& value, int minimum, int maximum)
{
    DdxSpinRange(pDX, nId, minimum, maximum);
    DdxRangeInt(pDX, nId, value, minimum, maximum);
}

void DdxRangeInt(CDataExchange* pDX, int nId, int& value, int minimum, int maximum)
{
    DDX_Text(pDX, nId, value);
    DDV_MinMaxInt(pDX, value, minimum, maximum);
}

void DdxChoiceCombo(CDataExchange* pDX, int nId, CMyComboBox& combo, LPCTSTR choices, int& value, int first)
{
    DDX_ComboCtrl(pDX, nId, combo);
    CStringArray texts;
    SplitStringAt(choices, texts, ',');
    // The list is filled once; later exchanges keep the entries instead of adding them again.
    if (combo.GetCount() == 0) {
        for (INT_PTR i = 0; i < texts.GetSize(); ++i)
            combo.AddString(texts[i]);
    }
    const int last = first + int(texts.GetSize()) - 1;
    // With four choices and first 1, a value of 9 becomes 4 and selects index 3; saving that index
    // gives 4 again.
    int index = std::clamp(value, first, last) - first;
    DDX_CBIndex(pDX, nId, index);
    if (pDX->m_bSaveAndValidate) value = index + first;
}

void ShowPreferenceNotice(LPCTSTR text)
{
    ShowInfoMsg(nullptr, 0, "%s", static_cast<LPCTSTR>(SubstitutedTerms(text)));
}
