#include "forms/designer/gui/BoxGeometryEditors.h"

#include "forms/model/FrameStyle.h"
#include "platform/gui/DataExchange.h"
#include "resources/form_model.h"
#include "ui/controls/gui/ChoiceControls.h"
#include "ui/controls/gui/ListExchange.h"
#include "ui/dialogs/ComboExchange.h"
#include "ui/values/gui/FixedDecimalExchange.h"

namespace {

CString LoadChoices(UINT id)
{
    CString choices;
    choices.LoadString(id);
    return choices;
}

// The control and the label before it enabled and shown, or disabled and (when asked) hidden.
void ShowWithLabel(CWnd* page, int id, bool on, bool hide = true)
{
    CWnd* control = page ? page->GetDlgItem(id) : nullptr;
    if (!control) return;
    for (CWnd* window : {control, control->GetWindow(GW_HWNDPREV)}) {
        if (!window) continue;
        window->EnableWindow(on);
        if (hide) window->ShowWindow(on ? SW_SHOW : SW_HIDE);
    }
}

// The box choices: the names with the boxes' ids as item data.
CDWordArray BoxIdData(const CStringArray& names, const std::vector<int>& ids)
{
    CDWordArray data;
    for (int i = 0; i < names.GetSize() && i < int(ids.size()); ++i)
        data.Add(DWORD(ids[size_t(i)]));
    return data;
}

CStringArray BoxNameTexts(const CStringArray& names, const std::vector<int>& ids)
{
    CStringArray texts;
    for (int i = 0; i < names.GetSize() && i < int(ids.size()); ++i)
        texts.Add(names[i]);
    return texts;
}

// Saving: the id of the selected box, 0 for none. Loading: the chooser filled when empty and the box
// of the id selected, or the form's first box for no id.
void ExchangeBoxChoice(CDataExchange* pDX, int id, CMyComboBox& combo, int& refBoxId,
                       const CStringArray& names, const std::vector<int>& ids)
{
    DDX_ComboCtrl(pDX, id, combo);
    if (pDX->m_bSaveAndValidate) {
        refBoxId = int(ChoiceGetSelData(&combo, 0));
        return;
    }
    if (combo.GetCount() == 0) ChoiceFill(&combo, BoxNameTexts(names, ids), BoxIdData(names, ids), 0);
    if (refBoxId > 0)
        ChoiceSelectByData(&combo, -1, DWORD_PTR(refBoxId));
    else
        combo.SetCurSel(combo.GetCount() > 0 ? 0 : -1);
}

// The chooser filled again, the box it showed still selected.
void RefillBoxChoice(CMyComboBox& combo, const CStringArray& names, const std::vector<int>& ids)
{
    if (!combo.GetSafeHwnd()) return;
    const DWORD_PTR refBoxId = ChoiceGetSelData(&combo, 0);
    ChoiceFill(&combo, BoxNameTexts(names, ids), BoxIdData(names, ids), refBoxId);
}

} // namespace

BOOL CGeometryChoiceCombo::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == CBN_SELCHANGE && m_onSelChange) m_onSelChange();
    return CMyComboBox::OnChildNotify(message, wParam, lParam, pResult);
}

CBoxSizeEditor::CBoxSizeEditor(BOOL isWidth, int kindId, int amountId, int percentId, int boxId,
                               const CStringArray& boxNames, const std::vector<int>& boxIds)
    : m_isWidth(isWidth), m_kindId(kindId), m_amountId(amountId), m_percentId(percentId), m_boxId(boxId),
      m_boxNames(boxNames), m_boxIds(boxIds)
{
    m_spec.m_kind = kSizePercentOfPage;
    m_kindCombo.m_onSelChange = [this] { UpdateControls(); };
}

void CBoxSizeEditor::Activate()
{
    m_active = TRUE;
    UpdateControls();
}

void CBoxSizeEditor::DoDataExchange(CDataExchange* pDX)
{
    m_page = pDX->m_pDlgWnd;
    DDX_ComboCtrl(pDX, m_kindId, m_kindCombo);
    ComboChoicesExchange(kSizeFixed, kSizePercentOfBox, pDX, m_kindId, m_spec.m_kind,
                         LoadChoices(m_isWidth ? IDS_WIDTH_SPEC_CHOICES : IDS_HEIGHT_SPEC_CHOICES));
    const bool saving = pDX->m_bSaveAndValidate;
    const bool amountUsed = m_spec.m_kind == kSizeFixed;
    DDX_Measurement(pDX, m_amountId, m_spec.m_amount, saving && amountUsed ? DDX_FIXED_REPORT_INVALID : 0);
    DDX_Percentage(pDX, m_percentId, m_spec.m_percent, saving && !amountUsed ? DDX_FIXED_REPORT_INVALID : 0);
    if (saving && !amountUsed) DDV_PercentageRange(pDX, m_spec.m_percent, MakePercent(0), MakePercent(100));
    ExchangeBoxChoice(pDX, m_boxId, m_boxCombo, m_spec.m_refBoxId, m_boxNames, m_boxIds);
}

void CBoxSizeEditor::RefreshBoxList()
{
    RefillBoxChoice(m_boxCombo, m_boxNames, m_boxIds);
}

void CBoxSizeEditor::UpdateControls()
{
    if (!m_active) return;
    const int kind = std::min(int(ChoiceGetSelData(&m_kindCombo, 0)), int(kSizePercentOfBox));
    ShowWithLabel(m_page, m_amountId, kind == kSizeFixed);
    ShowWithLabel(m_page, m_percentId, kind != kSizeFixed);
    ShowWithLabel(m_page, m_boxId, kind == kSizePercentOfBox);
}

CBoxPositionEditor::CBoxPositionEditor(BOOL isHorizontal, int anchorId, int boxId, int spacingKindId,
                                       int spacingAmountId, int spacingPercentId, int spacingBoxId,
                                       const CStringArray& boxNames, const std::vector<int>& boxIds)
    : m_isHorizontal(isHorizontal), m_anchorId(anchorId), m_boxId(boxId),
      m_spacing(isHorizontal, spacingKindId, spacingAmountId, spacingPercentId, spacingBoxId, boxNames,
                boxIds),
      m_boxNames(boxNames), m_boxIds(boxIds)
{
    m_anchorCombo.m_onSelChange = [this] { UpdateControls(); };
}

void CBoxPositionEditor::Activate()
{
    m_active = TRUE;
    UpdateControls();
    m_spacing.Activate();
}

void CBoxPositionEditor::DoDataExchange(CDataExchange* pDX)
{
    m_page = pDX->m_pDlgWnd;
    DDX_ComboCtrl(pDX, m_anchorId, m_anchorCombo);
    ComboChoicesExchange(
        kAnchorPageStart, kAnchorAfterBox, pDX, m_anchorId, m_spec.m_anchor,
        LoadChoices(m_isHorizontal ? IDS_HORIZONTAL_POSITION_CHOICES : IDS_VERTICAL_POSITION_CHOICES));
    ExchangeBoxChoice(pDX, m_boxId, m_boxCombo, m_spec.m_refBoxId, m_boxNames, m_boxIds);
    if (!pDX->m_bSaveAndValidate) m_spacing.m_spec = m_spec.m_distance;
    m_spacing.DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate) m_spec.m_distance = m_spacing.m_spec;
}

void CBoxPositionEditor::RefreshBoxList()
{
    RefillBoxChoice(m_boxCombo, m_boxNames, m_boxIds);
    m_spacing.RefreshBoxList();
}

void CBoxPositionEditor::UpdateControls()
{
    if (!m_active) return;
    const int anchor = int(ChoiceGetSelData(&m_anchorCombo, 0));
    ShowWithLabel(m_page, m_boxId, anchor >= kAnchorBeforeBox && anchor <= kAnchorAfterBox, false);
}
