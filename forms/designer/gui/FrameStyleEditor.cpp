#include "forms/designer/gui/FrameStyleEditor.h"

#include "forms/model/FramePictures.h"
#include "forms/model/StockFrameStyles.h"
#include "forms/render/gui/FrameDrawing.h"
#include "persist/PreferenceValues.h"
#include "persist/TextHelpers.h"
#include "pictures/PictureObject.h"
#include "platform/gui/Brush.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DC.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/PaintDC.h"
#include "platform/gui/Pen.h"
#include "platform/gui/SpinButtonCtrl.h"
#include "platform/gui/SysColors.h"
#include "resources/form_geometry.h"
#include "text/NumberText.h"
#include "text/ShellValues.h"
#include "ui/styles/gui/PrintTextColour.h"

#include <algorithm>

namespace {

constexpr int kLineControls[] = {IDC_FRAME_TOP,         IDC_FRAME_LEFT,
                                 IDC_FRAME_BOTTOM,      IDC_FRAME_RIGHT,
                                 IDC_FRAME_PAD_X,       IDC_FRAME_PAD_Y,
                                 IDC_FRAME_LINE_SIZE,   IDC_FRAME_LINE_STYLE,
                                 IDC_FRAME_LINE_TILING, IDC_FRAME_LINE_STRETCH,
                                 IDC_FRAME_LINE_COLOUR, IDC_FRAME_LINE_COLOUR_BUTTON,
                                 IDC_FRAME_LINE_DPI,    IDC_FRAME_LINE_MAGNIFICATION,
                                 IDC_FRAME_LINE_FADE,   IDC_FRAME_LINE_TRANSPARENT};

// The corners as "Pos:" lists them, with their places in the compass list.
constexpr int kCornerCodes[] = {kCompassNorthWest, kCompassNorthEast, kCompassSouthWest, kCompassSouthEast};

// What the editor needs to know of a line's or corner's picture; no to all for one that cannot be had.
struct CPictureTraits
{
    bool twoColour = false;
    bool bitmap = false;
    bool canFade = false;
};

CPictureTraits PictureTraits(const CString& path, int resolution, const CFixedDecimal& magnification,
                             const CFixedDecimal& fade, COLORREF colour)
{
    CPictureTraits traits;
    CPictureObject picture;
    if (path.IsEmpty() ||
        !picture.Load(path, resolution, resolution, magnification.ToDouble() / 100, 0, 1, -1,
                      colour == DEFAULT_COLOUR ? GetDefaultPrintTextColour(nullptr) : colour,
                      fade.ToDouble() / 100, 0))
        return traits;
    traits.twoColour = picture.IsTwoColour();
    traits.bitmap = picture.HasBitmap();
    traits.canFade = picture.CanFade();
    return traits;
}

int ScreenResolution()
{
    CClientDC screen(nullptr);
    return screen.GetDeviceCaps(LOGPIXELSX);
}

// A measurement as typed, 0 when it is not one.
CFixedDecimal MeasurementOr0(const CString& text)
{
    CFixedDecimal value = MakeMeasurement(0);
    if (!value.ParseMeasurement(text, MeasurementUnits)) value = MakeMeasurement(0);
    return value;
}

// A magnification or fade as typed: the number the text begins with, 0 when it begins with none and
// 100 when that run of signs, points and digits is not a number ("1.2.3").
CFixedDecimal PercentOr100(CString text)
{
    text.TrimLeft();
    int run = 0;
    while (run < text.GetLength() && CString("-.0123456789").Find(text[run]) >= 0)
        ++run;
    const CString number = text.Left(run);
    const int sign = run > 0 && number[0] == '-' ? 1 : 0;
    const bool wellFormed = number.Find('-', sign) < 0 && number.Find('.') == number.ReverseFind('.');
    CFixedDecimal value = MakePercent(0);
    if (run > 0 && !(wellFormed && value.Parse(number))) value = MakePercent(100);
    return value;
}

CString MeasurementText(const CFixedDecimal& value)
{
    return value.FormatMeasurement(MeasurementUnits);
}

bool CornersEqual(const CFrameCorner& a, const CFrameCorner& b)
{
    return a.size.Compare(b.size) == 0 && a.element == b.element && a.colour == b.colour &&
           a.gapX.Compare(b.gapX) == 0 && a.gapY.Compare(b.gapY) == 0 && a.padX.Compare(b.padX) == 0 &&
           a.padY.Compare(b.padY) == 0 && a.magnification.Compare(b.magnification) == 0 &&
           a.fade.Compare(b.fade) == 0 && bool(a.transparent) == bool(b.transparent);
}

void SortIgnoringCase(CStringArray& names)
{
    std::vector<CString> sorted(names.GetData(), names.GetData() + names.GetSize());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    names.RemoveAll();
    for (const CString& name : sorted)
        names.Add(name);
}

} // namespace

CString CFrameStyleEditor::Text(int id) const
{
    CString text;
    if (CWnd* control = m_page->GetDlgItem(id)) control->GetWindowText(text);
    return text;
}

void CFrameStyleEditor::SetText(int id, LPCTSTR text)
{
    m_page->SetDlgItemText(id, text);
}

bool CFrameStyleEditor::Checked(int id) const
{
    return m_page->IsDlgButtonChecked(id) == BST_CHECKED;
}

void CFrameStyleEditor::Check(int id, bool on)
{
    m_page->CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED);
}

void CFrameStyleEditor::Enable(int id, bool on)
{
    if (CWnd* control = m_page->GetDlgItem(id)) control->EnableWindow(on);
}

CString CFrameStyleEditor::SelectedText(int id) const
{
    auto* list = static_cast<CComboBox*>(m_page->GetDlgItem(id));
    CString text;
    const int selected = list->GetCurSel();
    if (selected >= 0) list->GetLBText(selected, text);
    return text;
}

void CFrameStyleEditor::SelectText(int id, LPCTSTR text)
{
    auto* list = static_cast<CComboBox*>(m_page->GetDlgItem(id));
    int found = -1;
    for (int i = 0; i < list->GetCount() && found < 0; ++i) {
        CString item;
        list->GetLBText(i, item);
        if (item == text) found = i;
    }
    list->SetCurSel(found);
}

int CFrameStyleEditor::SelectedData(int id, int none) const
{
    auto* list = static_cast<CComboBox*>(m_page->GetDlgItem(id));
    const int selected = list->GetCurSel();
    return selected < 0 ? none : int(list->GetItemData(selected));
}

void CFrameStyleEditor::SelectData(int id, int data)
{
    auto* list = static_cast<CComboBox*>(m_page->GetDlgItem(id));
    for (int i = 0; i < list->GetCount(); ++i)
        if (int(list->GetItemData(i)) == data) {
            list->SetCurSel(i);
            return;
        }
    list->SetCurSel(-1);
}

void CFrameStyleEditor::FillStyleList(int id, const CStringArray& names, LPCTSTR kept)
{
    auto* list = static_cast<CComboBox*>(m_page->GetDlgItem(id));
    list->ResetContent();
    for (int i = 0; i < names.GetSize(); ++i)
        list->AddString(names[i]);
    SelectText(id, kept);
}

void CFrameStyleEditor::DoDataExchange(CDataExchange* pDX, CFrameStyle& style)
{
    m_page = pDX->m_pDlgWnd;
    CUpdating updating(m_updating);
    CString lineHint, cornerHint;
    lineHint.LoadString(IDS_FRAME_LINE_COLOUR_HINT);
    cornerHint.LoadString(IDS_FRAME_CORNER_COLOUR_HINT);
    DDX_ColourButton(pDX, IDC_FRAME_LINE_COLOUR, m_lineColour, lineHint);
    DDX_ColourButton(pDX, IDC_FRAME_CORNER_COLOUR, m_cornerColour, cornerHint);
    if (auto* spin = static_cast<CSpinButtonCtrl*>(m_page->GetDlgItem(IDC_FRAME_LINE_NUMBER_SPIN)))
        spin->SetRange32(1, kFrameLineCount);

    CStringArray lineNames, cornerNames;
    ListBorderPictureNames(lineNames);
    ListCornerPictureNames(cornerNames);
    SortIgnoringCase(lineNames);
    SortIgnoringCase(cornerNames);
    FillStyleList(IDC_FRAME_LINE_STYLE, lineNames, SelectedText(IDC_FRAME_LINE_STYLE));
    FillStyleList(IDC_FRAME_CORNER_STYLE, cornerNames, SelectedText(IDC_FRAME_CORNER_STYLE));

    auto* tiling = static_cast<CComboBox*>(m_page->GetDlgItem(IDC_FRAME_LINE_TILING));
    if (tiling->GetCount() == 0) {
        int value = kNotTiled;
        for (LPCTSTR text : {"Not Tiled", "Tiled (Whole)", "Tiled"})
            tiling->SetItemData(tiling->AddString(text), DWORD_PTR(value++));
        if (!pDX->m_bSaveAndValidate) SelectData(IDC_FRAME_LINE_TILING, Line().tiling);
    }
    auto* position = static_cast<CComboBox*>(m_page->GetDlgItem(IDC_FRAME_CORNER_POSITION));
    if (position->GetCount() == 0) {
        const LPCTSTR compass =
            AmericanEnglish ? "Center,North,South,East,West,North-East,North-West,South-East,South-West"
                            : "Centre,North,South,East,West,North-East,North-West,South-East,South-West";
        for (int code : kCornerCodes)
            position->SetItemData(position->AddString(GetCommaListItem(compass, code)), DWORD_PTR(code));
        if (!pDX->m_bSaveAndValidate) SelectData(IDC_FRAME_CORNER_POSITION, kCompassNorthWest);
    }

    if (pDX->m_bSaveAndValidate) {
        SaveLine();
        SaveFrameLevel();
        SaveCorner();
        style = m_working;
    } else {
        m_working = style;
    }
}

void CFrameStyleEditor::SetPreviewRect(const CRect& client)
{
    m_previewRect = client;
    CRect hole;
    if (CWnd* group = m_page->GetDlgItem(IDC_FRAME_PREVIEW_HOLE)) {
        group->GetWindowRect(&hole);
        m_page->ScreenToClient(&hole);
    }
    if (hole.left <= client.left || hole.top <= client.top || hole.right >= client.right ||
        hole.bottom >= client.bottom) {
        m_previewBand = -1;
        return;
    }
    const int across = std::min(hole.left - client.left, client.right - hole.right);
    const int down = std::min(hole.top - client.top, client.bottom - hole.bottom);
    m_previewRect = CRect(hole.left - across, hole.top - down, hole.right + across, hole.bottom + down);
    m_previewBand = std::min(across, down);
}

void CFrameStyleEditor::InitFromStyle()
{
    auto* standard = static_cast<CComboBox*>(m_page->GetDlgItem(IDC_FRAME_STANDARD_LIST));
    standard->ResetContent();
    for (int i = 0; i < GetStockFrameStyleCount(); ++i)
        standard->AddString(GetStockFrameStyleName(i));
    int stock = -1;
    for (int i = 0; i < GetStockFrameStyleCount() && stock < 0; ++i)
        if (GetStockFrameStyle(i).IsEqual(m_working)) stock = i;
    if (stock >= 0) {
        Check(IDC_FRAME_STANDARD, true);
        Check(IDC_FRAME_CUSTOM, false);
        SelectStandardStyle(GetStockFrameStyleName(stock));
        SelectText(IDC_FRAME_STANDARD_LIST, GetStockFrameStyleName(stock));
    } else {
        Check(IDC_FRAME_STANDARD, false);
        Check(IDC_FRAME_CUSTOM, true);
        m_currentLine = 0;
        ShowLineNumber();
        LoadLine();
        LoadFrameLevel();
        m_currentCorner = kCompassNorthWest;
        SelectCornerPosition();
        LoadCorner();
        UpdateSetSeparatelyCheck();
        SelectStandardStyle(CString());
    }
    m_updating = 0;
    UpdateStandardControls();
    InvalidatePreview();
}

void CFrameStyleEditor::ShowLineNumber()
{
    CUpdating updating(m_updating);
    CString number;
    number.Format("%d", m_currentLine + 1);
    SetText(IDC_FRAME_LINE_NUMBER, number);
}

void CFrameStyleEditor::SelectCornerPosition()
{
    CUpdating updating(m_updating);
    SelectData(IDC_FRAME_CORNER_POSITION, m_currentCorner);
}

void CFrameStyleEditor::SelectStandardStyle(const CString& name)
{
    m_standardName = name;
    if (name.IsEmpty()) return;
    if (const CFrameStyle* stock = FindStockFrameStyle(name)) m_working = *stock;
    {
        CUpdating updating(m_updating);
        m_currentCorner = kCompassNorthWest;
        SelectCornerPosition();
        m_currentLine = 0;
        ShowLineNumber();
        LoadLine();
        LoadFrameLevel();
        LoadCorner();
        UpdateSetSeparatelyCheck();
    }
    InvalidatePreview();
}

BOOL CFrameStyleEditor::OnCommand(UINT id, UINT code)
{
    const bool changed = code == EN_CHANGE || code == CBN_SELCHANGE || code == BN_CLICKED;
    if (!m_page || !changed) return FALSE;
    if (m_updating > 0) return TRUE;
    switch (id) {
    case IDC_FRAME_LINE_NUMBER:
        OnLineNumberChange();
        return TRUE;
    case IDC_FRAME_LINE_STYLE:
    case IDC_FRAME_LINE_TILING:
    case IDC_FRAME_LINE_SIZE:
    case IDC_FRAME_LINE_COLOUR:
    case IDC_FRAME_LINE_MAGNIFICATION:
    case IDC_FRAME_LINE_DPI:
    case IDC_FRAME_LINE_FADE:
    case IDC_FRAME_LINE_STRETCH:
    case IDC_FRAME_LINE_TRANSPARENT:
        SaveLine();
        InvalidatePreview();
        return TRUE;
    case IDC_FRAME_PAD_X:
    case IDC_FRAME_PAD_Y:
    case IDC_FRAME_TOP:
    case IDC_FRAME_RIGHT:
    case IDC_FRAME_BOTTOM:
    case IDC_FRAME_LEFT:
        SaveFrameLevel();
        InvalidatePreview();
        return TRUE;
    case IDC_FRAME_CORNER_POSITION:
        OnCornerPositionChange();
        return TRUE;
    case IDC_FRAME_CORNER_STYLE:
    case IDC_FRAME_CORNER_SIZE:
    case IDC_FRAME_CORNER_COLOUR:
    case IDC_FRAME_CORNER_GAP_X:
    case IDC_FRAME_CORNER_GAP_Y:
    case IDC_FRAME_CORNER_PAD_X:
    case IDC_FRAME_CORNER_PAD_Y:
    case IDC_FRAME_CORNER_MAGNIFICATION:
    case IDC_FRAME_CORNER_FADE:
    case IDC_FRAME_CORNER_TRANSPARENT:
        SaveCorner();
        return TRUE;
    case IDC_FRAME_CORNERS_SEPARATE:
        OnSetSeparately();
        return TRUE;
    case IDC_FRAME_STANDARD:
    case IDC_FRAME_CUSTOM:
        OnStyleKindChange();
        return TRUE;
    case IDC_FRAME_STANDARD_LIST:
        OnStandardStyleChange();
        return TRUE;
    default:
        return FALSE;
    }
}

void CFrameStyleEditor::OnStyleKindChange()
{
    if (Checked(IDC_FRAME_STANDARD)) {
        CString name = SelectedText(IDC_FRAME_STANDARD_LIST);
        if (name.IsEmpty()) {
            name = GetStockFrameStyleName(0);
            CUpdating updating(m_updating);
            SelectText(IDC_FRAME_STANDARD_LIST, name);
        }
        SelectStandardStyle(name);
    } else {
        SelectStandardStyle(CString());
    }
    UpdateStandardControls();
}

void CFrameStyleEditor::OnStandardStyleChange()
{
    if (!Checked(IDC_FRAME_STANDARD)) return;
    SelectStandardStyle(SelectedText(IDC_FRAME_STANDARD_LIST));
    UpdateStandardControls();
}

void CFrameStyleEditor::UpdateStandardControls()
{
    Enable(IDC_FRAME_STANDARD_LIST, Checked(IDC_FRAME_STANDARD));
    UpdateCornerControls();
    UpdateLineControls();
}

void CFrameStyleEditor::OnLineNumberChange()
{
    CString text = Text(IDC_FRAME_LINE_NUMBER);
    text.Trim();
    int number = 0;
    if (!ParseInt(text, number) || number < 1 || number > kFrameLineCount || number - 1 == m_currentLine)
        return;
    SaveLine();
    m_currentLine = number - 1;
    LoadLine();
}

void CFrameStyleEditor::LoadLine()
{
    {
        CUpdating updating(m_updating);
        const CFrameLine& line = Line();
        SetText(IDC_FRAME_LINE_SIZE, MeasurementText(line.width));
        SelectText(IDC_FRAME_LINE_STYLE, line.element);
        m_lineColour.SetColour(line.colour);
        Check(IDC_FRAME_LINE_STRETCH, line.stretch);
        SelectData(IDC_FRAME_LINE_TILING, line.tiling);
        CString dpi;
        dpi.Format("%d", line.dpi);
        SetText(IDC_FRAME_LINE_DPI, dpi);
        SetText(IDC_FRAME_LINE_MAGNIFICATION, line.magnification.FormatPercent());
        SetText(IDC_FRAME_LINE_FADE, line.fade.FormatPercent());
        Check(IDC_FRAME_LINE_TRANSPARENT, line.transparent);
    }
    UpdateLineControls();
    InvalidatePreview();
}

void CFrameStyleEditor::SaveLine()
{
    CFrameLine& line = Line();
    line.width = MeasurementOr0(Text(IDC_FRAME_LINE_SIZE));
    // A picture whose file is missing is not in the list: the line keeps it rather than lose it.
    const CString element = SelectedText(IDC_FRAME_LINE_STYLE);
    if (!element.IsEmpty()) line.element = element;
    line.colour = m_lineColour.m_crColour;
    line.stretch = Checked(IDC_FRAME_LINE_STRETCH);
    line.tiling = std::min(SelectedData(IDC_FRAME_LINE_TILING, kNotTiled), int(kTiled));
    if (!ParseInt(Text(IDC_FRAME_LINE_DPI), line.dpi)) line.dpi = 72;
    line.magnification = PercentOr100(Text(IDC_FRAME_LINE_MAGNIFICATION));
    line.fade = PercentOr100(Text(IDC_FRAME_LINE_FADE));
    line.transparent = Checked(IDC_FRAME_LINE_TRANSPARENT);
    UpdateLineControls();
}

void CFrameStyleEditor::LoadFrameLevel()
{
    CUpdating updating(m_updating);
    SetText(IDC_FRAME_PAD_X, MeasurementText(m_working.m_padX));
    SetText(IDC_FRAME_PAD_Y, MeasurementText(m_working.m_padY));
    Check(IDC_FRAME_TOP, m_working.m_topEdge);
    Check(IDC_FRAME_LEFT, m_working.m_leftEdge);
    Check(IDC_FRAME_BOTTOM, m_working.m_bottomEdge);
    Check(IDC_FRAME_RIGHT, m_working.m_rightEdge);
}

void CFrameStyleEditor::SaveFrameLevel()
{
    m_working.m_padX = MeasurementOr0(Text(IDC_FRAME_PAD_X));
    m_working.m_padY = MeasurementOr0(Text(IDC_FRAME_PAD_Y));
    m_working.m_topEdge = Checked(IDC_FRAME_TOP);
    m_working.m_leftEdge = Checked(IDC_FRAME_LEFT);
    m_working.m_bottomEdge = Checked(IDC_FRAME_BOTTOM);
    m_working.m_rightEdge = Checked(IDC_FRAME_RIGHT);
    UpdateLineControls();
}

void CFrameStyleEditor::LoadCorner()
{
    {
        CUpdating updating(m_updating);
        const CFrameCorner& corner = Corner();
        SetText(IDC_FRAME_CORNER_SIZE, MeasurementText(corner.size));
        SetText(IDC_FRAME_CORNER_GAP_X, MeasurementText(corner.gapX));
        SetText(IDC_FRAME_CORNER_GAP_Y, MeasurementText(corner.gapY));
        SetText(IDC_FRAME_CORNER_PAD_X, MeasurementText(corner.padX));
        SetText(IDC_FRAME_CORNER_PAD_Y, MeasurementText(corner.padY));
        SelectText(IDC_FRAME_CORNER_STYLE, corner.element);
        m_cornerColour.SetColour(corner.colour);
        SetText(IDC_FRAME_CORNER_MAGNIFICATION, corner.magnification.FormatPercent());
        SetText(IDC_FRAME_CORNER_FADE, corner.fade.FormatPercent());
        Check(IDC_FRAME_CORNER_TRANSPARENT, corner.transparent);
    }
    UpdateCornerControls();
}

void CFrameStyleEditor::SaveCorner()
{
    CFrameCorner& corner = Corner();
    corner.size = MeasurementOr0(Text(IDC_FRAME_CORNER_SIZE));
    corner.gapX = MeasurementOr0(Text(IDC_FRAME_CORNER_GAP_X));
    corner.gapY = MeasurementOr0(Text(IDC_FRAME_CORNER_GAP_Y));
    corner.padX = MeasurementOr0(Text(IDC_FRAME_CORNER_PAD_X));
    corner.padY = MeasurementOr0(Text(IDC_FRAME_CORNER_PAD_Y));
    const CString element = SelectedText(IDC_FRAME_CORNER_STYLE);
    if (!element.IsEmpty()) corner.element = element;
    corner.colour = m_cornerColour.m_crColour;
    corner.magnification = PercentOr100(Text(IDC_FRAME_CORNER_MAGNIFICATION));
    corner.fade = PercentOr100(Text(IDC_FRAME_CORNER_FADE));
    corner.transparent = Checked(IDC_FRAME_CORNER_TRANSPARENT);
    if (!Checked(IDC_FRAME_CORNERS_SEPARATE)) CopyCornerToAll();
    UpdateCornerControls();
    InvalidatePreview();
}

void CFrameStyleEditor::CopyCornerToAll()
{
    for (int i = 1; i < kFrameCornerCount; ++i)
        m_working.m_corners[i] = m_working.m_corners[0];
}

void CFrameStyleEditor::OnCornerPositionChange()
{
    if (!Checked(IDC_FRAME_CORNERS_SEPARATE)) return;
    const int code = SelectedData(IDC_FRAME_CORNER_POSITION, kCompassNorthWest);
    if (code == m_currentCorner) return;
    SaveCorner();
    m_currentCorner = code;
    LoadCorner();
}

void CFrameStyleEditor::OnSetSeparately()
{
    m_currentCorner = kCompassNorthWest;
    SelectCornerPosition();
    CopyCornerToAll();
    LoadCorner();
    InvalidatePreview();
}

void CFrameStyleEditor::UpdateSetSeparatelyCheck()
{
    CUpdating updating(m_updating);
    bool differ = false;
    for (int i = 1; i < kFrameCornerCount; ++i)
        differ = differ || !CornersEqual(m_working.m_corners[i], m_working.m_corners[0]);
    Check(IDC_FRAME_CORNERS_SEPARATE, differ);
}

void CFrameStyleEditor::UpdateLineControls()
{
    const CFrameLine& line = Line();
    const bool shape = FindFrameShape(line.element);
    const CPictureTraits picture = shape
                                       ? CPictureTraits()
                                       : PictureTraits(FindBorderPictureFile(line.element, kCompassNorth),
                                                       line.dpi, line.magnification, line.fade, line.colour);
    const bool editing = !InStandardMode();
    const bool edges =
        m_working.m_topEdge || m_working.m_rightEdge || m_working.m_bottomEdge || m_working.m_leftEdge;
    const bool width = line.width.ToDouble() > 0;
    const bool white = m_lineColour.m_crColour == 0xFFFFFF;
    for (int id : {IDC_FRAME_TOP, IDC_FRAME_LEFT, IDC_FRAME_BOTTOM, IDC_FRAME_RIGHT})
        Enable(id, editing);
    Enable(IDC_FRAME_LINE_SIZE, editing && edges);
    for (int id : {IDC_FRAME_LINE_STYLE, IDC_FRAME_LINE_TILING, IDC_FRAME_LINE_STRETCH})
        Enable(id, editing && edges && width);
    const bool colour = editing && edges && width && (shape || picture.twoColour);
    Enable(IDC_FRAME_LINE_COLOUR, colour);
    Enable(IDC_FRAME_LINE_COLOUR_BUTTON, colour);
    Enable(IDC_FRAME_LINE_DPI, editing && !shape && picture.bitmap);
    Enable(IDC_FRAME_LINE_MAGNIFICATION, editing && !shape);
    Enable(IDC_FRAME_LINE_FADE, editing && (shape || picture.canFade));
    Enable(IDC_FRAME_LINE_TRANSPARENT,
           editing && ((!shape && picture.bitmap && picture.twoColour) || (shape && white)));
    Enable(IDC_FRAME_PAD_X, editing && (m_working.m_leftEdge || m_working.m_rightEdge));
    Enable(IDC_FRAME_PAD_Y, editing && (m_working.m_topEdge || m_working.m_bottomEdge));
}

void CFrameStyleEditor::UpdateCornerControls()
{
    const CFrameCorner& corner = Corner();
    const bool shape = FindFrameShape(corner.element);
    const CPictureTraits picture =
        shape ? CPictureTraits()
              : PictureTraits(FindCornerPictureFile(corner.element, m_currentCorner), ScreenResolution(),
                              corner.magnification, corner.fade, corner.colour);
    const bool editing = !InStandardMode();
    for (int id :
         {IDC_FRAME_CORNER_SIZE, IDC_FRAME_CORNER_STYLE, IDC_FRAME_CORNER_GAP_X, IDC_FRAME_CORNER_GAP_Y,
          IDC_FRAME_CORNER_PAD_X, IDC_FRAME_CORNER_PAD_Y, IDC_FRAME_CORNERS_SEPARATE})
        Enable(id, editing);
    const bool colour = editing && (shape || picture.twoColour);
    Enable(IDC_FRAME_CORNER_COLOUR, colour);
    Enable(IDC_FRAME_CORNER_COLOUR_BUTTON, colour);
    Enable(IDC_FRAME_CORNER_MAGNIFICATION, editing && !shape);
    Enable(IDC_FRAME_CORNER_FADE, editing && (shape || picture.canFade));
    Enable(IDC_FRAME_CORNER_TRANSPARENT, editing && !shape && picture.bitmap && picture.twoColour);
    Enable(IDC_FRAME_CORNER_POSITION, !editing || Checked(IDC_FRAME_CORNERS_SEPARATE));
}

void CFrameStyleEditor::InvalidatePreview()
{
    if (!m_page || !m_page->GetSafeHwnd()) return;
    const CRect& r = m_previewRect;
    const int band = m_previewBand;
    if (band <= 0) {
        m_page->InvalidateRect(&r, TRUE);
        return;
    }
    const CRect strips[] = {{r.left, r.top, r.left + band, r.bottom},
                            {r.right - band, r.top, r.right, r.bottom},
                            {r.left, r.top, r.right, r.top + band},
                            {r.left, r.bottom - band, r.right, r.bottom}};
    for (const CRect& strip : strips)
        m_page->InvalidateRect(&strip, TRUE);
}

void CFrameStyleEditor::PaintPreview(CDC& dc)
{
    double xr = dc.GetDeviceCaps(LOGPIXELSX), yr = dc.GetDeviceCaps(LOGPIXELSY);
    const CFrameInsets insets = m_working.GetInsets(int(xr), int(yr));
    CRect scaled(insets.left, insets.top, insets.right, insets.bottom);
    const int largest = std::max({insets.left, insets.top, insets.right, insets.bottom});
    const CRect& r = m_previewRect;
    const int band = m_previewBand > 0 ? m_previewBand : std::min(r.Width(), r.Height()) / 2;
    // A frame wider than the band is shown smaller, whole.
    if (band < largest) {
        const double scale = double(band) / (largest + 1);
        scaled = CRect(int(insets.left * scale + 0.5), int(insets.top * scale + 0.5),
                       int(insets.right * scale + 0.5), int(insets.bottom * scale + 0.5));
        xr *= scale;
        yr *= scale;
    }
    const COLORREF face = GetSysColor(COLOR_3DFACE);
    if (m_previewBand > 0) {
        dc.FillSolidRect(r.left, r.top, band, r.Height(), face);
        dc.FillSolidRect(r.right - band, r.top, band, r.Height(), face);
        dc.FillSolidRect(r.left + band, r.top, r.Width() - 2 * band, band, face);
        dc.FillSolidRect(r.left + band, r.bottom - band, r.Width() - 2 * band, band, face);
    } else {
        dc.FillSolidRect(r.left, r.top, r.Width(), r.Height(), face);
    }
    DrawFrame(dc, m_working, CFrameDrawPlace{r, r, CPoint(0, 0), scaled, xr, yr});
    if (m_working.IsEqual(CFrameStyle())) return;
    // The inner edge of the frame, where the contents begin.
    CPen pen(PS_DOT, 1, 0x0000FF);
    CPen* previousPen = dc.SelectObject(&pen);
    CGdiObject* previousBrush = dc.SelectStockObject(HOLLOW_BRUSH);
    CRect inner(r.left + scaled.left - 1, r.top + scaled.top - 1, r.right - scaled.right + 1,
                r.bottom - scaled.bottom + 1);
    dc.Rectangle(&inner);
    dc.SelectObject(previousPen);
    dc.SelectObject(previousBrush);
}
