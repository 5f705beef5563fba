#pragma once
// CIndexConditionList: the selection conditions of an index or a search with the mark that says
// whether one condition suffices. Set, an empty list selects every record; clear, every condition must
// hold and an empty list selects none. The register keeps its Power Find conditions in one.

#include "store/schema/ConditionList.h"

class CIndexConditionList
{
public:
    static constexpr WORD kTag = 0xFD12;
    static constexpr WORD kFormat = 0;

    explicit CIndexConditionList(BOOL matchAny) : m_bMatchAny(matchAny) {}

    void RemoveAll() { m_conditions.DeleteAll(); }
    // Takes clones of the other's conditions and its mark; nothing when the other is this list.
    void Assign(const CIndexConditionList& other);
    // Pairwise equal conditions and both marks clear or both set.
    BOOL IsEqual(const CIndexConditionList& other) const;

    // The tag 0xFD12, the format 0, the condition list and the mark as a 32-bit word (written 0 or 1).
    void Serialize(CArchive& ar);

    CFieldConditionList m_conditions;
    BOOL m_bMatchAny;
};
