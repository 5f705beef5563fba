// The import's questions in windows.

#include "interchange/import/gui/ImportDialogQuestions.h"

#include "interchange/import/gui/ImportClashDlg.h"
#include "interchange/import/gui/ImportSummaryDlg.h"
#include "persist/UiServices.h"
#include "persist/UserPrompts.h"
#include "resources/asks.h"
#include "resources/imports.h"
#include "store/indexes/RecordIndex.h"
#include "store/registers/Register.h"
#include "ui/asks/ChoiceDlg.h"
#include "ui/dialogs/MessageHelpers.h"
#include "ui/entry/RecordPickDlg.h"

namespace {

// Choices 2 and 3 of the field error dialog: ignoring the field once or for every record.
constexpr DWORD kFieldErrorIgnoreChoices = (1u << kFieldErrorIgnoreOnce) | (1u << kFieldErrorIgnoreAll);

// Parent for the dialogs built in this file, not owned. It must be set back to null before the
// window it points to goes away. Ask does not use it.
CWnd* g_pQuestionOwner = nullptr;

} // namespace

int CDialogImportQuestions::Ask(LPCTSTR caption, LPCTSTR text, UINT style, UINT answerSet)
{
    // This answer set is tested before caption and style, so such a question gets its four-answer
    // box even when the caption is empty.
    if (answerSet == kImportAnswersYesNoAllCancel)
        return AskYesNoAllCancelCaption(nullptr, caption, "%s", text);
    if (caption && *caption) {
        // The low four bits of the style select the buttons, as in MessageBox; the mask drops icon
        // and default-button bits. Captioned questions with other buttons fall through to the base
        // class.
        if ((style & 0x0F) == kImportYesNo)
            return AskYesNoCaption(nullptr, caption, "%s", text) ? kAnswerYes : kAnswerNo;
        if ((style & 0x0F) == kImportYesNoCancel)
            return AskYesNoCancelDefaultCancel(nullptr, caption, "%s", text);
    }
    return CImportQuestions::Ask(caption, text, style, answerSet);
}

int CDialogImportQuestions::PickRecord(CRegister& reg, LPCTSTR indexName, LPCTSTR caption, LPCTSTR message,
                                       int selected, int excluded)
{
    auto* index = dynamic_cast<CRecordIndex*>(reg.FindIndexByName(indexName));
    // An index that is no CRecordIndex gives the same answer as Cancel, so the caller cannot tell
    // the two apart.
    if (!index) return CRecordPickDlg::kNoRecord;
    // The dialog keeps a pointer to this set, so the set is declared first and outlives it. With
    // nothing to exclude it stays empty.
    CRecordSet leftOut;
    if (excluded != CRecordPickDlg::kNoRecord) leftOut.Add(excluded);
    CRecordPickDlg dialog(IDD_RESOLVE_AMBIGUITY, g_pQuestionOwner);
    dialog.m_pIndex = index;
    dialog.m_pExcluded = &leftOut;
    dialog.m_nPreferred = selected;
    dialog.SetCaptionF("%s", caption);
    // Record names reach the message: it is text, never a format.
    dialog.SetPrompt("%s", message);
    if (dialog.DoModal() != IDOK) return CRecordPickDlg::kNoRecord;
    return dialog.m_nPicked;
}

int CDialogImportQuestions::AskFieldError(LPCTSTR message, BOOL offerIgnore)
{
    CChoiceDlg dialog(IDD_CHOICE_IMPORT_FIELD_ERROR, g_pQuestionOwner);
    dialog.m_strPrompt = message;
    dialog.m_nChoice = kFieldErrorExamine;
    // Bit n of the mask disables choice n: choices 2 and 3 give 4 | 8 = 12. Examining, the
    // preselected choice, stays available.
    if (!offerIgnore) dialog.m_dwDisabled = kFieldErrorIgnoreChoices;
    // -1 means the dialog was cancelled and can't be confused with a choice number.
    if (dialog.DoModal() != IDOK) return -1;
    return dialog.m_nChoice;
}

BOOL CDialogImportQuestions::AskClash(const std::string& message, int& choice, BOOL& sameForAll)
{
    CImportClashDlg dialog(g_pQuestionOwner);
    dialog.m_message = message;
    // Both reference arguments are also input: they preset the dialog, and are written back on OK
    // alone, so after Cancel the caller still has its former values.
    dialog.m_nChoice = choice;
    dialog.m_bSameForAll = sameForAll;
    if (dialog.DoModal() != IDOK) return FALSE;
    choice = dialog.m_nChoice;
    sameForAll = dialog.m_bSameForAll;
    return TRUE;
}

void CDialogImportQuestions::ShowSummary(LPCTSTR promptName, const std::string& message,
                                         const std::string& list)
{
    if (list.empty()) {
        CImportQuestions::ShowSummary(promptName, message, list);
        return;
    }
    CImportSummaryDlg dialog(g_pQuestionOwner, message, list);
    dialog.DoModal();
}

void SetImportQuestionOwner(CWnd* owner)
{
    g_pQuestionOwner = owner;
}

void InstallImportDialogQuestions()
{
    // Static because its address is handed over for later use; the object lasts until the program
    // ends.
    static CDialogImportQuestions questions;
    SetImportQuestions(&questions);
}
