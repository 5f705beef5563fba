/*
 * Hosts a field family's match or replace editor in a dialog built from the editor's own template.
 * The caller owns the editor, which must outlive the dialog, and the result is left in the
 * editor's condition or rule. Set-up runs in a fixed order: prompt, PrepareControls, the base
 * initialisation, InitControls, then enabling. From then on messages are offered to the editor
 * first, and a click on a mode button runs the enabling again.
 */
#include "ui/schema/gui/FieldMatchDlg.h"

#include "platform/gui/Wnd.h"
#include "resources/field_dialogs.h"
#include "store/schema/FieldType.h"

#include <initializer_list>

namespace {
// The prompt's "%s" replaced by the field's name.
void FillPrompt(CWnd* dialog, int promptId, const CString& fieldName)
{
    // A template without the prompt is accepted and left as it is. The text is read from the
    // control itself, so the wording stays in the template.
    CWnd* prompt = dialog->GetDlgItem(promptId);
    if (!prompt) return;
    CString text;
    prompt->GetWindowText(text);
    text.Replace("%s", fieldName);
    prompt->SetWindowText(text);
}

bool IsOneOf(UINT id, std::initializer_list<int> ids)
{
    for (int candidate : ids) {
        if (int(id) == candidate) return true;
    }
    return false;
}
} // namespace

CFieldMatchDlg::CFieldMatchDlg(CWnd* pParent, CFieldMatchEditor& editor, LPCTSTR fieldName)
    : CMyDialog(editor.GetDialogId(), pParent), m_editor(editor), m_strFieldName(fieldName)
{
}

BOOL CFieldMatchDlg::OnInitDialog()
{
    FillPrompt(this, IDC_MATCH_PROMPT, m_strFieldName);
    m_editor.PrepareControls(this);
    // The base call runs the first exchange, which selects the mode radio. EnableEditor reads that
    // radio, so it has to come after.
    CMyDialog::OnInitDialog();
    const BOOL result = m_editor.InitControls(this);
    EnableEditor();
    return result;
}

void CFieldMatchDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // The radios stand in mode order: specific, any value, no value.
    int mode = m_editor.GetCondition().m_nMode;
    // DDX_Radio counts from the first button of the group, so the mode values must match the
    // button order: the second button gives 1.
    DDX_Radio(pDX, IDC_MATCH_SPECIFIC, mode);
    // The editor is asked to check its values only when saving in specific mode, so an unfinished
    // value doesn't block the other two modes.
    m_editor.Exchange(pDX, pDX->m_bSaveAndValidate && mode == CFieldCondition::kSpecific);
    if (pDX->m_bSaveAndValidate) m_editor.GetCondition().m_nMode = mode;
}

LRESULT CFieldMatchDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // When the hook takes a message, its result is returned and neither this dialog nor the base
    // sees the message.
    if (m_editor.WindowProcHook(this, message, wParam, lParam, result)) return result;
    return CMyDialog::WindowProc(message, wParam, lParam);
}

BOOL CFieldMatchDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED &&
        IsOneOf(LOWORD(wParam), {IDC_MATCH_SPECIFIC, IDC_MATCH_ANY, IDC_MATCH_NONE}))
        EnableEditor();
    return CMyDialog::OnCommand(wParam, lParam);
}

// The editor's own windows (calendar and calculator buttons) go before the dialog's controls.
void CFieldMatchDlg::OnDestroy()
{
    // The editor cleans up while the dialog's window and controls still exist.
    m_editor.OnDestroy(this);
    CMyDialog::OnDestroy();
}

void CFieldMatchDlg::EnableEditor()
{
    m_editor.EnableControls(this, IsDlgButtonChecked(IDC_MATCH_SPECIFIC) != 0);
}

CFieldReplaceDlg::CFieldReplaceDlg(CWnd* pParent, CFieldReplaceEditor& editor, LPCTSTR fieldName)
    : CMyDialog(editor.GetDialogId(), pParent), m_editor(editor), m_strFieldName(fieldName)
{
}

BOOL CFieldReplaceDlg::OnInitDialog()
{
    FillPrompt(this, IDC_REPLACE_PROMPT, m_strFieldName);
    m_editor.PrepareControls(this);
    // A field that must keep a value offers neither "is not set" nor "no value".
    if (!m_editor.m_bMayBeNotSet) {
        // The rule itself is corrected before the base call, so the first exchange selects a
        // button that stays enabled. A rule stored as kMatchNotSet opens as kMatchSpecific.
        CFieldReplace& rule = m_editor.GetRule();
        if (rule.m_nMatchMode == CFieldReplace::kMatchNotSet)
            rule.m_nMatchMode = CFieldReplace::kMatchSpecific;
        if (rule.m_nReplaceMode == CFieldReplace::kReplaceWithEmpty)
            rule.m_nReplaceMode = CFieldReplace::kReplaceWithValue;
    }
    CMyDialog::OnInitDialog();
    GetDlgItem(IDC_REPLACE_NOT_SET)->EnableWindow(m_editor.m_bMayBeNotSet);
    GetDlgItem(IDC_REPLACE_WITH_NONE)->EnableWindow(m_editor.m_bMayBeNotSet);
    const BOOL result = m_editor.InitControls(this);
    EnableEditor();
    return result;
}

void CFieldReplaceDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    // The radios stand in mode order: matches, any set value, not set; a value, no value.
    CFieldReplace& rule = m_editor.GetRule();
    int matchMode = rule.m_nMatchMode;
    int replaceMode = rule.m_nReplaceMode;
    DDX_Radio(pDX, IDC_REPLACE_MATCHES, matchMode);
    DDX_Radio(pDX, IDC_REPLACE_WITH_VALUE, replaceMode);
    const BOOL saving = pDX->m_bSaveAndValidate;
    // The two halves are checked separately: with "any set value" and a replacement value, only
    // the replacement is checked.
    m_editor.Exchange(pDX, saving && matchMode == CFieldReplace::kMatchSpecific,
                      saving && replaceMode == CFieldReplace::kReplaceWithValue);
    if (saving) {
        // The modes are stored after the editor's exchange, so a failed check, which leaves by
        // exception, keeps the rule's former modes.
        rule.m_nMatchMode = matchMode;
        rule.m_nReplaceMode = replaceMode;
    }
}

LRESULT CFieldReplaceDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (m_editor.WindowProcHook(this, message, wParam, lParam, result)) return result;
    // The editor's hook sees this message too, and the enabling runs only if the hook lets it
    // through.
    if (message == kEnableReplaceEditorMessage) {
        EnableEditor();
        return 0;
    }
    return CMyDialog::WindowProc(message, wParam, lParam);
}

BOOL CFieldReplaceDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED &&
        IsOneOf(LOWORD(wParam), {IDC_REPLACE_MATCHES, IDC_REPLACE_IS_SET, IDC_REPLACE_NOT_SET,
                                 IDC_REPLACE_WITH_VALUE, IDC_REPLACE_WITH_NONE}))
        EnableEditor();
    return CMyDialog::OnCommand(wParam, lParam);
}

void CFieldReplaceDlg::OnDestroy()
{
    m_editor.OnDestroy(this);
    CMyDialog::OnDestroy();
}

void CFieldReplaceDlg::EnableEditor()
{
    m_editor.EnableControls(this, IsDlgButtonChecked(IDC_REPLACE_MATCHES) != 0,
                            IsDlgButtonChecked(IDC_REPLACE_WITH_VALUE) != 0);
}
