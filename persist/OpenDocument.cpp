/*
 * Opens a document or an address through the desktop and tells the user when that fails. A file is
 * handed over only after IsOpenableDocument accepts it, an address as it stands once its scheme is
 * recognised. Results are numbers in the manner of ShellExecute, where anything above 32 is
 * success. OpenDocument adds advice of its own when a PDF, a help file or a web page has no
 * associated program; ShellOpenFile also takes addresses and gives the general message for every
 * failure.
 */
#include "persist/OpenDocument.h"

#include "persist/FileErrorMessage.h"
#include "persist/FileStatus.h"
#include "persist/FileTypes.h"
#include "persist/UiServices.h"
#include "text/AnsiChars.h"
#include "text/Path.h"
#include "text/TermTable.h"
#include "text/Trim.h"

#include <initializer_list>
#include <sys/stat.h>

namespace {

constexpr int kFileTypePdf = 11;
constexpr int kFileTypeHelp = 12;

// Extensions of programs and scripts that a desktop would run rather than show.
const LPCTSTR kProgramExtensions[] = {
    "exe", "com", "bat",     "cmd",  "pif", "scr", "msi",        "dll",  "cpl", "hta",     "vbs",
    "vbe", "js",  "jse",     "wsf",  "wsh", "ps1", "lnk",        "reg",  "jar", "sh",      "bash",
    "csh", "ksh", "zsh",     "fish", "py",  "pyc", "pl",         "rb",   "php", "desktop", "appimage",
    "run", "bin", "command", "so",   "deb", "rpm", "flatpakref", "snap",
};

BOOL HasProgramExtension(const CString& name)
{
    // Only the last extension counts: "report.pdf.exe" is a program, "setup.exe.txt" is not. A dot
    // in a folder's name does no harm, since what follows it then contains a path separator and
    // matches no entry.
    const int dot = name.ReverseFind('.');
    if (dot < 0) return FALSE;
    const CString extension = name.Mid(dot + 1);
    for (LPCTSTR program : kProgramExtensions)
        if (CompareAnsiNoCase(extension, program) == 0) return TRUE;
    return FALSE;
}

// The kind-20 sentence for the file with its full stop, without the trailing blank.
CString CannotAccess(LPCTSTR file)
{
    // The trailing blank has to go because the callers put a blank line and a second sentence
    // after it.
    CString sentence = GetFileErrorMessage(FileErrorAccess, file, 0);
    TrimText(sentence);
    return sentence;
}

LPCTSTR ShellErrorReason(int code)
{
    // These are the failure codes of ShellExecute, all of them 32 or less; a code without a text
    // of its own gets the general sentence.
    switch (code) {
    case 0:
        return "The operating system is out of memory or resources.";
    case 2:
        return "The specified file was not found.";
    case 3:
        return "The specified path was not found.";
    case 5:
        return "The operating system denied access to the specified file.";
    case 8:
        return "There was not enough memory to complete the operation.";
    case 11:
        return "The .exe file is invalid (non-Win32 .exe or error in .exe image).";
    case 26:
        return "A sharing violation occurred.";
    case 27:
        return "The file name association is incomplete or invalid.";
    case 28:
        return "The DDE transaction could not be completed because the request timed out.";
    case 29:
        return "The DDE transaction failed.";
    case 30:
        return "The DDE transaction could not be completed because other DDE transactions were being "
               "processed.";
    case 31:
        return "There is no application associated with the given file name extension. This error will also "
               "be "
               "returned if you attempt to print a file that is not printable.";
    case 32:
        return "The specified dynamic-link library was not found.";
    default:
        return "A unknown error occurred.";
    }
}

// The message for a missing viewer: terms substituted in the program's text first, then the path
// put in, so that neither a "%" of a term nor a "~" of the path is taken for what it is not.
void WarnMissingViewer(LPCTSTR text, LPCTSTR file)
{
    CString message;
    SubstituteTerms(text, message);
    const int at = message.Find("%s");
    // Only the first "%s" is replaced, and a text without one is shown as it is.
    if (at >= 0) message = message.Left(at) + file + message.Mid(at + 2);
    ShowWarningText(message);
}

int OpenFileWithDesktop(LPCTSTR file)
{
    // A refused file is reported with a code, just like a failed call to the desktop, so the
    // callers need a single test for both. A file that exists but was refused counts as access
    // denied.
    if (!IsOpenableDocument(file))
        return FileExists(NormalisePath(file)) ? kOpenAccessDenied : kOpenFileNotFound;
    return GetUiServices().OpenWithDesktop(NormalisePath(file), FALSE);
}

// A page a web browser shows.
bool IsWebPage(LPCTSTR file)
{
    const CString name = NormalisePath(file);
    const int dot = name.ReverseFind('.');
    const CString extension = dot < 0 ? CString() : name.Mid(dot + 1);
    return extension.CompareNoCase("html") == 0 || extension.CompareNoCase("htm") == 0;
}

} // namespace

BOOL IsOpenableAddress(LPCTSTR text)
{
    if (!text) return FALSE;
    for (LPCTSTR scheme : {"http://", "https://", "mailto:"}) {
        const int length = int(CString(scheme).GetLength());
        if (CompareAnsiNoCaseN(text, scheme, length) == 0) return CString(text).GetLength() > length;
    }
    return FALSE;
}

BOOL IsOpenableDocument(LPCTSTR path)
{
    const CString file = NormalisePath(path);
    if (!FileExists(file)) return FALSE;
    struct stat info;
    // The file may have vanished since the check above, and without its mode it cannot be judged,
    // so it is refused.
    if (::stat(file.ToUtf8().c_str(), &info) != 0) return FALSE;
    // One execute bit is enough, whether for owner, group or others: mode 0644 passes, 0744 does
    // not. A folder normally carries these bits too and would be refused here.
    if (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) return FALSE;
    return !HasProgramExtension(file);
}

void ReportShellExecuteError(int code, LPCTSTR file)
{
    ShowWarningText(CannotAccess(file) + "\n\n" + ShellErrorReason(code));
}

BOOL OpenDocument(LPCTSTR file)
{
    // Tested before anything else so that a missing file gets this plain message and not one about
    // a shell error or a viewer.
    if (!FileExists(NormalisePath(file))) {
        ShowWarningText(CannotAccess(file) + "\n\nUnable to open the document.");
        return FALSE;
    }
    // A Word document is opened like any other document: by the desktop's association, which is
    // also where the user chooses a word processor.
    const int result = OpenFileWithDesktop(file);
    if (result > 32) return TRUE;
    // The advice on viewers fits only a missing association. Any other failure, and a missing
    // association for other kinds of file, falls through to the general report at the end.
    if (result == kOpenNoAssociation && IsFileOfType(file, kFileTypePdf)) {
        WarnMissingViewer(
            "Unable to open Portable Document File %s.\n\nYou need to obtain and install Adobe Acrobat "
            "Reader in order to view this file.\n\nIf you have the CD version of Pellidor you'll find "
            "it on the CD. Otherwise you can get it from https://get.adobe.com/reader/.",
            file);
        return FALSE;
    }
    if (result == kOpenNoAssociation && IsFileOfType(file, kFileTypeHelp)) {
        WarnMissingViewer(
            "Unable to open Help File %s.\n\nIts possible that you need to upgrade the version of the "
            "'HTML Help Viewer' on your computer in order to view this file.\n\nIf you have the CD "
            "version of Pellidor you'll find it on the CD. Otherwise you can get it from "
            "https://www.microsoft.com/download/.",
            file);
        return FALSE;
    }
    if (result == kOpenNoAssociation && IsWebPage(file)) {
        WarnMissingViewer("Unable to show the page %s.\n\nPages such as ~AppName~'s help are shown in a web "
                          "browser, and none is set up on this computer. Install a web browser, then try "
                          "again.",
                          file);
        return FALSE;
    }
    ReportShellExecuteError(result, file);
    return FALSE;
}

BOOL ShellOpenFile(LPCTSTR file)
{
    // The flag tells the desktop call whether it gets an address (TRUE) or a file (FALSE). Text
    // with any other scheme is treated as a path and has to pass the checks for files.
    const int result =
        IsOpenableAddress(file) ? GetUiServices().OpenWithDesktop(file, TRUE) : OpenFileWithDesktop(file);
    if (result > 32) return TRUE;
    // For an address, the message names the address where it would otherwise name the file.
    ReportShellExecuteError(result, file);
    return FALSE;
}
