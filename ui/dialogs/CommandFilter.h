#pragma once
// CCommandFilter: overrides the enabled, checked and radio answers of a set of command ids, whichever
// object handles them (the form designer's design mode disables most commands this way). Up to four
// filters are registered at a time; for an id that two of them list, the one registered first answers.

#include "platform/base/Map.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <type_traits>

class CCommandFilter : public CObject
{
public:
    static constexpr int kSlots = 4;

    // Takes the first free slot; with all four taken the filter stays unregistered and answers nothing.
    CCommandFilter();
    ~CCommandFilter() override;
    CCommandFilter(const CCommandFilter&) = delete;
    CCommandFilter& operator=(const CCommandFilter&) = delete;

    virtual BOOL IsEnabled(UINT nId);
    virtual BOOL IsChecked(UINT nId);
    virtual BOOL IsRadioSet(UINT nId);

    // Adds the ids up to the first 0 (a first 0 adds nothing); an id already listed stays once.
    template <class... Ids> static void AddIds(CCommandFilter* pFilter, Ids... ids)
    {
        static_assert((std::is_integral_v<Ids> && ...), "command ids are numbers");
        const UINT list[] = {UINT(ids)..., 0};
        for (const UINT nId : list) {
            if (nId == 0) break;
            pFilter->m_ids[nId] = TRUE;
        }
    }

    BOOL HasId(UINT nId) const;
    BOOL IsRegistered() const;

protected:
    // Command id to TRUE; the framework's hash map (17 buckets, blocks of 10).
    CMap<UINT, UINT, BOOL, BOOL> m_ids;
};

// The filter of the lowest slot that lists the id, or null.
CCommandFilter* FindCommandFilter(UINT nId);
