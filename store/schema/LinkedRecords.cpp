/*
 * Holds one shared pointer, null until set, and never deletes what it names.
 */
#include "store/schema/LinkedRecords.h"

namespace {
CLinkedRecords* g_pLinkedRecords = nullptr;
} // namespace

void SetLinkedRecords(CLinkedRecords* links)
{
    g_pLinkedRecords = links;
}

CLinkedRecords* GetLinkedRecords()
{
    return g_pLinkedRecords;
}
