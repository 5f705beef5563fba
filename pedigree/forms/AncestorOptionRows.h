#pragma once
// The static table the ancestor option catalogue is built from: option rows, each owning one bit,
// between group headings and separators (rows without a bit) that shape the chooser's pages.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <cstddef>

enum : DWORD
{
    kRowGroupHeading = 0x01,
    kRowSeparator = 0x02,
    kRowPicture = 0x10,
    kRowFamilyFirst = 0x40,
    kRowFamilyLast = 0x80,
};

struct SAncestorOptionRow
{
    DWORD flags;
    LPCTSTR help;        // "!" and the help itself, or the phrase naming the detail
    int bit;             // -1 for a heading or separator
    LPCTSTR optionLabel; // a heading's group name
    LPCTSTR fieldLabel;
    LPCTSTR markup;
    LPCTSTR plainMarkup;
    LPCTSTR key;
    LPCTSTR fieldReference;
};

// The 170 rows in chooser order.
const SAncestorOptionRow* GetAncestorOptionRows(size_t& count);

// An option row's flags with those of the headings and separators right before it, which start its
// chooser page or its run of options, and their labels (the earliest heading's wins).
template <class Row> DWORD GatherRowGroup(const Row* rows, size_t i, CString& group, CString& subgroup)
{
    DWORD flags = rows[i].flags;
    for (size_t j = i; j > 0 && rows[j - 1].bit < 0; --j) {
        const Row& before = rows[j - 1];
        flags |= before.flags;
        if (!before.optionLabel) continue;
        if (before.flags & kRowGroupHeading)
            group = before.optionLabel;
        else
            subgroup = before.optionLabel;
    }
    return flags;
}
