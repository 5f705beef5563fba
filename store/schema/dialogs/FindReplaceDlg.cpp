/*
 * Runs a dialog that builds one replacement rule: what to match in a field and what to put there.
 * A field choice goes through MakeReplace and SelectPane, which finds or creates the field's
 * editor, takes the two modes from its rule and composes its controls. Clicks pass through
 * ReadModes and EnablePane, so the mode members follow the buttons. A saving exchange validates
 * the parts in use and clones the editor's rule into m_pReplace. The modes live in the dialog
 * while a pane is shown, and return to the rule when it is removed.
 */
#include "store/schema/dialogs/FindReplaceDlg.h"

#include "platform/base/Exception.h"
#include "platform/gui/Button.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "resources/find_dialogs.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/dialogs/FieldMatchDlg.h"
#include "store/schema/dialogs/PaneLayout.h"
#include "ui/dialogs/ComboExchange.h"

namespace {
// The line of a field's definition text that labels it in lists.
constexpr int kReplaceListLabelLine = 1;

// The pane's buttons by mode. Other controls of the pane may stand between them, so they are read by
// id rather than as one radio group.
constexpr int kMatchModeButtons[] = {IDC_REPLACE_MATCHES, IDC_REPLACE_IS_SET, IDC_REPLACE_NOT_SET};
// As with the match buttons, the position in the array is the mode, so the order here must agree
// with the CFieldReplace mode constants.
constexpr int kReplaceModeButtons[] = {IDC_REPLACE_WITH_VALUE, IDC_REPLACE_WITH_NONE};

// Returns the position of the first checked button. With none checked, or none of them present, it
// falls back to 0, the first mode.
int CheckedIndex(CWnd* dialog, const int* ids, int count)
{
    for (int n = 0; n < count; ++n) {
        if (dialog->IsDlgButtonChecked(ids[n])) return n;
    }
    return 0;
}

// Checks one button and clears the others of its set by hand, since the set is not treated as a
// radio group that would do so itself.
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
    : CMyDialog(IDD_FIND_REPLACE, pParent), m_schema(schema)
{
    for (INT_PTR i = 0; i < schema.m_replaceableFields.GetSize(); ++i) {
        const int id = int(schema.m_replaceableFields[i]);
        m_fieldIds.push_back(id);
        m_fieldNames.Add(schema.GetDefinitionLine(id, kReplaceListLabelLine));
    }
    if (start) m_pReplace.reset(static_cast<CFieldReplace*>(start->Clone()));
}

CFindReplaceDlg::~CFindReplaceDlg() = default;

// The rule comes from a temporary field item of the right kind, which is needed only for this
// call. If the schema gives no item, m_pReplace becomes null and SelectPane cannot create a new
// editor from it.
void CFindReplaceDlg::MakeReplace(int fieldId)
{
    m_nFieldId = fieldId;
    std::unique_ptr<CFieldType> prototype(m_schema.CreateFieldItem(fieldId));
    m_pReplace.reset(prototype ? prototype->CreateReplace(fieldId) : nullptr);
}

BOOL CFindReplaceDlg::OnInitDialog()
{
    if (m_pReplace)
        m_nFieldId = m_pReplace->m_nFieldId;
    else if (!m_fieldIds.empty())
        MakeReplace(m_fieldIds.front());
    // The frame control only marks where the pane goes, so its rectangle must be taken before the
    // control is destroyed.
    m_frame = GetFrameRect(this, IDC_FIND_REPLACE_FRAME);
    if (CWnd* frame = GetDlgItem(IDC_FIND_REPLACE_FRAME)) frame->DestroyWindow();
    SelectPane();
    CMyDialog::OnInitDialog();
    // Set before EnablePane and after the base class call, so that commands arriving during set-up
    // are not treated as the user's choices.
    m_bInitialised = TRUE;
    EnablePane();
    return TRUE;
}

// Shows the editor of the field in m_nFieldId, reusing the cached one if there is one. The editors
// stay owned by m_panes; only their controls come and go.
void CFindReplaceDlg::SelectPane()
{
    CFieldReplaceEditor* pane = nullptr;
    auto found = m_panes.find(m_nFieldId);
    if (found != m_panes.end()) {
        pane = found->second.get();
    } else if (m_pReplace) {
        std::unique_ptr<CFieldReplaceEditor> made(m_pReplace->CreateReplaceEditor(m_schema, m_nFieldId));
        pane = made.get();
        if (made) m_panes[m_nFieldId] = std::move(made);
    }
    // Also covers the case where both are null: no old pane to remove and no new one to show.
    if (pane == m_pPane) return;
    RemovePane(TRUE);
    m_pPane = pane;
    if (!m_pPane) return;
    CFieldReplace& rule = m_pPane->GetRule();
    // The modes come from the editor's own rule and not from the previous field, so each field
    // returns with the modes it was left with.
    m_nMatchMode = rule.m_nMatchMode;
    m_nReplaceMode = rule.m_nReplaceMode;
    // A field that may not be empty cannot use the modes about emptiness: a rule that matches
    // unset values is shown as matching a specific one, and the replacement is forced to a value.
    if (!m_pPane->m_bMayBeNotSet) {
        if (m_nMatchMode == CFieldReplace::kMatchNotSet) m_nMatchMode = CFieldReplace::kMatchSpecific;
        m_nReplaceMode = CFieldReplace::kReplaceWithValue;
    }
    // Before the controls are made: a pane may announce objects for its controls.
    m_pPane->PrepareControls(this);
    ComposePane(this, m_pPane->GetDialogId(), {IDOK, IDCANCEL, ID_HELP}, m_frame.TopLeft(),
                GetDlgItem(IDC_FIND_REPLACE_FIELD), m_paneControls);
    FillFieldPrompt(this, IDC_REPLACE_PROMPT, m_schema.GetDefinitionLine(m_nFieldId, kReplaceListLabelLine));
    // The mode buttons belong to the pane and have just been created, so they must be checked
    // here; the field change itself runs no full exchange.
    CheckIndex(this, kMatchModeButtons, int(std::size(kMatchModeButtons)), m_nMatchMode);
    CheckIndex(this, kReplaceModeButtons, int(std::size(kReplaceModeButtons)), m_nReplaceMode);
    // Keeps DoDataExchange from running its own part while the pane is being filled.
    m_bExchanging = TRUE;
    CDataExchange fill(this, FALSE);
    m_pPane->Exchange(&fill, FALSE, FALSE);
    m_bExchanging = FALSE;
    m_pPane->InitControls(this);
    // During OnInitDialog this is skipped, and the enabling is done once after the base class has
    // finished.
    if (m_bInitialised) EnablePane();
}

// Takes the current pane off the dialog but leaves its editor in m_panes. With keepData the typed
// values and both modes go into the editor's rule, ready for the field to be chosen again.
void CFindReplaceDlg::RemovePane(BOOL keepData)
{
    if (!m_pPane) return;
    if (keepData) {
        CDataExchange read(this, TRUE);
        try {
            m_pPane->Exchange(&read, FALSE, FALSE);
        } catch (CUserException&) {
            // Read without checks: what cannot be read stays as it was.
        }
        // Stored outside the try block, so the modes are kept even when reading the controls stops
        // at a value that cannot be read.
        m_pPane->GetRule().m_nMatchMode = m_nMatchMode;
        m_pPane->GetRule().m_nReplaceMode = m_nReplaceMode;
    }
    // The editor lets go of its controls before they are destroyed.
    m_pPane->OnDestroy(this);
    m_paneControls.DestroyAll();
    m_paneControls.RemoveAll();
    m_pPane = nullptr;
}

void CFindReplaceDlg::ReadModes()
{
    m_nMatchMode = CheckedIndex(this, kMatchModeButtons, int(std::size(kMatchModeButtons)));
    m_nReplaceMode = CheckedIndex(this, kReplaceModeButtons, int(std::size(kReplaceModeButtons)));
    if (m_pPane && !m_pPane->m_bMayBeNotSet) {
        // For a required field a checked third match button gives index 2, the unset mode, which
        // is turned back into the specific one.
        if (m_nMatchMode == CFieldReplace::kMatchNotSet) m_nMatchMode = CFieldReplace::kMatchSpecific;
        m_nReplaceMode = CFieldReplace::kReplaceWithValue;
    }
}

// The two buttons about emptiness follow the field's m_bMayBeNotSet, and the find and replace
// parts are enabled separately, each only when its mode uses a value.
void CFindReplaceDlg::EnablePane()
{
    if (!m_pPane) return;
    for (int id : {IDC_REPLACE_NOT_SET, IDC_REPLACE_WITH_NONE}) {
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(m_pPane->m_bMayBeNotSet);
    }
    m_pPane->EnableControls(this, m_nMatchMode == CFieldReplace::kMatchSpecific,
                            m_nReplaceMode == CFieldReplace::kReplaceWithValue);
}

void CFindReplaceDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // The pane is being filled by SelectPane, which does its own exchange.
    if (m_bExchanging) return;
    ComboChoicesDataExchange(pDX, IDC_FIND_REPLACE_FIELD, m_nFieldId, m_fieldIds, m_fieldNames);
    if (!m_pPane) return;
    const BOOL saving = pDX->m_bSaveAndValidate;
    if (saving) {
        ReadModes();
        // Replacing empty with empty would change nothing, so it is refused. Fail throws, so
        // neither the pane's exchange nor the cloning below takes place.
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
    // Each half is validated only if its mode uses it: matching "is set" and replacing with a
    // value checks the replacement but not the match value.
    m_pPane->Exchange(pDX, saving && m_nMatchMode == CFieldReplace::kMatchSpecific,
                      saving && m_nReplaceMode == CFieldReplace::kReplaceWithValue);
    if (!saving) return;
    // Reached only when the exchange above did not throw, so a failed OK leaves the earlier
    // m_pReplace in place. The clone separates the result from the editor, which is destroyed with
    // the dialog.
    m_pReplace.reset(static_cast<CFieldReplace*>(m_pPane->GetRule().Clone()));
    m_pReplace->m_nMatchMode = m_nMatchMode;
    m_pReplace->m_nReplaceMode = m_nReplaceMode;
}

LRESULT CFindReplaceDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (m_pPane && m_pPane->WindowProcHook(this, message, wParam, lParam, result)) return result;
    // Lets a pane ask for its controls to be enabled anew after a change of its own; the pane's
    // hook above still sees this message first.
    if (message == kEnableReplaceEditorMessage) {
        EnablePane();
        return 0;
    }
    return CMyDialog::WindowProc(message, wParam, lParam);
}

BOOL CFindReplaceDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (m_bInitialised && id == IDC_FIND_REPLACE_FIELD && HIWORD(wParam) == CBN_SELCHANGE) {
        auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FIND_REPLACE_FIELD));
        const int selected = combo ? combo->GetCurSel() : CB_ERR;
        // A combo without a selection gives a negative index and is ignored, as is choosing the
        // same field again, which would otherwise replace m_pReplace for nothing.
        if (selected >= 0 && selected < int(m_fieldIds.size()) &&
            m_fieldIds[size_t(selected)] != m_nFieldId) {
            MakeReplace(m_fieldIds[size_t(selected)]);
            SelectPane();
            EnablePane();
        }
        return TRUE;
    }
    if (m_bInitialised && HIWORD(wParam) == BN_CLICKED && IsModeButton(id)) {
        // The base class runs first, so the button states set below are the final ones.
        const BOOL result = CMyDialog::OnCommand(wParam, lParam);
        // The clicked button wins within its own set, whatever stands between the buttons.
        const bool matchButton =
            id == IDC_REPLACE_MATCHES || id == IDC_REPLACE_IS_SET || id == IDC_REPLACE_NOT_SET;
        const int* ids = matchButton ? kMatchModeButtons : kReplaceModeButtons;
        const int count =
            matchButton ? int(std::size(kMatchModeButtons)) : int(std::size(kReplaceModeButtons));
        // Clicking IDC_REPLACE_NOT_SET matches at n = 2, which checks that button and clears the
        // other two match buttons; the replace buttons are left alone.
        for (int n = 0; n < count; ++n) {
            if (ids[n] == id) CheckIndex(this, ids, count, n);
        }
        ReadModes();
        // ReadModes may have changed a mode that the field does not allow, so the buttons are set
        // again to show what is really in force.
        CheckIndex(this, kMatchModeButtons, int(std::size(kMatchModeButtons)), m_nMatchMode);
        CheckIndex(this, kReplaceModeButtons, int(std::size(kReplaceModeButtons)), m_nReplaceMode);
        EnablePane();
        return result;
    }
    return CMyDialog::OnCommand(wParam, lParam);
}

void CFindReplaceDlg::OnDestroy()
{
    // The controls are about to go with the window, and the result was already cloned on OK, so
    // nothing is read back.
    RemovePane(FALSE);
    CMyDialog::OnDestroy();
}
