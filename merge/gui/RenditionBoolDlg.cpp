/*
 * Lets the user pick the graphic for each of the three flag states and writes the picks straight
 * into the rendition. DoDataExchange sends the three combos through the one GraphicExchange, which
 * fills a combo, then shows or stores its graphic code.
 */
#include "merge/gui/RenditionBoolDlg.h"

#include "merge/RenditionBool.h"
#include "platform/gui/DataExchange.h"
#include "resources/merge_renditions.h"
#include "ui/controls/gui/ListExchange.h"

namespace {
// The graphic code is the index into both arrays and the position in the combo, so these lists and
// the codes must be changed together.
constexpr const char* kGraphicChoices[] = {"Tick", "Cross", "Nothing", "Strikeout", "Encircle", "Blackout"};
// The choices' pictures in the shared strip of small images, in the same order.
constexpr int kGraphicImages[] = {93, 94, 95, 96, 97, 99};
} // namespace

CRenditionBoolDlg::CRenditionBoolDlg(CRenditionBool* pRendition)
    : CMergeRenditionDlg(pRendition, IDD_RENDITION_BOOL), m_pBool(pRendition)
{
    for (CMyComboBox* combo : {&m_falseCombo, &m_trueCombo, &m_notGivenCombo})
        combo->m_bOwnStore = TRUE;
}

BOOL CRenditionBoolDlg::OnInitDialog()
{
    const BOOL result = CMergeRenditionDlg::OnInitDialog();
    m_bNotInitialised = FALSE;
    return result;
}

void CRenditionBoolDlg::GraphicExchange(CDataExchange* pDX, int nIDC, CMyComboBox& combo, int& graphic)
{
    DDX_ComboCtrl(pDX, nIDC, combo);
    // The exchange runs for loading and for saving, so only an empty combo is filled; otherwise
    // the choices would be added again each time.
    if (combo.GetCount() == 0)
        for (int n = kGraphicTick; n <= kGraphicBlackout; ++n)
            combo.AddString(kGraphicChoices[n], kGraphicImages[n]);
    if (!pDX->m_bSaveAndValidate) {
        // A stored code out of range is shown as Nothing, and a later save then stores
        // kGraphicNothing in its place.
        combo.SetCurSel(graphic >= kGraphicTick && graphic <= kGraphicBlackout ? graphic : kGraphicNothing);
        return;
    }
    const int selected = combo.GetCurSel();
    // With nothing selected the index is -1, which fails this test and leaves the graphic as it
    // was.
    if (selected >= kGraphicTick && selected <= kGraphicBlackout) graphic = selected;
}

void CRenditionBoolDlg::DoDataExchange(CDataExchange* pDX)
{
    CMergeRenditionDlg::DoDataExchange(pDX);
    GraphicExchange(pDX, IDC_RENDITION_BOOL_FALSE, m_falseCombo, m_pBool->m_nFalseGraphic);
    GraphicExchange(pDX, IDC_RENDITION_BOOL_TRUE, m_trueCombo, m_pBool->m_nTrueGraphic);
    GraphicExchange(pDX, IDC_RENDITION_BOOL_NOT_GIVEN, m_notGivenCombo, m_pBool->m_nNotGivenGraphic);
}
