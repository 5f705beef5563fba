/*
 * Keeps one loaded database and makes each change on a freshly loaded copy, swapped in only once
 * it is saved.
 */
#include "lookup/LoadedLookupDatabase.h"

void CLoadedLookupDatabase::Open()
{
    if (m_loaded) return;
    m_loaded = m_maker();
    m_loaded->Load();
    m_loaded->AfterLoad();
}

BOOL CLoadedLookupDatabase::Edit(const Change& change, BOOL gatherValues)
{
    std::unique_ptr<CLookupDatabase> copy = m_maker();
    copy->Load();
    if (!change(*copy) || !copy->IsModified()) return FALSE;
    // The path first: the per-database settings are saved under it.
    copy->SetPathName(copy->GetFilePath());
    // When the save fails, the copy is destroyed along with its change and the loaded instance
    // stays current.
    if (!copy->OnSaveDocument(copy->GetFilePath())) return FALSE;
    m_loaded = std::move(copy);
    if (gatherValues) m_loaded->AfterLoad();
    return TRUE;
}
