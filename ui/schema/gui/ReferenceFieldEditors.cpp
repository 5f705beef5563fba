/*
 * Lets the user match or sort by a field of the linked records, showing the controls of that
 * field's own kind inside the link's dialog. The match editor holds a sub-condition and the
 * comparison dialog a sub-key; choosing a field in the combo makes a new one and swaps the pane
 * below. Editors and option holders are kept per runtime class, so fields of one kind share a pane
 * object. Flags hold back exchanges and change handling while a pane is being set up or swapped.
 */
#include "ui/schema/gui/ReferenceFieldEditors.h"

#include "platform/base/Resource.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "resources/find_dialogs.h"
#include "resources/link_field_dialogs.h"
#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"
#include "ui/schema/gui/PaneLayout.h"
#include "ui/dialogs/ComboExchange.h"

#include <algorithm>

namespace {
// The line of a field's definition text that labels it in lists.
constexpr int kLinkListLabelLine = 1;
// The gap between the field chooser and the pane below it.
constexpr int kSubEditorGap = 4;
} // namespace

CReferenceFieldMatchEditor::~CReferenceFieldMatchEditor() = default;

// Takes its own clone of the sub-condition, so edits here stay out of the caller's object until
// StoreTo clones it back. A link without a sub-condition stays without one.
void CReferenceFieldMatchEditor::LoadFrom(const CFieldCondition& condition)
{
    const auto& link = static_cast<const CReferenceFieldCondition&>(condition);
    m_condition.m_nFieldId = link.m_nFieldId;
    m_condition.m_nMode = link.m_nMode;
    m_condition.m_pSubCondition.reset(
        link.m_pSubCondition ? static_cast<CFieldCondition*>(link.m_pSubCondition->Clone()) : nullptr);
}

void CReferenceFieldMatchEditor::StoreTo(CFieldCondition& condition) const
{
    auto& link = static_cast<CReferenceFieldCondition&>(condition);
    link.m_nFieldId = m_condition.m_nFieldId;
    link.m_nMode = m_condition.m_nMode;
    link.m_pSubCondition.reset(m_condition.m_pSubCondition
                                   ? static_cast<CFieldCondition*>(m_condition.m_pSubCondition->Clone())
                                   : nullptr);
}

// Needs the field ID from LoadFrom to find the linked schema, and has to run before Exchange,
// which fills the chooser from the two lists built here. Without a linked schema both lists stay
// empty.
int CReferenceFieldMatchEditor::PrepareControls(CWnd* dialog)
{
    CLinkedRecords* links = GetLinkedRecords();
    m_pLinkedSchema = links ? links->GetLinkedSchema(m_schema, m_condition.m_nFieldId) : nullptr;
    m_fieldIds.clear();
    m_fieldNames.RemoveAll();
    if (!m_pLinkedSchema) return 1;
    for (INT_PTR i = 0; i < m_pLinkedSchema->m_list100Fields.GetSize(); ++i) {
        const int id = int(m_pLinkedSchema->m_list100Fields[i]);
        // Link fields of the linked type are not offered, so a link cannot be followed through a
        // second link. IDs and names are added in pairs and share their indexes.
        if (m_pLinkedSchema->m_linkFields.IndexOf(id) >= 0) continue;
        m_fieldIds.push_back(id);
        m_fieldNames.Add(m_pLinkedSchema->GetDefinitionLine(id, kLinkListLabelLine));
    }
    return 1;
}

int CReferenceFieldMatchEditor::InitControls(CWnd* dialog)
{
    // The pane's corner is measured from the live controls: the prompt gives the left edge and the
    // chooser the top. With the chooser's bottom at 60, the pane starts at 64.
    m_subTopLeft.x = GetFrameRect(dialog, IDC_LINK_MATCH_LABEL).left;
    FillFieldPrompt(dialog, IDC_LINK_MATCH_LABEL,
                    m_schema.GetDefinitionLine(m_condition.m_nFieldId, kLinkListLabelLine));
    m_subTopLeft.y = GetFrameRect(dialog, IDC_LINK_MATCH_FIELD).bottom + kSubEditorGap;
    ShowSubEditor(dialog);
    // Set last, so that selection messages sent during the set-up do not rebuild the pane.
    m_bSetUp = TRUE;
    return 1;
}

// Swaps the pane for the one that suits the current sub-condition. Without a sub-condition or
// linked schema the old pane is still removed and none takes its place.
void CReferenceFieldMatchEditor::ShowSubEditor(CWnd* dialog)
{
    RemoveSubEditor(dialog);
    const CFieldCondition* sub = m_condition.m_pSubCondition.get();
    if (!sub || !m_pLinkedSchema) return;
    // Keyed by the condition's class: going from one field to another of the same kind reuses the
    // editor and reloads it. The map owns the editors; m_pSubEditor only points into it.
    std::unique_ptr<CFieldMatchEditor>& cached = m_subEditors[sub->GetRuntimeClass()];
    if (cached)
        cached->LoadFrom(*sub);
    else
        cached.reset(sub->CreateMatchEditor(*m_pLinkedSchema));
    m_pSubEditor = cached.get();
    if (!m_pSubEditor) return;
    // The link's pane has its own prompt, mode buttons and buttons; the field's pane brings the rest.
    ComposePane(dialog, m_pSubEditor->GetDialogId(),
                {IDC_MATCH_PROMPT, IDC_MATCH_GROUP, IDC_MATCH_SPECIFIC, IDC_MATCH_ANY, IDC_MATCH_NONE, IDOK,
                 IDCANCEL, ID_HELP},
                m_subTopLeft, dialog->GetDlgItem(IDC_LINK_MATCH_FIELD), m_subControls);
    m_pSubEditor->PrepareControls(dialog);
    // While this is set, Exchange returns at once, so an exchange of the whole dialog set off by
    // the filling cannot touch a half-built pane.
    m_bSwitching = TRUE;
    CDataExchange fill(dialog, FALSE);
    m_pSubEditor->Exchange(&fill, FALSE);
    m_bSwitching = FALSE;
    m_pSubEditor->InitControls(dialog);
    // New controls have to take on the state that the link's own mode buttons already show.
    const BOOL specific = dialog->IsDlgButtonChecked(IDC_MATCH_SPECIFIC) != 0;
    EnableControls(dialog, specific);
}

void CReferenceFieldMatchEditor::RemoveSubEditor(CWnd* dialog)
{
    if (!m_pSubEditor) return;
    // Told before its windows go, while it can still reach them. The editor object itself stays in
    // m_subEditors for later use.
    m_pSubEditor->OnDestroy(dialog);
    m_subControls.DestroyAll();
    m_subControls.RemoveAll();
    m_pSubEditor = nullptr;
}

void CReferenceFieldMatchEditor::EnableControls(CWnd* dialog, BOOL enable)
{
    // The sub-editor comes second, so its own choice of enabled controls overrides the blanket
    // setting.
    m_subControls.EnableAll(enable);
    if (m_pSubEditor) m_pSubEditor->EnableControls(dialog, enable);
}

void CReferenceFieldMatchEditor::Exchange(CDataExchange* pDX, BOOL check)
{
    if (m_bSwitching) return;
    // A local copy is enough: a new choice of field has already reached the sub-condition through
    // OnFieldChange, so the value read back is not stored.
    int fieldId = m_condition.m_pSubCondition ? m_condition.m_pSubCondition->m_nFieldId : 0;
    ComboChoicesDataExchange(pDX, IDC_LINK_MATCH_FIELD, fieldId, m_fieldIds, m_fieldNames);
    if (!m_pSubEditor) return;
    m_pSubEditor->Exchange(pDX, check && pDX->m_bSaveAndValidate);
    if (pDX->m_bSaveAndValidate) m_condition.SetSubCondition(m_pSubEditor->GetCondition());
}

void CReferenceFieldMatchEditor::OnFieldChange(CWnd* dialog)
{
    auto* combo = dynamic_cast<CComboBox*>(dialog->GetDlgItem(IDC_LINK_MATCH_FIELD));
    const int selected = combo ? combo->GetCurSel() : -1;
    if (selected < 0 || selected >= int(m_fieldIds.size()) || !m_pLinkedSchema) return;
    // The combo position serves as an index into m_fieldIds, so the combo has to keep the order of
    // that list.
    const int fieldId = m_fieldIds[size_t(selected)];
    // The prototype is needed only to make a condition of the right kind for the chosen field. If
    // either step yields nothing, the former sub-condition and its pane stay.
    std::unique_ptr<CFieldType> prototype(m_pLinkedSchema->CreateFieldItem(fieldId));
    std::unique_ptr<CFieldCondition> made(prototype ? prototype->CreateCondition(fieldId) : nullptr);
    if (!made) return;
    m_condition.SetSubCondition(*made);
    ShowSubEditor(dialog);
}

void CReferenceFieldMatchEditor::OnDestroy(CWnd* dialog)
{
    RemoveSubEditor(dialog);
    m_bSetUp = FALSE;
}

UINT CReferenceFieldMatchEditor::GetDialogId() const
{
    return IDD_LINK_MATCH;
}

BOOL CReferenceFieldMatchEditor::WindowProcHook(CWnd* dialog, UINT message, WPARAM wParam, LPARAM lParam,
                                                LRESULT& result)
{
    // The pane gets each message first. A selection change in the link's own chooser is consumed
    // here even before the set-up is done, though only acted on afterwards.
    if (m_pSubEditor && m_pSubEditor->WindowProcHook(dialog, message, wParam, lParam, result)) return TRUE;
    if (message != WM_COMMAND || LOWORD(wParam) != IDC_LINK_MATCH_FIELD || HIWORD(wParam) != CBN_SELCHANGE)
        return FALSE;
    if (m_bSetUp) OnFieldChange(dialog);
    result = 0;
    return TRUE;
}

CReferenceFieldComparisonDlg::CReferenceFieldComparisonDlg(CWnd* pParent, const CRecordSchema& schema,
                                                           const CReferenceFieldItem& item)
    : CFieldComparisonDlg(IDD_LINK_COMPARISON, pParent,
                          schema.GetDefinitionLine(item.m_nFieldId, kLinkListLabelLine), item.m_bAscending),
      m_schema(schema)
{
    m_item.m_nFieldId = item.m_nFieldId;
    m_item.m_bAscending = item.m_bAscending;
    m_item.m_pSchema = item.m_pSchema;
    // Cloned, so the dialog edits a sub-key of its own and the caller's item is left alone.
    if (item.m_pSubKey) m_item.m_pSubKey.reset(static_cast<CFieldItem*>(item.m_pSubKey->Clone()));
    m_pExtraItem = &m_item;
    m_pExtraSchema = &schema;
    CLinkedRecords* links = GetLinkedRecords();
    m_pLinkedSchema = links ? links->GetLinkedSchema(schema, item.m_nFieldId) : nullptr;
    if (!m_pLinkedSchema) return;
    for (INT_PTR i = 0; i < m_pLinkedSchema->m_list100Fields.GetSize(); ++i) {
        const int id = int(m_pLinkedSchema->m_list100Fields[i]);
        if (m_pLinkedSchema->m_linkFields.IndexOf(id) >= 0) continue;
        m_fieldIds.push_back(id);
        m_fieldNames.Add(m_pLinkedSchema->GetDefinitionLine(id, kLinkListLabelLine));
    }
}

CReferenceFieldComparisonDlg::~CReferenceFieldComparisonDlg() = default;

BOOL CReferenceFieldComparisonDlg::OnInitDialog()
{
    const BOOL result = CFieldComparisonDlg::OnInitDialog();
    // The pane area runs from the field chooser's prompt, below the chooser, to the buttons.
    const CRect label = GetFrameRect(this, IDC_LINK_SORT_LABEL);
    const CRect chooser = GetFrameRect(this, IDC_LINK_SORT_FIELD);
    const CRect help = GetFrameRect(this, ID_HELP);
    // With the chooser's bottom at 40 and the Help button's top at 120, the area runs from 44 to
    // 116, a height of 72. It is measured once, before any growth.
    m_paneArea.SetRect(label.left, chooser.bottom + kSubEditorGap, help.right, help.top - kSubEditorGap);
    FillFieldPrompt(this, IDC_LINK_SORT_LABEL,
                    m_schema.GetDefinitionLine(m_item.m_nFieldId, kLinkListLabelLine));
    ShowOptionsPane();
    m_bSetUp = TRUE;
    return result;
}

// Returns a new sub-key that the caller owns, or null when there is no linked schema or no
// prototype for the field.
CFieldItem* CReferenceFieldComparisonDlg::MakeSubKey(int fieldId) const
{
    if (!m_pLinkedSchema) return nullptr;
    std::unique_ptr<CFieldType> prototype(m_pLinkedSchema->CreateFieldItem(fieldId));
    return prototype ? prototype->CreateItem(fieldId) : nullptr;
}

// Runs in two ways. Normally it exchanges the base controls, the chooser and the pane; with
// m_bSuppressExchange set it exchanges the pane alone and leaves m_item untouched.
void CReferenceFieldComparisonDlg::DoDataExchange(CDataExchange* pDX)
{
    const BOOL saving = pDX->m_bSaveAndValidate;
    if (!m_bSuppressExchange) {
        CFieldComparisonDlg::DoDataExchange(pDX);
        int fieldId =
            m_item.m_pSubKey ? m_item.m_pSubKey->m_nFieldId : (m_fieldIds.empty() ? 0 : m_fieldIds.front());
        ComboChoicesDataExchange(pDX, IDC_LINK_SORT_FIELD, fieldId, m_fieldIds, m_fieldNames);
        // Covers a first field that was merely accepted: with no sub-key yet the chooser starts at
        // the first ID, no selection change arrives, and the sub-key is made here on saving.
        if (saving && (!m_item.m_pSubKey || m_item.m_pSubKey->m_nFieldId != fieldId)) {
            std::unique_ptr<CFieldItem> subKey(MakeSubKey(fieldId));
            if (subKey) m_item.m_pSubKey = std::move(subKey);
        }
    }
    if (!m_pHolder || !m_bPaneCreated) {
        if (saving && !m_bSuppressExchange) m_item.SetAscending(m_bAscending);
        return;
    }
    m_pHolder->ExchangeOptions(pDX, saving && !m_bSuppressExchange);
    if (!saving || m_bSuppressExchange) return;
    // The holder carries the options the user set for this kind; the sub-key takes them.
    if (m_item.m_pSubKey && m_item.m_pSubKey->GetRuntimeClass() == m_pHolder->GetRuntimeClass()) {
        const int fieldId = m_item.m_pSubKey->m_nFieldId;
        m_item.m_pSubKey.reset(static_cast<CFieldItem*>(m_pHolder->Clone()));
        m_item.m_pSubKey->m_nFieldId = fieldId;
    }
    m_item.SetAscending(m_bAscending);
}

BOOL CReferenceFieldComparisonDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_bSetUp && LOWORD(wParam) == IDC_LINK_SORT_FIELD && HIWORD(wParam) == CBN_SELCHANGE) {
        SelectSubField();
        return TRUE;
    }
    return CFieldComparisonDlg::OnCommand(wParam, lParam);
}

void CReferenceFieldComparisonDlg::SelectSubField()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_LINK_SORT_FIELD));
    const int selected = combo ? combo->GetCurSel() : -1;
    if (selected < 0 || selected >= int(m_fieldIds.size())) return;
    std::unique_ptr<CFieldItem> subKey(MakeSubKey(m_fieldIds[size_t(selected)]));
    if (!subKey) return;
    m_item.m_pSubKey = std::move(subKey);
    ShowOptionsPane();
}

// Brings up the option controls for the sub-key's kind. The holder is cloned from the first
// sub-key of that kind and then reused, so options set earlier win over those of a newly made
// sub-key.
void CReferenceFieldComparisonDlg::ShowOptionsPane()
{
    const CFieldItem* subKey = m_item.m_pSubKey.get();
    if (!subKey) return;
    std::unique_ptr<CFieldItem>& holder = m_holders[subKey->GetRuntimeClass()];
    if (!holder) holder.reset(static_cast<CFieldItem*>(subKey->Clone()));
    holder->m_nFieldId = subKey->m_nFieldId;
    // Another field of the same kind needs only the new field ID; the pane and what the user
    // entered in it stay on screen.
    if (holder.get() == m_pHolder) return;
    if (m_pHolder) {
        // Only the leaving kind's options are read back, unchecked: the user may return to them.
        m_bSuppressExchange = TRUE;
        UpdateData(TRUE);
        m_bSuppressExchange = FALSE;
        RemoveOptionsPane();
    }
    m_pHolder = holder.get();
    const UINT templateId = m_pHolder->GetOptionsTemplateId();
    // A kind with template ID 0 has no options. It still becomes the current holder, but
    // m_bPaneCreated stays false and DoDataExchange passes over it.
    m_bPaneCreated = templateId && m_pLinkedSchema && CreateOptionsPane(templateId);
    if (!m_bPaneCreated) return;
    // The pane is prepared before the exchange below puts the holder's options into its controls.
    m_pHolder->InitOptionsPane(this, *m_pLinkedSchema);
    m_bSuppressExchange = TRUE;
    UpdateData(FALSE);
    m_bSuppressExchange = FALSE;
}

BOOL CReferenceFieldComparisonDlg::CreateOptionsPane(UINT templateId)
{
    CDlgTemplateLayout layout;
    if (!layout.LoadFromResource(this, MAKEINTRESOURCE(templateId))) return FALSE;
    // The pane's template may be a whole dialog of the kind: this dialog has its own of these.
    const int removed[] = {IDC_COMPARISON_PROMPT,
                           IDC_COMPARISON_DESCENDING,
                           IDC_COMPARISON_ASCENDING,
                           IDOK,
                           IDCANCEL,
                           ID_HELP,
                           IDC_MATCH_SPECIFIC,
                           IDC_MATCH_ANY,
                           IDC_MATCH_NONE,
                           IDC_MATCH_GROUP};
    for (int id : removed)
        layout.RemoveItem(UINT(id));
    // Once the shared controls are gone nothing may be left, and then the kind counts as having no
    // pane.
    if (layout.GetItemCount() == 0) return FALSE;
    layout.MoveTo(m_paneArea.left, m_paneArea.top);
    // Items wider than the area end at its right edge.
    for (int n = 0; n < layout.GetItemCount(); ++n) {
        CRect& rect = layout.GetItem(n)->m_rect;
        // With the area's right edge at 200, an item from 150 to 230 is cut to 200. One from 210
        // to 230 shrinks to zero width at 210, since the right edge never passes left of the left
        // one.
        rect.right = std::max(rect.left, std::min(LONG(rect.right), LONG(m_paneArea.right)));
    }
    // Room is made before the controls appear: a pane 90 high in an area of 72 asks for 18 more, a
    // lower pane for 0.
    GrowPaneArea(std::max(0, layout.GetBoundingRect().Height() - m_paneArea.Height()));
    const BOOL created = layout.CreateControls(this, &m_paneControls, GetDlgItem(IDC_LINK_SORT_FIELD));
    // Clears away controls created before the failure and takes back the growth.
    if (!created) RemoveOptionsPane();
    return created;
}

void CReferenceFieldComparisonDlg::RemoveOptionsPane()
{
    m_paneControls.DestroyAll();
    m_paneControls.RemoveAll();
    m_bPaneCreated = FALSE;
    GrowPaneArea(0);
}

// Takes the total growth over the original layout, not a step: with 18 already added, a request
// for 30 shifts the buttons by 12, and 0 then moves them back up by 30.
void CReferenceFieldComparisonDlg::GrowPaneArea(int extra)
{
    const int shift = extra - m_nGrown;
    if (shift == 0) return;
    const int buttons[] = {IDOK, IDCANCEL, ID_HELP};
    for (int id : buttons) {
        CWnd* button = GetDlgItem(id);
        if (!button) continue;
        CRect rect = GetFrameRect(this, id);
        rect.OffsetRect(0, shift);
        button->MoveWindow(&rect);
    }
    // Sized by the client area: once shown, the window's rectangle includes a frame that sizing
    // does not.
    CRect client;
    GetClientRect(&client);
    SetWindowPos(nullptr, 0, 0, client.Width(), client.Height() + shift,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_nGrown = extra;
}
