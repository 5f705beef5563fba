#pragma once
// CExportLayoutListType: the configured list of a record type's export layouts. Its items are
// CExportLayout objects; the record type's stock layouts come in as its defaults, and the schema's two
// lists of stock layout names are the list's fixed and internal names.

#include "store/registers/ConfigListType.h"

class CExportLayoutListType : public CConfigListType
{
    DECLARE_DYNAMIC(CExportLayoutListType)
public:
    // The owner is the register whose record type gives the stock layouts.
    explicit CExportLayoutListType(CObject* pOwner = nullptr);

    // The stock layouts the list lacks, each read into a layout for its item id; a layout of a stock
    // name that the user changed keeps its text.
    void AddDefaults(LPARAM context) override;
    void GetFixedNames(CStringArray& names) const override;
    void GetInternalNames(CStringArray& names) const override;
    CRuntimeClass* GetItemClass() const override;

    // The word the organise dialog appends to its buttons.
    static const char* const kShortName;
};
