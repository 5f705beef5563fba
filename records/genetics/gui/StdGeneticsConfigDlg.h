#pragma once
// The choice of a standard genetics configuration: the configurations shipped in their own folder that
// read without error, each with its description and version, one of them installed as the program's
// "Genetics.Txt" or "Genetics.Gen" after a warning when it replaces the configuration in use.

#include "records/genetics/engine/LoadedGenetics.h"
#include "ui/controls/gui/MyListBox.h"
#include "ui/dialogs/MyDialog.h"

class CStdGeneticsConfigDlg : public CMyDialog
{
public:
    // The dialog ended itself while starting: nothing to choose, or the only configuration installed.
    static constexpr INT_PTR kEndedItself = 3;

    CStdGeneticsConfigDlg(CObject* pDocument, CWnd* pParentWnd);

    // Set by the Choose button: every configuration is listed and its errors shown. In the automatic
    // run a single configuration is installed without a list and errors are kept quiet.
    BOOL m_bExplicitRequest = FALSE;
    CStringArray m_fileNames;
    CStringArray m_descriptions;
    CStringArray m_notes;
    CStringArray m_versions;
    CStringArray m_errors;
    CMyListBox m_list;
    int m_nSuppress = 0;
    CObject* m_pDocument;

    // Installs the entry of the list's selection; the dialog ends with OK only when that worked.
    void OnOK() override;
    void OnSelChange();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    LRESULT OnShowErrors(WPARAM wParam, LPARAM lParam);
    void OnDoubleClick();

    DECLARE_MESSAGE_MAP()

private:
    // Reads every standard configuration into the arrays; FALSE when the user cancelled the scan.
    BOOL Scan();
};

// Copies the standard configuration of the file name into the genetics folder in place of the one in
// use (after asking when there is one) and reloads; its notes then show over the dialog. Whether the
// copy was made.
BOOL InstallStandardConfiguration(CStdGeneticsConfigDlg& dialog, const CString& fileName,
                                  const CString& notes);
