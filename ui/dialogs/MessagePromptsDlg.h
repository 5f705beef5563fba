#pragma once
// Configure Message Prompts: every registered prompt, whether the user wants to see it and, when not,
// which answer is assumed in its place (for a warning whose work goes on once switched off, going on,
// with no other answer to choose). The dialog edits a copy of the remembered answers; OK puts
// the copy in force and saves it with the other settings.

#include "persist/PromptAnswers.h"
#include "platform/gui/ListBox.h"
#include "ui/dialogs/MyDialog.h"

class CMessagePrompt;

class CMessagePromptsDlg : public CMyDialog
{
public:
    explicit CMessagePromptsDlg(CWnd* pParentWnd = nullptr);

    // The copy of the remembered answers; on OK the process-wide answers become it, saved at once when
    // they changed.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

    CNameValueMap m_answers;
    const CMessagePrompt* m_pSelected = nullptr;
    int m_nAnswerIndex = 0;

protected:
    void FillList();
    void ShowSelection();
    void StoreChoice();
    void OnSelChangeList();
    void OnRadio();
    void OnSelChangeAnswers();
    void OnRestoreDefaults();

    DECLARE_MESSAGE_MAP()

private:
    CListBox& List();
    CListBox& Answers();

    CListBox m_list;
    CListBox m_answerList;
};

// IDCANCEL at once when no prompt is registered; otherwise the dialog's result.
int ConfigureMessagePrompts(CWnd* pParent);
