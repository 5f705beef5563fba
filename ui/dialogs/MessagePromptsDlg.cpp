/*
 * Lets the user choose, prompt by prompt, whether a message is shown and which answer stands in
 * for it. All edits go to m_answers, a working copy of the global PromptAnswers, which DoModal
 * takes before the dialog opens and writes back only on OK. Choosing a prompt fills the controls
 * from the copy through ShowSelection, and each click on a radio button or answer goes back into
 * it through StoreChoice. m_pSelected and m_nAnswerIndex tie the two directions together.
 */
#include "ui/dialogs/MessagePromptsDlg.h"

#include "persist/SettingsGroups.h"
#include "resources/dialogs_framework.h"
#include "text/TermTable.h"
#include "ui/dialogs/MessageBoxButtons.h"
#include "ui/dialogs/MessagePrompt.h"

// Both radio buttons share one handler, which reads the state of the controls to learn which was
// chosen.
BEGIN_MESSAGE_MAP(CMessagePromptsDlg, CMyDialog)
ON_LBN_SELCHANGE(IDC_MP_LIST, &CMessagePromptsDlg::OnSelChangeList)
ON_BN_CLICKED(IDC_MP_SHOW, &CMessagePromptsDlg::OnRadio)
ON_BN_CLICKED(IDC_MP_HIDE, &CMessagePromptsDlg::OnRadio)
ON_LBN_SELCHANGE(IDC_MP_ANSWERS, &CMessagePromptsDlg::OnSelChangeAnswers)
ON_BN_CLICKED(IDC_MP_RESTORE_DEFAULTS, &CMessagePromptsDlg::OnRestoreDefaults)
END_MESSAGE_MAP()

namespace {

// Puts a trailing "*" on a caption, or takes it off.
void MarkDefault(CWnd* button, bool marked)
{
    if (!button) return;
    CString text;
    button->GetWindowText(text);
    // Looking for the star first keeps repeated calls from adding more: "Show*" marked again stays
    // "Show*".
    const bool has = !text.IsEmpty() && text[text.GetLength() - 1] == '*';
    if (marked && !has)
        button->SetWindowText(text + "*");
    else if (!marked && has)
        button->SetWindowText(text.Left(text.GetLength() - 1));
}

bool SameAnswers(const CNameValueMap& a, const CNameValueMap& b)
{
    // With equal counts and unique names, finding each entry of a in b is enough; b need not be
    // walked as well.
    if (a.GetCount() != b.GetCount()) return false;
    POSITION pos = a.GetStartPosition();
    while (pos) {
        CString name;
        int value = 0;
        a.GetNextAssoc(pos, name, value);
        int other = 0;
        if (!b.Lookup(name, other) || other != value) return false;
    }
    return true;
}

} // namespace

CMessagePromptsDlg::CMessagePromptsDlg(CWnd* pParentWnd) : CMyDialog(IDD_MESSAGE_PROMPTS, pParentWnd) {}

CListBox& CMessagePromptsDlg::List()
{
    return m_list;
}

CListBox& CMessagePromptsDlg::Answers()
{
    return m_answerList;
}

INT_PTR CMessagePromptsDlg::DoModal()
{
    // Taken afresh at each opening, so edits from a cancelled run do not come back.
    m_answers = PromptAnswers;
    const INT_PTR result = CMyDialog::DoModal();
    if (result == IDOK) {
        // Must be worked out before the assignment below, after which the two maps would always be
        // equal.
        const bool changed = !SameAnswers(m_answers, PromptAnswers);
        PromptAnswers = m_answers;
        // Saved at once, as the preferences are, so that a program killed afterwards keeps them.
        if (changed) {
            // An OK without changes leaves this flag alone and saves nothing.
            SettingsChanged = TRUE;
            ConfirmSaveSettings(FALSE);
        }
    }
    return result;
}

BOOL CMessagePromptsDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    // The lists must be attached before FillList, which works through these members.
    m_list.SubclassDlgItem(IDC_MP_LIST, this);
    m_answerList.SubclassDlgItem(IDC_MP_ANSWERS, this);
    FillList();
    // FALSE because FillList has set the focus itself; TRUE would let the dialog move it to the
    // first control.
    return FALSE;
}

void CMessagePromptsDlg::FillList()
{
    // Cleared so that ShowSelection does not take its early return. After Restore Defaults the
    // first prompt may be the one already selected, and its controls must still be refreshed.
    m_pSelected = nullptr;
    CListBox& list = List();
    list.ResetContent();
    for (const auto& prompt : GetMessagePrompts()) {
        const int index = list.AddString(prompt->GetListText());
        // The pointer ties the row to its prompt independently of the row's position. The
        // const_cast serves the call's signature only; ShowSelection reads it back as const.
        list.SetItemDataPtr(index, const_cast<CMessagePrompt*>(prompt.get()));
    }
    list.SetFocus();
    list.SetCurSel(0);
    // Called by hand because SetCurSel sends no selection-change notice.
    ShowSelection();
}

void CMessagePromptsDlg::ShowSelection()
{
    CListBox& list = List();
    const int selected = list.GetCurSel();
    const auto* prompt =
        selected >= 0 ? static_cast<const CMessagePrompt*>(list.GetItemDataPtr(selected)) : nullptr;
    // Choosing the same prompt again changes nothing; with no prompt the code goes on to disable
    // the controls.
    if (prompt == m_pSelected && prompt) return;
    m_pSelected = prompt;
    if (CWnd* group = GetDlgItem(IDC_MP_GROUP)) group->EnableWindow(prompt != nullptr);
    CWnd* show = GetDlgItem(IDC_MP_SHOW);
    CWnd* hide = GetDlgItem(IDC_MP_HIDE);
    if (!prompt) {
        if (show) show->EnableWindow(FALSE);
        if (hide) hide->EnableWindow(FALSE);
        Answers().EnableWindow(FALSE);
        return;
    }
    if (show) show->EnableWindow(TRUE);
    if (hide) hide->EnableWindow(TRUE);
    // Showing is the default state for every prompt, so the star always goes to this button.
    MarkDefault(show, true);
    MarkDefault(hide, false);

    const CMessageBoxButtonSet set = GetMessageBoxButtonSet(prompt->m_nType, prompt->m_nExtFlags);
    const int defaultId = set.GetId(GetMessageBoxDefaultIndex(prompt->m_nType, prompt->m_nExtFlags));
    CListBox& answers = Answers();
    answers.ResetContent();
    for (int i = 0; i < set.GetCount(); ++i) {
        CString label = GetMessageBoxButtonLabel(set.m_ids[i]);
        // A list box would show the "&" of the shortcut as a plain character.
        label.Remove('&');
        if (set.m_ids[i] == defaultId) label += "*";
        // The rows must keep the order of the button set, because StoreChoice uses the row number
        // as an index into it.
        const int index = answers.AddString(label);
        answers.SetItemData(index, DWORD_PTR(set.m_ids[i]));
    }

    BOOL shown = TRUE;
    int answer = 0;
    GetPromptAnswer(m_answers, prompt->AsRegistered(), &shown, &answer);
    // A warning whose work goes on once switched off assumes going on, whatever it remembers: that is the
    // answer shown, and there is no other to choose.
    if (prompt->m_nGoOnAnswer) answer = prompt->m_nGoOnAnswer;
    // An answer that is not among the buttons gives a negative index, which becomes 0, the first
    // button.
    m_nAnswerIndex = std::max(0, set.IndexOf(answer));
    CheckDlgButton(IDC_MP_SHOW, shown ? 1 : 0);
    CheckDlgButton(IDC_MP_HIDE, shown ? 0 : 1);
    // An answer can be chosen only while the prompt is hidden and its answer is not fixed.
    answers.EnableWindow(!shown && !prompt->m_nGoOnAnswer);
    answers.SetCurSel(m_nAnswerIndex);

    CString sentence;
    SubstituteTerms(prompt->GetSentence(), sentence);
    SetDlgItemText(IDC_MP_DESCRIPTION, "Message Description:\n" + sentence);
}

void CMessagePromptsDlg::StoreChoice()
{
    if (!m_pSelected) return;
    const BOOL show = IsDlgButtonChecked(IDC_MP_SHOW) != 0;
    // While the prompt is shown, the index last remembered is used instead of the list's
    // selection, so switching back to hidden finds the earlier choice again.
    int index = show ? m_nAnswerIndex : Answers().GetCurSel();
    if (index < 0) index = 0;
    m_nAnswerIndex = index;
    const CMessageBoxButtonSet set = GetMessageBoxButtonSet(m_pSelected->m_nType, m_pSelected->m_nExtFlags);
    SetPromptAnswer(m_answers, m_pSelected->AsRegistered(), show, set.GetId(index));
}

void CMessagePromptsDlg::OnSelChangeList()
{
    ShowSelection();
}

void CMessagePromptsDlg::OnRadio()
{
    const bool hidden = IsDlgButtonChecked(IDC_MP_HIDE) != 0;
    Answers().EnableWindow(hidden && m_pSelected && !m_pSelected->m_nGoOnAnswer);
    // Must come before StoreChoice, which reads the selection back from the list.
    if (hidden) Answers().SetCurSel(m_nAnswerIndex);
    StoreChoice();
}

void CMessagePromptsDlg::OnSelChangeAnswers()
{
    StoreChoice();
}

void CMessagePromptsDlg::OnRestoreDefaults()
{
    // Every prompt back to showing with its default answer; answers of names no longer registered go too.
    m_answers.RemoveAll();
    // Only the working copy was emptied, so Cancel still keeps the old answers. Refilling moves
    // the selection to the first prompt.
    FillList();
}

int ConfigureMessagePrompts(CWnd* pParent)
{
    // With nothing to configure no dialog opens, and the caller sees the same result as for
    // Cancel.
    if (!HasMessagePrompts()) return IDCANCEL;
    CMessagePromptsDlg dialog(pParent);
    return int(dialog.DoModal());
}
