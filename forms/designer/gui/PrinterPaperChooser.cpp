#include "forms/designer/gui/PrinterPaperChooser.h"

#include "forms/designer/gui/DocFormWnd.h"
#include "forms/model/DocForm.h"
#include "platform/gui/DataExchange.h"
#include "store/document/RegisterDatabase.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "ui/config/gui/ListChooserExchange.h"

CPrinterPaperChooser::CPrinterPaperChooser(CRegister* reg) : m_pRegister(reg) {}

CPrinterPaperChooser::~CPrinterPaperChooser() = default;

void CPrinterPaperChooser::Exchange(CDataExchange* pDX, UINT comboId, UINT buttonId, CString& name)
{
    CNamedItemType* list = PrinterPaperListOf(m_pRegister);
    if (!list) {
        for (const UINT id : {comboId, buttonId})
            if (CWnd* control = pDX->m_pDlgWnd->GetDlgItem(int(id))) control->EnableWindow(FALSE);
        return;
    }
    // "Adjust Margins..." edits the chosen configuration's margins alone.
    ExchangeListChooser(m_chooser, *list, pDX, comboId, buttonId, name,
                        DocumentContext(DatabaseOf(m_pRegister)), CNamedItemChooser::kEmptyAccepted,
                        m_bMarginsOnly);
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
    UpdateSample();
    return TRUE;
}

void CPrinterPaperChooser::CreateSampleInPlaceOf(CWnd* dialog, UINT placeId, UINT sampleId,
                                                 const CDocForm& form, UINT printerLineId)
{
    CWnd* place = dialog ? dialog->GetDlgItem(int(placeId)) : nullptr;
    if (!place) return;
    CRect rect;
    place->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    place->ShowWindow(SW_HIDE);
    CreateSample(dialog, rect, sampleId, form, printerLineId);
}

void CPrinterPaperChooser::CreateSample(CWnd* dialog, const CRect& rect, UINT sampleId, const CDocForm& form,
                                        UINT printerLineId)
{
    if (!dialog) return;
    m_strFormText = form.ToText();
    auto sample = std::make_unique<CDocFormWnd>();
    if (!sample->CreateEx(0, RegisterFormWindowClass(), "Sample", WS_CHILD | WS_VISIBLE, rect, dialog,
                          sampleId))
        return;
    sample->SetDisplayMode(kDisplaySample, FALSE);
    // A "Printer:" label stands before the line, and the combo already names the configuration.
    if (printerLineId) sample->AttachInfoLine(dialog, printerLineId, FALSE, FALSE);
    sample->SetRecord(m_pRegister, CFormSelectorWnd::kNoRecord);
    m_pSample = std::move(sample);
    UpdateSample();
}

void CPrinterPaperChooser::ShowInSample(const CDocForm& form)
{
    m_strFormText = form.ToText();
    UpdateSample();
}

void CPrinterPaperChooser::UpdateSample()
{
    if (!m_pSample) return;
    CDocForm form;
    form.FromText(m_strFormText);
    form.m_settings.m_printerPaperName = GetSelName();
    m_pSample->SetFormText(form.ToText(), TRUE);
}
