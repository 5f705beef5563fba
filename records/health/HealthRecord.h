#pragma once
// CHealthRecord: what vet and vaccination records share. Both note one animal seen by one vet, so
// both find their related records by that animal or that vet, offer the same related-record menus,
// keep follow-up flags a copy starts without, and read their older stored versions from tables.

#include "store/records/Record.h"

struct CHealthVersionFields;

// The rules by which one of the two types differs from the other.
struct CHealthTypeRules
{
    const CHealthVersionFields& (*versionFields)(int version);
    int animalField;
    int vetField;
    // The hidden indexes the related-record selections list their records through.
    LPCTSTR byAnimalIndex;
    LPCTSTR byVetIndex;
    // "... records concerning %s", filled with the linked animal's or vet's record name.
    LPCTSTR relatedCaption;
    // The related-record commands: search for, then tag, the records of the same animal and vet.
    UINT searchSameAnimal;
    UINT searchSameVet;
    UINT tagSameAnimal;
    UINT tagSameVet;
    // The flags that record which follow-ups were added; 0 ends the list early.
    int followUpFlags[2];
};

class CHealthRecord : public CRecord
{
    DECLARE_DYNAMIC(CHealthRecord)
public:
    // The related-record selections.
    enum ERelatedSelection
    {
        kSameAnimal = 0,
        kSameVet = 1,
    };

    // A copy has had none of its follow-ups added: each follow-up flag is set to No (a value, not
    // empty) through the change rule, so an edited record keeps the flag's earlier value once.
    void ClearTransient() override;

    // The records of the same animal or of the same vet, found by the linked record's name (the
    // animal's Name, the contact's title, forenames and surname) through the type's hidden index.
    // FALSE for an empty link, a linked record without a name, another selection, or a register
    // that lacks the index.
    BOOL SearchRelatedRecords(int selection, CIndexConditionList& criteria, CRecordIndex*& index,
                              CString& name) override;

    // The "Search For Associated Records" and "Tag Associated Records" popups with the two commands
    // each, and the "Linked Records" popup: the animal, its breeders and owners (only the first of
    // each with the simplified animal entry sheet), a separator and the vet.
    void AddRelatedRecordCommands(CRecordMenu& menu, CRecordCommandTable& table) override;
    void AddLinkMenuCommands(CRecordMenu& menu, CRecordMenu& dataEntry, CRecordMenu& advanced,
                             CRecordCommandTable& table) override;
    void AddTagMenuCommands(CRecordMenu& menu, CRecordMenu& advanced, CRecordCommandTable& table) override;

    void GetFlagFieldSet(int version, CIdArray& ids) const override;
    void GetTextFieldSet(int version, CIdArray& ids) const override;
    void GetDateFieldSet(int version, CIdArray& ids) const override;
    void GetCurrencyFieldSet(int version, CIdArray& ids) const override;
    void GetLinkFieldSet(int version, CIdArray& ids) const override;
    void GetCountFieldSet(int version, CIdArray& ids) const override;

protected:
    CHealthRecord() = default;
    virtual const CHealthTypeRules& Rules() const = 0;

private:
    BOOL AddSameAnimalCondition(CIndexConditionList& criteria, CString& linkedName);
    BOOL AddSameVetConditions(CIndexConditionList& criteria, CString& linkedName);
    void AddSearchPopup(CRecordMenu& menu) const;
    void AddTagPopup(CRecordMenu& menu) const;
    void AddLinkedRecordsPopup(CRecordMenu& menu, CRecordCommandTable& table);
};
