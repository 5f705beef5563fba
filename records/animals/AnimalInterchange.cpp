// The animal's part of the XML interchange format and of the summary: which fields are written, under
// which ids, and the summary's template.
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"

using namespace animal_fields;

namespace {

struct CAnimalXmlField
{
    int xmlId;
    int fieldId;
    // For a link: the field of the linked record that is written in its place.
    int linkedField;
};

// Negative ids are fields the format gained after its first published version.
constexpr CAnimalXmlField kAnimalXmlFields[] = {
    {500, kName, 0},
    {501, kPetName, 0},
    {502, kSex, 0},
    {505, kStatus, 0},
    {-101, kShowMissingAncestorsAs, 0},
    {-103, kVaccinationSummary, 0},
    {611, kSalePrice, 0},
    {617, kPurchasePrice, 0},
    {506, kFather, kName},
    {507, kMother, kName},
    {509, kDateOfBirth, 0},
    {560, kDateOfDeath, 0},
    {561, kCauseOfDeath, 0},
    {562, kWeight, 0},
    {546, kCage, 0},
    {545, kBrandMark, 0},
    {600, kImportFromCountry, 0},
    {603, kExportToCountry, 0},
    {725, kFaults, 0},
    {544, kTattoo, 0},
    {616, kBoughtOnDate, 0},
    {610, kSoldOnDate, 0},
    {571, kBloodType, 0},
    {574, kHealthNotes, 0},
    {570, kTemperament, 0},
    {708, kBreed, 0},
    {750, kGenotype, 0},
    {800, kGestationPeriod, 0},
    {702, kCoatPattern, 0},
    {751, kCoatPatternGenotype, 0},
    {700, kCoatColour, 0},
    {752, kCoatColourGenotype, 0},
    {704, kEyeColour, 0},
    {753, kEyeColourGenotype, 0},
    {714, kEarType, 0},
    {716, kTailType, 0},
    {718, kFurType, 0},
    {525, kSuffix, 0},
    {-106, kInbreedingLock, 0},
    {706, kVariety, 0},
    {805, kLegs, 0},
    {806, kGCNumber, 0},
    {801, kPoints, 0},
    {-107, kIsActive, 0},
    {728, kIsNonStandard, 0},
    {-108, kIncludeInRegDocs, 0},
    {-109, kIsForBreeding, 0},
    {-110, kAlternateName, 0},
    {754, kDiseaseGenotype, 0},
    {-111, kBreedGenotype, 0},
};

static_assert(std::size(kAnimalXmlFields) == 50);

constexpr const char* kSummaryLines[] = {
    "~Name~: <Name>",
    "~FullAnimalTitle~: <FullTitle>",
    "~Sex~: <Sex>",
    "~DateOfBirth~: <DateOfBirth>",
    "~InbreedingCoefficient~: <InbreedingCoefficient>",
    "~ShortRegistrationNo~: <RegNo>",
    "~Variety~: <Var>",
    "~Father~: <FatherFullTitledName>",
    "~Mother~: <MotherFullTitledName>",
    "~OfTheFather~ ~ShortRegistrationNo~: <FatherRegNo>",
    "~Breeder~: <BreederFullName>",
    "~Owner~: <OwnerFullName>",
    "#~Offspring~: <OffspringCount>",
};

} // namespace

void CAnimalRecord::GetXmlFieldIds(CDWordArray& xmlIds, CIdArray& fieldIds, CDWordArray& linkedFields,
                                   CDWordArray& bits1, CDWordArray& bits2, BOOL includeUserFields) const
{
    CRecord::GetXmlFieldIds(xmlIds, fieldIds, linkedFields, bits1, bits2, includeUserFields);
    for (const CAnimalXmlField& field : kAnimalXmlFields) {
        xmlIds.Add(DWORD(field.xmlId));
        fieldIds.Add(DWORD(field.fieldId));
        linkedFields.Add(DWORD(field.linkedField));
        bits1.Add(0);
        bits2.Add(0);
    }
}

CString CAnimalRecord::GetSummaryTemplate()
{
    CString summary;
    for (const char* line : kSummaryLines)
        summary += CString("    ") + line + "\n";
    return summary;
}
