#include "pedigree/reports/AncestorRecordTexts.h"

#include "genetics/engine/AnimalGenotype.h"
#include "genetics/engine/GeneticsConfigParser.h"
#include "genetics/engine/GenotypeCondition.h"
#include "genetics/engine/LoadedGenetics.h"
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
    explicit CAncestorGenotypeFields(CRecord& record) : m_record(record) {}
    bool GetFieldText(UINT fieldId, CString& text) const override
    {
        text = AnimalText(m_record, int(fieldId));
        return !text.IsEmpty();
    }

private:
    CRecord& m_record;
};

} // namespace

CAncestorRecordTexts ReadAncestorRecordTexts(CRegister& animals, int animal, BOOL withGenotype)
{
    CAncestorRecordTexts texts;
    if (!animals.HasRecord(animal)) return texts;
    CRecordPtr holder(&animals, animal);
    auto* record = dynamic_cast<CAnimalRecord*>(holder.Get());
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

CString ExpandAncestorTemplate(CRegister& animals, int animal, const CString& templateText)
{
    if (templateText.IsEmpty() || !animals.HasRecord(animal)) return CString();
    return animals.FormatRecordName(animal, templateText, "", "", 0);
}

int GetAnimalGeneticsSexSystem(CRecord& animal)
{
    const CUserGenetics* configuration = GetGeneticsConfiguration();
    const CGeneticsConfigParser* section =
        configuration ? configuration->FindSectionForRecord(CAncestorGenotypeFields(animal)) : nullptr;
    if (!section) return CAncestorCollector::kNoSexSystem;
    return section->GetSexSystem() == CGeneticsConfigParser::kSexSystemXY ? CAncestorCollector::kSystemXY
                                                                          : CAncestorCollector::kSystemZW;
}

BOOL IsGeneticsAvailable()
{
    return CheckGeneticsAvailable().IsEmpty();
}
