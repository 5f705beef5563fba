#include "pedigree/forms/TextPedigreeFormats.h"

#include "pedigree/forms/TextPedigree.h"
#include "store/namedlists/DataFormat.h"

CString BuildImportableDecodingFormat(int generations)
{
    CTextPedigreeStyle style;
    style.SetImportable(generations);
    return BuildDecodingFormatText(style);
}

void InstallTextPedigreeFormats()
{
    SetTextPedigreeFormatMaker(BuildImportableDecodingFormat);
}
