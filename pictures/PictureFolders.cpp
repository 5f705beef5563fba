/*
 * Expands the program folder's term and puts the preferred folder, when set, ahead of it.
 */
#include "pictures/PictureFolders.h"

#include "persist/PreferenceValues.h"
#include "text/TermTable.h"

CString GetPictureSearchFolders()
{
    CString programFolder;
    SubstituteTerms("~InstDir~", programFolder);
    if (DefaultPictureFolder.IsEmpty()) return programFolder;
    return DefaultPictureFolder + ";" + programFolder;
}
