#pragma once
// CImportClashDlg: "Importing Clash", what to do with an import record that matches a stored record:
// merge either way, ignore, overwrite or examine it first, for this record or for all that clash.

#include "ui/dialogs/MyDialog.h"

#include <string>

class CImportClashDlg : public CMyDialog
{
public:
    explicit CImportClashDlg(CWnd* parent);

    // Set before DoModal; `m_nChoice` and `m_bSameForAll` read after OK. The choice is an
    // ImportClashChoice, brought into its range when shown. The message is UTF-8: it may show a name as
    // the file wrote it.
    std::string m_message;
    int m_nChoice = 0;
    BOOL m_bSameForAll = FALSE;

    BOOL OnInitDialog() override;

protected:
    // Examining a record first is a decision for that record alone, so it never holds for all.
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnChoiceClicked(UINT id);
    void OnChoiceDoubleClicked(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void EnableSameForAll();
    // A message longer than the template has room for (one that shows a name as the file wrote it
    // besides) moves the choices down and makes the window taller, so that none of it is cut off.
    void FitMessage();
};
