// The fields of a vet record in the order they are registered, which is also the order of each
// kind's stored values.

#include "records/health/VetSchema.h"

#include "forms/text/StandardFormTypes.h"
#include "records/health/HealthDefinitions.h"
#include "records/health/HealthLetters.h"
#include "records/health/HealthLayouts.h"
#include "records/health/VetFields.h"
#include "records/health/VetRecord.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

namespace {

constexpr unsigned kVetIconId = 1558;
constexpr int kGoToVetRecordsCommand = 35229;
// The image of the index buttons when an index shows none of its own.
constexpr int kVetIndexImage = 0x1800;
constexpr int kVetAnimalLink = 15;
constexpr int kVetVetLink = 14;

// The order of these calls fixes where each value is stored within its kind, so moving, inserting
// or removing one changes how stored records are laid out. Among the text fields, for example, the
// summary comes before user texts 1 to 3, and the notes follow them.
void AddVetFields(CRecordSchema& schema)
{
    using namespace vet_fields;
    AddHealthAnimalLink(schema, kAnimal, kVetAnimalLink);
    schema.AddDateField(kVisitDate, kHealthRequiredDateFlags,
                        HealthDefinition("~DateOfVisit~", "~DateOfVisit~", "~Date~", "VisitDate", 10));
    AddHealthVetLink(schema, kVet, kVetVetLink);
    schema.AddTextField(kSummary, kHealthPlainFlags, HealthDefinition("~Summary~", "Summary", 40), nullptr);
    schema.AddUserTextFields1to3();
    schema.AddTextField(kNotes, kHealthNotesFlags, HealthDefinition("~Notes~", "Notes", 0), nullptr);
    schema.AddCurrencyField(kFee, kHealthPlainFlags, HealthDefinition("~Fee~", "Fee", 8));
    AddHealthFollowUpFlag(schema, kHasAddedAccountingRecord, "Has Added Accounting Record",
                          "HasAddedAccountingRecord");
    AddHealthFollowUpFlag(schema, kHasAddedAppointmentRecord, "Has Added Appointment/Task Record",
                          "HasAddedAppointmentRecord");
    AddHealthLaterUserAndAdminFields(schema);
}

// Wraps the schema so that its constructor can fill it in one go; VetSchema() makes the single
// instance.
struct CVetType
{
    CVetType()
    {
        schema.m_nTypeIndex = kVetTypeIndex;
        schema.m_nBarPictures[0] = kVetIndexImage;
        schema.m_nBarPictures[1] = kVetIndexImage;
        schema.m_strTypeName = "VetRec";
        schema.m_pRecordClass = RUNTIME_CLASS(CVetRecord);
        // The free-text fields.
        schema.m_tokenFields.SetIds({vet_fields::kSummary, 2, 3, 4, 376, 377});
        // With the current version 3 and the last plain version 1, versions 2 and 3 are the ones
        // with the count-presence byte. A change to the stored layout has to go with a new version
        // number.
        schema.m_nRecordTag = kVetRecordTag;
        schema.m_nRecordVersion = kVetRecordVersion;
        schema.m_nLastPlainVersion = kVetLastPlainVersion;
        schema.m_nPrincipalField = vet_fields::kVisitDate;
        schema.m_nIconId = kVetIconId;
        schema.m_nGotoCommand = kGoToVetRecordsCommand;
        schema.m_strSingularName = "vet record";
        schema.m_strPluralName = "vet records";
        AddVetFields(schema);
        // The <VisitDate> placeholder is the short name AddVetFields gave the visit date, so
        // renaming it there means renaming it here and in the formats below.
        schema.SetNameFormat("<RavoShortTitledName>, <VisitDate>");
        schema.m_strNameDescription = SubstitutedTerms("~Name~, ~Date~");
        AddHealthLinkedNames(schema);
        AddVetLayouts(schema);
        // The summary template comes from a static method, so no vet record has to exist while the
        // schema is still being filled.
        RegisterStandardFormTypes(schema,
                                  {"<VisitDate>, <RavoShortTitledName>", CVetRecord::GetSummaryTemplate(),
                                   CommonDetailsStyles(), CommonDetailsStyles(), CommonDetailsSampleForms(),
                                   AddVetDocumentFormTypes});
        // Finish comes last, once the fields, names, layouts and form types are all in place.
        schema.Finish();
    }
    CRecordSchema schema;
};

} // namespace

const CRecordSchema& VetSchema()
{
    // The static pointer is set once, on the first call, and the object is never deleted, so
    // references to the schema stay valid even while other statics are destroyed at exit. Nothing
    // run by the CVetType constructor may create a CVetRecord: that record's constructor calls
    // VetSchema() and would enter this initialization again before it is done.
    static CVetType* type = new CVetType;
    return type->schema;
}
