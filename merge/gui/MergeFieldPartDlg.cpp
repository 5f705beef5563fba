/*
 * Makes the dialog pages on which the parts of a merge item are edited. InstallMergePartPages
 * hands MakePage to the merge code as a hook; MakePage picks the page class by dialog template id,
 * casts the part to the type that page edits and returns a new page. The two base constructors
 * only store the pointer they are given, so the part has to outlive its page.
 */
#include "merge/gui/MergeFieldPartDlg.h"

#include "merge/AskTextSources.h"
#include "merge/AskValueSources.h"
#include "merge/CustomTextSources.h"
#include "merge/FieldTextSources.h"
#include "merge/FlagSources.h"
#include "merge/MergeFieldPart.h"
#include "merge/RenditionBool.h"
#include "merge/RenditionMultiText.h"
#include "merge/RenditionText.h"
#include "merge/gui/AskTextDlgs.h"
#include "merge/gui/AskValueDlgs.h"
#include "merge/gui/CustomTextDlgs.h"
#include "merge/gui/FieldTextSourceDlgs.h"
#include "merge/gui/FlagSourceDlgs.h"
#include "merge/gui/RenditionBoolDlg.h"
#include "merge/gui/RenditionMultiTextDlg.h"
#include "merge/gui/RenditionTextDlg.h"

// MFC run-time class information: it lets IsKindOf tell a rendition page from other part pages.
IMPLEMENT_DYNAMIC(CMergeFieldPartDlg, CMyPropertyPage)
IMPLEMENT_DYNAMIC(CMergeRenditionDlg, CMergeFieldPartDlg)

CMergeFieldPartDlg::CMergeFieldPartDlg(CMergeFieldPart* pPart, UINT nIDTemplate, UINT nIDCaption)
    : CMyPropertyPage(nIDTemplate, nIDCaption), m_pPart(pPart)
{
}

// One object is held under two types, as a part in the base and as a rendition here, which saves
// rendition pages a cast. Both pointers must go on naming the same object.
CMergeRenditionDlg::CMergeRenditionDlg(CMergeRendition* pRendition, UINT nIDTemplate)
    : CMergeFieldPartDlg(pRendition, nIDTemplate), m_pRendition(pRendition)
{
}

namespace {
// The page comes from a plain new, so whoever receives the pointer has to see to its deletion.
CMergeFieldPartDlg* MakePage(CMergeFieldPart& part, UINT dialogId)
{
    // The casts are to references, so an id that does not fit its part throws std::bad_cast
    // instead of giving a null pointer. For example, kAskDateDialog with a part that is no
    // CTextFromAskDateSource throws before the page's constructor runs.
    switch (dialogId) {
    case kRenditionBoolDialog:
        return new CRenditionBoolDlg(&dynamic_cast<CRenditionBool&>(part));
    case kRenditionTextDialog:
        return new CRenditionTextDlg(&dynamic_cast<CRenditionText&>(part));
    case kRenditionMultiTextDialog:
        return new CRenditionMultiTextDlg(&dynamic_cast<CRenditionMultiText&>(part));
    case kBoolFromAskDialog:
        return new CBoolFromAskDlg(&dynamic_cast<CBoolFromAskSource&>(part));
    case kBoolFromBoolFieldDialog:
        return new CBoolFromBoolFieldDlg(&dynamic_cast<CBoolFromBoolFieldSource&>(part));
    case kBoolFromCustomDialog:
        return new CBoolFromCustomDlg(&dynamic_cast<CBoolFromCustomSource&>(part));
    case kBoolFromTextFieldDialog:
        return new CBoolFromTextFieldDlg(&dynamic_cast<CBoolFromTextFieldSource&>(part));
    case kAskCurrencyDialog:
        return new CTextFromAskCurrencyDlg(&dynamic_cast<CTextFromAskCurrencySource&>(part));
    case kAskDateDialog:
        return new CTextFromAskDateDlg(&dynamic_cast<CTextFromAskDateSource&>(part));
    case kAskCountDialog:
        return new CTextFromAskIntDlg(&dynamic_cast<CTextFromAskIntSource&>(part));
    case kAskTextDialog:
        return new CTextFromAskTextDlg(&dynamic_cast<CTextFromAskTextSource&>(part));
    case kAskMultiTextDialog:
        return new CTextMultiFromAskDlg(&dynamic_cast<CTextMultiFromAskSource&>(part));
    // Two templates share this page class, so the id is passed on to tell the page which one to
    // load.
    case kCustomTextDialog:
    case kCustomMultiTextDialog:
        return new CTextFromCustomDlg(&dynamic_cast<CTextFromCustomSource&>(part), dialogId);
    case kTextFromBoolFieldDialog:
        return new CTextFromBoolFieldDlg(&dynamic_cast<CTextFromBoolFieldSource&>(part));
    case kTextFromCurrencyFieldDialog:
        return new CTextFromCurrencyFieldDlg(&dynamic_cast<CTextFromCurrencyFieldSource&>(part));
    case kTextFromDateFieldDialog:
        return new CTextFromDateFieldDlg(&dynamic_cast<CTextFromDateFieldSource&>(part));
    case kTextFromIntFieldDialog:
        return new CTextFromIntFieldDlg(&dynamic_cast<CTextFromIntFieldSource&>(part));
    case kTextFromTextFieldDialog:
        return new CTextFromTextFieldDlg(&dynamic_cast<CTextFromTextFieldSource&>(part));
    case kTextFromTextMultiFieldDialog:
        return new CTextFromTextMultiFieldDlg(&dynamic_cast<CTextFromTextMultiFieldSource&>(part));
    case kTextMultiFromTextMultiFieldDialog:
        return new CTextMultiFromTextMultiFieldDlg(&dynamic_cast<CTextMultiFromTextMultiFieldSource&>(part));
    // An id without a page gives null, not an exception.
    default:
        return nullptr;
    }
}
} // namespace

// Has to run before a part is first asked for its page, since MakePage is local to this file and
// is reached only through this hook.
void InstallMergePartPages()
{
    SetMergePartPageMaker(MakePage);
}
