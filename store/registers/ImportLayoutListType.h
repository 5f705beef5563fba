#pragma once
// CImportLayoutListType: the configured list of a record type's text-file import layouts. Its items
// are CImportLayout objects; no record type brings stock import layouts, so the list holds only the
// user's own.

#include "store/registers/ConfigListType.h"

class CImportLayoutListType : public CConfigListType
{
    DECLARE_DYNAMIC(CImportLayoutListType)
public:
    // The owner is the register whose record type the layouts read.
    explicit CImportLayoutListType(CObject* pOwner = nullptr);

    CRuntimeClass* GetItemClass() const override;
};
