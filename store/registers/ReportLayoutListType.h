#pragma once
// CReportLayoutListType: the configured list of a record type's report layouts. Its items are
// CReportLayout objects; the record type's ready-made layouts come in as its defaults, its first list
// of ready-made names are the layouts that cannot be edited, and both lists together the names that
// can be neither deleted nor renamed.

#include "store/registers/ConfigListType.h"

class CReportLayoutListType : public CConfigListType
{
    DECLARE_DYNAMIC(CReportLayoutListType)
public:
    // The owner is the register whose record type gives the ready-made layouts.
    explicit CReportLayoutListType(CObject* pOwner = nullptr);

    // The ready-made layouts the list lacks, with the text as registered; a layout of a ready-made
    // name that the user changed keeps its text.
    void AddDefaults(LPARAM context) override;
    void GetFixedNames(CStringArray& names) const override;
    void GetInternalNames(CStringArray& names) const override;
    CRuntimeClass* GetItemClass() const override;

    // The word the organise dialog appends to its buttons.
    static const char* const kShortName;
};
