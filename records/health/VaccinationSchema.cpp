// The fields of a vaccination record in the order they are registered, which is also the order of
// each kind's stored values: sets 1 to 4 among the first fields, sets 5 to 8 after the
// administrative ones, as they were added long after.

#include "records/health/VaccinationSchema.h"

#include "forms/text/StandardFormTypes.h"
#include "records/health/HealthDefinitions.h"
#include "records/health/HealthLetters.h"
#include "records/health/HealthLayouts.h"
#include "records/health/VaccinationFields.h"
#include "records/health/VaccinationRecord.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

namespace {

constexpr unsigned kVaccinationIconId = 1553;
constexpr int kGoToVaccinationsCommand = 35225;
constexpr int kVaccinationIndexImage = 0x2100;
constexpr int kVaccinationAnimalLink = 17;
constexpr int kVaccinationVetLink = 16;

// The key of a set's field: the name alone for set 1, followed by the set's digit from set 2 on.
CString SetKey(LPCTSTR name, int n)
{
    // SetKey("Type", 1) gives "Type" and SetKey("Type", 3) gives "Type3". Forms and name formats
    // refer to fields by these keys, so changing one breaks the texts that use it.
    CString key(name);
    if (n > 1) key.AppendFormat("%d", n);
    return key;
}

// Unlike the key, the label carries its number for set 1 too: "~VaccineType~ (1)".
CString SetLabel(LPCTSTR term, int n)
{
    CString label;
    label.Format("%s (%d)", term, n);
    return label;
}

// Brand, batch numbers, type is also the order in which the older version lists name a set's
// fields. Since registration order is stored order, the three calls must not be rearranged.
void AddSet(CRecordSchema& schema, int n)
{
    using namespace vaccination_fields;
    schema.AddTextField(BrandField(n), kHealthPlainFlags,
                        HealthDefinition(SetLabel("~VaccineBrand~", n), SetKey("VaccineBrand", n), 0),
                        nullptr);
    schema.AddTextField(BatchNumbersField(n), kHealthPlainFlags,
                        HealthDefinition(SetLabel("~VaccineBatchNos~", n), SetKey("BatchNumbers", n), 0),
                        nullptr);
    schema.AddTextField(TypeField(n), kHealthPlainFlags,
                        HealthDefinition(SetLabel("~VaccineType~", n), SetKey("Type", n), 20), nullptr);
}

// Among the texts this gives set 1, the user texts, the notes, sets 2 to 4, the later user texts
// and then sets 5 to 8. A new field placed between these would shift the stored position of the
// later ones of its kind.
void AddVaccinationFields(CRecordSchema& schema)
{
    using namespace vaccination_fields;
    AddHealthAnimalLink(schema, kAnimal, kVaccinationAnimalLink);
    schema.AddDateField(kDate, kHealthRequiredDateFlags, HealthDefinition("~Date~", "Date", 10));
    AddHealthVetLink(schema, kVet, kVaccinationVetLink);
    AddSet(schema, 1);
    schema.AddUserTextFields1to3();
    schema.AddTextField(kNotes, kHealthNotesFlags, HealthDefinition("~Notes~", "Notes", 10), nullptr);
    for (int n = 2; n <= 4; ++n)
        AddSet(schema, n);
    AddHealthFollowUpFlag(schema, kHasAddedVetRecord, "Has Added Vet Record", "HasAddedVetRecord");
    AddHealthLaterUserAndAdminFields(schema);
    for (int n = 5; n <= kSetCount; ++n)
        AddSet(schema, n);
}

// Builds the schema in its constructor, so that the single static object in VaccinationSchema() is
// complete as soon as it exists. The general settings come first, then the fields, the names, the
// layouts and the form types.
struct CVaccinationType
{
    CVaccinationType()
    {
        using namespace vaccination_fields;
        schema.m_nTypeIndex = kVaccinationTypeIndex;
        schema.m_nBarPictures[0] = kVaccinationIndexImage;
        schema.m_nBarPictures[1] = kVaccinationIndexImage;
        schema.m_strTypeName = "JabRec";
        schema.m_pRecordClass = RUNTIME_CLASS(CVaccinationRecord);
        // The free-text fields: the sets' fields by id, then the user texts.
        for (int id = TypeField(1); id <= BatchNumbersField(4); ++id)
            schema.m_tokenFields.Add(DWORD(id));
        // Two loops, because the ids jump between sets 4 and 5: the first covers 232 to 243, this
        // one 446 to 457. Both rely on the ids of neighbouring sets following on without a gap.
        for (int id = TypeField(5); id <= BatchNumbersField(kSetCount); ++id)
            schema.m_tokenFields.Add(DWORD(id));
        for (int id : {2, 3, 4, 376, 377})
            schema.m_tokenFields.Add(DWORD(id));
        schema.m_nRecordTag = kVaccinationRecordTag;
        schema.m_nRecordVersion = kVaccinationRecordVersion;
        schema.m_nLastPlainVersion = kVaccinationLastPlainVersion;
        schema.m_nPrincipalField = kDate;
        schema.m_nIconId = kVaccinationIconId;
        schema.m_nGotoCommand = kGoToVaccinationsCommand;
        schema.m_strSingularName = "vaccination record";
        schema.m_strPluralName = "vaccination records";
        AddVaccinationFields(schema);
        // <Summary> is no stored field but the computed value named further down, so a record's
        // name changes with its types.
        schema.SetNameFormat("<RavoShortTitledName>, <Date>, <Summary>");
        schema.m_strNameDescription = SubstitutedTerms("~Name~, ~Date~, ~Summary~");
        AddHealthLinkedNames(schema);
        // The computed summary of the types, for forms, markup and the title.
        schema.AddFieldName("~Summary~", "Summary", TRUE);
        AddVaccinationLayouts(schema);
        // <Type> is the key of set 1 alone, so this pattern shows one type where the record name
        // above shows them all through <Summary>.
        RegisterStandardFormTypes(schema, {"<Date>, <RavoShortTitledName>, <Type>",
                                           CVaccinationRecord::GetSummaryTemplate(), CommonDetailsStyles(),
                                           CommonDetailsStyles(), CommonDetailsSampleForms(),
                                           AddVaccinationDocumentFormTypes});
        // Comes last, once the fields, names, layouts and form types are all in place.
        schema.Finish();
    }
    CRecordSchema schema;
};

} // namespace

const CRecordSchema& VaccinationSchema()
{
    // Made on the first call and not deleted, so the schema pointers that records keep stay valid
    // until the program ends. Nothing run by the constructor may create a vaccination record,
    // since that would call this function again while the static is still being initialised.
    static CVaccinationType* type = new CVaccinationType;
    return type->schema;
}
