/*
 * Fills a CNamedItemsDlg with a list's words, item class and options, then leaves running it and
 * copying back its result to ConfigureNamedList. The options must be set before that call, because
 * the dialog runs inside it.
 */
#include "ui/config/gui/PlainNameListConfigure.h"

#include "resources/named_lists.h"
#include "store/namedlists/NamedItemType.h"
#include "ui/config/gui/NamedItemsDlg.h"

BOOL ConfigurePlainNameList(CNamedItemType& list, LPARAM context, CWnd* pParent, LPCTSTR current,
                            CString& selected)
{
    CNamedItemsDlg dialog(context, IDD_CONFIGURE_NAME_LIST, pParent);
    dialog.m_strSingular = list.GetSingularName();
    dialog.m_strPlural = list.GetPluralName();
    dialog.m_strHelp = list.GetHelpText();
    // Its item class makes the names New adds; the names may use the wider characters.
    dialog.m_pItemClass = list.GetItemClass();
    dialog.m_bNoProperties = TRUE;
    dialog.m_bWideNames = TRUE;
    dialog.m_bPlainList = TRUE;
    dialog.m_strButtonWord = list.GetButtonWord();
    return ConfigureNamedList(list, dialog, context, selected, current);
}

BOOL ConfigureDocumentList(CNamedItemType& list, LPARAM context, CWnd* pParent, LPCTSTR current,
                           CString& selected)
{
    CRuntimeClass* itemClass = list.GetItemClass();
    // Without a class no item object can be made to edit through, so this path also gets the wide
    // names and the plain list box.
    if (!itemClass) return ConfigurePlainNameList(list, context, pParent, current, selected);
    const UINT templateId = list.GetConfigureDialogId();
    // A list whose template id is 0 gets the common dialog.
    CNamedItemsDlg dialog(context, templateId ? templateId : IDD_CONFIGURE_ITEMS, pParent);
    dialog.m_strSingular = list.GetSingularName();
    dialog.m_strPlural = list.GetPluralName();
    dialog.m_strHelp = list.GetHelpText();
    dialog.m_pItemClass = itemClass;
    dialog.m_bNoProperties = !list.HasItemProperties();
    dialog.m_strButtonWord = list.GetButtonWord();
    return ConfigureNamedList(list, dialog, context, selected, current);
}
