#pragma once
// CContactRecord: one contact (a breeder, owner, buyer, judge, vet, club or supplier) of the contact
// register, with the contact's computed fields, the roles a new contact starts with and the field
// lists of every older stored version.

#include "store/records/Record.h"

class CContactRecord : public CRecord
{
    DECLARE_DYNCREATE(CContactRecord)
public:
    CContactRecord();
    CRecord* Clone() const override;

    // The field lists of the stored versions 0 to 8; each version extends the one before.
    void GetFlagFieldSet(int version, CIdArray& ids) const override;
    void GetTextFieldSet(int version, CIdArray& ids) const override;
    void GetDateFieldSet(int version, CIdArray& ids) const override;
    void GetCurrencyFieldSet(int version, CIdArray& ids) const override;
    void GetCountFieldSet(int version, CIdArray& ids) const override;
};
