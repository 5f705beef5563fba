/*
 * Keeps a process-wide table of filters that register themselves on construction and leave on
 * destruction, and searches it by command id from the lowest slot up.
 */
#include "ui/dialogs/CommandFilter.h"

namespace {

// The registered filters; the table is process-wide and used on the user-interface thread only.
CCommandFilter* g_filters[CCommandFilter::kSlots] = {};

} // namespace

CCommandFilter::CCommandFilter()
{
    for (CCommandFilter*& slot : g_filters) {
        if (!slot) {
            slot = this;
            break;
        }
    }
}

CCommandFilter::~CCommandFilter()
{
    // Clearing the slot keeps later lookups from reaching a destroyed object. The next filter
    // constructed takes the lowest free slot and so answers ahead of those in higher ones.
    for (CCommandFilter*& slot : g_filters) {
        if (slot == this) slot = nullptr;
    }
    m_ids.RemoveAll();
}

BOOL CCommandFilter::IsEnabled(UINT)
{
    return TRUE;
}
BOOL CCommandFilter::IsChecked(UINT)
{
    return FALSE;
}
BOOL CCommandFilter::IsRadioSet(UINT)
{
    return FALSE;
}

BOOL CCommandFilter::HasId(UINT nId) const
{
    return m_ids.PLookup(nId) != nullptr;
}

BOOL CCommandFilter::IsRegistered() const
{
    for (CCommandFilter* slot : g_filters) {
        if (slot == this) return TRUE;
    }
    return FALSE;
}

CCommandFilter* FindCommandFilter(UINT nId)
{
    for (CCommandFilter* slot : g_filters) {
        if (slot && slot->HasId(nId)) return slot;
    }
    return nullptr;
}
