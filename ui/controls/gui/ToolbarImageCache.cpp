/*
 * Entries are only appended, so an index from Add or Find stays good until RemoveAll, and since
 * each entry is held by pointer, its address survives growth of the vector.
 */
#include "ui/controls/gui/ToolbarImageCache.h"

int CToolbarImageCache::Find(UINT nToolbarId) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i]->nToolbarId == nToolbarId) return int(i);
    }
    return -1;
}

int CToolbarImageCache::Add(std::unique_ptr<Entry> entry)
{
    m_entries.push_back(std::move(entry));
    return int(m_entries.size()) - 1;
}

CToolbarImageCache::Entry* CToolbarImageCache::Get(int nIndex) const
{
    return nIndex >= 0 && size_t(nIndex) < m_entries.size() ? m_entries[size_t(nIndex)].get() : nullptr;
}

CToolbarImageCache& GlobalToolbarImages()
{
    static CToolbarImageCache cache;
    return cache;
}
