#pragma once
// CMatingRecord: one mating of a father and a mother, with its dates, stud fee and litter; the values
// computed from them (due date, ready date, total charge, litter counts, the prospective offspring's
// coefficients), the litter as a temporary index and the field lists of every older stored version.

#include "store/records/Record.h"

class CMatingRecord : public CRecord
{
    DECLARE_DYNCREATE(CMatingRecord)
public:
    CMatingRecord();
    CRecord* Clone() const override;

    // A copy of a mating has not had its stud fee accounting record added: it is offered again.
    void ClearTransient() override;
    // The three sample matings of a new database.
    void AddSampleData(CRegister& reg, const CNamedStringMap& terms) override;

    // The field lists of the stored versions 0 to 3; each version extends the one before.
    void GetFlagFieldSet(int version, CIdArray& ids) const override;
    void GetTextFieldSet(int version, CIdArray& ids) const override;
    void GetDateFieldSet(int version, CIdArray& ids) const override;
    void GetCurrencyFieldSet(int version, CIdArray& ids) const override;
    void GetLinkFieldSet(int version, CIdArray& ids) const override;
    void GetCountFieldSet(int version, CIdArray& ids) const override;
};
