/*
 * Gives the genetics engine its view of animal records. CAnimalRecordSource answers single field
 * texts, ReadAnimalGenotype uses it to find the section and read the alleles, and
 * CRegisterAnimalSource keeps a record held for as long as its source is in use.
 */
#include "records/genetics/engine/AnimalRecordGenotype.h"

#include "records/genetics/engine/AnimalGenotype.h"
#include "records/genetics/engine/GenotypeCondition.h"
#include "records/genetics/engine/GenotypeText.h"
#include "records/genetics/engine/UserGenetics.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/TextField.h"

bool CAnimalRecordSource::GetFieldText(UINT fieldId, CString& text) const
{
    // As the record's IsFieldEmpty and GetFieldText read it.
    const CFieldType* value = m_record.PeekFieldValue(int(fieldId), CFieldType::kCurrentValues);
    if (!value || value->m_bEmpty) return false;
    const auto* textValue = DynamicDowncast<CTextFieldType>(
        m_record.GetTypedFieldValue(int(fieldId), CFieldType::kCurrentValues));
    // A field that has a value but is not a text field returns true with an empty text, so callers
    // that need text must test for that as well.
    text = textValue ? textValue->m_strText : CString();
    return true;
}

bool ReadAnimalGenotype(const CGeneticsConfigParser& genesSection, CRegister& animals, int r, int wantedSex,
                        bool addAssumed, CGenotype& genotype, int& sex)
{
    const CUserGenetics* owner = genesSection.GetOwner();
    if (!owner || !animals.m_allocated.Contains(r)) return false;
    CRecordPtr holder(&animals, r);
    CRecord* record = holder.Get();
    if (!record) return false;
    const CAnimalRecordSource source(*record);
    const CGeneticsConfigParser* section = owner->FindSectionForRecord(source);
    // Compared by address: only the very same genes section counts, so genotypes gathered over
    // many animals refer to one set of genes.
    if (!section || section->GetGenesSection() != &genesSection) return false;
    const CString text = GetCombinedGenotype(source);
    if (text.IsEmpty()) return false;
    sex = record->GetFieldInt(kAnimalSexField, kSexUnknown, 0);
    // The sex has already been written to the caller at this point, so it is meaningful only when
    // the function returns true.
    if (sex != kSexFemale && sex != kSexMale) return false;
    if (wantedSex != kSexUnknown && wantedSex != sex) return false;
    genotype = CGenotype();
    // No leniency here, and the genotype may be partly filled when the text does not read.
    if (!CheckAllelePairs(*section, text, genotype, sex, 0).IsEmpty()) return false;
    if (addAssumed) section->AddAssumedAlleles(genotype, sex);
    return true;
}

CRegisterAnimalSource::CRegisterAnimalSource(CRegister* animals, int record)
{
    if (!animals || !animals->HasRecord(record)) return;
    m_holder.Bind(animals, record);
    // The source refers to the record by reference, so it depends on m_holder, which is declared
    // before it and therefore destroyed after it.
    if (CRecord* loaded = m_holder.Get()) m_source = std::make_unique<CAnimalRecordSource>(*loaded);
}
