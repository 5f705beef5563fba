/*
 * Prepares the Configure dialogs of name lists and VAT codes. The constructors do all the work
 * here: they copy the wording from the list's kind and set the members that steer the shared
 * CNamedItemsDlg, which supplies the behaviour.
 */
#include "ui/config/gui/ListConfigureDialogs.h"

#include "resources/named_lists.h"
#include "store/namedlists/NameListKinds.h"
#include "store/namedlists/VatCodeItem.h"
#include "store/namedlists/VatCodeKind.h"

IMPLEMENT_DYNAMIC(CNameListItemsDlg, CNamedItemsDlg)
IMPLEMENT_DYNAMIC(CVatCodesDlg, CNamedItemsDlg)

namespace {

// Takes the base types of both sides, so either dialog can use it with its own kind.
void TakeWords(CNamedItemsDlg& dialog, const CNamedItemType& kind)
{
    dialog.m_strSingular = kind.GetSingularName();
    dialog.m_strPlural = kind.GetPluralName();
    dialog.m_strHelp = kind.GetHelpText();
}

} // namespace

CNameListItemsDlg::CNameListItemsDlg(const CNameListKind& kind, LPARAM context, CWnd* pParent)
    : CNamedItemsDlg(context, IDD_CONFIGURE_NAME_LIST, pParent)
{
    TakeWords(*this, kind);
    // The item class comes from the kind, since one dialog serves differing name lists; the VAT
    // dialog below names its class outright.
    m_pItemClass = kind.GetItemClass();
    m_bNoProperties = TRUE;
    m_bWideNames = TRUE;
    m_bPlainList = TRUE;
}

CVatCodesDlg::CVatCodesDlg(const CVatCodeKind& kind, LPARAM context, CWnd* pParent)
    : CNamedItemsDlg(context, IDD_CONFIGURE_ITEMS, pParent)
{
    TakeWords(*this, kind);
    m_pItemClass = RUNTIME_CLASS(CVatCodeItem);
    m_strButtonWord = kind.GetButtonWord();
}
