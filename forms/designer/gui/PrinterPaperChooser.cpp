#include "forms/designer/gui/PrinterPaperChooser.h"

#include "platform/gui/DataExchange.h"
#include "store/document/RegisterDatabase.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "ui/config/gui/ListChooserExchange.h"

void CPrinterPaperChooser::Exchange(CDataExchange* pDX, UINT comboId, UINT buttonId, CString& name)
{
    CNamedItemType* list = PrinterPaperListOf(m_pRegister);
    if (!list) {
        for (const UINT id : {comboId, buttonId})
            if (CWnd* control = pDX->m_pDlgWnd->GetDlgItem(int(id))) control->EnableWindow(FALSE);
        return;
    }
    ExchangeListChooser(m_chooser, *list, pDX, comboId, buttonId, name,
                        DocumentContext(DatabaseOf(m_pRegister)), CNamedItemChooser::kEmptyAccepted);
}

CString CPrinterPaperChooser::GetSelName() const
{
    return m_chooser.m_combo.GetSafeHwnd() ? m_chooser.GetSelName() : CString();
}

void CPrinterPaperChooser::Select(LPCTSTR name)
{
    if (!m_chooser.m_combo.GetSafeHwnd()) return;
    const int row = m_chooser.m_combo.FindStringExact(-1, name);
    m_chooser.m_combo.SetCurSel(row);
}

BOOL CPrinterPaperChooser::OnConfigurations()
{
    CRegistersDocument* database = DatabaseOf(m_pRegister);
    CString selected = GetSelName();
    if (!database || !database->ConfigurePrinterPaperConfigs(selected)) return FALSE;
    m_chooser.Fill(selected);
    return TRUE;
}
