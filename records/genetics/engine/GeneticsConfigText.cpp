/*
 * Loads a configuration file into lines, choosing by file kind between unsealing a whole block and
 * reading plain text; both branches leave their failure message to one shared ending.
 */
#include "records/genetics/engine/GeneticsConfigText.h"

#include "persist/ByteBlock.h"
#include "persist/FileErrorMessage.h"
#include "persist/TextFiles.h"
#include "persist/UiServices.h"
#include "text/Split.h"

BOOL ReadGeneticsConfigText(LPCTSTR path, int fileKind, CStringArray& lines, BOOL showErrors, CString* error)
{
    lines.RemoveAll();
    CString message;
    if (fileKind == kStandardGeneticsFileKind) {
        CByteBlock contents;
        if (contents.LoadSealedFile(path, kStandardGeneticsKey)) {
            contents.CrLfToLf();
            SplitBufferLines(lines, contents.GetData(), int(contents.GetSize()), TRUE);
            return TRUE;
        }
        message = GetFileErrorMessage(FileErrorRead, path, 0);
    } else if (LoadTextFileLines(lines, path, fileKind, kGeneticsLineLength, TRUE, &message)) {
        return TRUE;
    }
    // When showErrors is set, *error stays untouched even if given.
    if (showErrors)
        ShowWarningText(message);
    else if (error)
        *error = message;
    return FALSE;
}
