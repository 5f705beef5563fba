/*
 * Makes the property page that edits a merge field part, chosen by dialog id.
 * InstallMergePartPages registers MakePage as the maker, and the page classes keep a pointer to
 * the part they edit.
 */
#include "forms/merge/gui/MergeFieldPartDlg.h"

#include "forms/merge/MergeFieldPart.h"
#include "forms/merge/RenditionBool.h"
#include "forms/merge/RenditionMultiText.h"
#include "forms/merge/RenditionText.h"
#include "forms/merge/gui/RenditionBoolDlg.h"
#include "forms/merge/gui/RenditionMultiTextDlg.h"
#include "forms/merge/gui/RenditionTextDlg.h"

IMPLEMENT_DYNAMIC(CMergeFieldPartDlg, CMyPropertyPage)
IMPLEMENT_DYNAMIC(CMergeRenditionDlg, CMergeFieldPartDlg)

CMergeFieldPartDlg::CMergeFieldPartDlg(CMergeFieldPart* pPart, UINT nIDTemplate, UINT nIDCaption)
    : CMyPropertyPage(nIDTemplate, nIDCaption), m_pPart(pPart)
{
}

// The same object is kept twice, as a part by the base and as a rendition here.
CMergeRenditionDlg::CMergeRenditionDlg(CMergeRendition* pRendition, UINT nIDTemplate)
    : CMergeFieldPartDlg(pRendition, nIDTemplate), m_pRendition(pRendition)
{
}

namespace {
CMergeFieldPartDlg* MakePage(CMergeFieldPart& part, UINT dialogId)
{
    switch (dialogId) {
    case kRenditionBoolDialog:
        // A cast to a reference throws std::bad_cast on a mismatch, so the dialog id must agree
        // with the part's real type.
        return new CRenditionBoolDlg(&dynamic_cast<CRenditionBool&>(part));
    case kRenditionTextDialog:
        return new CRenditionTextDlg(&dynamic_cast<CRenditionText&>(part));
    case kRenditionMultiTextDialog:
        return new CRenditionMultiTextDlg(&dynamic_cast<CRenditionMultiText&>(part));
    default:
        return nullptr;
    }
}
} // namespace

void InstallMergePartPages()
{
    SetMergePartPageMaker(MakePage);
}
