/*
 * Connects the lookup and highlight windows to the code that opens them, by registering callbacks;
 * it must run before the first title entry dialog is requested, because that request yields null
 * until a maker is installed.
 */
#include "records/breedstitles/gui/LookupDatabaseViews.h"

#include "records/breedstitles/gui/BreedEntrySheet.h"
#include "records/breedstitles/gui/ConfigureLookupDatabases.h"
#include "records/breedstitles/gui/TitleEntryDlg.h"
#include "records/breedstitles/gui/TitleHighlightStyleDlg.h"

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
