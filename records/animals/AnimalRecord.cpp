#include "records/animals/AnimalRecord.h"

#include "pedigree/analysis/ParentLinkTable.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalSchema.h"
#include "records/animals/AnimalVersions.h"

#include <memory>

IMPLEMENT_DYNCREATE(CAnimalRecord, CRecord)

CAnimalRecord::CAnimalRecord()
{
    m_pSchema = &AnimalSchema();
    SizeValueArrays();
}

CRecord* CAnimalRecord::Clone() const
{
    auto copy = std::make_unique<CAnimalRecord>();
    copy->CopyFrom(*this);
    return copy.release();
}

void CAnimalRecord::GetCountedLinks(int fieldId, CIdArray& linkIds) const
{
    using namespace animal_fields;
    switch (fieldId) {
    case kOffspringCount:
        linkIds.SetIds({kFatherLink, kMotherLink});
        break;
    case kMatingCount:
        linkIds.SetIds({9, 10});
        break;
    case kShowRecordCount:
        linkIds.SetIds({11});
        break;
    case kVetRecordCount:
        linkIds.SetIds({15});
        break;
    case kVaccinationRecordCount:
        linkIds.SetIds({17});
        break;
    case kTrialMatingCount:
        linkIds.SetIds({18, 19});
        break;
    case kAccountingRecordCount:
        linkIds.SetIds({22});
        break;
    case kAppointmentRecordCount:
        linkIds.SetIds({20});
        break;
    default:
        linkIds.RemoveAll();
        break;
    }
}

CRegisterHook* CAnimalRecord::CreateRegisterHook(CRegister* pRegister) const
{
    return CreateParentLinkageHook(pRegister);
}

void CAnimalRecord::GetFlagFieldSet(int version, CIdArray& ids) const
{
    ids = AnimalVersionFields(version).flags;
}

void CAnimalRecord::GetTextFieldSet(int version, CIdArray& ids) const
{
    ids = AnimalVersionFields(version).texts;
}

void CAnimalRecord::GetDateFieldSet(int version, CIdArray& ids) const
{
    ids = AnimalVersionFields(version).dates;
}

void CAnimalRecord::GetTimeFieldSet(int version, CIdArray& ids) const
{
    ids = AnimalVersionFields(version).times;
}

void CAnimalRecord::GetCurrencyFieldSet(int version, CIdArray& ids) const
{
    ids = AnimalVersionFields(version).currencies;
}

void CAnimalRecord::GetLinkFieldSet(int version, CIdArray& ids) const
{
    ids = AnimalVersionFields(version).links;
}

void CAnimalRecord::GetCountFieldSet(int version, CIdArray& ids) const
{
    ids = AnimalVersionFields(version).counts;
}
