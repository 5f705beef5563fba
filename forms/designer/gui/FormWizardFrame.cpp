#include "forms/designer/gui/FormWizardFrame.h"

#include "persist/MenuItemList.h"
#include "platform/gui/DataExchange.h"
#include "resources/form_wizards.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"
#include "ui/controls/gui/MenuItemListView.h"

namespace {

// The tree builder numbers its items from here; the numbers never reach a menu.
constexpr int kFirstTreeItem = 1;

constexpr LPCTSTR kTemplateNote = "When you subsequently create a form from this template, you can then make "
                                  "further ~customisations~ using Design Mode (on the Form menu).";

} // namespace

CFormWizardSheetBase::CFormWizardSheetBase(CRegister* reg, CFormType& type, CWnd* pParent, BOOL isForm)
    : CMyPropertySheet(LPCTSTR(type.GetWizardTitle(isForm)), pParent, 0), m_pRegister(reg), m_type(type),
      m_bForm(isForm)
{
}

CFormWizardFrame::CFormWizardFrame(CRegister* reg, CFormType& type, LPCTSTR layoutName, int styleId,
                                   BOOL isForm)
    : m_type(type), m_pRegister(reg), m_bForm(isForm)
{
    type.EnsureLoaded();
    m_choice = type.m_defaultChoice;
    if (layoutName && *layoutName) m_choice.m_strLayoutName = layoutName;
    if (styleId >= 0) m_choice.m_nStyleId = styleId;
    if (const CRecordSchema* schema = reg ? reg->GetSchema() : nullptr)
        schema->GetFormStyles(type.GetRuntimeClass(), m_styleIds, m_styleNames);
}

CFormWizardFrame::~CFormWizardFrame() = default;

void CFormWizardFrame::Attach(CWnd* dialog)
{
    m_pDialog = dialog;
    m_bInitialising = TRUE;
}

void CFormWizardFrame::AfterInitDialog()
{
    m_type.EnsureLoaded();
    if (m_layoutCombo.GetSafeHwnd())
        m_layoutCombo.EnableWindow(m_type.GetEntryCount() > 1);
    else if (m_layoutTree.GetSafeHwnd())
        m_layoutTree.EnableWindow(m_type.GetEntryCount() > 1);
    if (m_styleCombo.GetSafeHwnd()) m_styleCombo.EnableWindow(m_styleIds.GetSize() > 1);
    CWnd* note = m_pDialog ? m_pDialog->GetDlgItem(IDC_FORM_WIZARD_NOTE) : nullptr;
    if (!m_bForm && note) note->SetWindowText(SubstitutedTerms(kTemplateNote));
    m_bInitialising = FALSE;
}

void CFormWizardFrame::DoDataExchange(CDataExchange* pDX)
{
    if (!m_pDialog) return;
    if (m_pDialog->GetDlgItem(IDC_FORM_WIZARD_LAYOUT)) {
        DDX_Control(pDX, IDC_FORM_WIZARD_LAYOUT, m_layoutCombo);
        if (!pDX->m_bSaveAndValidate && m_layoutCombo.GetCount() == 0) {
            for (POSITION pos = m_type.m_entryTexts.GetStartPosition(); pos;) {
                CString name, text;
                m_type.m_entryTexts.GetNextAssoc(pos, name, text);
                int image = -1;
                m_type.m_entryImageIndexes.Lookup(name, image);
                m_layoutCombo.SetItemData(m_layoutCombo.AddString(name), DWORD_PTR(image));
            }
        }
        DDX_CBString(pDX, IDC_FORM_WIZARD_LAYOUT, m_choice.m_strLayoutName);
    }
    if (m_pDialog->GetDlgItem(IDC_FORM_WIZARD_LAYOUT_TREE)) {
        DDX_Control(pDX, IDC_FORM_WIZARD_LAYOUT_TREE, m_layoutTree);
        if (!pDX->m_bSaveAndValidate && m_layoutTree.GetCount() == 0) FillLayoutTree();
        if (pDX->m_bSaveAndValidate) {
            // A group chosen, or nothing, keeps the layout chosen before.
            const CString name = GetLayoutName();
            if (!name.IsEmpty()) m_choice.m_strLayoutName = name;
        } else if (HTREEITEM item = FindLayoutItem(m_choice.m_strLayoutName)) {
            m_layoutTree.SelectItem(item);
        }
        if (!m_layoutTree.GetSelectedItem()) m_layoutTree.SelectItem(m_layoutTree.GetRootItem());
    }
    if (m_pDialog->GetDlgItem(IDC_FORM_WIZARD_STYLE)) {
        DDX_Control(pDX, IDC_FORM_WIZARD_STYLE, m_styleCombo);
        if (pDX->m_bSaveAndValidate) {
            m_choice.m_nStyleId = GetStyleId();
            return;
        }
        if (m_styleCombo.GetCount() == 0) {
            for (INT_PTR i = 0; i < m_styleIds.GetSize(); ++i)
                m_styleCombo.SetItemData(m_styleCombo.AddString(m_styleNames[i]), m_styleIds[i]);
        }
        for (int i = 0; i < m_styleCombo.GetCount(); ++i) {
            if (int(m_styleCombo.GetItemData(i)) == m_choice.m_nStyleId) m_styleCombo.SetCurSel(i);
        }
    }
}

CString CFormWizardFrame::GetLayoutName() const
{
    CString name;
    if (m_layoutCombo.GetSafeHwnd()) {
        const int selected = m_layoutCombo.GetCurSel();
        if (selected >= 0) m_layoutCombo.GetLBText(selected, name);
        return name;
    }
    if (!m_layoutTree.GetSafeHwnd()) return m_choice.m_strLayoutName;
    const HTREEITEM selected = m_layoutTree.GetSelectedItem();
    const auto* node =
        selected ? reinterpret_cast<const CMenuItemNode*>(m_layoutTree.GetItemData(selected)) : nullptr;
    const int index = node ? node->GetCommandId() - kFirstTreeItem : -1;
    if (index >= 0 && index < m_treeNames.GetSize()) name = m_treeNames[index];
    return name;
}

void CFormWizardFrame::FillLayoutTree()
{
    if (!m_pTreeBuilder) m_pTreeBuilder = std::make_unique<CMenuItemList>(kFirstTreeItem);
    m_pTreeBuilder->Clear();
    m_treeNames.RemoveAll();
    for (POSITION pos = m_type.m_entryTexts.GetStartPosition(); pos;) {
        CString name, text;
        m_type.m_entryTexts.GetNextAssoc(pos, name, text);
        int image = -1;
        m_type.m_entryImageIndexes.Lookup(name, image);
        m_pTreeBuilder->Add(
            std::make_unique<CMenuCommandItem>(name, image, kFirstTreeItem + int(m_treeNames.GetSize())));
        m_treeNames.Add(name);
    }
    m_pTreeBuilder->BuildGroups();
    FillTree(m_layoutTree, *m_pTreeBuilder);
}

HTREEITEM CFormWizardFrame::FindLayoutItem(const CString& name) const
{
    for (INT_PTR i = 0; i < m_treeNames.GetSize(); ++i) {
        if (m_treeNames[i] != name) continue;
        const CMenuItemNode* node = m_pTreeBuilder->GetItemByCommand(kFirstTreeItem + int(i));
        return node ? static_cast<HTREEITEM>(node->m_pTreeItem) : nullptr;
    }
    return nullptr;
}

int CFormWizardFrame::GetStyleId() const
{
    if (!m_styleCombo.GetSafeHwnd()) return m_choice.m_nStyleId;
    const int selected = m_styleCombo.GetCurSel();
    return selected < 0 ? 0 : int(m_styleCombo.GetItemData(selected));
}
