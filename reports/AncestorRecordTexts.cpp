/*
 * Reads from an ancestor's record the few texts the reports print, and answers questions about the
 * loaded genetics. A reader holds one partial record with a fixed set of fields: MoveTo points it
 * at an animal, then GetTexts builds the texts from whatever it holds. The genetics engine sees
 * the same record through a small field-source adapter.
 */
#include "reports/AncestorRecordTexts.h"

#include "records/genetics/engine/AnimalGenotype.h"
#include "records/genetics/engine/GeneDefinition.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GenotypeCondition.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "pedigree/analysis/AncestorCollector.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/TitleHighlightOutput.h"

namespace {

// The genetics engine reads the genotype fields through this view of the record.
class CAncestorGenotypeFields : public CGeneticsFieldSource
{
public:
    // Keeps only a reference, so the record must outlive the adapter; here it is made as a
    // temporary for a single call.
    explicit CAncestorGenotypeFields(CRecord& record) : m_record(record) {}
    bool GetFieldText(UINT fieldId, CString& text) const override
    {
        // An empty field is reported as absent.
        text = AnimalText(m_record, int(fieldId));
        return !text.IsEmpty();
    }

private:
    CRecord& m_record;
};

} // namespace

namespace {

// What the texts are made from: the titled name's fields, the title highlight, sex, breed and genotypes.
CIdArray AncestorTextFields(std::initializer_list<int> otherFields)
{
    // The partial record holds just these fields, so a new text in GetTexts needs its source
    // fields added here too. The genotype fields are included even when no genotype is asked for.
    CIdArray fields({animal_fields::kName, animal_fields::kFullTitle, animal_fields::kSuffix,
                     animal_fields::kTitleHighlightStyle, animal_fields::kSex, animal_fields::kType,
                     kGenotypeField, kCoatPatternGenotypeField, kCoatColourGenotypeField,
                     kEyeColourGenotypeField, kDiseaseGenotypeField, kBreedGenotypeField});
    // A field the caller names that is already listed is not added twice.
    for (const int field : otherFields)
        if (fields.Find(field) < 0) fields.Add(DWORD(field));
    return fields;
}

} // namespace

CAncestorRecordReader::CAncestorRecordReader(CRegister& animals, std::initializer_list<int> otherFields)
    : m_record(animals, AncestorTextFields(otherFields))
{
}

CRecord* CAncestorRecordReader::MoveTo(int animal)
{
    return m_record.MoveTo(animal) ? m_record.Get() : nullptr;
}

CAncestorRecordTexts CAncestorRecordReader::GetTexts(BOOL withGenotype) const
{
    CAncestorRecordTexts texts;
    // The cast gives null both for a null pointer and for a record of another class, so one test
    // returns empty texts for either.
    auto* record = dynamic_cast<CAnimalRecord*>(m_record.Get());
    if (!record) return texts;
    texts.m_strTitledName = record->GetFullTitledName();
    texts.m_strHighlight = RenderTitleHighlight(AnimalText(*record, animal_fields::kTitleHighlightStyle),
                                                ETitleHighlightOutput::kMarkup);
    texts.m_strSexLetter = record->GetSexLetter();
    // The Type field holds the full breed, group included.
    texts.m_strBreed = AnimalText(*record, animal_fields::kType);
    if (withGenotype) texts.m_strGenotype = GetCombinedGenotype(CAncestorGenotypeFields(*record));
    return texts;
}

CAncestorRecordTexts ReadAncestorRecordTexts(CRegister& animals, int animal, BOOL withGenotype)
{
    // A reader is set up for this one animal; to go through many, keep one CAncestorRecordReader
    // and move it. The result of MoveTo can be ignored because GetTexts copes with a missing
    // record.
    CAncestorRecordReader reader(animals);
    reader.MoveTo(animal);
    return reader.GetTexts(withGenotype);
}

CString ExpandAncestorTemplate(CRegister& animals, int animal, const CString& templateText)
{
    // The empty result lets FormatAncestorList leave out the comma that would precede the
    // expansion.
    if (templateText.IsEmpty() || !animals.HasRecord(animal)) return CString();
    return animals.FormatRecordName(animal, templateText, "", "", 0);
}

int GetAnimalGeneticsSexSystem(CRecord& animal)
{
    const CUserGenetics* configuration = GetGeneticsConfiguration();
    // Without a configuration the section is null as well, so the single test below covers both
    // cases.
    const CGeneticsConfigParser* section =
        configuration ? configuration->FindSectionForRecord(CAncestorGenotypeFields(animal)) : nullptr;
    if (!section) return CAncestorCollector::kNoSexSystem;
    // A section with any system other than XY counts as ZW.
    return section->GetSexSystem() == CGeneticsConfigParser::kSexSystemXY ? CAncestorCollector::kSystemXY
                                                                          : CAncestorCollector::kSystemZW;
}

BOOL IsGeneticsAvailable()
{
    return CheckGeneticsAvailable().IsEmpty();
}
