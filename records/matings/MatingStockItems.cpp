#include "records/matings/MatingStockItems.h"

namespace {

constexpr DWORD kDefaultStyle = 2;
constexpr DWORD kPhenotypes = 0x10;
constexpr DWORD kRegistrationNumbers = 0x20;
constexpr DWORD kInbreeding = 0x40;

// The numbers of the pedigree form types: the mating's litter pedigree, the trial mating's pedigree.
const std::vector<int> kLitterPedigreeNumbers = {41, 10};
const std::vector<int> kTrialPedigreeNumbers = {48, 12};
constexpr int kMatingCoverSheet = 9;
constexpr int kTrialMatingCoverSheet = 13;
constexpr int kCustomFormWizard = 103;

const std::vector<CMatingStockForm> kRecordDetailsForms = {
    {0, "Admin"}, {1, "All Details"}, {2, "Notes"}, {3, "User Defined Fields"}};

std::vector<CMatingFormVariant> CoverSheetVariants()
{
    return {
        {"Folded+Logo+Sire Picture", "Folded, Logo, Sire Picture, Inbreeding", kDefaultStyle | kInbreeding,
         0},
        {"Folded+Logo+Sire Picture+Dam Picture", "Folded, Logo, Sire & Dam Pictures, Inbreeding",
         kDefaultStyle | kInbreeding, 0},
        {"Unfolded+Logo+Sire Picture", "Unfolded, Logo, Sire Picture", kDefaultStyle, 0},
        {"Folded+Logo+Sire Picture", "Folded, Logo, Sire Picture, Inbreeding, Reg. No.s",
         kDefaultStyle | kInbreeding | kRegistrationNumbers, 0},
        {"Folded+Logo+Sire Picture+Dam Picture", "Folded, Logo, Sire & Dam Pictures, Inbreeding, Reg. No.s",
         kDefaultStyle | kInbreeding | kRegistrationNumbers, 0},
    };
}

// The pedigree, text and HTML layouts of both types; the trial mating gives some other settings.
std::vector<CMatingFormVariant> PedigreeVariants(std::vector<int> settings)
{
    std::vector<CMatingFormVariant> variants = {
        {"Bracketed, Details - 4 G", "4 G Bracketed, Predicted Phenotypes", kDefaultStyle | kPhenotypes, 0},
        {"Table, Logo+Details - 5 G", "5 G Grid, Inbreeding", kDefaultStyle | kInbreeding, 0},
        {"Boxed, Details+Sire Picture - 3 G", "3 G Boxed, Sire Picture, Inbreeding",
         kDefaultStyle | kInbreeding, 0},
        {"Variable Table, Details+Sire Picture+Dam Picture - 3 G",
         "3 G Variable Table, Sire & Dam Pictures, Inbreeding", kDefaultStyle | kInbreeding, 0},
    };
    for (size_t i = 0; i < variants.size(); ++i)
        variants[i].setting = settings[i];
    return variants;
}

std::vector<CMatingFormVariant> TextPedigreeVariants(std::vector<int> settings)
{
    std::vector<CMatingFormVariant> variants = {
        {"Compact - 5 G", "5 G Compact, Inbreeding", kDefaultStyle | kInbreeding, 0},
        {"Compact - 3 G", "3 G Compact", kDefaultStyle, 0},
        {"Compact - 4 G", "4 G Compact", kDefaultStyle, 0},
        {"Compact - 6 G", "6 G Compact, Inbreeding", kDefaultStyle | kInbreeding, 0},
        {"Compact - 8 G", "8 G Compact, Inbreeding", kDefaultStyle | kInbreeding, 0},
    };
    for (size_t i = 0; i < variants.size(); ++i)
        variants[i].setting = settings[i];
    return variants;
}

std::vector<CMatingFormVariant> HtmlPedigreeVariants()
{
    return {
        {"Basic Layout - 3 G", "3 G Basic Layout", kDefaultStyle, 1},
        {"Basic Layout - 4 G", "4 G Basic Layout", kDefaultStyle, 0},
        {"Ancestors Pictures - 3 G", "3 G Inbreeding, Ancestors Pictures", kDefaultStyle | kInbreeding, 0},
        {"Basic Layout - 4 G", "4 G Reg. No.s", kDefaultStyle | kRegistrationNumbers, 0},
        {"Gender-~Coloured~ Ancestors - 4 G", "4 G Gender ~Coloured~", kDefaultStyle, 0},
    };
}

// The reports every pairing offers, titled by the type's report title.
void AppendPairReports(std::vector<CMatingFormType>& types)
{
    for (LPCTSTR kind : {"AncestorReports", "DescendantReports", "BreedingsReport", "MatingPredictions",
                         "GeneInheritanceProbabilities", "PolygenicFamilialAnalysis"})
        types.push_back({kind, "", {}, {}, {}});
}

} // namespace

const std::vector<CMatingFormType>& MatingFormTypes()
{
    static const std::vector<CMatingFormType> types = [] {
        std::vector<CMatingFormType> t = {
            {"MatingCertificateWizard",
             "",
             {},
             {},
             {{"Table, Logo+Name & Address - 3 G", "3 G Grid, Predicted Phenotypes",
               kDefaultStyle | kPhenotypes, 0},
              {"Boxed, Logo+Name & Address - 3 G", "3 G Boxed, Inbreeding", kDefaultStyle | kInbreeding, 1},
              {"Table, Picture+Name & Address - 4 G", "4 G Grid, Picture, Inbreeding",
               kDefaultStyle | kInbreeding, 0},
              {"Table, Logo+Name & Address - 3 G", "3 G Grid, Reg. No.s, Inbreeding",
               kDefaultStyle | kRegistrationNumbers | kInbreeding, 1}}},
            {"LitterCertificateWizard",
             "",
             {},
             {},
             {{"Bracketed, Standard - 3 G", "3 G Bracketed, Inbreeding", kDefaultStyle | kInbreeding, 0},
              {"Table, Standard - 3 G", "3 G Grid, Reg. No.s", kDefaultStyle | kRegistrationNumbers, 0}}},
            {"CoverSheet", "Pedigree Cover Sheet", {kMatingCoverSheet}, {}, CoverSheetVariants()},
            {"Pedigree", "Litter Pedigree", kLitterPedigreeNumbers, {}, PedigreeVariants({0, 0, 0, 0})},
            {"RecordDetailsDocument", "", {}, kRecordDetailsForms, {}},
            {"LetterWizard", "Agreement", {}, {{0, "Mating Agreement"}, {2, "Blank"}, {1, "New"}}, {}},
            {"LetterWizard", "Letter", {}, {{1, "Blank"}, {0, "Sample"}}, {}},
            {"DocumentWizard", "Custom Form", {kCustomFormWizard}, {{0, "FixedStyle"}}, {}},
            {"Standard", "Merge", {}, {}, {}},
            {"TextPedigree",
             "Text Litter Pedigree",
             kLitterPedigreeNumbers,
             {},
             TextPedigreeVariants({0, 0, 1, 0, 0})},
            {"RecordDetailsText", "", {}, kRecordDetailsForms, {}},
            {"Custom", "", {}, {}, {}},
        };
        AppendPairReports(t);
        t.push_back({"LitterRegistration", "~Litter~ Registration Form", {}, {}, {}});
        t.push_back(
            {"HtmlPedigree", "HTML Litter Pedigree", kLitterPedigreeNumbers, {}, HtmlPedigreeVariants()});
        return t;
    }();
    return types;
}

const std::vector<CMatingFormType>& TrialMatingFormTypes()
{
    static const std::vector<CMatingFormType> types = [] {
        std::vector<CMatingFormType> t = {
            {"Pedigree", "Trial Mating Pedigree", kTrialPedigreeNumbers, {}, PedigreeVariants({0, 1, 0, 0})},
            {"CoverSheet", "Pedigree Cover Sheet", {kTrialMatingCoverSheet}, {}, CoverSheetVariants()},
            {"RecordDetailsDocument", "", {}, kRecordDetailsForms, {}},
            {"LetterWizard", "Letter", {}, {{1, "Sample"}, {0, "Blank"}}, {}},
            {"DocumentWizard", "Custom Form", {kCustomFormWizard}, {{0, "FixedStyle"}}, {}},
            {"Standard", "Merge", {}, {}, {}},
            {"TextPedigree",
             "Text Trial Mating Pedigree",
             kTrialPedigreeNumbers,
             {},
             TextPedigreeVariants({0, 1, 1, 0, 0})},
            {"RecordDetailsText", "", {}, kRecordDetailsForms, {}},
            {"Custom", "", {}, {}, {}},
            {"HtmlPedigree", "HTML Trial Mating Pedigree", kTrialPedigreeNumbers, {}, HtmlPedigreeVariants()},
        };
        AppendPairReports(t);
        return t;
    }();
    return types;
}

const std::vector<CMatingFormTitle>& MatingFormTitles()
{
    static const std::vector<CMatingFormTitle> titles = {
        {"RecordDetailsDocument", "Record Details - Admin", "Admin", false},
        {"RecordDetailsDocument", "Record Details - Notes", "Notes", false},
        {"RecordDetailsDocument", "Record Details - All Details", "All Details", true},
        {"LetterWizard", "Agreement - Mating Agreement", "Mating Agreement", false},
        {"LetterWizard", "Agreement - New", "New Agreement", false},
        {"LetterWizard", "Letter - Sample", "Sample Letter", false},
        {"RecordDetailsText", "Record Details - Admin", "Admin", false},
        {"RecordDetailsText", "Record Details - Notes", "Notes", false},
        {"RecordDetailsText", "Record Details - All Details", "All Details", true},
    };
    return titles;
}

const std::vector<CMatingFormTitle>& TrialMatingFormTitles()
{
    static const std::vector<CMatingFormTitle> titles = {
        {"RecordDetailsDocument", "Record Details - Admin", "Admin", false},
        {"RecordDetailsDocument", "Record Details - All Details", "All Details", false},
        {"RecordDetailsDocument", "Record Details - Notes", "Notes", false},
        {"LetterWizard", "Letter - Sample", "Sample Letter", false},
        {"RecordDetailsText", "Record Details - Admin", "Admin", false},
        {"RecordDetailsText", "Record Details - All Details", "All Details", false},
        {"RecordDetailsText", "Record Details - Notes", "Notes", false},
    };
    return titles;
}

CString GetMatingLetterhead()
{
    return "[\r\nj<FatherOwnerFullName>\r\n<FatherOwnerAddress>[e,\r\n[m~Phone~]: ,[m<FatherOwnerPhone>]][e,"
           "\r\n[m~Fax~]: ,[m<FatherOwnerFax>]][e,\r\n[m~Email~]: ,[m[u<FatherOwnerEmail>]]][e,\r\n[m~Web~]: "
           ",[m[u<FatherOwnerWebsite>]]]]";
}

bool IsMatingFormElementSetAllowed(DWORD elements)
{
    if ((elements & 0x880) && (elements & 0x1100)) return false;
    return !((elements & 0x1980) && (elements & 0x10));
}
