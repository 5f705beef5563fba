/*
 * Runs the export layout dialog on a copy of a layout and hands the result back only on OK.
 * InstallExportLayoutDialog registers EditExportLayout as the editor; that function fills the
 * dialog's layout, runs it and copies it out. DoDataExchange moves the values between layout and
 * controls, the mode first because later checks depend on it, while OnModeChanged and the two
 * update handlers enable the controls from the buttons' present state.
 */
#include "interchange/export/gui/ExportLayoutDlg.h"

#include "platform/base/CmdUI.h"
#include "platform/gui/DataExchange.h"
#include "resources/export_layout.h"
#include "resources/output_fields.h"
#include "store/registers/CustomFieldItem.h"
#include "ui/exchange/TextExchange.h"

namespace {

// The radio pair's positions: the export string first.
constexpr int kExportStringMode = 0;
constexpr int kFieldListMode = 1;

// What the field list mode alone uses.
constexpr int kFieldListControls[] = {
    IDC_OUTPUT_AVAILABLE,
    IDC_OUTPUT_CHOSEN,
    IDC_OUTPUT_ADD,
    IDC_OUTPUT_REMOVE,
    IDC_OUTPUT_UP,
    IDC_OUTPUT_DOWN,
    IDC_OUTPUT_EDIT,
    IDC_LAYOUT_HEADINGS,
    IDC_LAYOUT_TAB,
    IDC_LAYOUT_COMMA,
    IDC_LAYOUT_OTHER_DELIMITER,
    IDC_LAYOUT_NO_QUOTE,
    IDC_LAYOUT_SINGLE_QUOTE,
    IDC_LAYOUT_DOUBLE_QUOTE,
    IDC_LAYOUT_OTHER_QUOTE,
};

// The context carries the register whose fields are offered, as a pointer; without one nothing
// opens. FALSE, also on Cancel, means the caller's layout is unchanged.
BOOL EditExportLayout(CExportLayout& layout, CWnd* parent, LPCTSTR caption, LPARAM context)
{
    auto* reg = reinterpret_cast<CRegister*>(context);
    if (!reg) return FALSE;
    CExportLayoutDlg dialog(*reg, parent);
    dialog.m_layout.CopyFrom(layout);
    // Passed as an argument, so that a percent sign in the caption is not read as a format.
    if (caption && *caption) dialog.SetCaptionF("%s", caption);
    if (dialog.DoModal() != IDOK) return FALSE;
    layout.CopyFrom(dialog.m_layout);
    return TRUE;
}

} // namespace

BEGIN_MESSAGE_MAP(CExportLayoutDlg, CConfigItemDlg)
ON_BN_CLICKED(IDC_LAYOUT_USE_STRING, &CExportLayoutDlg::OnModeChanged)
ON_BN_CLICKED(IDC_LAYOUT_USE_FIELDS, &CExportLayoutDlg::OnModeChanged)
ON_UPDATE_COMMAND_UI(IDC_LAYOUT_OTHER_DELIMITER_TEXT, &CExportLayoutDlg::OnUpdateOtherDelimiter)
ON_UPDATE_COMMAND_UI(IDC_LAYOUT_OTHER_QUOTE_TEXT, &CExportLayoutDlg::OnUpdateOtherQuote)
END_MESSAGE_MAP()

CExportLayoutDlg::CExportLayoutDlg(CRegister& reg, CWnd* pParent)
    : CConfigItemDlg(&m_layout, IDD_EXPORT_LAYOUT, pParent)
{
    m_fields.m_pRegister = &reg;
    m_fields.m_pEntryClass = RUNTIME_CLASS(CCustomFieldItem);
}

BOOL CExportLayoutDlg::OnInitDialog()
{
    // The chooser is attached before the base class initialises the dialog, and OnModeChanged does
    // nothing until the flag falls. The call after that sets the first enabled state.
    m_fields.Attach(this);
    const BOOL result = CConfigItemDlg::OnInitDialog();
    m_fields.SubclassControls();
    m_bInitialising = FALSE;
    OnModeChanged();
    return result;
}

BOOL CExportLayoutDlg::FieldListChosen() const
{
    // Reads the button, not the layout, whose mode changes only when the dialog is saved.
    return IsDlgButtonChecked(IDC_LAYOUT_USE_FIELDS) == BST_CHECKED;
}

// Relies on the mode and the matching radio choice having been exchanged already, as
// DoDataExchange does.
void CExportLayoutDlg::ExchangeOtherText(CDataExchange* pDX, int id, CString& text, BOOL chosen)
{
    if (pDX->m_bSaveAndValidate && chosen && !m_layout.m_bUseExportString)
        DdxText(pDX, id, text, 1, 1);
    else
        DdxText(pDX, id, text, 0, kMaxText);
}

void CExportLayoutDlg::DoDataExchange(CDataExchange* pDX)
{
    CConfigItemDlg::DoDataExchange(pDX);
    int mode = m_layout.m_bUseExportString ? kExportStringMode : kFieldListMode;
    DDX_Radio(pDX, IDC_LAYOUT_USE_STRING, mode);
    if (pDX->m_bSaveAndValidate) m_layout.m_bUseExportString = mode == kExportStringMode;
    // The string must have at least one character only in its own mode; in field list mode it may
    // be empty and is still kept.
    DdxText(pDX, IDC_LAYOUT_EXPORT_STRING, m_layout.m_strExportString, m_layout.m_bUseExportString ? 1 : 0,
            kMaxText);

    // Loading fills the chooser before its exchange, and saving takes its list afterwards; the
    // other way round would move stale fields.
    if (!pDX->m_bSaveAndValidate) m_fields.m_chosen1.Copy(m_layout.m_fields);
    // An export string needs no fields: the list it keeps may then be empty.
    m_fields.DoDataExchange(pDX, !m_layout.m_bUseExportString);
    if (pDX->m_bSaveAndValidate) m_layout.m_fields.Copy(m_fields.m_chosen1);

    DDX_Radio(pDX, IDC_LAYOUT_TAB, m_layout.m_nDelimiter);
    ExchangeOtherText(pDX, IDC_LAYOUT_OTHER_DELIMITER_TEXT, m_layout.m_strOtherDelimiter,
                      m_layout.m_nDelimiter == CExportLayout::kOtherDelimiter);
    // The buttons stand None, Single, Double, Other in the group, as the quote kinds count.
    DDX_Radio(pDX, IDC_LAYOUT_NO_QUOTE, m_layout.m_nQuote);
    ExchangeOtherText(pDX, IDC_LAYOUT_OTHER_QUOTE_TEXT, m_layout.m_strOtherQuote,
                      m_layout.m_nQuote == CExportLayout::kOtherQuote);
    DDX_Check(pDX, IDC_LAYOUT_HEADINGS, m_layout.m_bHeadings);
    DDX_Check(pDX, IDC_LAYOUT_REMOVE_DIACRITICS, m_layout.m_bRemoveDiacritics);
}

void CExportLayoutDlg::OnModeChanged()
{
    if (m_bInitialising) return;
    const BOOL fields = FieldListChosen();
    if (CWnd* edit = GetDlgItem(IDC_LAYOUT_EXPORT_STRING)) edit->EnableWindow(!fields);
    for (const int id : kFieldListControls)
        if (CWnd* control = GetDlgItem(id)) control->EnableWindow(fields);
    // The two "other" texts are not in the list above; their state comes from their update
    // handlers, which also look at the delimiter and quote buttons.
    UpdateControlsOnIdle();
}

void CExportLayoutDlg::OnUpdateOtherDelimiter(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FieldListChosen() && IsDlgButtonChecked(IDC_LAYOUT_OTHER_DELIMITER) == BST_CHECKED);
}

void CExportLayoutDlg::OnUpdateOtherQuote(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FieldListChosen() && IsDlgButtonChecked(IDC_LAYOUT_OTHER_QUOTE) == BST_CHECKED);
}

void InstallExportLayoutDialog()
{
    SetExportLayoutEditor(&EditExportLayout);
}
