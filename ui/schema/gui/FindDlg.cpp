/*
 * Builds a condition on one chosen field from a pane that changes with the field. The base class
 * keeps the panes and calls back here to make a rule, create and lay out its pane, and enable it.
 * The mode belongs to the dialog and not to the pane, so it stays when another field is chosen. On
 * OK the pane's condition is cloned into m_pCondition and given that mode.
 */
#include "ui/schema/gui/FindDlg.h"

#include "resources/field_dialogs.h"
#include "resources/find_dialogs.h"
#include "store/schema/ReferenceField.h"

namespace {
// The line of a field's definition text that labels it in lists.
constexpr int kFindListLabelLine = 1;

// The mode buttons by mode: specific, any value, no value.
constexpr int kFindModeButtons[] = {IDC_MATCH_SPECIFIC, IDC_MATCH_ANY, IDC_MATCH_NONE};
// The radio calls take a range of ids, so these are the ends of the range by id, which is not the
// order of the modes.
constexpr int kFirstModeButton = IDC_MATCH_ANY;
constexpr int kLastModeButton = IDC_MATCH_SPECIFIC;
} // namespace

CFindDlg::CFindDlg(CWnd* pParent, const CRecordSchema& schema, const CFieldCondition* start)
    : CFieldPaneHostDlg(IDD_FIND, pParent, schema, schema.m_visibleSelectableFields, kFindListLabelLine,
                        IDC_FIND_FIELD)
{
    if (start) m_pCondition.reset(static_cast<CFieldCondition*>(start->Clone()));
}

CFindDlg::~CFindDlg() = default;

void CFindDlg::MakeRule(int fieldId)
{
    m_nFieldId = fieldId;
    // No condition means no pane: CreatePane then returns null and the frame stays empty.
    m_pCondition.reset(CreateFindCondition(m_schema, fieldId));
}

std::unique_ptr<CFieldMatchEditor> CFindDlg::CreatePane()
{
    return std::unique_ptr<CFieldMatchEditor>(m_pCondition ? m_pCondition->CreateMatchEditor(m_schema)
                                                           : nullptr);
}

BOOL CFindDlg::OnInitDialog()
{
    // A given start condition supplies the field and is kept, since MakeRule would replace it with
    // a fresh one.
    StartPaneHost(m_pCondition ? m_pCondition->m_nFieldId : 0, m_pCondition != nullptr, IDC_FIND_FRAME);
    if (m_pCondition) m_nMode = m_pCondition->m_nMode;
    SelectPane();
    CMyDialog::OnInitDialog();
    EnablePane();
    m_bInitialised = TRUE;
    return TRUE;
}

void CFindDlg::ShowPane()
{
    // The host has its own prompt, mode buttons and frame; the pane brings the rest.
    ComposePane(this, m_pPane->GetDialogId(),
                {IDC_MATCH_PROMPT, IDC_MATCH_GROUP, IDC_MATCH_SPECIFIC, IDC_MATCH_ANY, IDC_MATCH_NONE, IDOK,
                 IDCANCEL, ID_HELP},
                m_frame.TopLeft(), GetDlgItem(IDC_MATCH_NONE), m_paneControls);
    m_pPane->PrepareControls(this);
}

void CFindDlg::ExchangePaneUnchecked(CDataExchange* pDX)
{
    // Switching fields must not be stopped by a half-typed value, so nothing is checked here.
    m_pPane->Exchange(pDX, FALSE);
}

void CFindDlg::EnablePane()
{
    const BOOL specific = m_nMode == CFieldCondition::kSpecific;
    // The whole group is switched first, and then the editor can refine the state of its own
    // controls.
    m_paneControls.EnableAll(specific);
    if (m_pPane) m_pPane->EnableControls(this, specific);
}

int CFindDlg::GetModeOfButtons() const
{
    const int checked = const_cast<CFindDlg*>(this)->GetCheckedRadioButton(kFirstModeButton, kLastModeButton);
    // With no button checked the id matches none of the three, and the specific mode is returned.
    for (int mode = 0; mode < int(std::size(kFindModeButtons)); ++mode) {
        if (kFindModeButtons[mode] == checked) return mode;
    }
    return CFieldCondition::kSpecific;
}

void CFindDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // ExchangeField is FALSE while SelectPane fills a new pane, and the mode buttons must not be
    // exchanged then.
    if (!ExchangeField(pDX)) return;
    // The pane's controls sit between the mode buttons, so they are read by id, not as one group.
    if (pDX->m_bSaveAndValidate)
        m_nMode = GetModeOfButtons();
    else
        CheckRadioButton(kFirstModeButton, kLastModeButton, kFindModeButtons[m_nMode]);
    if (!m_pPane) return;
    m_pPane->Exchange(pDX, pDX->m_bSaveAndValidate && m_nMode == CFieldCondition::kSpecific);
    if (!pDX->m_bSaveAndValidate) return;
    // The result is a separate copy, so setting its mode leaves the pane's own condition alone.
    m_pCondition.reset(static_cast<CFieldCondition*>(m_pPane->GetCondition().Clone()));
    m_pCondition->m_nMode = m_nMode;
}

BOOL CFindDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (m_bInitialised && HIWORD(wParam) == BN_CLICKED &&
        (id == IDC_MATCH_SPECIFIC || id == IDC_MATCH_ANY || id == IDC_MATCH_NONE)) {
        // The selection is set by hand because the pane's controls between the buttons break up
        // their radio group.
        CheckRadioButton(kFirstModeButton, kLastModeButton, id);
        m_nMode = GetModeOfButtons();
        EnablePane();
    }
    return CFieldPaneHostDlg::OnCommand(wParam, lParam);
}
