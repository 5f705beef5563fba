/*
 * Marks the document passed as context modified; a null context changes nothing.
 */
#include "store/namedlists/DocumentItemTypes.h"

IMPLEMENT_DYNAMIC(CRegistersItemType, CNamedItemType)
IMPLEMENT_DYNAMIC(CDatabaseItemType, CRegistersItemType)

void CRegistersItemType::SetModified(LPARAM context)
{
    if (CDocument* document = ContextDocument(context)) document->SetModifiedFlag(TRUE);
}
