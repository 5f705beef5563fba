/*
 * Lets the user edit a label sheet type on a copy held by the dialog. EditLabelSheetType fills the
 * copy, runs the dialog and writes the copy back after OK; InstallLabelSheetTypeEditor registers
 * it as the editor. DoDataExchange serves both directions, showing the values at first and later
 * reading and checking them.
 */
#include "ui/document/gui/LabelSheetTypeDlg.h"

#include "ui/exchange/SpinRange.h"
#include "ui/exchange/TextExchange.h"
#include "resources/label_sheets.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/values/gui/FixedDecimalExchange.h"
#include "ui/values/gui/WholeNumberExchange.h"
#include "values/PrintLength.h"

#include <utility>

IMPLEMENT_DYNAMIC(CLabelSheetTypeDlg, CNamedItemDlg)

namespace {

constexpr int kMaxDescriptionLength = 32767;

// Only unaccented letters, digits, the underscore and the space pass: "Sheet_2 x 7" is accepted,
// "A-4" is refused for its hyphen.
BOOL IsDescriptionCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ' ';
}

BOOL EditLabelSheetType(CLabelSheetType& working, CWnd* parent, LPCTSTR caption)
{
    CLabelSheetTypeDlg dialog(parent);
    dialog.m_sheet.CopyFrom(working);
    // A null or empty caption keeps the dialog's own. The text goes through "%s" so that a percent
    // sign in it is not read as a format.
    if (caption && *caption) dialog.SetCaptionF("%s", caption);
    if (dialog.DoModal() != IDOK) return FALSE;
    working.CopyFrom(dialog.m_sheet);
    return TRUE;
}

} // namespace

// The base class is constructed before m_sheet, so its constructor may keep this address but must
// not read the item through it.
CLabelSheetTypeDlg::CLabelSheetTypeDlg(CWnd* pParent) : CNamedItemDlg(&m_sheet, IDD_LABEL_SHEET_TYPE, pParent)
{
}

void CLabelSheetTypeDlg::DoDataExchange(CDataExchange* pDX)
{
    CNamedItemDlg::DoDataExchange(pDX);
    DdxText(pDX, IDC_LABEL_SHEET_DESCRIPTION, m_sheet.m_strDescription, 1, kMaxDescriptionLength);
    // The characters are checked only on the way out of the controls, so a stored description with
    // other characters can still be shown.
    if (pDX->m_bSaveAndValidate)
        for (int i = 0; i < m_sheet.m_strDescription.GetLength(); ++i)
            if (!IsDescriptionCharacter(m_sheet.m_strDescription[i]))
                FailWithWarning(pDX, "You may not use the '%c' character in the description",
                                m_sheet.m_strDescription[i]);

    // Lengths entered in another unit than inches read as entered.
    constexpr int kLengthFlags = DDX_FIXED_REPORT_INVALID | DDX_FIXED_SHOWN_ROUNDED;
    DDX_Measurement(pDX, IDC_LABEL_SHEET_TOP, m_sheet.m_topMargin, kLengthFlags);
    DDX_Measurement(pDX, IDC_LABEL_SHEET_LEFT, m_sheet.m_leftMargin, kLengthFlags);
    // The sizes of labels and the distances between them must make a sheet that can be printed.
    const CFixedDecimal smallest = PrintLength(0.1), largest = PrintLength(10);
    // Each length is exchanged and then checked at once, before the next control is touched, so
    // that a range failure concerns the control just read.
    for (const auto& [id, length] : {std::pair{IDC_LABEL_SHEET_VERTICAL_PITCH, &m_sheet.m_verticalPitch},
                                     std::pair{IDC_LABEL_SHEET_HORIZONTAL_PITCH, &m_sheet.m_horizontalPitch},
                                     std::pair{IDC_LABEL_SHEET_HEIGHT, &m_sheet.m_labelHeight},
                                     std::pair{IDC_LABEL_SHEET_WIDTH, &m_sheet.m_labelWidth}}) {
        DDX_Measurement(pDX, id, *length, kLengthFlags);
        DDV_MeasurementRange(pDX, *length, smallest, largest);
    }

    for (const auto& [id, count] : {std::pair{IDC_LABEL_SHEET_DOWN, &m_sheet.m_nRows},
                                    std::pair{IDC_LABEL_SHEET_ACROSS, &m_sheet.m_nColumns}}) {
        // The spin button and the number check get the same limits, so the arrows and typed input
        // agree on what is allowed.
        DdxSpinRange(pDX, id, CLabelSheetType::kMinLabels, CLabelSheetType::kMaxLabels);
        DdxWholeNumber(pDX, id, *count, CLabelSheetType::kMinLabels, CLabelSheetType::kMaxLabels);
    }
}

void InstallLabelSheetTypeEditor()
{
    SetLabelSheetTypeEditor(&EditLabelSheetType);
}
