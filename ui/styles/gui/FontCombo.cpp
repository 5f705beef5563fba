/*
 * Fills a combo box with the usable installed typefaces and draws each name in its own face. Fill
 * keeps a LOGFONT in m_fonts for each listed face and stores its index as the item's data, so
 * selection and drawing find the font wherever the item stands in the list. DDX_FontCombo fills an
 * empty combo and selects a face when loading, and reads the selected face back when saving.
 */
#include "ui/styles/gui/FontCombo.h"

#include "platform/gui/DC.h"
#include "platform/gui/DCTypes.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Font.h"
#include "platform/gui/SysColors.h"
#include "ui/drawing/SystemColours.h"
#include "ui/controls/gui/ListCtrlHelper.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/styles/gui/FontFaces.h"

#include <algorithm>
#include <cstring>

namespace {
// Each face is shown at 9 points.
constexpr int kSamplePointTenths = 90;
} // namespace

void CFontCombo::Fill()
{
    ResetContent();
    // Cleared together with the items, whose data are indexes into this vector.
    m_fonts.clear();
    CListCtrlHelper helper(nullptr, this);
    for (const CFontFace& face : GetInstalledFontFaces()) {
        if (!face.m_bScalable || !face.m_bAnsi) continue;
        if (m_bFixedPitchOnly && !face.m_bFixedPitch) continue;
        // The data is the index that the font gets at the end of the loop. A face that could not
        // be added is skipped before the push, so the indexes stay in step.
        if (helper.AddWithData(face.m_strName, -1, DWORD_PTR(m_fonts.size())) < 0) continue;
        LOGFONT font{};
        font.lfCharSet = ANSI_CHARSET;
        font.lfPitchAndFamily = face.m_bFixedPitch ? FIXED_PITCH : VARIABLE_PITCH;
        // Copies at most LF_FACESIZE - 1 characters; the structure starts zeroed, so the name is
        // terminated even when it is cut.
        std::strncpy(font.lfFaceName, face.m_strName, LF_FACESIZE - 1);
        m_fonts.push_back(font);
    }
}

int CFontCombo::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMyComboBox::OnCreate(lpCreateStruct) == -1) return -1;
    Fill();
    return 0;
}

int CFontCombo::GetFontIndex(int nItem) const
{
    if (nItem < 0 || nItem >= GetCount()) return 0;
    const DWORD_PTR data = GetItemData(nItem);
    return data < m_fonts.size() ? int(data) : -1;
}

const LOGFONT* CFontCombo::GetSelectedFont() const
{
    const int selected = GetCurSel();
    if (selected < 0) return nullptr;
    const int index = GetFontIndex(selected);
    return index >= 0 && index < int(m_fonts.size()) ? &m_fonts[size_t(index)] : nullptr;
}

CString CFontCombo::GetSelectedFace() const
{
    const LOGFONT* font = GetSelectedFont();
    return font ? CString(font->lfFaceName) : CString();
}

void CFontCombo::SelectFace(LPCTSTR lpszFace)
{
    // The search covers the list from its start; an empty combo is left without a selection.
    if (SelectString(-1, lpszFace) < 0 && GetCount() > 0) SetCurSel(0);
}

void CFontCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!dc) return;
    const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    CRect rect(lpDrawItemStruct->rcItem);
    // The background is painted before the item is checked, so a draw request without an item
    // (itemID -1) still clears its area.
    dc->FillSolidRect(&rect, SystemColours[selected ? COLOR_HIGHLIGHT : COLOR_WINDOW]);
    dc->SetTextColor(SystemColours[selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT]);
    dc->SetBkMode(TRANSPARENT);
    const int item = int(lpDrawItemStruct->itemID);
    if (item < 0 || item >= GetCount()) return;
    const int index = GetFontIndex(item);
    if (index < 0 || index >= int(m_fonts.size())) return;
    LOGFONT sample = m_fonts[size_t(index)];
    // CreatePointFontIndirect reads the height in tenths of a point, and a width of 0 lets the
    // width follow from the height.
    sample.lfHeight = kSamplePointTenths;
    sample.lfWidth = 0;
    CFont font;
    if (!font.CreatePointFontIndirect(&sample, dc)) return;
    CFont* previous = dc->SelectObject(&font);
    CString text;
    GetLBText(item, text);
    dc->DrawText(text, &rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // The sample font has to be out of the device context before it is destroyed at the end of
    // this method.
    dc->SelectObject(previous);
}

void DDX_FontCombo(CDataExchange* pDX, int nIDC, CFontCombo& combo, CString& face, BOOL bFixedPitchOnly)
{
    DDX_ComboCtrl(pDX, nIDC, combo);
    if (pDX->m_bSaveAndValidate) {
        face = combo.GetSelectedFace();
        return;
    }
    // The fixed-pitch choice takes effect only when the list is filled here; a combo that already
    // has items keeps them.
    if (combo.GetCount() == 0) {
        combo.m_bFixedPitchOnly = bFixedPitchOnly;
        combo.Fill();
    }
    combo.SelectFace(face);
}
