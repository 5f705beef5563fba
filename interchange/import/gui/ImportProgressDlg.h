#pragma once
// CImportProgressDlg: "Importing", the modeless window of one pass of an import. It shows the current
// import record line by line and, while the user examines a clash, the stored record it matched beside
// it label by label; the counts of records added and updated so far and the record's number. Its
// buttons take the record on: Add, Add All, Add Range..., Skip, Skip All and Edit Field... (also a
// double click on a line of the import record). Cancel ends the pass as cancelled, so that the run
// rolls back and the database stays as it was.

#include "ui/controls/gui/MyListBox.h"
#include "ui/dialogs/Command.h"
#include "ui/dialogs/MyDialog.h"

#include <chrono>

class CImportDlg;
class CImportPass;
class CImportProgressDlg;

// The command object of one of the window's buttons, by the button's id: enabled while a record is
// shown and no Add All runs (and the command filters allow it), run only when enabled.
class CImportCommand : public CCommand
{
public:
    CImportCommand(CImportProgressDlg* pDialog, UINT nId) : CCommand(pDialog, nId) {}

    BOOL IsEnabled() override;
    void Execute() override;

private:
    CImportProgressDlg& Dialog() const { return *static_cast<CImportProgressDlg*>(m_pOwner); }
};

class CImportProgressDlg : public CMyDialog
{
public:
    // The import dialog's `m_pProgressDlg` names the window while it lives.
    CImportProgressDlg(CImportDlg& importDlg, CImportPass& pass);
    ~CImportProgressDlg() override;

    // Makes the window over the import dialog and shows it, usable while the import dialog is
    // disabled; FALSE when it cannot be made.
    BOOL Open();
    // Shows the first record, then answers the user until the pass has ended; in automatic mode Add All
    // runs whenever the pass waits, until a record needs the user. A program quitting cancels the pass.
    void Run();
    // Completes the current record's values and shows them, the matched record's values beside them,
    // the counts and the record number; the buttons follow.
    void RefreshDisplay();
    // Between the records of Add All: the display follows the record and the window answers, so that
    // Cancel is heard.
    void FollowAddAll();
    // The counts line follows every record counted, so that it never lags behind what was written.
    void ShowCounts();
    // Before a question about the record being read: its values as far as they have been read and its
    // number, in place of what Add All last had time to show. Nothing is completed: the record is not
    // whole yet.
    void ShowRecordBeingRead();

    BOOL IsCommandEnabled(UINT nId) const;
    void ExecuteCommand(UINT nId);

    CImportPass& GetPass() const { return m_pass; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Add is the window's OK.
    void OnOK() override;
    void OnCancel() override;
    void OnCommandButton(UINT nId);
    void OnEditField();
    DECLARE_MESSAGE_MAP()

private:
    void EnableCommands();
    void FillRecordList();
    void FillExistingList();
    void ShowRecordNumber();
    void EditSelectedField();
    void AddRange();
    // Once the pass has ended: the record goes, Cancel becomes the default button.
    void OnPassEnded();

    CImportDlg& m_importDlg;
    CImportPass& m_pass;
    CMyListBox m_recordList;
    CMyListBox m_existingList;
    BOOL m_bCommandRunning = FALSE;
    std::chrono::steady_clock::time_point m_lastListFill;
};
