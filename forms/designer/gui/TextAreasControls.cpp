#include "forms/designer/gui/TextAreasControls.h"

#include "forms/designer/gui/AreaChoices.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Wnd.h"
#include "resources/asks.h"
#include "resources/dialogs_framework.h"
#include "resources/text_areas.h"
#include "ui/exchange/TextExchange.h"

namespace {

// As much as an edit control holds.
constexpr int kLongestAreaText = 32767;

// The controls of each area, in area order (centre, north, south, east, west, north-east, north-west,
// south-east, south-west).
constexpr int kTextIds[kTextAreaCount] = {IDC_AREA_TEXT_C,  IDC_AREA_TEXT_N,  IDC_AREA_TEXT_S,
                                          IDC_AREA_TEXT_E,  IDC_AREA_TEXT_W,  IDC_AREA_TEXT_NE,
                                          IDC_AREA_TEXT_NW, IDC_AREA_TEXT_SE, IDC_AREA_TEXT_SW};
constexpr int kJustifyIds[kTextAreaCount] = {IDC_AREA_JUSTIFY_C,  IDC_AREA_JUSTIFY_N,  IDC_AREA_JUSTIFY_S,
                                             IDC_AREA_JUSTIFY_E,  IDC_AREA_JUSTIFY_W,  IDC_AREA_JUSTIFY_NE,
                                             IDC_AREA_JUSTIFY_NW, IDC_AREA_JUSTIFY_SE, IDC_AREA_JUSTIFY_SW};
constexpr int kStyleIds[kTextAreaCount] = {IDC_AREA_STYLE_C,  IDC_AREA_STYLE_N,  IDC_AREA_STYLE_S,
                                           IDC_AREA_STYLE_E,  IDC_AREA_STYLE_W,  IDC_AREA_STYLE_NE,
                                           IDC_AREA_STYLE_NW, IDC_AREA_STYLE_SE, IDC_AREA_STYLE_SW};
constexpr int kStyleButtonIds[kTextAreaCount] = {IDC_AREA_STYLES_C,  IDC_AREA_STYLES_N,  IDC_AREA_STYLES_S,
                                                 IDC_AREA_STYLES_E,  IDC_AREA_STYLES_W,  IDC_AREA_STYLES_NE,
                                                 IDC_AREA_STYLES_NW, IDC_AREA_STYLES_SE, IDC_AREA_STYLES_SW};
constexpr int kLabelIds[] = {IDC_AREA_LABEL_N, IDC_AREA_LABEL_S, IDC_AREA_LABEL_E,
                             IDC_AREA_LABEL_W, IDC_NOTE1,        IDC_NOTE2};

} // namespace

CTextAreasControls::CTextAreasControls()
{
    for (CMyEdit& edit : m_texts)
        edit.m_nExpandDialog = IDD_EDIT_TEXT;
}

void CTextAreasControls::Exchange(CTextAreas& areas, CRegistersDocument* database, CDataExchange* pDX)
{
    m_bHasStyles = database != nullptr;
    for (int area = 0; area < kTextAreaCount; ++area) {
        DDX_Control(pDX, kTextIds[area], m_texts[area]);
        DdxTextTrimRight(pDX, kTextIds[area], areas.m_texts[area], 0, kLongestAreaText);
        ExchangeAreaJustification(pDX, kJustifyIds[area], m_justifications[area],
                                  areas.m_justifications[area]);
        ExchangeAreaStyle(pDX, kStyleIds[area], kStyleButtonIds[area], m_styles[area], database,
                          areas.m_styleNames[area]);
    }
}

void CTextAreasControls::Enable(CWnd& holder, BOOL enable)
{
    // The choosers' combo boxes and buttons are the windows of these ids.
    for (const int* ids : {kTextIds, kJustifyIds, kStyleIds, kStyleButtonIds}) {
        const BOOL on = enable && (m_bHasStyles || (ids != kStyleIds && ids != kStyleButtonIds));
        for (int area = 0; area < kTextAreaCount; ++area)
            if (CWnd* control = holder.GetDlgItem(ids[area])) control->EnableWindow(on);
    }
    for (const int id : kLabelIds)
        if (CWnd* label = holder.GetDlgItem(id)) label->EnableWindow(enable);
}
