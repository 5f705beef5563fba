#pragma once
// The image lists made from toolbar bitmaps for the menus' command images: for each toolbar, its
// command ids in image order (separators left out) and its images. One cache serves the whole
// program; each menu keeps one of its own for toolbars that only it names.

#include "platform/base/Array.h"
#include "platform/gui/ImageList.h"

#include <memory>
#include <vector>

class CToolbarImageCache
{
public:
    struct Entry
    {
        UINT nToolbarId = 0;
        CUIntArray commands;
        CImageList images;
    };

    // The index of the toolbar's entry, or -1.
    int Find(UINT nToolbarId) const;
    // Takes the entry and answers its index.
    int Add(std::unique_ptr<Entry> entry);
    // Null for an index outside the cache.
    Entry* Get(int nIndex) const;
    void RemoveAll() { m_entries.clear(); }

private:
    std::vector<std::unique_ptr<Entry>> m_entries;
};

// The program's cache, filled as menus are drawn and kept until the program ends (images made once
// keep the system colours of that moment).
CToolbarImageCache& GlobalToolbarImages();
