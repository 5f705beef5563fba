#include "forms/designer/gui/GenerationsControl.h"

#include "platform/gui/DataExchange.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/Wnd.h"

#include <cstdlib>
#include <utility>

CGenerationsControl::CGenerationsControl(int minGenerations, int maxGenerations,
                                         std::vector<std::vector<int>> rows)
    : m_nMinGenerations(minGenerations), m_nMaxGenerations(maxGenerations), m_rows(std::move(rows))
{
}

void CGenerationsControl::OnInit(CWnd* dialog)
{
    m_pDialog = dialog;
    m_bInitialising = TRUE;
}

void CGenerationsControl::Exchange(CDataExchange* pDX, int nEditId, int nSpinId, int& count)
{
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(pDX->m_pDlgWnd->GetDlgItem(nSpinId)))
        spin->SetRange32(m_nMinGenerations, m_nMaxGenerations);
    DDX_Text(pDX, nEditId, count);
    DDV_MinMaxInt(pDX, count, m_nMinGenerations, m_nMaxGenerations);
    if (!pDX->m_bSaveAndValidate) EnableRows(count);
}

void CGenerationsControl::OnCountChanged(int nEditId)
{
    if (m_bInitialising || !m_pDialog) return;
    CString text;
    m_pDialog->GetDlgItemText(nEditId, text);
    text.Trim();
    if (text.IsEmpty()) return;
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (*end || number < m_nMinGenerations || number > m_nMaxGenerations) return;
    EnableRows(int(number));
}

void CGenerationsControl::EnableRows(int count)
{
    if (!m_pDialog) return;
    for (size_t row = 0; row < m_rows.size(); ++row)
        for (const int id : m_rows[row])
            if (CWnd* control = m_pDialog->GetDlgItem(id)) control->EnableWindow(int(row) < count);
}
