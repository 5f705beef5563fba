#pragma once
// CConfigListType: a list of named configuration items of one kind that belongs to a record type
// (report and export layouts, forms and templates, decoding formats). The register owns nine such
// lists and stores them in its record, in the stored form of every named list.

#include "store/namedlists/NamedItemType.h"

class CConfigListType : public CNamedItemType
{
    DECLARE_DYNAMIC(CConfigListType)
public:
    explicit CConfigListType(CObject* pOwner = nullptr, UINT hashSize = kDefaultHashSize)
        : CNamedItemType(hashSize), m_pOwner(pOwner)
    {
    }

    // The list's owner within the record type; null until the owner sets it.
    CObject* m_pOwner;
};
