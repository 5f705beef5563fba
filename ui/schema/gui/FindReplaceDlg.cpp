/*
 * Builds a replace rule for one chosen field: what to match and what to put in its place. As in
 * Find, the base class keeps a pane for each field, but here the mode buttons come with the pane
 * and the modes belong to its rule. ShowPane therefore loads the two modes from the rule, and
 * OnPaneReadBack returns them before the pane goes. Clicks and saving both pass through ReadModes,
 * which applies the limits of a field that must keep a value. On OK a clone of the pane's rule,
 * with the current modes, becomes m_pReplace.
 */
#include "ui/schema/gui/FindReplaceDlg.h"

#include "platform/gui/Button.h"
#include "resources/field_dialogs.h"
#include "resources/find_dialogs.h"
#include "ui/schema/gui/FieldMatchDlg.h"

namespace {
// The line of a field's definition text that labels it in lists.
constexpr int kReplaceListLabelLine = 1;

// The pane's buttons by mode. Other controls of the pane may stand between them, so they are read by
// id rather than as one radio group.
constexpr int kMatchModeButtons[] = {IDC_REPLACE_MATCHES, IDC_REPLACE_IS_SET, IDC_REPLACE_NOT_SET};
// The position in each array is the mode value, so the order must follow the modes of
// CFieldReplace.
constexpr int kReplaceModeButtons[] = {IDC_REPLACE_WITH_VALUE, IDC_REPLACE_WITH_NONE};

int CheckedIndex(CWnd* dialog, const int* ids, int count)
{
    // The first checked button decides, and with none checked the answer is 0, the first mode of
    // the set.
    for (int n = 0; n < count; ++n) {
        if (dialog->IsDlgButtonChecked(ids[n])) return n;
    }
    return 0;
}

// Clears the other buttons itself, because Windows does so only within an unbroken radio group.
void CheckIndex(CWnd* dialog, const int* ids, int count, int index)
{
    for (int n = 0; n < count; ++n)
        dialog->CheckDlgButton(ids[n], n == index ? BST_CHECKED : BST_UNCHECKED);
}

bool IsModeButton(int id)
{
    return id == IDC_REPLACE_MATCHES || id == IDC_REPLACE_IS_SET || id == IDC_REPLACE_NOT_SET ||
           id == IDC_REPLACE_WITH_VALUE || id == IDC_REPLACE_WITH_NONE;
}
} // namespace

CFindReplaceDlg::CFindReplaceDlg(CWnd* pParent, const CRecordSchema& schema, const CFieldReplace* start)
    : CFieldPaneHostDlg(IDD_FIND_REPLACE, pParent, schema, schema.m_replaceableFields, kReplaceListLabelLine,
                        IDC_FIND_REPLACE_FIELD)
{
    if (start) m_pReplace.reset(static_cast<CFieldReplace*>(start->Clone()));
}

CFindReplaceDlg::~CFindReplaceDlg() = default;

void CFindReplaceDlg::MakeRule(int fieldId)
{
    m_nFieldId = fieldId;
    // The field item is needed only to make a rule of its kind and is freed on return. Without one
    // there is no rule, and so no pane.
    std::unique_ptr<CFieldType> prototype(m_schema.CreateFieldItem(fieldId));
    m_pReplace.reset(prototype ? prototype->CreateReplace(fieldId) : nullptr);
}

std::unique_ptr<CFieldReplaceEditor> CFindReplaceDlg::CreatePane()
{
    return std::unique_ptr<CFieldReplaceEditor>(
        m_pReplace ? m_pReplace->CreateReplaceEditor(m_schema, m_nFieldId) : nullptr);
}

BOOL CFindReplaceDlg::OnInitDialog()
{
    StartPaneHost(m_pReplace ? m_pReplace->m_nFieldId : 0, m_pReplace != nullptr, IDC_FIND_REPLACE_FRAME);
    // The frame only marks the place for panes. StartPaneHost has already noted its rectangle, so
    // it can go, but not earlier.
    if (CWnd* frame = GetDlgItem(IDC_FIND_REPLACE_FRAME)) frame->DestroyWindow();
    SelectPane();
    CMyDialog::OnInitDialog();
    // SelectPane enables a pane by itself only once this is set, so the first pane is enabled
    // explicitly below.
    m_bInitialised = TRUE;
    EnablePane();
    return TRUE;
}

void CFindReplaceDlg::ShowPane()
{
    CFieldReplace& rule = m_pPane->GetRule();
    // Each kept pane has its own modes, so coming back to a field restores them along with its
    // values.
    m_nMatchMode = rule.m_nMatchMode;
    m_nReplaceMode = rule.m_nReplaceMode;
    if (!m_pPane->m_bMayBeNotSet) {
        if (m_nMatchMode == CFieldReplace::kMatchNotSet) m_nMatchMode = CFieldReplace::kMatchSpecific;
        // Replacing with empty is the only other choice, so no test is needed.
        m_nReplaceMode = CFieldReplace::kReplaceWithValue;
    }
    // Before the controls are made: a pane may announce objects for its controls.
    m_pPane->PrepareControls(this);
    // Only the closing and help buttons are named here, unlike in Find, so the prompt and mode
    // buttons arrive with the pane. They can be filled and checked only after this call.
    ComposePane(this, m_pPane->GetDialogId(), {IDOK, IDCANCEL, ID_HELP}, m_frame.TopLeft(),
                GetDlgItem(IDC_FIND_REPLACE_FIELD), m_paneControls);
    FillFieldPrompt(this, IDC_REPLACE_PROMPT, m_schema.GetDefinitionLine(m_nFieldId, kReplaceListLabelLine));
    CheckIndex(this, kMatchModeButtons, int(std::size(kMatchModeButtons)), m_nMatchMode);
    CheckIndex(this, kReplaceModeButtons, int(std::size(kReplaceModeButtons)), m_nReplaceMode);
}

void CFindReplaceDlg::ExchangePaneUnchecked(CDataExchange* pDX)
{
    // Neither half is checked, so an unfinished value doesn't stop a change of field.
    m_pPane->Exchange(pDX, FALSE, FALSE);
}

void CFindReplaceDlg::OnPaneReadBack()
{
    // Runs for the outgoing pane, before the next ShowPane overwrites the two members with the
    // modes of its own rule.
    m_pPane->GetRule().m_nMatchMode = m_nMatchMode;
    m_pPane->GetRule().m_nReplaceMode = m_nReplaceMode;
}

void CFindReplaceDlg::ReadModes()
{
    m_nMatchMode = CheckedIndex(this, kMatchModeButtons, int(std::size(kMatchModeButtons)));
    m_nReplaceMode = CheckedIndex(this, kReplaceModeButtons, int(std::size(kReplaceModeButtons)));
    // The same limits as in ShowPane, applied again because the buttons may say otherwise: "not
    // set" becomes a specific match.
    if (m_pPane && !m_pPane->m_bMayBeNotSet) {
        if (m_nMatchMode == CFieldReplace::kMatchNotSet) m_nMatchMode = CFieldReplace::kMatchSpecific;
        m_nReplaceMode = CFieldReplace::kReplaceWithValue;
    }
}

void CFindReplaceDlg::EnablePane()
{
    if (!m_pPane) return;
    // These two are the choices that involve a missing value, and they stay disabled for a field
    // that must have one.
    for (int id : {IDC_REPLACE_NOT_SET, IDC_REPLACE_WITH_NONE}) {
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(m_pPane->m_bMayBeNotSet);
    }
    m_pPane->EnableControls(this, m_nMatchMode == CFieldReplace::kMatchSpecific,
                            m_nReplaceMode == CFieldReplace::kReplaceWithValue);
}

void CFindReplaceDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // Stops while a new pane is being filled, and also when the chosen field has no pane to
    // exchange with.
    if (!ExchangeField(pDX) || !m_pPane) return;
    const BOOL saving = pDX->m_bSaveAndValidate;
    if (saving) {
        ReadModes();
        // Replacing a missing value with no value would change nothing, so the pair is refused.
        // Fail leaves by exception, and m_pReplace is not touched.
        if (m_nMatchMode == CFieldReplace::kMatchNotSet &&
            m_nReplaceMode == CFieldReplace::kReplaceWithEmpty) {
            CString message;
            message.LoadString(IDS_SPECIFY_REPLACEMENT_VALUE);
            ShowDataExchangeMessage(this, message);
            pDX->Fail();
        }
    } else {
        CheckIndex(this, kMatchModeButtons, int(std::size(kMatchModeButtons)), m_nMatchMode);
        CheckIndex(this, kReplaceModeButtons, int(std::size(kReplaceModeButtons)), m_nReplaceMode);
    }
    // Each half is checked only if its mode uses a typed value: with "is set" and a replacement
    // value, the match part is not checked.
    m_pPane->Exchange(pDX, saving && m_nMatchMode == CFieldReplace::kMatchSpecific,
                      saving && m_nReplaceMode == CFieldReplace::kReplaceWithValue);
    if (!saving) return;
    m_pReplace.reset(static_cast<CFieldReplace*>(m_pPane->GetRule().Clone()));
    m_pReplace->m_nMatchMode = m_nMatchMode;
    m_pReplace->m_nReplaceMode = m_nReplaceMode;
}

BOOL CFindReplaceDlg::OnHostMessage(UINT message, LRESULT& result)
{
    // Sent by a pane whose own buttons change what is enabled. Other messages go on to the base
    // dialog.
    if (message != kEnableReplaceEditorMessage) return FALSE;
    EnablePane();
    result = 0;
    return TRUE;
}

BOOL CFindReplaceDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (m_bInitialised && HIWORD(wParam) == BN_CLICKED && IsModeButton(id)) {
        // The host's OnCommand only adds the handling of the field combo, so a mode button can go
        // straight to the base dialog.
        const BOOL result = CMyDialog::OnCommand(wParam, lParam);
        // The clicked button wins within its own set, whatever stands between the buttons.
        const bool matchButton =
            id == IDC_REPLACE_MATCHES || id == IDC_REPLACE_IS_SET || id == IDC_REPLACE_NOT_SET;
        const int* ids = matchButton ? kMatchModeButtons : kReplaceModeButtons;
        const int count =
            matchButton ? int(std::size(kMatchModeButtons)) : int(std::size(kReplaceModeButtons));
        // A click on IDC_REPLACE_IS_SET checks index 1 and clears 0 and 2. The replace buttons are
        // a separate set and keep their state.
        for (int n = 0; n < count; ++n) {
            if (ids[n] == id) CheckIndex(this, ids, count, n);
        }
        ReadModes();
        // ReadModes may have changed a mode the field doesn't allow, so the buttons are set again
        // to show what is really in force.
        CheckIndex(this, kMatchModeButtons, int(std::size(kMatchModeButtons)), m_nMatchMode);
        CheckIndex(this, kReplaceModeButtons, int(std::size(kReplaceModeButtons)), m_nReplaceMode);
        EnablePane();
        return result;
    }
    // Other commands, a change of field among them, are left to the host, which switches the pane.
    return CFieldPaneHostDlg::OnCommand(wParam, lParam);
}
