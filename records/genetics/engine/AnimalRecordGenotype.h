#pragma once
// An animal's genotype read from its record in the animal register, for the analyses over many
// animals: counted only under the genes section they ask about.

#include "records/genetics/engine/Genotype.h"
#include "records/genetics/engine/GenotypeCondition.h"
#include "pedigree/analysis/AnimalLinkFields.h"
#include "store/registers/RecordPtr.h"

#include <memory>

class CFieldValueSource;
class CGeneticsConfigParser;
class CRecord;
class CRegister;

// The genotype of animal r when the section that applies to it has this genes section at its root,
// its genotype fields are not all empty, its sex is known and is the wanted one (any for 2), and its
// genotype text reads without error; with the assumed alleles of the applying section for that sex
// when asked. False otherwise, with nothing reported. The sex goes to *sex.
bool ReadAnimalGenotype(const CGeneticsConfigParser& genesSection, CRegister& animals, int r, int wantedSex,
                        bool addAssumed, CGenotype& genotype, int& sex);

// The fields of an animal record as the configuration's usefor lines and the genotype read them, from
// the record object or a cursor on the record.
class CAnimalRecordSource : public CGeneticsFieldSource
{
public:
    explicit CAnimalRecordSource(CFieldValueSource& record) : m_record(record) {}
    bool GetFieldText(UINT fieldId, CString& text) const override;

private:
    CFieldValueSource& m_record;
};

// An animal of the register held loaded as the engine reads it; no source for a record number the
// register does not hold (a parent not given).
class CRegisterAnimalSource
{
public:
    CRegisterAnimalSource(CRegister* animals, int record);
    const CGeneticsFieldSource* Get() const { return m_source.get(); }

private:
    CRecordPtr m_holder;
    std::unique_ptr<CAnimalRecordSource> m_source;
};
