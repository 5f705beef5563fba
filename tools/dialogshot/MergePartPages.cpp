#include "tools/dialogshot/MergePartPages.h"

#include "forms/merge/RenditionBool.h"
#include "forms/merge/RenditionMultiText.h"
#include "forms/merge/RenditionText.h"
#include "forms/merge/gui/RenditionBoolDlg.h"
#include "forms/merge/gui/RenditionMultiTextDlg.h"
#include "forms/merge/gui/RenditionTextDlg.h"
#include "platform/gui/PropertySheet.h"
#include "resources/merge_renditions.h"
#include "text/CaseConversion.h"

namespace {

// A sheet that owns its rendition and the rendition's page.
template <class Rendition, class Page> class CRenditionSheet : public CPropertySheet
{
public:
    CRenditionSheet() : CPropertySheet("Output"), m_page(&m_rendition) { AddPage(&m_page); }

    Rendition m_rendition;
    Page m_page;
};

} // namespace

std::unique_ptr<CPropertySheet> MakeMergePartSheet(int nPageId)
{
    if (nPageId == IDD_RENDITION_BOOL) {
        auto sheet = std::make_unique<CRenditionSheet<CRenditionBool, CRenditionBoolDlg>>();
        sheet->m_rendition.m_nFalseGraphic = kGraphicCross;
        return sheet;
    }
    if (nPageId == IDD_RENDITION_TEXT) {
        auto sheet = std::make_unique<CRenditionSheet<CRenditionText, CRenditionTextDlg>>();
        sheet->m_rendition.m_nFlags = kTextCells;
        sheet->m_rendition.m_strTextIfNotGiven = "n/a";
        sheet->m_rendition.m_nCaseConversion = CaseConversionUpper;
        return sheet;
    }
    if (nPageId == IDD_RENDITION_MULTITEXT) {
        auto sheet = std::make_unique<CRenditionSheet<CRenditionMultiText, CRenditionMultiTextDlg>>();
        sheet->m_rendition.m_nFlags = kMultiTextLined | kMultiTextWordWrap;
        sheet->m_rendition.m_strTextIfNotGiven = "No markings";
        return sheet;
    }
    return nullptr;
}
