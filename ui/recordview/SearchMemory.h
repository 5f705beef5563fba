#pragma once
// What a record list view remembers of its finds and searches while it lives: whether the last find
// found a record and which kind it was, the last search (which Add Last Search To Favourites keeps)
// and the last tag search.

#include "store/indexes/FavouriteSearch.h"

struct SSearchMemory
{
    // Find Next is offered only after a find that found a record.
    BOOL m_bLastFindFound = FALSE;
    // Find Next repeats the register's Find condition when set, else its Power Find criteria.
    BOOL m_bLastFindWasSimple = FALSE;
    CFavouriteSearch m_lastSearch;
    BOOL m_bLastSearchValid = FALSE;
    CIndexConditionList m_lastTagSearch{TRUE};
    BOOL m_bLastTagSearchValid = FALSE;
};
