/*
 * Runs the list editors and the selector-list wizard for the breeds and animal titles databases.
 * Each function hands the loaded database's Edit a callback that shows a window on the copy it is
 * given and reports whether the user ended with OK. One helper serves both list editors, with a
 * flag that turns on the parts only breeds have.
 */
#include "records/breedstitles/gui/ConfigureLookupDatabases.h"

#include "lookupfiles/gui/LookupListEditor.h"
#include "lookupfiles/gui/SelectorListSheet.h"
#include "platform/gui/WinApp.h"
#include "records/breedstitles/BreedDatabase.h"
#include "records/breedstitles/TitleDatabase.h"
#include "resources/configure_commands.h"
#include "resources/lookup_editor.h"
#include "store/document/DatabaseConfigure.h"

namespace {

// Runs the editor on the copy; whether it ended with OK (the copy is saved only when it also changed).
BOOL RunListEditor(CLookupDatabase& copy, UINT dialogId, BOOL breeds, CWnd* pParent)
{
    CLookupListEditor editor(dialogId, pParent);
    editor.m_pDatabase = &copy;
    editor.m_pRegister = &copy.GetLookupRegister();
    editor.m_bFieldLists = breeds;
    editor.m_bDefaultRecordCommands = breeds;
    if (breeds) {
        // Its terms are substituted as it is shown.
        editor.m_extras.m_strMessage = LoadedString(IDS_LOOKUP_BREEDS_INTRODUCTION);
        editor.m_extras.m_strPromptName = "PromptConfigureBreeds";
    }
    return editor.DoModal() == IDOK;
}

} // namespace

BOOL ConfigureBreeds(CWnd* pParent)
{
    // The callback's TRUE means OK was pressed, while the value returned here is Edit's own
    // result.
    return LoadedBreedDatabase().Edit(
        [&](CLookupDatabase& copy) { return RunListEditor(copy, IDD_LOOKUP_EDITOR_BREEDS, TRUE, pParent); });
}

BOOL ConfigureTitles(CWnd* pParent)
{
    return LoadedTitleDatabase().Edit(
        [&](CLookupDatabase& copy) { return RunListEditor(copy, IDD_LOOKUP_EDITOR_TITLES, FALSE, pParent); },
        FALSE);
}

BOOL ConfigureBreedSelectorList(CWnd* pParent)
{
    return LoadedBreedDatabase().Edit(
        [&](CLookupDatabase& copy) { return CSelectorListSheet(copy, pParent).DoModal() == IDOK; });
}

void InstallLookupListConfigurer()
{
    // The main window is looked up when a command runs, not at installation. Other command ids are
    // ignored.
    SetLookupListConfigurer([](UINT command) {
        if (command == ID_CONFIGURE_BREEDS)
            ConfigureBreeds(AfxGetMainWnd());
        else if (command == ID_CONFIGURE_TITLES)
            ConfigureTitles(AfxGetMainWnd());
    });
}
