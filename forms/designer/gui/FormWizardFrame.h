#pragma once
// What every form type's wizard shares: the bases of wizard dialogs, sheets and pages, which know
// whether a form or a template is made, and the chooser of a layout and a style (CFormWizardFrame)
// that lives inside the wizard's dialog or main page and works with whichever of its controls the
// dialog has.

#include "store/schema/FormType.h"
#include "ui/controls/gui/MyComboBox.h"
#include "ui/controls/gui/MyTreeCtrl.h"
#include "ui/dialogs/MyDialog.h"
#include "ui/dialogs/MyPropertyPage.h"
#include "ui/dialogs/MyPropertySheet.h"

#include <memory>

class CDataExchange;
class CMenuItemList;
class CRegister;

class CFormWizardBase : public CMyDialog
{
public:
    CFormWizardBase(UINT nIDTemplate, CWnd* pParent, BOOL isForm)
        : CMyDialog(nIDTemplate, pParent), m_bForm(isForm)
    {
    }
    const BOOL m_bForm;
};

class CFormWizardSheetBase : public CMyPropertySheet
{
public:
    // Captioned with the type's wizard title.
    CFormWizardSheetBase(CRegister* reg, CFormType& type, CWnd* pParent, BOOL isForm);

    CRegister* const m_pRegister;
    CFormType& m_type;
    // The page that holds the chooser, set by the derived sheet when it adds it.
    CPropertyPage* m_pMainPage = nullptr;
    const BOOL m_bForm;
};

class CFormWizardPageBase : public CMyPropertyPage
{
public:
    CFormWizardPageBase(UINT nIDTemplate, BOOL isForm) : CMyPropertyPage(nIDTemplate), m_bForm(isForm) {}
    const BOOL m_bForm;
};

class CFormWizardFrame
{
public:
    // The choice starts from the type's default; a non-empty layout name and a style id of 0 or more
    // replace it (-1 keeps the default style). The styles offered are those the register's record type
    // files for the type's class.
    CFormWizardFrame(CRegister* reg, CFormType& type, LPCTSTR layoutName, int styleId, BOOL isForm);
    ~CFormWizardFrame();

    // The dialog or page calls Attach before its base initialisation and AfterInitDialog after it, and
    // DoDataExchange from its own exchange after the base's.
    void Attach(CWnd* dialog);
    void AfterInitDialog();
    void DoDataExchange(CDataExchange* pDX);

    // From the controls while they exist, else the choice the frame holds. In the layout tree a group
    // of layouts is no layout: its name is empty.
    CString GetLayoutName() const;
    int GetStyleId() const;
    CFormChoice GetChoice() const { return {GetLayoutName(), GetStyleId()}; }

    // Set from Attach until AfterInitDialog: layout change handlers ignore the notifications of filling.
    BOOL m_bInitialising = FALSE;
    CFormChoice m_choice;
    CDWordArray m_styleIds;
    CStringArray m_styleNames;

private:
    CWnd* m_pDialog = nullptr;
    CFormType& m_type;
    CRegister* const m_pRegister;
    const BOOL m_bForm;
    // The layouts in the tree, their names grouped at " - " as menus group them; made when the tree is
    // first filled.
    void FillLayoutTree();
    // The tree item of the named layout; null for a name the tree does not hold.
    HTREEITEM FindLayoutItem(const CString& name) const;

    CMyComboBox m_layoutCombo;
    CMyTreeCtrl m_layoutTree;
    std::unique_ptr<CMenuItemList> m_pTreeBuilder;
    // The entry names in the order given to the tree builder, which numbers its items by it.
    CStringArray m_treeNames;
    CMyComboBox m_styleCombo;
};
