#include "records/lookup/gui/LookupDatabaseViews.h"

#include "store/document/TitleHighlightStyles.h"
#include "ui/lists/gui/RecordListWnd.h"

void InstallLookupDatabaseViews()
{
    SetTitleHighlightLookup(GetOpenDatabaseTitleHighlightColour);
}
