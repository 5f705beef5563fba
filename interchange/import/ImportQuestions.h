#pragma once
// What an import asks of the user: questions with the program's answer sets, warnings, the Select
// Record dialog, the clash dialog and the field error dialog. The import dialogs install the windows
// at start-up; without them (and in tests) the defaults below answer.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <string>

class CRegister;

// Message box styles of the questions (the Windows values).
inline constexpr UINT kImportYesNo = 0x04;
inline constexpr UINT kImportYesNoCancel = 0x03;
inline constexpr UINT kImportQuestionIcon = 0x20;
inline constexpr UINT kImportSecondDefault = 0x100;
inline constexpr UINT kImportThirdDefault = 0x200;
// The program's answer set of Yes, Yes to all, No, No to all and Cancel, with Cancel (its fifth button)
// the default.
inline constexpr UINT kImportAnswersYesNoAllCancel = 0x403;

// The choices of the field error dialog, in its radio buttons' order.
enum EImportFieldErrorChoice
{
    kFieldErrorCancelImport = 0,
    kFieldErrorExamine = 1,
    kFieldErrorIgnoreOnce = 2,
    kFieldErrorIgnoreAll = 3,
};

class CImportQuestions
{
public:
    virtual ~CImportQuestions() = default;
    // A question under a caption; `answerSet` 0 for the plain buttons of `style`. The button chosen.
    // Default: the program's message box (through CUiServices), without the caption.
    virtual int Ask(LPCTSTR caption, LPCTSTR text, UINT style, UINT answerSet);
    // A warning with an OK button. Default: the program's message box.
    virtual void Warn(LPCTSTR text);
    // A notice the user may suppress under its prompt's name, in UTF-8: the run's summary names values
    // as the file wrote them. Default: the prompted information.
    virtual void Inform(LPCTSTR promptName, const std::string& text);
    // The run's summary, in UTF-8: its message, and the list of every import record, link and value it
    // tells of, empty when none (however long, the list is meant to be read whole and kept). Default:
    // Inform with the list after the message.
    virtual void ShowSummary(LPCTSTR promptName, const std::string& message, const std::string& list);
    // The Select Record dialog over every record of the register's index (`excluded` left out), with
    // `selected` chosen first: the record taken, or 1,048,576 for Cancel. Default: Cancel.
    virtual int PickRecord(CRegister& reg, LPCTSTR indexName, LPCTSTR caption, LPCTSTR message, int selected,
                           int excluded);
    // The clash dialog with `choice` and `sameForAll` as its starting state; TRUE for OK with both set
    // to the user's answer. The message is UTF-8, for it may show a name as the file wrote it. Default:
    // Cancel.
    virtual BOOL AskClash(const std::string& message, int& choice, BOOL& sameForAll);
    // The field error dialog (choices 2 and 3 offered only with `offerIgnore`), choice 1 first: the
    // choice taken, or -1 for Cancel. Default: Cancel.
    virtual int AskFieldError(LPCTSTR message, BOOL offerIgnore);
};

// Never null: the defaults until an object is installed (null puts them back).
CImportQuestions& GetImportQuestions();
void SetImportQuestions(CImportQuestions* questions);
