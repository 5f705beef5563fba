/*
 * Chooses and shows the message for a failed load or save. The exception's type is tried from the
 * most specific: a file-format exception brings its own text, while archive and file exceptions
 * either select a resource id or, for less common file causes, supply the framework's text. An
 * empty text means that the id decides. The public function wraps all this so that nothing thrown
 * while reporting gets out.
 */
#include "persist/LoadSaveError.h"

#include "persist/FileFormatException.h"
#include "persist/LoadSaveTexts.h"
#include "persist/UiServices.h"

namespace {

CString ResourceText(UINT id, LPCTSTR fileName)
{
    CString text = LoadLoadSaveText(id);
    if (LoadedTextSubstituter substitute = GetLoadedTextSubstituter()) text = substitute(text);
    // The name goes in after the terms: it is data, and may hold a "~" of its own.
    text.Replace("%1", fileName);
    return text;
}

void ShowLoadSaveError(LPCTSTR fileName, const CException* exception, BOOL saving, UINT defaultMessageId)
{
    if (!exception || exception->IsKindOf(RUNTIME_CLASS(CUserException))) return;
    CString prefix;
    prefix.Format(saving ? "Error saving %s." : "Error loading %s.", fileName);
    prefix += " ";

    UINT id = defaultMessageId;
    CString text;
    if (const auto* format = dynamic_cast<const CFileFormatException*>(exception)) {
        text = format->GetMessageText(fileName);
        // No text means no message at all here, not the default one.
        if (text.IsEmpty()) return;
    } else {
        if (const auto* archive = dynamic_cast<const CArchiveException*>(exception)) {
            switch (archive->m_cause) {
            case CArchiveException::endOfFile:
            case CArchiveException::badIndex:
            case CArchiveException::badClass:
            case CArchiveException::badSchema:
                id = kTextUnexpectedFormat;
                break;
            default:
                break;
            }
        } else if (const auto* file = dynamic_cast<const CFileException*>(exception)) {
            // The causes the user can do something about have their own texts; for the others the
            // framework's message names the cause and the system's error.
            switch (file->m_cause) {
            case CFileException::fileNotFound:
            case CFileException::badPath:
                id = kTextFileNotFound;
                break;
            case CFileException::accessDenied:
                id = saving ? kTextCannotWrite : kTextCannotRead;
                break;
            case CFileException::diskFull:
                id = kTextDiskFull;
                break;
            default: {
                // A copy, because the exception is const and may lack the file name that its
                // message should mention.
                CFileException named(*file);
                if (named.m_strFileName.IsEmpty()) named.m_strFileName = fileName;
                // Whole, however long the path it names.
                text = named.GetErrorMessage();
                break;
            }
            }
        }
        // Reached with a text only from the framework message above; if even that is empty, the
        // default id's text is used.
        if (text.IsEmpty()) text = ResourceText(id, fileName);
    }
    GetUiServices().ShowMessage(prefix + text, kMessageBoxWarning, id);
}

} // namespace

void ReportLoadSaveError(LPCTSTR fileName, const CException* exception, BOOL saving, UINT defaultMessageId)
{
    // The driver calls this from inside its own catch block and still has to return FALSE, so a
    // failure to show the message is swallowed.
    try {
        ShowLoadSaveError(fileName ? fileName : "", exception, saving, defaultMessageId);
    } catch (...) {
    }
}
