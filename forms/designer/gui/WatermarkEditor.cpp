#include "forms/designer/gui/WatermarkEditor.h"

#include "forms/model/PrintSettings.h"
#include "forms/model/WatermarkDepth.h"
#include "persist/PreferenceValues.h"
#include "persist/TextHelpers.h"
#include "pictures/PdfPageNames.h"
#include "pictures/SharedPictureCache.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "resources/form_watermark.h"
#include "text/ColourDepth.h"
#include "text/ShellValues.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/exchange/PathExchange.h"
#include "ui/exchange/TextExchange.h"
#include "ui/values/gui/FixedDecimalExchange.h"

#include <algorithm>

namespace {

constexpr int kLongestText = 32767;
constexpr int kScreenDpi = 96;
// The nine places a watermark can be aligned to, pictured by the button images from this one on.
constexpr int kAlignPlaces = 9;
constexpr int kFirstAlignImage = 68;

void FillList(CWnd& window, int id, const CString& items)
{
    auto* list = static_cast<CComboBox*>(window.GetDlgItem(id));
    if (!list) return;
    list->ResetContent();
    int start = 0;
    for (int comma = items.Find(','); start <= items.GetLength(); comma = items.Find(',', start)) {
        const int end = comma < 0 ? items.GetLength() : comma;
        list->AddString(items.Mid(start, end - start));
        start = end + 1;
    }
}

CString ColourChoices()
{
    CString choices;
    for (int code = kColoursBlackWhite; code <= kColoursAutomatic; ++code)
        choices += CString(code > kColoursBlackWhite ? "," : "") + ColourDepthName(code);
    return choices;
}

} // namespace

BOOL CheckWatermarkMemory(int dpi, int colours, int deviceDepth, LPCTSTR subject, LPCTSTR caption)
{
    BOOL smoothing = FALSE;
    const int bits = WatermarkBitsPerPixel(colours, deviceDepth, smoothing);
    const CWatermarkPageImage page = WatermarkPageImage(dpi, bits, AmericanEnglish);
    if (page.bytes < CSharedGdiCache::GetLimitBytes()) return TRUE;
    return AskYesNoDefaultNoCaption(nullptr, caption,
                                    "%s would require %.1fMb memory for a single %s page. Unless you have a "
                                    "large amount of memory on your computer, you should probably not do "
                                    "this.\n\nAre you sure you wish to use these settings?",
                                    subject, double(page.bytes) / 1048576, LPCTSTR(page.pageName));
}

void CWatermarkEditor::FillLists()
{
    FillList(m_window, IDC_WATERMARK_TILING, "Not Tiled,Tiled (Whole),Tiled");
    FillList(m_window, IDC_WATERMARK_PRINT_COLOURS, ColourChoices());
    FillList(m_window, IDC_WATERMARK_SCREEN_COLOURS, ColourChoices());
}

void CWatermarkEditor::Open()
{
    m_sample.PlaceNextTo(&m_window, IDC_WATERMARK_PICTURE_FRAME, "Watermark", 0, 0);
    ReadFade(m_sampleFade);
    m_initialised = TRUE;
    UpdateEnabling();
    UpdateSample();
}

void CWatermarkEditor::Exchange(CDataExchange* pDX, CPrintSettings& settings)
{
    settings.m_watermarkFromFile = settings.m_watermarkFromFile ? 1 : 0;
    DDX_Radio(pDX, IDC_WATERMARK_FROM_FIELD_CODE, settings.m_watermarkFromFile);
    DdxTextEx(pDX, IDC_WATERMARK_FIELD_CODE, settings.m_watermarkFieldCode, 0, kLongestText, FALSE, FALSE);
    DDX_BrowseButton(
        pDX, IDC_WATERMARK_FILE, m_browse,
        "This is the name of a picture file that is to be used as a 'watermark' - i.e. a picture "
        "that will appear as the background of the form.",
        TRUE, "Watermark", nullptr, DefaultPictureFolder, kFileTypePicture, nullptr, kBrowseOpenExisting);
    const DWORD checks = pDX->m_bSaveAndValidate && settings.m_watermarkFromFile ? DDX_PATH_PLAIN_FILE : 0;
    DdxPicturePath(pDX, IDC_WATERMARK_FILE, settings.m_watermarkFile, checks, "file");
    m_align.m_bOwnStore = TRUE;
    DDX_ComboCtrl(pDX, IDC_WATERMARK_ALIGN, m_align);
    if (m_align.GetCount() == 0) {
        const CString places =
            AmericanEnglish ? "Center,North,South,East,West,North-East,North-West,South-East,South-West"
                            : "Centre,North,South,East,West,North-East,North-West,South-East,South-West";
        for (int place = 0; place < kAlignPlaces; ++place)
            m_align.AddString(GetCommaListItem(places, place), kFirstAlignImage + place);
    }
    DDX_CBIndex(pDX, IDC_WATERMARK_ALIGN, settings.m_watermarkAlign);
    DDX_CBIndex(pDX, IDC_WATERMARK_TILING, settings.m_watermarkTiling);
    DDX_Check(pDX, IDC_WATERMARK_STRETCH, settings.m_watermarkStretch);
    DDX_Percentage(pDX, IDC_WATERMARK_MAGNIFICATION, settings.m_magnification, DDX_FIXED_REPORT_INVALID);
    DDV_PercentageRange(pDX, settings.m_magnification, MakePercent(1), MakePercent(500));
    DDX_Text(pDX, IDC_WATERMARK_DPI, settings.m_dpi);
    DDV_MinMaxInt(pDX, settings.m_dpi, 1, 1200);
    DDX_Measurement(pDX, IDC_WATERMARK_SHIFT_X, settings.m_shiftX, DDX_FIXED_REPORT_INVALID);
    DDX_Measurement(pDX, IDC_WATERMARK_SHIFT_Y, settings.m_shiftY, DDX_FIXED_REPORT_INVALID);
    DDX_Percentage(pDX, IDC_WATERMARK_FADE, settings.m_fade, DDX_FIXED_REPORT_INVALID);
    DDV_PercentageRange(pDX, settings.m_fade, MakePercent(0), MakePercent(500));
    DDX_ColourButton(pDX, IDC_WATERMARK_COLOUR, m_colour, "Watermark ~colour~ .", "Automatic");
    DDX_Colour(pDX, IDC_WATERMARK_COLOUR, settings.m_watermarkColour);
    DDX_Check(pDX, IDC_WATERMARK_TRANSPARENT, settings.m_transparent);
    DDX_Check(pDX, IDC_WATERMARK_BLEED, settings.m_bleed);
    DDX_Check(pDX, IDC_WATERMARK_SCREEN_USES_PRINT, settings.m_usePrintSettingsOnScreen);
    DDX_Check(pDX, IDC_WATERMARK_PRINT_SMOOTHING, settings.m_printSmoothing);
    DDX_Check(pDX, IDC_WATERMARK_SCREEN_SMOOTHING, settings.m_screenSmoothing);
    DdxTextEx(pDX, IDC_WATERMARK_PAGES, settings.m_watermarkPages, 0, kLongestText, FALSE, FALSE);
    DDX_CBIndex(pDX, IDC_WATERMARK_PRINT_COLOURS, settings.m_printColours);
    DDX_CBIndex(pDX, IDC_WATERMARK_SCREEN_COLOURS, settings.m_screenColours);
    if (!pDX->m_bSaveAndValidate) return;

    CString subject = "This";
    if (settings.m_printColours == kColoursDevice)
        subject.Format("On a printer with %s this", ColourDepthName(kColoursFull));
    if (!CheckWatermarkMemory(settings.m_dpi, settings.m_printColours, 24, subject,
                              "Printer PDF Memory Overhead"))
        pDX->Fail();
    if (!settings.m_usePrintSettingsOnScreen &&
        !CheckWatermarkMemory(settings.m_dpi, settings.m_screenColours, DisplayColourDepth, "This",
                              "Display PDF Memory Overhead"))
        pDX->Fail();
}

BOOL CWatermarkEditor::OnCommand(UINT id, UINT code)
{
    if (!m_initialised) return FALSE;
    switch (id) {
    case IDC_WATERMARK_FROM_FIELD_CODE:
    case IDC_WATERMARK_FROM_FILE:
        if (code != BN_CLICKED) return FALSE;
        UpdateEnabling();
        return TRUE;
    case IDC_WATERMARK_FILE:
        if (code != EN_CHANGE) return FALSE;
        UpdateEnabling();
        UpdateSample();
        return TRUE;
    case IDC_WATERMARK_SCREEN_USES_PRINT:
        if (code != BN_CLICKED) return FALSE;
        UpdateScreenEnabling();
        return TRUE;
    case IDC_WATERMARK_FADE:
        // A fade that is no percentage leaves the sample as it is.
        if (code != EN_CHANGE || !ReadFade(m_sampleFade)) return FALSE;
        UpdateSample();
        return TRUE;
    case IDC_WATERMARK_COLOUR:
        if (code != EN_CHANGE) return FALSE;
        UpdateSample();
        return TRUE;
    case IDC_WATERMARK_TRANSPARENT:
        if (code != BN_CLICKED) return FALSE;
        UpdateSample();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CWatermarkEditor::ReadFade(double& fade) const
{
    CString text;
    m_window.GetDlgItemText(IDC_WATERMARK_FADE, text);
    CFixedDecimal percent;
    if (!percent.Parse(text)) return FALSE;
    fade = percent.ToDouble() / 100;
    return TRUE;
}

void CWatermarkEditor::Enable(int id, BOOL enable)
{
    if (CWnd* control = m_window.GetDlgItem(id)) control->EnableWindow(enable);
}

BOOL CWatermarkEditor::IsEnabled(int id) const
{
    CWnd* control = m_window.GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

void CWatermarkEditor::UpdateEnabling()
{
    const BOOL fixedFile = m_window.IsDlgButtonChecked(IDC_WATERMARK_FROM_FILE) == BST_CHECKED;
    Enable(IDC_WATERMARK_FIELD_CODE, !fixedFile);
    Enable(IDC_WATERMARK_FILE, fixedFile);
    Enable(IDC_WATERMARK_BROWSE, fixedFile);
    if (m_sample.GetSafeHwnd()) m_sample.EnableWindow(fixedFile);

    // A record's picture is not known until it prints: every control it might use stays open.
    BOOL colour = TRUE, fade = TRUE, transparent = TRUE, dpi = TRUE;
    if (fixedFile) {
        CString file;
        m_window.GetDlgItemText(IDC_WATERMARK_FILE, file);
        double typedFade = 0;
        ReadFade(typedFade);
        const BOOL pdf = CheckPdfFileName(file).IsEmpty();
        CSharedGdiCache picture;
        if (picture.LookupOrAdd(file, kScreenDpi, kScreenDpi, 1.0, 24, 0, 0, m_colour.m_crColour, typedFade,
                                m_window.IsDlgButtonChecked(IDC_WATERMARK_TRANSPARENT))) {
            const CPictureObject* object = picture.GetEntryObject();
            colour = object->IsTwoColour();
            fade = object->CanFade();
            transparent = colour && pdf;
            dpi = pdf;
        } else {
            colour = fade = transparent = dpi = FALSE;
        }
    }
    for (const int id : {IDC_WATERMARK_COLOUR, IDC_WATERMARK_COLOUR_BUTTON, IDC_WATERMARK_COLOUR_LABEL})
        Enable(id, colour);
    Enable(IDC_WATERMARK_FADE, fade);
    Enable(IDC_WATERMARK_TRANSPARENT, transparent);
    Enable(IDC_WATERMARK_DPI, dpi);
    UpdateScreenEnabling();
}

void CWatermarkEditor::UpdateScreenEnabling()
{
    const BOOL own = m_window.IsDlgButtonChecked(IDC_WATERMARK_SCREEN_USES_PRINT) != BST_CHECKED;
    for (const int id :
         {IDC_WATERMARK_SCREEN_COLOURS, IDC_WATERMARK_SCREEN_COLOURS_LABEL, IDC_WATERMARK_SCREEN_SMOOTHING})
        Enable(id, own);
}

void CWatermarkEditor::UpdateSample()
{
    if (!m_initialised || !m_sample.GetSafeHwnd()) return;
    CString file;
    m_window.GetDlgItemText(IDC_WATERMARK_FILE, file);
    if (file.IsEmpty()) {
        m_sample.ClearPicture();
        return;
    }
    m_sample.SetPicture(file, kScreenDpi, kScreenDpi, 1.0, 24, 0, 0, m_colour.m_crColour, m_sampleFade, TRUE,
                        m_window.IsDlgButtonChecked(IDC_WATERMARK_TRANSPARENT));
    m_sample.SetVisible(TRUE);
}
