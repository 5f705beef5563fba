#pragma once
// The import's questions shown in the program's windows: message boxes with captions, Resolve
// Ambiguity over the records of an index, Import Field Error, Importing Clash and Import Summary.

#include "interchange/import/ImportQuestions.h"

class CWnd;

class CDialogImportQuestions : public CImportQuestions
{
public:
    int Ask(LPCTSTR caption, LPCTSTR text, UINT style, UINT answerSet) override;
    int PickRecord(CRegister& reg, LPCTSTR indexName, LPCTSTR caption, LPCTSTR message, int selected,
                   int excluded) override;
    int AskFieldError(LPCTSTR message, BOOL offerIgnore) override;
    BOOL AskClash(const std::string& message, int& choice, BOOL& sameForAll) override;
    // A summary with a list shows it in Import Summary, above the Importing window while it stands;
    // one without, in the message box.
    void ShowSummary(LPCTSTR promptName, const std::string& message, const std::string& list) override;
};

// The window the import's dialogs (Resolve Ambiguity, Import Field Error, Importing Clash) are modal above:
// the Importing window while a pass runs in it, so that nothing in it can be pressed meanwhile; null for
// the program's main window.
void SetImportQuestionOwner(CWnd* owner);

// Installs the windows as the import's questions; called once at start-up.
void InstallImportDialogQuestions();
