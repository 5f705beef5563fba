/*
 * Defines the run-time class data by which IsKindOf recognises the five item window bases.
 */
#include "ui/config/gui/NamedItemWindows.h"

IMPLEMENT_DYNAMIC(CNamedItemDlg, CMyDialog)
IMPLEMENT_DYNAMIC(CNamedItemPage, CMyPropertyPage)
IMPLEMENT_DYNAMIC(CNamedItemSheet, CMyPropertySheet)
IMPLEMENT_DYNAMIC(CItemPropertiesPage, CNamedItemPage)
IMPLEMENT_DYNAMIC(CItemPropertiesSheet, CNamedItemSheet)
