#pragma once
// CAnimalRecord: one animal of the animal register, with its parents, breeders, owners and the other
// contacts it links to, and the field lists of every older stored version.

#include "store/records/Record.h"

class CAnimalRecord : public CRecord
{
    DECLARE_DYNCREATE(CAnimalRecord)
public:
    CAnimalRecord();
    CRecord* Clone() const override;

    // The link ids of the records that a count field counts: the offspring count counts the animals
    // whose father or mother is this one, the other counts the records of their own type. Any other
    // field counts nothing.
    void GetCountedLinks(int fieldId, CIdArray& linkIds) const override;
    // The animal register keeps its table of parent links up to date through this hook.
    CRegisterHook* CreateRegisterHook(CRegister* pRegister) const override;

    // The field lists of the stored versions 0 to 12; each version extends the one before.
    void GetFlagFieldSet(int version, CIdArray& ids) const override;
    void GetTextFieldSet(int version, CIdArray& ids) const override;
    void GetDateFieldSet(int version, CIdArray& ids) const override;
    void GetTimeFieldSet(int version, CIdArray& ids) const override;
    void GetCurrencyFieldSet(int version, CIdArray& ids) const override;
    void GetLinkFieldSet(int version, CIdArray& ids) const override;
    void GetCountFieldSet(int version, CIdArray& ids) const override;
};
