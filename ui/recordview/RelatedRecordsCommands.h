#pragma once
// The commands that find the records related to a record (its descendants, its siblings, as its type
// numbers its related selections): one shows them as the search results of their register, its twin
// tags them. Both are enabled only when some record other than the owner itself is related.

#include "store/registers/IndexConditionList.h"
#include "ui/dialogs/Command.h"

class CRecord;
class CRecordIndex;
class CRecordViewPlaces;

class CRelatedRecordsCommand : public CCommand
{
public:
    CRelatedRecordsCommand(CRecord& owner, UINT nId, int selection, CRecordViewPlaces& places);

    // Asks the owner for the selection's criteria, index and name, then whether the index lists a
    // record that meets them, the owner itself not counting.
    virtual BOOL IsAvailable();
    BOOL IsEnabled() override;

    int m_nSelection;
    CIndexConditionList m_criteria{FALSE};
    CRecordIndex* m_pIndex = nullptr;
    CString m_strName;

protected:
    // The register number of the index's register.
    int GetRegisterNumber() const;

    CRecord& m_owner;
    CRecordViewPlaces& m_places;
};

// Shows the related records in the search results of their register, under the selection's name,
// in the results' own sort order and columns.
class CShowRelatedCommand : public CRelatedRecordsCommand
{
public:
    using CRelatedRecordsCommand::CRelatedRecordsCommand;
    void Execute() override;
};

// Tags every related record and tells how many.
class CTagRelatedCommand : public CRelatedRecordsCommand
{
public:
    using CRelatedRecordsCommand::CRelatedRecordsCommand;
    void Execute() override;
};
