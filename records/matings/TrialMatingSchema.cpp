#include "records/matings/MatingFields.h"
#include "forms/builtin/StockForms.h"
#include "forms/builtin/WizardFormTypes.h"
#include "forms/text/DocumentFormWizard.h"
#include "forms/text/StandardFormType.h"
#include "forms/text/StandardFormTypes.h"
#include "records/matings/MatingFormElements.h"
#include "records/matings/MatingLetters.h"
#include "records/matings/MatingPredictionsForms.h"
#include "records/matings/MatingPedigreeForms.h"
#include "records/matings/MatingSchema.h"
#include "records/matings/MatingTypeParts.h"
#include "records/matings/TrialMatingRecord.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

namespace {

constexpr unsigned kTrialMatingIconId = 1557;
constexpr int kGoToTrialMatingsCommand = 35228;
constexpr int kTrialMatingButtonImage = 0x1B00;
constexpr int kTrialFatherLinkId = 18;
constexpr int kTrialMotherLinkId = 19;
constexpr DWORD kTrialNotesFlags = 0x1000C;

void AddTrialMatingFields(CRecordSchema& schema)
{
    AddMatingParentLinks(schema, trial_mating_fields::kFather, kTrialFatherLinkId,
                         trial_mating_fields::kMother, kTrialMotherLinkId);
    schema.AddUserTextFields1to3();
    schema.AddTextField(mating_fields::kNotes, kTrialNotesFlags, MatingDefinition("~Notes~", "Notes", 0),
                        nullptr);
    schema.AddUserTextFields4to5();
    schema.AddUserDateFields();
    schema.AddUserFlagFields();
    schema.AddUserCurrencyFields();
    schema.AddUserCountFields();
    schema.AddAdminFields();
}

void AddTrialMatingLayouts(CRecordSchema& schema)
{
    const std::vector<CMatingColumnSet> sets = {
        {"Main Details",
         {{"FatherShortTitledName", 3}, {"MotherShortTitledName", 3}, {"InbreedingCoefficient", 0.75}},
         "Default-Portrait"},
        {"Notes",
         {{"FatherShortTitledName", 2},
          {"MotherShortTitledName", 2},
          {"InbreedingCoefficient", 0.75},
          {"Notes", 4.5}},
         "Default-Landscape"},
        {"User Fields",
         {{"FatherShortTitledName", 2},
          {"MotherShortTitledName", 2},
          {"InbreedingCoefficient", 0.75},
          {"User1", 1.5},
          {"User2", 1.5},
          {"User3", 1.5}},
         "Default-Landscape"},
    };
    AddMatingReportLayouts(
        schema, sets,
        {{"Sire", "FatherShortTitledName"}, {"Dam", "MotherShortTitledName"}, {nullptr, nullptr}});
    AddMatingExportLayouts(schema,
                           {"FatherShortTitledName", "MotherShortTitledName", "InbreedingCoefficient"},
                           "<FatherName>,<MotherName>");
}

struct CTrialMatingType
{
    CTrialMatingType()
    {
        schema.m_nBarPictures[0] = kTrialMatingButtonImage;
        schema.m_nBarPictures[1] = kTrialMatingButtonImage;
        schema.m_strTypeName = "TrialMating";
        schema.m_pRecordClass = RUNTIME_CLASS(CTrialMatingRecord);
        schema.m_nTypeIndex = kTrialMatingTypeIndex;
        schema.m_tokenFields.SetIds({2, 3, 4, 376, 377});
        schema.m_nRecordVersion = kTrialMatingRecordVersion;
        schema.m_nLastPlainVersion = kTrialMatingLastPlainVersion;
        AddTrialMatingFields(schema);
        schema.m_nPrincipalField = trial_mating_fields::kUser1;
        schema.m_nIconId = kTrialMatingIconId;
        schema.m_nGotoCommand = kGoToTrialMatingsCommand;
        schema.m_strSingularName = "trial mating";
        schema.m_strPluralName = "trial matings";
        schema.m_nRecordTag = kTrialMatingRecordTag;
        schema.SetNameFormat(SubstitutedTerms("<FatherShortTitledName> x <MotherShortTitledName>"));
        schema.m_strNameDescription = SubstitutedTerms("~Father~ x ~Mother~");
        AddPairOutputKeys(schema, true);
        AddParentLinkedNames(schema);
        AddTrialMatingLayouts(schema);
        RegisterStandardFormTypes(
            schema,
            {schema.m_strNameFormat,
             CTrialMatingRecord::GetSummaryTemplate(),
             CommonDetailsStyles(),
             CommonDetailsStyles(),
             {{"Admin", "Admin", false}, {"All Details", "All Details", false}, {"Notes", "Notes", false}},
             [](CRecordSchema& s) {
                 AddTrialMatingLetters(s);
                 AddCustomDocumentFormType(s, AddTrialMatingFormElements);
                 AddMergeFormType(s);
             }});
        AddPairPedigreeForms(schema, TrialMatingFormTypes(), schema.m_strNameFormat);
        DefineMatingPredictionsForms(schema);
        AddGeneticsForms(schema, kTrialMatingTypeIndex);
        AddReportForms(schema, kTrialMatingTypeIndex);
        schema.SetTemplateTable(TrialMatingStockForms().GetEntries(), TrialMatingStockForms().GetCount());
        schema.Finish();
    }
    CRecordSchema schema;
};

} // namespace

const CRecordSchema& TrialMatingSchema()
{
    static CTrialMatingType* type = new CTrialMatingType;
    return type->schema;
}

const char* TrialMatingReportTitleTemplate()
{
    return "<FatherShortTitledName> x <MotherShortTitledName>";
}

CString TrialMatingGeneticsSubject(int report)
{
    if (report == kPolygenicReport) return "~TrialMating~";
    return report == kPredictionsReport || report == kGeneInheritanceReport
               ? SubstitutedTerms("~TrialMating~")
               : CString();
}
