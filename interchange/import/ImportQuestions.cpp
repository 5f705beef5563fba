// The import's questions without a user interface of their own.

#include "interchange/import/ImportQuestions.h"

#include "interchange/import/ImportSummary.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "store/schema/RecordSchema.h"

namespace {

// Holds the fallback answers and the switch between them and an installed object. Callers fetch
// the current object through GetImportQuestions and call its virtual methods, so a derived class
// may replace some answers and inherit the rest.
CImportQuestions g_defaultImportQuestions;
CImportQuestions* g_pImportQuestions = nullptr;

} // namespace

int CImportQuestions::Ask(LPCTSTR /*caption*/, LPCTSTR text, UINT style, UINT answerSet)
{
    if (answerSet != 0) return GetUiServices().ShowMessageWithAnswers(text, style, answerSet);
    return GetUiServices().ShowMessage(text, style, 0);
}

void CImportQuestions::Warn(LPCTSTR text)
{
    GetUiServices().ShowMessage(text, kMessageBoxWarning, 0);
}

void CImportQuestions::Inform(LPCTSTR promptName, const std::string& text)
{
    UserShowPromptedInfoUtf8(promptName, text);
}

void CImportQuestions::ShowSummary(LPCTSTR promptName, const std::string& message, const std::string& list)
{
    // Goes through the virtual Inform, so a class overriding only that also receives the summary.
    Inform(promptName, JoinImportSummary(message, list));
}

int CImportQuestions::PickRecord(CRegister&, LPCTSTR, LPCTSTR, LPCTSTR, int, int)
{
    return CRecordSchema::kNoRecord;
}

BOOL CImportQuestions::AskClash(const std::string&, int&, BOOL&)
{
    // Leaves choice and sameForAll as the caller set them.
    return FALSE;
}

int CImportQuestions::AskFieldError(LPCTSTR, BOOL)
{
    // Lies outside the choices 0 to 3, so it stays distinct from kFieldErrorCancelImport, which is
    // 0.
    return -1;
}

CImportQuestions& GetImportQuestions()
{
    return g_pImportQuestions ? *g_pImportQuestions : g_defaultImportQuestions;
}

void SetImportQuestions(CImportQuestions* questions)
{
    // Only the pointer is kept: the object must outlive its use here, or null be set before it is
    // destroyed.
    g_pImportQuestions = questions;
}
