/*
 * Exchanges values between the rendition pages' controls and their variables, and switches groups
 * of controls on or off.
 */
#include "forms/merge/gui/RenditionPageAids.h"

#include "platform/gui/Wnd.h"
#include "text/CaseConversion.h"
#include "ui/dialogs/ComboExchange.h"
#include "ui/values/gui/FixedDecimalExchange.h"

void CaseConversionExchange(CDataExchange* pDX, int nIDC, int& caseConversion)
{
    // The texts stand in code order from CaseConversionNone to CaseConversionToggle, so a new code
    // needs its text at the matching place.
    ComboChoicesExchange(CaseConversionNone, CaseConversionToggle, pDX, nIDC, caseConversion,
                         "Unchanged,UPPER CASE,lower case,Sentence case,Title case,tOGGLE cASE");
}

void MeasurementExchange(CDataExchange* pDX, int nIDC, CFixedDecimal& value, BOOL check)
{
    DDX_Measurement(pDX, nIDC, value, check ? DDX_FIXED_REPORT_INVALID : 0);
}

void EnableControls(CWnd* pPage, std::initializer_list<int> ids, BOOL enable)
{
    // Ids without a control on this page are skipped.
    for (int id : ids)
        if (CWnd* pControl = pPage->GetDlgItem(id)) pControl->EnableWindow(enable);
}
