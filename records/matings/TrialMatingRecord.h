#pragma once
// CTrialMatingRecord: a pairing the breeder is only considering, a father and a mother with notes, so
// that the prospective offspring's coefficients and pedigree can be looked at before mating them.

#include "store/records/Record.h"

class CTrialMatingRecord : public CRecord
{
    DECLARE_DYNCREATE(CTrialMatingRecord)
public:
    CTrialMatingRecord();
    CRecord* Clone() const override;

    // The five sample trial matings of a new database, two of them the same pair.
    void AddSampleData(CRegister& reg, const CNamedStringMap& terms) override;
    // The field lists of the stored versions 0 and 1.
    void GetFlagFieldSet(int version, CIdArray& ids) const override;
    void GetTextFieldSet(int version, CIdArray& ids) const override;
    void GetDateFieldSet(int version, CIdArray& ids) const override;
    void GetCurrencyFieldSet(int version, CIdArray& ids) const override;
    void GetLinkFieldSet(int version, CIdArray& ids) const override;
    void GetCountFieldSet(int version, CIdArray& ids) const override;
};
