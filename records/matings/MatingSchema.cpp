#include "records/matings/MatingSchema.h"

#include "forms/builtin/StockForms.h"
#include "forms/builtin/WizardFormTypes.h"
#include "forms/text/DocumentFormWizard.h"
#include "forms/text/StandardFormType.h"
#include "forms/text/StandardFormTypes.h"
#include "records/matings/MatingFields.h"
#include "records/matings/MatingFormElements.h"
#include "records/matings/MatingLetters.h"
#include "records/matings/MatingPredictionsForms.h"
#include "records/matings/MatingPedigreeForms.h"
#include "records/matings/MatingRecord.h"
#include "records/matings/MatingTypeParts.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/YesNoChoiceTables.h"
#include "text/TermTable.h"

namespace {

constexpr unsigned kMatingIconId = 1555;
constexpr int kGoToMatingsCommand = 35226;
constexpr int kMatingButtonImage = 0x1600;
constexpr int kFatherLinkId = 9;
constexpr int kMotherLinkId = 10;

// Flag words of the mating's fields.
constexpr DWORD kRequiredDateFlags = 0x8051E;
constexpr DWORD kMatingNotesFlags = 0x1000C;
constexpr DWORD kMatingPlainFlags = 0x50E;
constexpr DWORD kMatingListedFlags = 0x70E;
constexpr DWORD kDietFlags = 0x1060C;
constexpr DWORD kMatingDateFlags = 0x8050E;
constexpr DWORD kStudFeeFlagFlags = 0x20001;

void AddMatingTexts(CRecordSchema& schema)
{
    schema.AddTextField(mating_fields::kNotes, kMatingNotesFlags, MatingDefinition("~Notes~", "Notes", 0),
                        nullptr);
    schema.AddTextField(mating_fields::kTag, kMatingPlainFlags, MatingDefinition("~Tag~", "Tag", 0), nullptr);
    schema.AddTextField(mating_fields::kReasonForCosts, kMatingPlainFlags,
                        MatingDefinition("~ReasonForCosts~", "ReasonForCosts", 0), nullptr);
    schema.AddTextField(mating_fields::kNumberLive, kMatingListedFlags,
                        MatingDefinition("#~NumberLive~", "NumberLive", 0), nullptr);
    schema.AddTextField(mating_fields::kNumberStillborn, kMatingListedFlags,
                        MatingDefinition("#~NumberStillborn~", "NumberStillborn", 0), nullptr);
    schema.AddTextField(mating_fields::kNumberDiedInNesting, kMatingListedFlags,
                        MatingDefinition("#~NumberDiedInNesting~", "NumberDiedInNesting", 0), nullptr);
    schema.AddTextField(mating_fields::kDiet, kDietFlags, MatingDefinition("~Diet~", "Diet", 0), nullptr);
    schema.AddTextField(mating_fields::kReadyIn, kMatingListedFlags,
                        MatingDefinition("~ReadyAfter~", "ReadyIn", 0), nullptr);
}

void AddMatingFields(CRecordSchema& schema)
{
    AddMatingParentLinks(schema, mating_fields::kFather, kFatherLinkId, mating_fields::kMother,
                         kMotherLinkId);
    schema.AddDateField(mating_fields::kStartDate, kRequiredDateFlags,
                        MatingDefinition("~StartDate~", "StartDate", 10));
    schema.AddUserTextFields1to3();
    AddMatingTexts(schema);
    schema.AddDateField(mating_fields::kEndDate, kMatingDateFlags,
                        MatingDefinition("~EndDate~", "EndDate", 10));
    schema.AddDateField(mating_fields::kDateOfBirth, kMatingDateFlags,
                        "~DateOfBirth~\n~DateOfBirth~\n~DOB~\nDateOfBirth\n10");
    schema.AddCurrencyField(mating_fields::kFee, kMatingPlainFlags, MatingDefinition("~Fee~", "Fee", 8));
    schema.AddCurrencyField(mating_fields::kCosts, kMatingPlainFlags,
                            MatingDefinition("~Costs~", "Costs", 8));
    const CYesNoChoiceTables& yesNo = YesNoChoiceTables();
    schema.AddChoiceField(mating_fields::kHasAddedStudFeeRecord, kStudFeeFlagFlags,
                          MatingDefinition("Has Added Stud Fee And Costs Accounting Record",
                                           "HasAddedStudFeeAndCostsAccountingRecord", 4),
                          &yesNo.m_choices, &yesNo.m_choiceNames, -1, -1, -1);
    schema.AddUserTextFields4to5();
    schema.AddUserDateFields();
    schema.AddUserFlagFields();
    schema.AddUserCurrencyFields();
    schema.AddUserCountFields();
    schema.AddCountField(mating_fields::kSurvivingMales, kMatingPlainFlags,
                         MatingDefinition("#~SurvivingMales~", "SurvivingMales", 8));
    schema.AddCountField(mating_fields::kSurvivingFemales, kMatingPlainFlags,
                         MatingDefinition("#~SurvivingFemales~", "SurvivingFemales", 8));
    schema.AddAdminFields();
}

// The keys about the mating's dates come first; those about the pair follow.
void AddMatingOutputKeys(CRecordSchema& schema)
{
    schema.AddFieldName("~DueDate~", "ExpectedDateOfBirth", TRUE);
    schema.AddFieldName("~MatingDates~", "MatingDates", TRUE);
    schema.AddFieldName("~NestingPeriod~", "ReadyWhenPeriod", TRUE);
    schema.AddFieldName("~ReadyBy~ ~Date~", "ReadyWhenDate", TRUE);
    schema.AddFieldName("~Expected~ ~Offspring~", "ExpectedOffspring", FALSE);
    AddPairOutputKeys(schema, false);
}

void AddMatingLayouts(CRecordSchema& schema)
{
    const std::vector<CMatingColumnSet> sets = {
        {"Main Details",
         {{"FatherShortTitledName", 2},
          {"MotherShortTitledName", 2},
          {"StartDate", 0.75},
          {"Fee", 0.5},
          {"DateOfBirth", 0.75},
          {"NumberLive", 0.5}},
         "Default-Portrait"},
        {"Notes",
         {{"FatherShortTitledName", 2}, {"MotherShortTitledName", 2}, {"StartDate", 0.75}, {"Notes", 3.75}},
         "Default-Landscape"},
        {"User Fields",
         {{"FatherShortTitledName", 2},
          {"MotherShortTitledName", 2},
          {"StartDate", 0.75},
          {"User1", 1.5},
          {"User2", 1.5},
          {"User3", 1.5}},
         "Default-Landscape"},
    };
    AddMatingReportLayouts(schema, sets,
                           {{"Sire", "FatherShortTitledName"},
                            {"Dam", "MotherShortTitledName"},
                            {"Fee", "Fee"},
                            {nullptr, nullptr}});
    AddMatingExportLayouts(
        schema,
        {"FatherShortTitledName", "MotherShortTitledName", "StartDate", "Fee", "DateOfBirth", "NumberLive"},
        "<FatherName>,<MotherName>,<StartDate>,<EndDate>,<MotherGestationPeriodDescription>,"
        "<ExpectedDateOfBirth>");
}

struct CMatingType
{
    CMatingType()
    {
        schema.m_nTypeIndex = kMatingTypeIndex;
        schema.m_nBarPictures[0] = kMatingButtonImage;
        schema.m_nBarPictures[1] = kMatingButtonImage;
        schema.m_strTypeName = "Mating";
        schema.m_pRecordClass = RUNTIME_CLASS(CMatingRecord);
        // The fields whose entry controls offer the register's table of earlier entries.
        schema.m_tokenFields.SetIds(
            {mating_fields::kReasonForCosts, mating_fields::kDiet, 2, 3, 4, 376, 377});
        schema.m_nRecordVersion = kMatingRecordVersion;
        schema.m_nLastPlainVersion = kMatingLastPlainVersion;
        AddMatingFields(schema);
        schema.m_nPrincipalField = mating_fields::kStartDate;
        schema.m_nIconId = kMatingIconId;
        schema.m_nGotoCommand = kGoToMatingsCommand;
        schema.m_strSingularName = "mating";
        schema.m_strPluralName = "matings";
        schema.m_nRecordTag = kMatingRecordTag;
        schema.SetNameFormat(
            SubstitutedTerms("<FatherShortTitledName> x <MotherShortTitledName>, <StartDate>"));
        schema.m_strNameDescription = SubstitutedTerms("~Father~ x ~Mother~, ~Date~");
        AddParentLinkedNames(schema);
        AddMatingOutputKeys(schema);
        AddMatingLayouts(schema);
        RegisterStandardFormTypes(schema, {schema.m_strNameFormat, CMatingRecord::GetSummaryTemplate(),
                                           CommonDetailsStyles(), CommonDetailsStyles(),
                                           CommonDetailsSampleForms(), [](CRecordSchema& s) {
                                               AddMatingLetters(s);
                                               AddCustomDocumentFormType(s, AddMatingFormElements);
                                               AddMergeFormType(s);
                                           }});
        AddPairPedigreeForms(schema, MatingFormTypes(), schema.m_strNameFormat);
        DefineMatingPredictionsForms(schema);
        AddGeneticsForms(schema, kMatingTypeIndex);
        AddReportForms(schema, kMatingTypeIndex);
        schema.SetTemplateTable(MatingStockForms().GetEntries(), MatingStockForms().GetCount());
        schema.Finish();
    }
    CRecordSchema schema;
};

} // namespace

const CRecordSchema& MatingSchema()
{
    static CMatingType* type = new CMatingType;
    return type->schema;
}

const char* MatingReportTitleTemplate()
{
    static const CString title = SubstitutedTerms(
        "<StartDate>, <FatherShortTitledName> x <MotherShortTitledName>[:e:, ~DOB~ :<DateOfBirth>]");
    return title;
}

CString MatingGeneticsSubject(int report)
{
    return report >= kPredictionsReport && report <= kPolygenicReport ? CString("~Mating~") : CString();
}
