/*
 * Builds the sentence for a failed file or folder operation from a numbered template, an optional
 * type name and an optional file name. A failed opening for saving can also get the exception's
 * own message, when the fault lies in the name.
 */
#include "persist/FileErrorMessage.h"

#include "persist/FileTypes.h"
#include "platform/base/Exception.h"
#include "text/TextEdits.h"

namespace {

// Each template takes exactly two texts, the type and then the name, and puts no blank after
// either placeholder. A new template must keep that number and order, because the caller passes
// both every time.
LPCTSTR Template(int kind)
{
    switch (kind) {
    case 1:
        return "Failed to open %sfile %sfor read access";
    case 2:
    case 3:
        return "Failed to open %sfile %sfor write access";
    case 4:
        return "Failed to close %sfile %s";
    case 5:
        return "Failed to read from %sfile %s";
    case 6:
        return "Failed to write to %sfile %s";
    case 7:
        return "Failed to save %sfile %s";
    case 8:
        return "Failed to load %sfile %s";
    case 9:
        return "%sfile %sis too large to load into memory";
    case 10:
        return "%sfile %sis read only";
    case 11:
        return "Failed to delete %sfile %s";
    case 12:
        return "Failed to rename %sfile %s";
    case 13:
        return "Failed to access %sfolder %s";
    case 14:
        return "Failed to create %sfolder %s";
    case 15:
        return "Failed to read %sfolder %s";
    case 16:
        return "Failed to write %sfolder %s";
    case 17:
        return "Failed to delete %sfolder %s";
    case 18:
        return "Failed to get timestamp of %sfile %s";
    case 19:
        return "Failed to set timestamp of %sfile %s";
    case 20:
        return "Cannot access %sfile %s";
    case 21:
        return "Failed to read %sfile %sas text: it is not a text file";
    // Null makes the caller fall back to its "undefined error" text.
    default:
        return nullptr;
    }
}

} // namespace

CString GetFileErrorMessage(int kind, LPCTSTR name, int type)
{
    CString text;
    if (LPCTSTR format = Template(kind)) {
        // Each part brings its own trailing blank, so a missing one leaves no gap: kind 9 with
        // type 0 reads "file a.txt is too large to load into memory", and without a name "file is
        // too large to load into memory".
        const CString typeText = type != 0 ? GetFileTypeName(type) + " " : CString();
        const CString nameText = name ? CString(name) + " " : CString();
        // The name goes in as an argument, so a percent sign in it is copied as it stands.
        text.Format(format, typeText.GetString(), nameText.GetString());
    } else {
        text = "undefined error";
    }
    FinishSentence(text);
    return text;
}

BOOL IsSaveOpenFaultOfName(const CFileException& error)
{
    return error.m_cause == CFileException::notRegularFile || error.m_cause == CFileException::badPath;
}

CString GetSaveOpenErrorMessage(LPCTSTR name, int type, const CFileException& error)
{
    CString text = GetFileErrorMessage(FileErrorOpenWrite, name, type);
    // The sentence ends in a blank, ready for the next.
    if (IsSaveOpenFaultOfName(error)) text += error.GetErrorMessage();
    return text;
}
