/*
 * Settles the labels, ranges and check flags that the merge pages pass to the general exchange
 * routines, so that the same kind of entry behaves alike on each page.
 */
#include "merge/gui/RenditionPageAids.h"

#include "platform/gui/Wnd.h"
#include "text/CaseConversion.h"
#include "ui/dialogs/ComboExchange.h"
#include "ui/exchange/SpinRange.h"
#include "ui/values/gui/FixedDecimalExchange.h"
#include "ui/values/gui/IntRangeExchange.h"
#include "values/IntRange.h"

void CaseConversionExchange(CDataExchange* pDX, int nIDC, int& caseConversion)
{
    // The labels are matched to the codes by position, so a new code between the two ends needs
    // its label at the same place.
    ComboChoicesExchange(CaseConversionNone, CaseConversionToggle, pDX, nIDC, caseConversion,
                         "Unchanged,UPPER CASE,lower case,Sentence case,Title case,tOGGLE cASE");
}

void MeasurementExchange(CDataExchange* pDX, int nIDC, CFixedDecimal& value, BOOL check)
{
    DDX_Measurement(pDX, nIDC, value, check ? DDX_FIXED_REPORT_INVALID : 0);
}

void EnableControls(CWnd* pPage, std::initializer_list<int> ids, BOOL enable)
{
    for (int id : ids)
        if (CWnd* pControl = pPage->GetDlgItem(id)) pControl->EnableWindow(enable);
}

void ExchangeRequiredNumber(CDataExchange* pDX, int id, int& value, int lowest, int highest, BOOL validate)
{
    ExchangeRequiredNumber(pDX, id, value, lowest, highest, validate, lowest, highest);
}

void ExchangeRequiredNumber(CDataExchange* pDX, int id, int& value, int lowest, int highest, BOOL validate,
                            int spinLowest, int spinHighest)
{
    DdxSpinRange(pDX, id, spinLowest, spinHighest);
    // The exchange works on a copy so that an emptied edit cannot overwrite the value. With value
    // 5, an edit emptied and validate off, number comes back as NO_INT_VALUE and value stays 5.
    int number = value;
    DDX_IntRange(pDX, id, number, lowest, highest, validate ? INTRANGE_REQUIRED : 0);
    if (!pDX->m_bSaveAndValidate || number != NO_INT_VALUE) value = number;
}
