/*
 * Lets the user edit a report layout in a modal dialog that works on its own copy, and registers
 * that dialog as the layout editor. EditReportLayout copies the caller's layout in, runs the
 * dialog and copies the result back only on IDOK. In between, DoDataExchange moves values between
 * the copy, the field chooser and the controls, in an order that depends on the direction. The
 * register passed in decides whether the balance controls take part, and its database supplies the
 * printer/paper list.
 */
#include "ui/recordview/ReportLayoutDlg.h"

#include "platform/gui/DataExchange.h"
#include "resources/report_layout.h"
#include "store/document/RegisterDatabase.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "store/registers/Register.h"
#include "store/registers/ReportColumn.h"
#include "ui/config/gui/ListChooserExchange.h"
#include "ui/recordview/ReportPrinting.h"
#include "ui/values/gui/FixedDecimalExchange.h"

namespace {

constexpr int kMeasurementFlags = DDX_FIXED_REPORT_INVALID | DDX_FIXED_SHOWN_ROUNDED;

// The context carries a CRegister pointer as an integer; when it is null the edit ends before a
// dialog is made. A FALSE result leaves the caller's layout as it was.
BOOL EditReportLayout(CReportLayout& layout, CWnd* parent, LPCTSTR caption, LPARAM context)
{
    auto* reg = reinterpret_cast<CRegister*>(context);
    if (!reg) return FALSE;
    CReportLayoutDlg dialog(*reg, parent);
    // The picture kind is carried separately from CopyValues, here and again on the way back, so a
    // change to one direction needs the same change in the other.
    dialog.m_layout.m_nPictureKind = layout.m_nPictureKind;
    dialog.m_layout.CopyValues(layout);
    if (caption && *caption) dialog.SetCaptionF("%s", caption);
    if (dialog.DoModal() != IDOK) return FALSE;
    layout.m_nPictureKind = dialog.m_layout.m_nPictureKind;
    layout.CopyValues(dialog.m_layout);
    return TRUE;
}

} // namespace

BOOL CReportColumnChooser::EditEntry(CCustomFieldItem& entry, int list, CWnd* parent)
{
    // An entry that is not a CReportColumn is refused. List 2 holds the group fields, and the last
    // argument tells the column's editor which kind it has.
    auto* column = dynamic_cast<CReportColumn*>(&entry);
    if (!column || !m_pRegister) return FALSE;
    return column->Edit(*m_pRegister, parent, list == 2);
}

BEGIN_MESSAGE_MAP(CReportLayoutDlg, CConfigItemDlg)
ON_BN_CLICKED(IDC_REPORT_PRINTER_PAPER_CONFIGS, &CReportLayoutDlg::OnPrinterPaperConfigurations)
END_MESSAGE_MAP()

CReportLayoutDlg::CReportLayoutDlg(CRegister& reg, CWnd* pParent)
    : CConfigItemDlg(&m_layout, IDD_REPORT_LAYOUT, pParent), m_register(reg),
      m_bBalanceAllowed(KeepsRunningBalance(reg))
{
    m_fields.m_pRegister = &reg;
    m_fields.m_pEntryClass = RUNTIME_CLASS(CReportColumn);
    m_fields.m_bSecondList = TRUE;
    m_fields.m_strList1Name = "output field";
    m_fields.m_strList2Name = "group field";
}

BOOL CReportLayoutDlg::OnInitDialog()
{
    // The chooser gets its dialog before the base initialises, because DoDataExchange uses
    // m_fields as soon as the first exchange runs.
    m_fields.Attach(this);
    const BOOL result = CConfigItemDlg::OnInitDialog();
    m_fields.SubclassControls();
    if (!m_bBalanceAllowed) {
        for (const int id : {IDC_REPORT_BALANCE, IDC_REPORT_BALANCE_WIDTH})
            if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
    return result;
}

void CReportLayoutDlg::DoDataExchange(CDataExchange* pDX)
{
    CConfigItemDlg::DoDataExchange(pDX);
    // Loading fills the chooser's lists before its own exchange; saving reads them only after that
    // exchange. Swapping either order would pass on stale lists.
    if (!pDX->m_bSaveAndValidate) {
        m_fields.m_chosen1.Copy(m_layout.m_outputFields);
        m_fields.m_chosen2.Copy(m_layout.m_groupFields);
    }
    m_fields.DoDataExchange(pDX, TRUE);
    if (pDX->m_bSaveAndValidate) {
        m_layout.m_outputFields.Copy(m_fields.m_chosen1);
        m_layout.m_groupFields.Copy(m_fields.m_chosen2);
    }
    ExchangePrinterPaper(pDX);
    DDX_Check(pDX, IDC_REPORT_HEADINGS, m_layout.m_bHeadings);
    DDX_Check(pDX, IDC_REPORT_GRID_LINES, m_layout.m_bGridLines);
    DDX_Check(pDX, IDC_REPORT_NEW_PAGE_PER_GROUP, m_layout.m_bNewPagePerGroup);
    ExchangeGap(pDX, IDC_REPORT_COLUMN_GAP, m_layout.m_columnGap);
    ExchangeGap(pDX, IDC_REPORT_ROW_GAP, m_layout.m_rowGap);
    // A record type without a balance keeps its layouts' balance settings as they are.
    if (m_bBalanceAllowed) {
        DDX_Check(pDX, IDC_REPORT_BALANCE, m_layout.m_bBalanceColumn);
        ExchangeGap(pDX, IDC_REPORT_BALANCE_WIDTH, m_layout.m_balanceWidth);
    }
}

void CReportLayoutDlg::ExchangePrinterPaper(CDataExchange* pDX)
{
    CNamedItemType* list = PrinterPaperListOf(&m_register);
    if (!list) {
        // Outside a database there is nothing to choose from: the name stays as it is.
        for (const int id :
             {IDC_REPORT_PRINTER_PAPER, IDC_REPORT_PRINTER_PAPER_BUTTON, IDC_REPORT_PRINTER_PAPER_CONFIGS})
            if (CWnd* control = GetDlgItem(id)) control->EnableWindow(FALSE);
        return;
    }
    ExchangeListChooser(m_printerPaper, *list, pDX, IDC_REPORT_PRINTER_PAPER, IDC_REPORT_PRINTER_PAPER_BUTTON,
                        m_layout.m_strPrinterPaper, DocumentContext(DatabaseOf(&m_register)), 0);
}

void CReportLayoutDlg::ExchangeGap(CDataExchange* pDX, int id, CFixedDecimal& gap)
{
    DDX_Measurement(pDX, id, gap, kMeasurementFlags);
    // The range is checked only on the way out of the controls, so a stored value outside 0.02 to
    // 4 inches can still be loaded and shown.
    if (pDX->m_bSaveAndValidate) DDV_MeasurementRange(pDX, gap, LayoutInches(kMinGap), LayoutInches(kMaxGap));
}

void CReportLayoutDlg::OnPrinterPaperConfigurations()
{
    CRegistersDocument* database = DatabaseOf(&m_register);
    // Without a database, or before the combo has a window, there is no list to refresh. After a
    // successful call the list is refilled with `selected` as its name.
    if (!database || !m_printerPaper.m_combo.GetSafeHwnd()) return;
    CString selected = m_printerPaper.GetSelName();
    if (database->ConfigurePrinterPaperConfigs(selected)) m_printerPaper.Fill(selected);
}

void InstallReportLayoutDialog()
{
    SetReportLayoutEditor(&EditReportLayout);
}
