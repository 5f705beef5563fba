/*
 * Runs a dialog that builds one search condition. Choosing a field makes a fresh condition, which
 * in turn makes a match editor unless that field already has one, and the editor's controls are
 * composed into the dialog. From then on the editor holds the condition being edited, and a saving
 * exchange clones it into m_pCondition with the chosen mode. SelectPane looks the editor up by
 * m_nFieldId, so that member must be set first.
 */
#include "store/schema/dialogs/FindDlg.h"

#include "platform/base/Exception.h"
#include "platform/gui/ComboBox.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "resources/find_dialogs.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "store/schema/dialogs/PaneLayout.h"
#include "ui/dialogs/ComboExchange.h"

namespace {
// The line of a field's definition text that labels it in lists.
constexpr int kFindListLabelLine = 1;

// The mode buttons by mode: specific, any value, no value.
constexpr int kFindModeButtons[] = {IDC_MATCH_SPECIFIC, IDC_MATCH_ANY, IDC_MATCH_NONE};
// CheckRadioButton and GetCheckedRadioButton work on a range of ids, so all three mode buttons
// must have ids within these two bounds.
constexpr int kFirstModeButton = IDC_MATCH_ANY;
constexpr int kLastModeButton = IDC_MATCH_SPECIFIC;
} // namespace

CFindDlg::CFindDlg(CWnd* pParent, const CRecordSchema& schema, const CFieldCondition* start)
    : CMyDialog(IDD_FIND, pParent), m_schema(schema)
{
    // m_fieldIds and m_fieldNames are filled in step, because a combo selection is used as an
    // index into the ids.
    for (INT_PTR i = 0; i < schema.m_visibleSelectableFields.GetSize(); ++i) {
        const int id = int(schema.m_visibleSelectableFields[i]);
        m_fieldIds.push_back(id);
        m_fieldNames.Add(schema.GetDefinitionLine(id, kFindListLabelLine));
    }
    if (start) m_pCondition.reset(static_cast<CFieldCondition*>(start->Clone()));
}

CFindDlg::~CFindDlg() = default;

void CFindDlg::MakeCondition(int fieldId)
{
    m_nFieldId = fieldId;
    m_pCondition.reset(CreateFindCondition(m_schema, fieldId));
}

BOOL CFindDlg::OnInitDialog()
{
    // A starting condition decides the field; without one the first listed field is used, and with
    // no fields at all there is neither condition nor pane.
    if (m_pCondition)
        m_nFieldId = m_pCondition->m_nFieldId;
    else if (!m_fieldIds.empty())
        MakeCondition(m_fieldIds.front());
    if (m_pCondition) m_nMode = m_pCondition->m_nMode;
    m_frame = GetFrameRect(this, IDC_FIND_FRAME);
    // The pane must exist before EnablePane below, which acts on its controls; the frame is
    // measured first because it gives the pane its position.
    SelectPane();
    CMyDialog::OnInitDialog();
    EnablePane();
    m_bInitialised = TRUE;
    return TRUE;
}

// Swaps in the editor of the current field. m_panes owns the editors and m_pPane only points at
// one of them, so destroying a pane's controls does not destroy its editor.
void CFindDlg::SelectPane()
{
    CFieldMatchEditor* pane = nullptr;
    auto found = m_panes.find(m_nFieldId);
    // A cached editor keeps its own condition; the one just made by MakeCondition is then not
    // given to it, and is replaced at the next saving exchange.
    if (found != m_panes.end()) {
        pane = found->second.get();
    } else if (m_pCondition) {
        std::unique_ptr<CFieldMatchEditor> made(m_pCondition->CreateMatchEditor(m_schema));
        pane = made.get();
        if (made) m_panes[m_nFieldId] = std::move(made);
    }
    if (pane == m_pPane) return;
    // The outgoing pane is read while its controls still exist, since the new pane is composed in
    // the same place.
    RemovePane(TRUE);
    m_pPane = pane;
    if (!m_pPane) return;
    // The host has its own prompt, mode buttons and frame; the pane brings the rest.
    ComposePane(this, m_pPane->GetDialogId(),
                {IDC_MATCH_PROMPT, IDC_MATCH_GROUP, IDC_MATCH_SPECIFIC, IDC_MATCH_ANY, IDC_MATCH_NONE, IDOK,
                 IDCANCEL, ID_HELP},
                m_frame.TopLeft(), GetDlgItem(IDC_MATCH_NONE), m_paneControls);
    m_pPane->PrepareControls(this);
    // While this is set, DoDataExchange returns right after the base class call, so filling the
    // pane cannot trigger a second exchange of the host's and the pane's controls.
    m_bExchanging = TRUE;
    CDataExchange fill(this, FALSE);
    m_pPane->Exchange(&fill, FALSE);
    m_bExchanging = FALSE;
    m_pPane->InitControls(this);
    EnablePane();
}

void CFindDlg::RemovePane(BOOL keepData)
{
    if (!m_pPane) return;
    if (keepData) {
        CDataExchange read(this, TRUE);
        try {
            // FALSE turns validation off, so a half-typed value does not stop the user from
            // changing field.
            m_pPane->Exchange(&read, FALSE);
        } catch (CUserException&) {
            // Read without checks: what cannot be read stays as it was.
        }
    }
    // The editor is told first, while its controls still exist; only then are they destroyed and
    // the group emptied for the next pane.
    m_pPane->OnDestroy(this);
    m_paneControls.DestroyAll();
    m_paneControls.RemoveAll();
    m_pPane = nullptr;
}

// The pane's controls matter only when a specific value is sought. The group is switched as a
// whole first, so the editor can then refine the state of single controls.
void CFindDlg::EnablePane()
{
    const BOOL specific = m_nMode == CFieldCondition::kSpecific;
    m_paneControls.EnableAll(specific);
    if (m_pPane) m_pPane->EnableControls(this, specific);
}

// Turns the checked button into its index in kFindModeButtons, which is the mode: IDC_MATCH_ANY is
// entry 1, so the result is 1. With no button checked the id is 0, no entry matches and the
// specific mode is returned.
int CFindDlg::GetModeOfButtons() const
{
    const int checked = const_cast<CFindDlg*>(this)->GetCheckedRadioButton(kFirstModeButton, kLastModeButton);
    for (int mode = 0; mode < int(std::size(kFindModeButtons)); ++mode) {
        if (kFindModeButtons[mode] == checked) return mode;
    }
    return CFieldCondition::kSpecific;
}

void CFindDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    if (m_bExchanging) return;
    ComboChoicesDataExchange(pDX, IDC_FIND_FIELD, m_nFieldId, m_fieldIds, m_fieldNames);
    // The pane's controls sit between the mode buttons, so they are read by id, not as one group.
    if (pDX->m_bSaveAndValidate)
        m_nMode = GetModeOfButtons();
    else
        CheckRadioButton(kFirstModeButton, kLastModeButton, kFindModeButtons[m_nMode]);
    if (!m_pPane) return;
    // Values are validated only when saving in specific mode; in the other two modes an unfinished
    // value must not keep the dialog open.
    m_pPane->Exchange(pDX, pDX->m_bSaveAndValidate && m_nMode == CFieldCondition::kSpecific);
    if (!pDX->m_bSaveAndValidate) return;
    // The result is a clone because the editor keeps its own condition; the mode is set on the
    // clone since the host's buttons, not the editor, hold it.
    m_pCondition.reset(static_cast<CFieldCondition*>(m_pPane->GetCondition().Clone()));
    m_pCondition->m_nMode = m_nMode;
}

// The pane sees each message before the dialog does, and a message it reports as handled goes no
// further.
LRESULT CFindDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (m_pPane && m_pPane->WindowProcHook(this, message, wParam, lParam, result)) return result;
    return CMyDialog::WindowProc(message, wParam, lParam);
}

BOOL CFindDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (m_bInitialised && id == IDC_FIND_FIELD && HIWORD(wParam) == CBN_SELCHANGE) {
        auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FIND_FIELD));
        const int selected = combo ? combo->GetCurSel() : CB_ERR;
        // CB_ERR is negative and fails the first test, and choosing the current field again
        // changes nothing. MakeCondition must come before SelectPane because it sets m_nFieldId.
        if (selected >= 0 && selected < int(m_fieldIds.size()) &&
            m_fieldIds[size_t(selected)] != m_nFieldId) {
            MakeCondition(m_fieldIds[size_t(selected)]);
            SelectPane();
        }
        return TRUE;
    }
    if (m_bInitialised && HIWORD(wParam) == BN_CLICKED &&
        (id == IDC_MATCH_SPECIFIC || id == IDC_MATCH_ANY || id == IDC_MATCH_NONE)) {
        // The buttons are set explicitly before they are read back, so m_nMode already matches the
        // click when EnablePane uses it.
        CheckRadioButton(kFirstModeButton, kLastModeButton, id);
        m_nMode = GetModeOfButtons();
        EnablePane();
    }
    return CMyDialog::OnCommand(wParam, lParam);
}

void CFindDlg::OnDestroy()
{
    // Nothing is read back here, as the condition has already been taken by the saving exchange if
    // the user pressed OK.
    RemovePane(FALSE);
    CMyDialog::OnDestroy();
}
