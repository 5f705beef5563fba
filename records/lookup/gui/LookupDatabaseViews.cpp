/*
 * Installs the window side of the lookup databases in one call: the source of title highlight
 * colours, the highlight style editor, the entry windows for titles and breeds, and the list
 * configurer.
 */
#include "records/lookup/gui/LookupDatabaseViews.h"

#include "records/lookup/gui/BreedEntrySheet.h"
#include "records/lookup/gui/ConfigureLookupDatabases.h"
#include "records/lookup/gui/TitleEntryDlg.h"
#include "records/lookup/gui/TitleHighlightStyleDlg.h"

#include "store/document/TitleHighlightStyles.h"
#include "ui/lists/gui/RecordListWnd.h"

void InstallLookupDatabaseViews()
{
    SetTitleHighlightLookup(GetOpenDatabaseTitleHighlightColour);
    InstallTitleHighlightStyleEditor();
    InstallTitleEntryDialog();
    InstallBreedEntrySheet();
    InstallLookupListConfigurer();
}
