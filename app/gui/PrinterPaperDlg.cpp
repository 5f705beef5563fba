/*
 * Lets the user edit a printer and paper configuration, either in full or, with a smaller
 * template, its margins only. EditPrinterPaper copies the caller's configuration into the dialog's
 * m_working, and copies it back only on OK. The controls for printer, orientation and label sheet
 * reach m_working through GatherPrinterChoice, which must run before anything that asks the
 * printer for its gaps or calibrates it. On OK, DoDataExchange stores the margins, gathers those
 * choices, then checks calibration and finally the margins against the printable area.
 */
#include "app/gui/PrinterPaperDlg.h"

#include "persist/GlobalBlockText.h"
#include "persist/PreferenceValues.h"
#include "persist/PrinterDefaults.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/ListBox.h"
#include "platform/gui/MessageMap.h"
#include "platform/gui/ReferencePrinter.h"
#include "print/PrinterContext.h"
#include "print/PrinterContextCache.h"
#include "app/gui/CalibratePrinterDlg.h"
#include "resources/printer_paper.h"
#include "store/document/NamedListCollection.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/DocumentItemTypes.h"
#include "store/namedlists/LabelSheetType.h"
#include "store/namedlists/NamedItemType.h"
#include "ui/drawing/WindowUtilities.h"
#include "ui/config/gui/NamedListCommands.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/values/gui/FixedDecimalExchange.h"
#include "values/PrintLength.h"

#include <utility>

IMPLEMENT_DYNAMIC(CPrinterPaperDlg, CNamedItemDlg)

BEGIN_MESSAGE_MAP(CPrinterPaperDlg, CNamedItemDlg)
ON_BN_CLICKED(IDC_PRINTER_PAPER_DEFAULT, &CPrinterPaperDlg::OnPrinterChoice)
ON_BN_CLICKED(IDC_PRINTER_PAPER_SPECIFIC, &CPrinterPaperDlg::OnPrinterChoice)
ON_BN_CLICKED(IDC_PRINTER_PAPER_SETUP, &CPrinterPaperDlg::OnSetup)
ON_LBN_DBLCLK(IDC_PRINTER_PAPER_PRINTERS, &CPrinterPaperDlg::OnSetup)
ON_BN_CLICKED(IDC_PRINTER_PAPER_PLAIN, &CPrinterPaperDlg::OnPaperChoice)
ON_BN_CLICKED(IDC_PRINTER_PAPER_LABELS, &CPrinterPaperDlg::OnPaperChoice)
ON_CBN_SELCHANGE(IDC_PRINTER_PAPER_LABEL_SHEET, &CPrinterPaperDlg::OnLabelSheetChanged)
ON_BN_CLICKED(IDC_PRINTER_PAPER_SMALLEST, &CPrinterPaperDlg::OnSmallestMargins)
ON_BN_CLICKED(IDC_PRINTER_PAPER_CALIBRATE, &CPrinterPaperDlg::OnCalibrate)
END_MESSAGE_MAP()

namespace {

// The printer's driver is named only for the default printer; the others print through the same
// print system.
constexpr LPCTSTR kPrintSystemDriver = "CUPS";
// OnInitDialog finds a stored printer by name and port together, so changing this text would stop
// saved configurations that hold it from matching their printer.
constexpr LPCTSTR kPrintSystemPort = "CUPS:";

constexpr LPCTSTR kCalibrationQuestionStart =
    "You have not calibrated the printer, or you have changed printer details since you last did a "
    "calibration.\n\nIn order for achieved margins on the printed page to accurately reflect those you "
    "have selected, it is wise to calibrate the printer.\n\n";
constexpr LPCTSTR kCalibrationQuestionLabels = "Note: This is especially important when printing labels, "
                                               "where incorrect margins can result in misaligned labels.";
constexpr LPCTSTR kCalibrationQuestionPlain = "Note: This is normally only really important when printing "
                                              "onto labels, where incorrect margins can result in "
                                              "misaligned labels.";
constexpr LPCTSTR kCalibrationQuestionEnd = "\n\nDo you want to calibrate the printer now?";

// Returns FALSE on cancel with working untouched, even though buttons such as Calibrate have
// already altered the dialog's own copy by then.
BOOL EditPrinterPaper(CPrinterPaperConfig& working, CWnd* parent, LPCTSTR caption, CDocument* document,
                      BOOL marginsOnly)
{
    // The template alone selects the mode: OnInitDialog recognises margins-only by the absence of
    // the printer list.
    CPrinterPaperDlg dialog(marginsOnly ? IDD_PRINT_MARGINS : IDD_PRINTER_PAPER, document, parent);
    dialog.m_working.CopyFrom(working);
    // A null or empty caption keeps the template's own. Passing the text through "%s" keeps a
    // percent sign in it from being read as a format.
    if (caption && *caption) dialog.SetCaptionF("%s", caption);
    if (dialog.DoModal() != IDOK) return FALSE;
    working.CopyFrom(dialog.m_working);
    return TRUE;
}

} // namespace

// The base receives only the address of m_working, which as a member of this class is constructed
// after the base. An owner that is not a CRegistersDocument becomes null, and LabelSheetTypes then
// finds no sheets.
CPrinterPaperDlg::CPrinterPaperDlg(UINT nIDTemplate, CDocument* owner, CWnd* pParent)
    : CNamedItemDlg(&m_working, nIDTemplate, pParent), m_pOwner(dynamic_cast<CRegistersDocument*>(owner))
{
}

// Each entry of m_printers owns its devMode block. Blocks passed to m_working are duplicates, so
// freeing these does not pull settings out from under the configuration.
CPrinterPaperDlg::~CPrinterPaperDlg()
{
    for (CPrinter& printer : m_printers)
        FreeGlobalBlock(printer.devMode);
}

// Gives null when there is no document or it has no such collection, so callers must test the
// result before using it.
CNamedItemType* CPrinterPaperDlg::LabelSheetTypes() const
{
    auto* collection = m_pOwner ? dynamic_cast<CNamedListCollection*>(
                                      m_pOwner->GetOwnItemType(CDocumentCollection::kLabelSheetTypes))
                                : nullptr;
    return collection ? &collection->GetList() : nullptr;
}

BOOL CPrinterPaperDlg::OnInitDialog()
{
    // Must be set before the base call below, because the data exchange that fills the controls
    // reads it to know which controls exist.
    m_bMarginsOnly = GetDlgItem(IDC_PRINTER_PAPER_PRINTERS) == nullptr;
    CString defaultDriver, defaultName, defaultPort;
    GetDefaultPrinter(&defaultDriver, &defaultName, &defaultPort);
    for (const CString& name : GetInstalledPrinterNames()) {
        const BOOL isDefault = name == defaultName;
        m_printers.push_back({isDefault ? defaultDriver : CString(kPrintSystemDriver), name,
                              isDefault ? defaultPort : CString(kPrintSystemPort)});
    }
    // Comes before the selections below: the exchange empties and refills the label sheet combo,
    // which would lose a selection made earlier.
    const BOOL result = CNamedItemDlg::OnInitDialog();

    // Index into m_printers of the stored printer, or -1 when none is stored or it is not
    // installed. Should two entries agree in name and port, the later one wins.
    int match = -1;
    for (int i = 0; i < int(m_printers.size()); ++i)
        if (m_printers[i].name == m_working.m_strPrinter && m_printers[i].port == m_working.m_strPort)
            match = i;

    if (!m_bMarginsOnly) {
        auto* list = static_cast<CListBox*>(GetDlgItem(IDC_PRINTER_PAPER_PRINTERS));
        // Each row carries its index in m_printers as item data, since a sorted list may show the
        // printers in another order. Row numbers must therefore not be used as indexes into
        // m_printers.
        for (int i = 0; i < int(m_printers.size()); ++i)
            list->SetItemData(list->AddString(GetPrinterDisplayName(m_printers[i].name, m_printers[i].port)),
                              DWORD_PTR(i));
        // Differs from Windows: with no printer installed, printing goes to PDF files on the reference
        // printer, which the default printer choice then stands for.
        SetDlgItemText(IDC_PRINTER_PAPER_CURRENT,
                       defaultName.IsEmpty()
                           ? CString("Currently PDF file (no printer installed)")
                           : "Currently " + GetPrinterDisplayName(defaultName, defaultPort));
        CheckDlgButton(IDC_PRINTER_PAPER_SPECIFIC, match >= 0 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_PRINTER_PAPER_DEFAULT, match >= 0 ? BST_UNCHECKED : BST_CHECKED);
        GetDlgItem(IDC_PRINTER_PAPER_SPECIFIC)->EnableWindow(!m_printers.empty());
        list->EnableWindow(match >= 0);
        // Translates the index back to a row: if match is 2 and that printer is shown first, row
        // becomes 0. Without a match the first row is selected, though the list stays disabled.
        int row = 0;
        for (int i = 0; i < list->GetCount(); ++i)
            if (int(list->GetItemData(i)) == match) row = i;
        list->SetCurSel(row);
        // The matched entry starts from the stored settings rather than the printer's defaults. It
        // gets its own copy, so changes made in Setup stay out of m_working until the choice is
        // gathered.
        if (match >= 0) m_printers[size_t(match)].devMode = DuplicateGlobalBlock(m_working.m_hDevMode);
        const BOOL plain = m_working.m_strLabelSheet.IsEmpty();
        CheckDlgButton(IDC_PRINTER_PAPER_PLAIN, plain ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_PRINTER_PAPER_LABELS, plain ? BST_UNCHECKED : BST_CHECKED);
        auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_PRINTER_PAPER_LABEL_SHEET));
        combo->EnableWindow(!plain);
        combo->SetCurSel(plain ? 0 : combo->FindStringExact(-1, m_working.m_strLabelSheet));
        UpdateLabelDescription();
        GetDlgItem(IDC_PRINTER_PAPER_SETUP)->EnableWindow(match >= 0);
    }

    // A stored printer that is not installed gets this warning instead of TryPrinter, which would
    // only report a second error for the same cause.
    if (!m_working.m_strPrinter.IsEmpty() && match < 0)
        ShowWarningMsg(nullptr, 0,
                       "Printer '%s' on '%s' doesn't appear to be valid on this computer.\n\nReverting to "
                       "default printer.",
                       LPCTSTR(m_working.m_strPrinter), LPCTSTR(m_working.m_strPort));
    else
        TryPrinter();
    return result;
}

// Opens a context for the configuration and releases it at once, merely to find out whether the
// printer can be reached. After the release the pointer serves only as a success flag and must not
// be dereferenced.
void CPrinterPaperDlg::TryPrinter()
{
    CString error;
    CPrinterContext* context = GetPrinterPaperDC(m_pOwner, m_working, 0, &error);
    ReleasePrinterPaperDC(context);
    if (context) return;
    if (m_working.m_strPrinter.IsEmpty())
        ShowWarningMsg(nullptr, 0, "Error accessing system default printer: %s.", LPCTSTR(error));
    else
        ShowWarningMsg(nullptr, 0, "Error accessing printer '%s' on '%s': %s.",
                       LPCTSTR(m_working.m_strPrinter), LPCTSTR(m_working.m_strPort), LPCTSTR(error));
}

void CPrinterPaperDlg::DoDataExchange(CDataExchange* pDX)
{
    CNamedItemDlg::DoDataExchange(pDX);
    if (!m_bMarginsOnly) {
        auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_PRINTER_PAPER_LABEL_SHEET));
        CNamedItemType* labelSheets = LabelSheetTypes();
        // Filled only when loading. The content is reset first so that a repeated load does not
        // list each sheet twice.
        if (!pDX->m_bSaveAndValidate && combo && labelSheets) {
            combo->ResetContent();
            for (POSITION pos = labelSheets->m_items.GetStartPosition(); pos;) {
                CString name, text;
                labelSheets->m_items.GetNextAssoc(pos, name, text);
                combo->AddString(name);
            }
        }
        // On saving, the value read into this local is dropped; GatherPrinterChoice takes the
        // orientation from the portrait button instead.
        int landscape = m_working.m_bLandscape ? 1 : 0;
        DDX_Radio(pDX, IDC_PRINTER_PAPER_PORTRAIT, landscape);
        if (!pDX->m_bSaveAndValidate)
            for (const int id : {IDC_PRINTER_PAPER_PORTRAIT, IDC_PRINTER_PAPER_LANDSCAPE})
                GetDlgItem(id)->EnableWindow(m_working.m_bOrientationChangeable);
        // The sheet name is checked only while labels are chosen, so a leftover name in the combo
        // cannot block OK for plain paper.
        if (pDX->m_bSaveAndValidate && IsDlgButtonChecked(IDC_PRINTER_PAPER_LABELS)) {
            CString labelSheet;
            DDX_CBString(pDX, IDC_PRINTER_PAPER_LABEL_SHEET, labelSheet);
            if (!labelSheet.IsEmpty() && labelSheets)
                DDV_ListItemExists(*labelSheets, labelSheet, pDX, IDC_PRINTER_PAPER_LABEL_SHEET,
                                   DocumentContext(m_pOwner), 0);
        }
        // The check box exchange wants 0 or 1, so the flag is normalised on the way in and again
        // on the way out.
        int colour = m_working.m_bColour ? 1 : 0;
        DDX_Check(pDX, IDC_PRINTER_PAPER_COLOUR, colour);
        m_working.m_bColour = colour != 0;
    }
    const CFixedDecimal none = PrintLength(0), most = PrintLength(10);
    // Each margin is range-checked right after its own exchange, because a failed check puts the
    // focus on the control exchanged last. The limits are 0 and 10 in the unit of PrintLength.
    for (const auto& [id, margin] : {std::pair{IDC_PRINTER_PAPER_TOP, &m_working.m_topMargin},
                                     std::pair{IDC_PRINTER_PAPER_BOTTOM, &m_working.m_bottomMargin},
                                     std::pair{IDC_PRINTER_PAPER_LEFT, &m_working.m_leftMargin},
                                     std::pair{IDC_PRINTER_PAPER_RIGHT, &m_working.m_rightMargin}}) {
        DDX_Measurement(pDX, id, *margin, DDX_FIXED_REPORT_INVALID);
        DDV_MeasurementRange(pDX, *margin, none, most);
    }
    if (!pDX->m_bSaveAndValidate) return;
    // Both checks read m_working, so the choices are gathered first. Calibration precedes the
    // margin check because it may change the gaps the margins are measured against; if it fails,
    // the margin check is skipped. Failing the exchange keeps the dialog open.
    GatherPrinterChoice();
    if (!CheckCalibration() || !CheckMarginsPrintable()) pDX->Fail();
}

// Null stands for the default printer, and also for margins-only mode or a list without a
// selection. The pointer refers into m_printers, which is not resized after OnInitDialog.
CPrinterPaperDlg::CPrinter* CPrinterPaperDlg::ChosenPrinter()
{
    if (m_bMarginsOnly || !IsDlgButtonChecked(IDC_PRINTER_PAPER_SPECIFIC)) return nullptr;
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_PRINTER_PAPER_PRINTERS));
    const int row = list->GetCurSel();
    if (row < 0) return nullptr;
    const size_t index = size_t(list->GetItemData(row));
    return index < m_printers.size() ? &m_printers[index] : nullptr;
}

// In margins-only mode it leaves m_working as it came, since the controls it reads are not in that
// template.
void CPrinterPaperDlg::GatherPrinterChoice()
{
    if (m_bMarginsOnly) return;
    CPrinter* printer = ChosenPrinter();
    // Settings are fetched the first time a printer is needed and then kept in its entry, so edits
    // made in Setup survive switching to another printer and back.
    if (printer && !printer->devMode) printer->devMode = GetPrinterDevMode(printer->name);
    // A printer is stored with its settings; without them the default printer stands in.
    if (printer && printer->devMode && !printer->name.IsEmpty() && !printer->port.IsEmpty())
        m_working.SetPrinter(printer->driver, printer->name, printer->port,
                             DuplicateGlobalBlock(printer->devMode));
    else
        m_working.SetPrinter("", "", "", nullptr);
    m_working.m_bLandscape = !IsDlgButtonChecked(IDC_PRINTER_PAPER_PORTRAIT);
    CString labelSheet;
    // An empty sheet name is how the configuration says plain paper, so the combo's text is left
    // out when plain is chosen.
    if (!IsDlgButtonChecked(IDC_PRINTER_PAPER_PLAIN))
        GetDlgItemText(IDC_PRINTER_PAPER_LABEL_SHEET, labelSheet);
    m_working.SetLabelSheetName(labelSheet);
}

// Fills margins in the order left, top, right, bottom; CheckMarginsPrintable and OnSmallestMargins
// index their own arrays the same way, so all must change together. After FALSE the array must not
// be used, and the user has already seen the reason.
BOOL CPrinterPaperDlg::GetSmallestMargins(CFixedDecimal margins[4])
{
    CString error;
    CPrinterContext* context = GetPrinterPaperDC(m_pOwner, m_working, 0, &error);
    if (!context) {
        ShowWarningMsg(nullptr, 0, "Unable to determine printer information: %s", LPCTSTR(error));
        return FALSE;
    }
    // The gaps in effect: the calibrated ones when the configuration is calibrated.
    const CFixedDecimal gaps[4] = {context->m_leftGap, context->m_topGap, context->m_rightGap,
                                   context->m_bottomGap};
    // A missing label sheet is recorded here instead of returning at once, so that the context is
    // still released at the end.
    BOOL found = TRUE;
    if (m_working.m_strLabelSheet.IsEmpty()) {
        for (int side = 0; side < 4; ++side)
            margins[side] = gaps[side];
    } else {
        CLabelSheetType sheet;
        CNamedItemType* labelSheets = LabelSheetTypes();
        found = labelSheets && sheet.Lookup(labelSheets->m_items, m_working.m_strLabelSheet);
        if (!found) {
            ShowWarningMsg(nullptr, 0, "Unable to determine details of label type '%s'",
                           LPCTSTR(m_working.m_strLabelSheet));
        } else {
            // The margins of a label configuration lie inside each label: the smallest is how far the
            // unprintable border reaches into the outermost labels.
            const CLabelLayout layout =
                sheet.ComputeLayout(context->m_paperWidth, context->m_paperHeight, m_working.m_bLandscape);
            const CFixedDecimal* outer[4] = {&layout.m_leftMargin, &layout.m_topMargin, &layout.m_rightMargin,
                                             &layout.m_bottomMargin};
            // With a gap of 0.5 and an outer sheet margin of 0.2, the label itself must keep 0.3
            // clear. With a gap of 0.25 and an outer margin of 0.5 the difference is -0.25, which
            // becomes 0 because the border does not reach the label.
            for (int side = 0; side < 4; ++side) {
                margins[side] = CFixedDecimal::Subtract(gaps[side], *outer[side]);
                if (margins[side].m_bNegative) margins[side] = PrintLength(0);
            }
        }
    }
    ReleasePrinterPaperDC(context);
    return found;
}

// Needs a gathered m_working. Only the four gaps are taken from the calibration dialog; cancelling
// leaves both m_working and the previous snapshot unchanged.
BOOL CPrinterPaperDlg::RunCalibration()
{
    CCalibratePrinterDlg calibration(m_pOwner, this);
    calibration.m_config.CopyFrom(m_working);
    if (calibration.DoModal() != IDOK) return FALSE;
    m_working.m_leftGap = calibration.m_config.m_leftGap;
    m_working.m_topGap = calibration.m_config.m_topGap;
    m_working.m_rightGap = calibration.m_config.m_rightGap;
    m_working.m_bottomGap = calibration.m_config.m_bottomGap;
    m_working.m_bCalibrated = TRUE;
    // The snapshot records which printer, settings and orientation the gaps were measured for, so
    // that IsCalibrated can notice a later change.
    m_calibrated.CopyFrom(m_working);
    m_bCalibratedValid = TRUE;
    return TRUE;
}

// Margins and label sheet are not compared, so altering them does not call for a new calibration.
// The negations compare orientation as true or false: values 1 and 2 count as equal.
BOOL CPrinterPaperDlg::IsCalibrated() const
{
    return m_bCalibratedValid && m_working.m_strPrinter == m_calibrated.m_strPrinter &&
           m_working.m_strPort == m_calibrated.m_strPort &&
           m_working.m_strDriver == m_calibrated.m_strDriver &&
           GlobalBlocksEqual(m_working.m_hDevMode, m_calibrated.m_hDevMode) &&
           !m_working.m_bLandscape == !m_calibrated.m_bLandscape;
}

BOOL CPrinterPaperDlg::CheckCalibration()
{
    if (IsCalibrated()) return TRUE;
    const BOOL labels = !m_working.m_strLabelSheet.IsEmpty();
    CString question = kCalibrationQuestionStart;
    question += labels ? kCalibrationQuestionLabels : kCalibrationQuestionPlain;
    question += kCalibrationQuestionEnd;
    const BOOL yes = labels ? AskYesNo(nullptr, 0, "%s", LPCTSTR(question))
                            : AskYesNoDefaultNo(nullptr, 0, "%s", LPCTSTR(question));
    // Answering no lets OK go on, and nothing records the answer, so the next OK asks again.
    // Answering yes and then cancelling the calibration returns FALSE and keeps the dialog open.
    return !yes || RunCalibration();
}

BOOL CPrinterPaperDlg::CheckMarginsPrintable()
{
    CFixedDecimal smallest[4];
    if (!GetSmallestMargins(smallest)) return FALSE;
    const CFixedDecimal* margins[4] = {&m_working.m_leftMargin, &m_working.m_topMargin,
                                       &m_working.m_rightMargin, &m_working.m_bottomMargin};
    for (int side = 0; side < 4; ++side) {
        // A margin equal to the smallest passes: with a smallest of 0.25, 0.25 is accepted and
        // 0.20 asks. The first side that is too small puts the question, and its answer stands for
        // all four sides.
        if (margins[side]->Compare(smallest[side]) >= 0) continue;
        return AskYesNoDefaultNo(nullptr, 0, "%s",
                                 "One or more of the margins may result in an attempt to print beyond the "
                                 "printable area of the page.\n\nDo you wish to continue anyway?");
    }
    return TRUE;
}

// Reads the name from the control rather than from m_working, which still holds the earlier sheet
// until the choices are gathered. With plain paper the description is cleared.
void CPrinterPaperDlg::UpdateLabelDescription()
{
    if (m_bMarginsOnly) return;
    CString description;
    if (IsDlgButtonChecked(IDC_PRINTER_PAPER_LABELS)) {
        CString name;
        GetDlgItemText(IDC_PRINTER_PAPER_LABEL_SHEET, name);
        CNamedItemType* labelSheets = LabelSheetTypes();
        CLabelSheetType sheet;
        description = labelSheets && sheet.Lookup(labelSheets->m_items, name)
                          ? sheet.GetDescription()
                          : CString("Invalid label specification");
    }
    SetDlgItemText(IDC_PRINTER_PAPER_LABEL_DESCRIPTION, description);
}

void CPrinterPaperDlg::OnPrinterChoice()
{
    const BOOL specific = IsDlgButtonChecked(IDC_PRINTER_PAPER_SPECIFIC);
    GetDlgItem(IDC_PRINTER_PAPER_PRINTERS)->EnableWindow(specific);
    GetDlgItem(IDC_PRINTER_PAPER_SETUP)->EnableWindow(specific);
}

void CPrinterPaperDlg::OnPaperChoice()
{
    GetDlgItem(IDC_PRINTER_PAPER_LABEL_SHEET)->EnableWindow(IsDlgButtonChecked(IDC_PRINTER_PAPER_LABELS));
    UpdateLabelDescription();
}

void CPrinterPaperDlg::OnLabelSheetChanged()
{
    UpdateLabelDescription();
}

// Also reached by double-clicking a printer. The edit works on the list entry's settings, and
// m_working receives them at the next GatherPrinterChoice. It beeps when no printer is chosen or
// its settings cannot be had.
void CPrinterPaperDlg::OnSetup()
{
    CPrinter* printer = ChosenPrinter();
    if (printer && !printer->devMode) printer->devMode = GetPrinterDevMode(printer->name);
    if (!printer || !printer->devMode) {
        ErrorBeep();
        return;
    }
    EditPrinterDevMode(this, printer->name, 0, printer->devMode);
}

// Gathers first so that the gaps belong to the printer and sheet now on screen. The results go
// into the edit fields only; m_working takes them when the dialog is saved.
void CPrinterPaperDlg::OnSmallestMargins()
{
    GatherPrinterChoice();
    CFixedDecimal smallest[4];
    if (!GetSmallestMargins(smallest)) return;
    const int ids[4] = {IDC_PRINTER_PAPER_LEFT, IDC_PRINTER_PAPER_TOP, IDC_PRINTER_PAPER_RIGHT,
                        IDC_PRINTER_PAPER_BOTTOM};
    for (int side = 0; side < 4; ++side)
        SetDlgItemText(ids[side], smallest[side].FormatMeasurement(MeasurementUnits));
}

// Completing this before OK spares the user the calibration question, as long as the printer, its
// settings and the orientation stay the same.
void CPrinterPaperDlg::OnCalibrate()
{
    GatherPrinterChoice();
    RunCalibration();
}

// EditPrinterPaper has internal linkage, so code elsewhere can reach it only through the pointer
// registered here. This must run before the editor is first asked for.
void InstallPrinterPaperEditor()
{
    SetPrinterPaperEditor(&EditPrinterPaper);
}
