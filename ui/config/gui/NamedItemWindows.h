#pragma once
// The bases of the windows in which item classes show their properties: a dialog, a property page
// and a property sheet, each holding the item being edited (not owned).

#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/dialogs/MyPropertySheet.h"

class CConfigItem;

class CNamedItemDlg : public CMyDialog
{
    DECLARE_DYNAMIC(CNamedItemDlg)
public:
    CNamedItemDlg(CConfigItem* pItem, UINT nIDTemplate, CWnd* pParent = nullptr)
        : CMyDialog(nIDTemplate, pParent), m_pNamedItem(pItem)
    {
    }
    CConfigItem* m_pNamedItem;
};

// The program's dialogs that edit one configured item know this base by its other name too.
using CConfigItemDlg = CNamedItemDlg;

class CNamedItemPage : public CMyPropertyPage
{
    DECLARE_DYNAMIC(CNamedItemPage)
public:
    CNamedItemPage(CConfigItem* pItem, UINT nIDTemplate) : CMyPropertyPage(nIDTemplate), m_pNamedItem(pItem)
    {
    }
    CConfigItem* m_pNamedItem;
};

class CNamedItemSheet : public CMyPropertySheet
{
    DECLARE_DYNAMIC(CNamedItemSheet)
public:
    CNamedItemSheet(CConfigItem* pItem, LPCTSTR caption, CWnd* pParent = nullptr, UINT iSelectPage = 0)
        : CMyPropertySheet(caption, pParent, iSelectPage), m_pNamedItem(pItem)
    {
    }
    CConfigItem* m_pNamedItem;
};

// The page and sheet of the Form Properties sheet and its like, which keep the item in a member of
// their own for the pages and sheet derived from them.
class CItemPropertiesPage : public CNamedItemPage
{
    DECLARE_DYNAMIC(CItemPropertiesPage)
public:
    CItemPropertiesPage(CConfigItem* pItem, UINT nIDTemplate)
        : CNamedItemPage(pItem, nIDTemplate), m_pItem(pItem)
    {
    }
    CConfigItem* m_pItem;
};

class CItemPropertiesSheet : public CNamedItemSheet
{
    DECLARE_DYNAMIC(CItemPropertiesSheet)
public:
    CItemPropertiesSheet(CConfigItem* pItem, LPCTSTR caption, CWnd* pParent = nullptr, UINT iSelectPage = 0)
        : CNamedItemSheet(pItem, caption, pParent, iSelectPage), m_pItem(pItem)
    {
    }
    CConfigItem* m_pItem;
};
