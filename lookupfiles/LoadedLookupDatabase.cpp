#include "lookupfiles/LoadedLookupDatabase.h"

#include "lookupfiles/LookupListEditorModel.h"
#include "persist/UiServices.h"
#include "resources/lookup_databases.h"

void CLoadedLookupDatabase::Open()
{
    if (m_loaded) return;
    m_loaded = m_maker();
    m_loaded->Load();
    m_loaded->AfterLoad();
    MoveFormerDeleteAnswer(*m_loaded);
}

BOOL CLoadedLookupDatabase::Edit(const Change& change, BOOL gatherValues)
{
    std::unique_ptr<CLookupDatabase> copy = m_maker();
    copy->Load();
    if (!change(*copy) || !copy->IsModified()) return FALSE;
    // The path name an opened database has, which the instance keeps once it replaces the loaded one.
    copy->SetPathName(copy->GetFilePath());
    const BOOL saved = copy->OnSaveDocument(copy->GetFilePath());
    // The change is kept for this run even when the file could not take it: the user has made it and
    // goes on with it, and is told that it will not outlast the program.
    m_loaded = std::move(copy);
    if (gatherValues) m_loaded->AfterLoad();
    if (!saved) {
        CString text;
        text.Format(LoadedString(IDS_LOOKUP_CHANGE_NOT_SAVED), LPCTSTR(m_loaded->GetSingularName()));
        GetUiServices().ShowMessage(text, kMessageBoxWarning, 0);
    }
    return TRUE;
}
