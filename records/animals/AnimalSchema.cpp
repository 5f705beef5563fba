/*
 * Builds the single CRecordSchema that describes animals: the fields they have, the records they
 * link to, the computed values that can be shown, and the forms and layouts they start with. The
 * first call of AnimalSchema() creates a CAnimalType, whose constructor hands its schema by
 * reference to one Add or Register function after another. The order matters, because the parents'
 * link subfields are made from the keys listed up to that point, and Finish comes last. Labels are
 * written with terms between tildes, some of which SubstitutedTerms turns into words here.
 */
#include "records/animals/AnimalSchema.h"

#include "forms/builtin/StockForms.h"
#include "forms/builtin/WizardFormTypes.h"
#include "forms/text/DocumentFormWizard.h"
#include "forms/text/StandardFormType.h"
#include "forms/text/StandardFormTypes.h"
#include "pedigree/forms/HtmlPedigreeFormType.h"
#include "pedigree/forms/TextPedigreeFormType.h"
#include "records/animals/AnimalCoverSheets.h"
#include "records/animals/AnimalHutchCards.h"
#include "records/animals/AnimalPedigreeForms.h"
#include "records/animals/AnimalExportLayouts.h"
#include "records/animals/AnimalReportLayouts.h"

#include "records/animals/AnimalChoiceTables.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalFormElements.h"
#include "records/animals/AnimalLetters.h"
#include "records/animals/AnimalRecord.h"
#include "records/contacts/ContactSchema.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/YesNoChoiceTables.h"
#include "text/TermTable.h"

using namespace animal_fields;

namespace {

constexpr unsigned kAnimalIconId = 1512;
constexpr int kGoToAnimalsCommand = 33180;
constexpr int kGoToContactsCommand = 33182;
// The parent links pass these two in the last argument of AddLinkField, where the contact links
// pass kGoToContactsCommand. The father has the higher number, 35248, and the mother 35247,
// although the father's field is added first, so neither should be derived from the other by
// counting up.
constexpr int kFatherMenuImageCommand = 35248;
constexpr int kMotherMenuImageCommand = 35247;
// The image of the animal selector's button when the index it shows gives none of its own.
constexpr int kSelectorImage = 0x900;
// The images the sex field draws in lists and forms for female, male and not known.
constexpr int kFemaleImage = 0xE00;
constexpr int kMaleImage = 0xF00;
constexpr int kUnknownSexImage = 0x1000;
// Link restrictions: the sex a parent must have, the contact role a breeder or vet must hold.
constexpr int kMaleParent = 1;
constexpr int kFemaleParent = 2;
// The number 1 also means a male parent. The two do not clash because a restriction is passed
// along with its link's target: beside kAnimalTypeIndex it is a sex, beside kContactTarget it is a
// role. Links that ask for no role, such as owner, seller and buyer, pass 0.
constexpr int kBreederRole = 1;
constexpr int kVetRole = 32;
// Fills the argument in which the parent links pass kAnimalTypeIndex, so it is the type index of
// contacts, just before the animals' index of 1.
constexpr int kContactTarget = 0;

// Flag words of the animal's fields.
constexpr DWORD kNameFlags = 0x53E;
// Several of the other words are this one with bits added or removed. Adding 0x200 gives
// kListedFlags (0x70E), 0x30 gives kNameFlags (0x53E), 0x80000 gives kDateFlags (0x8050E) and
// 0x40000 gives kRegDocsFlags (0x4050E). Taking away 0x400 gives kQuietFlags (0x10E), and adding
// 0x200 to that gives kAlternateFlags (0x30E). A change to the base therefore has to be carried
// into these words by hand.
constexpr DWORD kPlainFlags = 0x50E;
constexpr DWORD kListedFlags = 0x70E;
constexpr DWORD kAlternateFlags = 0x30E;
constexpr DWORD kQuietFlags = 0x10E;
constexpr DWORD kNotesFlags = 0x1000C;
// Differs from kNotesFlags by 0x200, the same bit that separates kListedFlags from kPlainFlags.
constexpr DWORD kListedNotesFlags = 0x1020C;
constexpr DWORD kPictureFlags = 0x40C;
constexpr DWORD kDateFlags = 0x8050E;
constexpr DWORD kAlternateDateFlags = 0x8010E;
constexpr DWORD kRegDocsFlags = 0x4050E;
constexpr DWORD kLinkFlags = 0xE;
// This word and kCountFlags share no bit with the words above. Both go to AddPlainField, for the
// titled name, the combined sex and status, and the record counts.
constexpr DWORD kComputedFlags = 0x40;
constexpr DWORD kCountFlags = 0x200001;

// One definition text from its five lines.
CString Def(LPCTSTR label, LPCTSTR column, LPCTSTR shortLabel, LPCTSTR key, int width)
{
    CString text;
    // The lines are told apart by position: label, column heading, short label, key, width. The
    // breed field, for example, becomes "~FullBreed~", "~FullBreed~", "~FullBreedCompact~", "Type"
    // and "20", each on its own line. A newline inside a label would push the key and the width
    // out of place. A width of 0 is still written, so the text has five lines in every case.
    text.Format("%s\n%s\n%s\n%s\n%d", label, column, shortLabel, key, width);
    return text;
}

// One definition text with the label on all three label lines.
CString Same(LPCTSTR label, LPCTSTR key, int width = 0)
{
    // Suits fields whose label is short enough to serve as heading and short label too. Leaving
    // out the width writes 0 on the fifth line.
    return Def(label, label, label, key, width);
}

// Yes/no fields are choice fields that share one pair of choice tables, so they differ only in id,
// flags, label and key. Their width is fixed at 4.
void AddYesNo(CRecordSchema& schema, int id, DWORD flags, LPCTSTR label, LPCTSTR key)
{
    // Held as a reference because the next call passes the addresses of two of its members. With a
    // local copy, those addresses would die with this function.
    const CYesNoChoiceTables& yesNo = YesNoChoiceTables();
    // The three -1 values stand where the sex field passes its images for female, male and not
    // known, so a yes/no field names no image.
    schema.AddChoiceField(id, flags, Same(label, key, 4), &yesNo.m_choices, &yesNo.m_choiceNames, -1, -1, -1);
}

// Makes all the texts of a numbered picture field from n. For n = 2 the label is "~Picture~
// ~Filename~ 2", the short label "~Picture~2" and the key "PictureFileName2". The id is passed
// separately and is not checked against n, so a caller has to keep the two in step.
void AddPicture(CRecordSchema& schema, int id, int n)
{
    CString label, shortLabel, key;
    label.Format("~Picture~ ~Filename~ %d", n);
    shortLabel.Format("~Picture~%d", n);
    key.Format("PictureFileName%d", n);
    schema.AddFileNameField(id, kPictureFlags, Def(label, label, shortLabel, key, 0), "Picture File Name");
}

// Adds the animal's own text fields along with the titled name and the four picture names. The
// caller resolves noneWord and passes it in because AddLaterFields needs the same word for the
// second highlight style.
void AddDescriptiveTexts(CRecordSchema& schema, const CString& noneWord)
{
    // Written out in the five-line layout that Def produces; Same("Name", "Name", 28) would give
    // the identical text. The label has no tildes, so it holds no term to replace.
    schema.AddTextField(kName, kNameFlags, "Name\nName\nName\nName\n28", nullptr);
    schema.AddUserTextFields1to3();
    schema.AddTextField(kRegNo, kPlainFlags,
                        Def("~RegistrationNo~", "~ShortRegistrationNo~", "~ShortRegistrationNo~", "RegNo", 0),
                        nullptr);
    schema.AddTextField(kType, kPlainFlags,
                        Def("~FullBreed~", "~FullBreed~", "~FullBreedCompact~", "Type", 20), nullptr);
    schema.AddTextField(kAbbrevType, kPlainFlags,
                        Def("~ShortBreed~", "~ShortBreed~", "~ShortBreedCompact~", "AbbrevType", 15),
                        nullptr);
    schema.AddTextField(
        kFullTitle, kPlainFlags,
        Def("~FullAnimalTitle~", "~FullAnimalTitle~", "~FullAnimalTitleCompact~", "FullTitle", 15), nullptr);
    schema.AddTextField(kShortTitle, kPlainFlags,
                        Def("~AnimalTitle~", "~AnimalTitle~", "~AnimalTitleCompact~", "ShortTitle", 8),
                        nullptr);
    // One of the two text fields that pass a word in the last argument; the others pass nullptr.
    // The second is kAdditionalTitlesHighlightStyle in AddLaterFields, and the two should be
    // changed together.
    schema.AddTextField(kTitleHighlightStyle, kQuietFlags,
                        Same("~AnimalTitle~ ~HighlightStyle~", "TitleHighlightStyle"), noneWord);
    schema.AddTextField(kBreed, kListedFlags, Same("~BreedGroup~", "Breed", 10), nullptr);
    schema.AddTextField(kCoatPattern, kListedFlags, Same("~CoatPattern~", "CoatPattern", 10), nullptr);
    schema.AddTextField(kCoatColour, kListedFlags,
                        Def("~CoatColour~", "~CoatColour~", "~Colour~", "CoatColour", 10), nullptr);
    schema.AddTextField(kEyeColour, kListedFlags, Same("~EyeColour~", "EyeColour"), nullptr);
    schema.AddTextField(kNotes, kNotesFlags, Same("~Notes~", "Notes"), nullptr);
    schema.AddTextField(kPetName, kQuietFlags, Same("~PetName~", "PetName"), nullptr);
    schema.AddTextField(kShowMissingAncestorsAs, kQuietFlags,
                        Same("~ShowMissingAncestorsAs~", "ShowMissingAncestorsAs"), nullptr);
    schema.AddTextField(kVaccinationSummary, kPlainFlags,
                        Def("~VaccinationSummary~", "~VaccinationSummary~", "~ShortVaccinationSummary~",
                            "VaccinationSummary", 0),
                        nullptr);
    schema.AddTextField(
        kRegBody, kListedFlags,
        Def("~RegisteringBody~", "~ShortRegisteringBody~", "~ShortRegisteringBody~", "RegBody", 0), nullptr);
    schema.AddTextField(
        kImportFromCountry, kListedFlags,
        Def("~Country~ ~ImportedFrom~", "~Country~ ~ImportedFrom~", "~ImportedFrom~", "ImportFromCountry", 0),
        nullptr);
    schema.AddTextField(
        kExportToCountry, kListedFlags,
        Def("~Country~ ~ExportedTo~", "~Country~ ~ExportedTo~", "~ExportedTo~", "ExportToCountry", 0),
        nullptr);
    schema.AddTextField(kFaults, kListedNotesFlags, Same("~Faults~", "Faults"), nullptr);
    schema.AddTextField(kTattoo, kListedFlags, Same("~Tattoo~", "Tattoo"), nullptr);
    schema.AddTextField(kBloodType, kListedFlags, Same("~BloodType~", "BloodType"), nullptr);
    schema.AddTextField(kCauseOfDeath, kListedFlags, Same("~CauseOfDeath~", "CauseOfDeath"), nullptr);
    schema.AddTextField(kWeight, kListedFlags, Same("~Weight~", "Weight"), nullptr);
    schema.AddTextField(kCage, kListedFlags, Same("~Cage~", "Cage"), nullptr);
    schema.AddTextField(kBrandMark, kListedFlags, Same("~BrandMark~", "BrandMark"), nullptr);
    schema.AddTextField(kAdditionalTitles, kListedNotesFlags, Same("~AdditionalTitles~", "AdditionalTitles"),
                        nullptr);
    schema.AddTextField(kTemperament, kListedFlags, Same("~Temperament~", "Temperament"), nullptr);
    schema.AddTextField(kRegNoAlt, kAlternateFlags,
                        Def("~RegistrationNo~ (~Alternate~)", "~ShortRegistrationNo~ (~ShortAlternate~)",
                            "~ShortRegistrationNo~ (~ShortAlternate~)", "RegNoAlt", 0),
                        nullptr);
    schema.AddTextField(kRegBodyAlt, kAlternateFlags,
                        Def("~RegisteringBody~ (Alternate)", "~ShortRegisteringBody~ (~ShortAlternate~)",
                            "~ShortRegisteringBody~ (~ShortAlternate~)", "RegBodyAlt", 0),
                        nullptr);
    schema.AddTextField(kCoatPatternGenotype, kListedFlags,
                        Same("~CoatPattern~ ~Genotype~", "CoatPatternGenotype"), nullptr);
    schema.AddTextField(kCoatColourGenotype, kListedFlags,
                        Same("~CoatColour~ ~Genotype~", "CoatColourGenotype"), nullptr);
    schema.AddTextField(kEyeColourGenotype, kListedFlags, Same("~EyeColour~ ~Genotype~", "EyeColourGenotype"),
                        nullptr);
    schema.AddTextField(kEarType, kListedFlags, Same("~EarType~", "EarType"), nullptr);
    schema.AddTextField(kTailType, kListedFlags, Same("~TailType~", "TailType"), nullptr);
    schema.AddTextField(kFurType, kListedFlags, Same("~FurType~", "FurType"), nullptr);
    schema.AddTextField(kGenotype, kListedFlags, Same("~Other~ ~Genotype~", "Genotype"), nullptr);
    schema.AddTextField(kGestationPeriod, kListedFlags, Same("~GestationPeriod~", "GestationPeriod"),
                        nullptr);
    schema.AddPlainField(kTitledName, kComputedFlags, Same("~TitledName~", "TitledName"));
    schema.AddTextField(kHealthNotes, kListedNotesFlags, Same("~HealthNotes~", "HealthNotes"), nullptr);
    AddPicture(schema, kPictureFileName1, 1);
    schema.AddTextField(kSuffix, kListedFlags, Same("~Suffix~", "Suffix"), nullptr);
    AddPicture(schema, kPictureFileName2, 2);
    AddPicture(schema, kPictureFileName3, 3);
    AddPicture(schema, kPictureFileName4, 4);
}

// Adds the fields that are not free text: sex and status as choices, the inbreeding lock as
// yes/no, then dates and prices. Dates are given a width of 10 and prices 8.
void AddChoicesDatesAndPrices(CRecordSchema& schema)
{
    const CAnimalChoiceTables& tables = AnimalChoiceTables();
    // The only choice field here with images of its own. They are passed in the order female,
    // male, not known, so swapping two of them would draw the wrong sex.
    schema.AddChoiceField(kSex, kPlainFlags, Same("~Sex~", "Sex", 4), &tables.m_sexChoices,
                          &tables.m_sexNames, kFemaleImage, kMaleImage, kUnknownSexImage);
    schema.AddChoiceField(kStatus, kPlainFlags, Same("~Status~", "Status", 4), &tables.m_statusChoices,
                          &tables.m_statusNames, -1, -1, -1);
    AddYesNo(schema, kInbreedingLock, kPlainFlags, "~InbreedingLock~", "InbreedingLock");
    schema.AddDateField(kDateOfBirth, kDateFlags,
                        Def("~DateOfBirth~", "~DateOfBirth~", "~DOB~", "DateOfBirth", 10));
    schema.AddDateField(kDateOfDeath, kDateFlags,
                        Def("~DateOfDeath~", "~DateOfDeath~", "~DOD~", "DateOfDeath", 10));
    schema.AddDateField(kBoughtOnDate, kDateFlags, Same("~BoughtOn~", "BoughtOnDate", 10));
    schema.AddDateField(kSoldOnDate, kDateFlags, Same("~SoldOn~", "SoldOnDate", 10));
    schema.AddDateField(
        kRegDate, kDateFlags,
        Def("~RegistrationDate~", "~RegistrationDate~", "~ShortRegistrationDate~", "RegDate", 10));
    schema.AddDateField(kRegDateAlt, kAlternateDateFlags,
                        Def("~RegistrationDate~ (~Alternate~)", "~RegistrationDate~ (~Alternate~)",
                            "~ShortRegistrationDate~ (~ShortAlternate~)", "RegDateAlt", 10));
    schema.AddCurrencyField(kSalePrice, kPlainFlags, Same("~SalePrice~", "SalePrice", 8));
    schema.AddCurrencyField(kPurchasePrice, kPlainFlags, Same("~PurchasePrice~", "PurchasePrice", 8));
}

// Adds the links that need a single target record. Each names its target type, its link id, the
// word for the linked record and the restriction on what may be chosen.
void AddMainLinks(CRecordSchema& schema)
{
    // The target is given as a type index and not as a schema. A parent is itself an animal, and
    // the animal schema is still being filled at this point, so it could not be asked for here.
    schema.AddLinkField(kFather, kLinkFlags, Same("~Father~", "Father", 28), kAnimalTypeIndex, kFatherLink,
                        "~father~", kMaleParent, kFatherMenuImageCommand);
    schema.AddLinkField(kMother, kLinkFlags, Same("~Mother~", "Mother", 28), kAnimalTypeIndex, kMotherLink,
                        "~mother~", kFemaleParent, kMotherMenuImageCommand);
    schema.AddLinkField(kBreeder, kLinkFlags, Same("~Breeder~", "Breeder", 20), kContactTarget, kBreederLink,
                        "breeder", kBreederRole, kGoToContactsCommand);
    // The 0 means that no role is required: an owner need not be marked as a breeder or vet. The
    // seller and buyer links below do the same.
    schema.AddLinkField(kOwner, kLinkFlags, Same("~Owner~", "Owner", 20), kContactTarget, kOwnerLink, "owner",
                        0, kGoToContactsCommand);
    schema.AddLinkField(kUsualVet, kLinkFlags, Same("~UsualVet~", "UsualVet", 20), kContactTarget,
                        kUsualVetLink, "usual vet", kVetRole, kGoToContactsCommand);
    schema.AddLinkField(kBoughtFrom, kLinkFlags, Same("~BoughtFrom~", "BoughtFrom", 20), kContactTarget,
                        kBoughtFromLink, "seller", 0, kGoToContactsCommand);
    schema.AddLinkField(kSoldTo, kLinkFlags, Same("~SoldTo~", "SoldTo", 20), kContactTarget, kSoldToLink,
                        "buyer", 0, kGoToContactsCommand);
}

// The counts of the records that point at the animal, in their field order (the output keys list
// them in another).
void AddCounts(CRecordSchema& schema)
{
    // Each count also has a listed row in AddOutputKeys with the same key and label, which is what
    // makes subfields such as FatherOffspringCount possible. A new count needs a row in both
    // tables, or the parents' version will be missing.
    const struct
    {
        int id;
        LPCTSTR label;
        LPCTSTR key;
    } counts[] = {
        {kOffspringCount, "#~Offspring~", "OffspringCount"},
        {kMatingCount, "#~Matings~", "MatingCount"},
        {kTrialMatingCount, "#~TrialMatings~", "TrialMatingCount"},
        {kShowRecordCount, "#~ShowRecords~", "ShowRecordCount"},
        {kVetRecordCount, "#~VetRecords~", "VetRecordCount"},
        {kVaccinationRecordCount, "#~VaccinationRecords~", "VaccinationRecordCount"},
        {kAccountingRecordCount, "#~AccountingRecords~", "AccountingRecordCount"},
        {kAppointmentRecordCount, "#~Appointments~/~Tasks~", "AppointmentRecordCount"},
    };
    for (const auto& count : counts)
        schema.AddPlainField(count.id, kCountFlags, Same(count.label, count.key, 4));
    // Not a count, so it stays out of the table: it has kComputedFlags and no width, and its text
    // comes from the animal's own sex and status.
    schema.AddPlainField(kSexAndStatus, kComputedFlags, Same("~Sex~+~Status~", "SexAndStatus"));
}

// Adds a further mix of texts, yes/no fields, admin fields and links. The additional breeders and
// owners are here and not in AddMainLinks, so a change to how contact links are added has to be
// made in both functions.
void AddLaterFields(CRecordSchema& schema, const CString& noneWord)
{
    // The key is "Var" because AddOutputKeys gives "Variety" to a computed text, the full breed
    // without its group. Using one key for both would make two different values answer to the same
    // name.
    schema.AddTextField(kVariety, kListedFlags, Same("~Variety~", "Var"), nullptr);
    schema.AddTextField(kLegs, kListedFlags, Same("~Legs~", "Legs"), nullptr);
    schema.AddTextField(kGCNumber, kListedFlags, Same("GC#", "GCNumber"), nullptr);
    schema.AddTextField(kWins, kNotesFlags, Same("~Wins~", "Wins"), nullptr);
    schema.AddTextField(kPoints, kListedFlags, Same("~Points~", "Points"), nullptr);
    AddYesNo(schema, kIsActive, kPlainFlags, "~Active~?", "IsActive");
    AddYesNo(schema, kIsNonStandard, kPlainFlags, "~NonStandard~", "IsNonStandard");
    AddYesNo(schema, kIncludeInRegDocs, kRegDocsFlags, "~IncludeInRegDocs~?", "IncludeInRegDocs");
    AddYesNo(schema, kIsForBreeding, kPlainFlags, "~ForBreeding~?", "IsForBreeding");
    schema.AddTextField(
        kAlternateName, kListedFlags,
        Def("~Alternate~ ~Name~", "~Alternate~ ~Name~", "~ShortAlternate~ ~Name~", "AlternateName", 0),
        nullptr);
    schema.AddTextField(kRegCountry, kListedFlags,
                        Def("~Country~ ~of~ ~Registration~", "~Country~ ~of~ ~Registration~",
                            "~Country~ ~of~ ~ShortRegistration~", "RegCountry", 0),
                        nullptr);
    schema.AddTextField(kRegCountryAlt, kListedFlags,
                        Def("~Country~ ~of~ ~Registration~ (~Alternate~)",
                            "~Country~ ~of~ ~Registration~ (~Alternate~)",
                            "~Country~ ~of~ ~ShortRegistration~ (~ShortAlternate~)", "RegCountryAlt", 0),
                        nullptr);
    schema.AddTextField(kDiseaseGenotype, kListedFlags, Same("~Disease~ ~Genotype~", "DiseaseGenotype"),
                        nullptr);
    schema.AddAdminFields();
    // The additional breeders are held to kBreederRole like the main breeder, while the additional
    // owners below pass 0 like kOwner. AddLinkSubfields makes no subfields for these four links;
    // their names are shown through keys such as AllBreeders and AllOwners.
    schema.AddLinkField(kAdditionalBreeder2, kLinkFlags,
                        Same("~AdditionalBreeder~ #2", "AdditionalBreeder2", 20), kContactTarget,
                        kAdditionalBreeder2Link, "~additionalbreeder~ #2", kBreederRole,
                        kGoToContactsCommand);
    schema.AddLinkField(kAdditionalBreeder3, kLinkFlags,
                        Same("~AdditionalBreeder~ #3", "AdditionalBreeder3", 20), kContactTarget,
                        kAdditionalBreeder3Link, "~additionalbreeder~ #3", kBreederRole,
                        kGoToContactsCommand);
    schema.AddLinkField(kAdditionalOwner2, kLinkFlags, Same("~AdditionalOwner~ #2", "AdditionalOwner2", 20),
                        kContactTarget, kAdditionalOwner2Link, "~additionalowner~ #2", 0,
                        kGoToContactsCommand);
    schema.AddLinkField(kAdditionalOwner3, kLinkFlags, Same("~AdditionalOwner~ #3", "AdditionalOwner3", 20),
                        kContactTarget, kAdditionalOwner3Link, "~additionalowner~ #3", 0,
                        kGoToContactsCommand);
    schema.AddTextField(kAdditionalTitlesHighlightStyle, kQuietFlags,
                        Same("~AdditionalTitles~ ~HighlightStyle~", "AdditionalTitlesHighlightStyle"),
                        noneWord);
    schema.AddTextField(kBreedGenotype, kListedFlags, Same("~Breed~ ~Genotype~", "BreedGenotype"), nullptr);
}

// Runs the field groups in sequence, with the schema's own user-defined fields between them. A new
// field belongs in one of the groups, so that it is in the schema before the constructor goes on
// to output keys and forms.
void AddAnimalFields(CRecordSchema& schema)
{
    const CString noneWord = SubstitutedTerms("~None~");
    AddDescriptiveTexts(schema, noneWord);
    AddChoicesDatesAndPrices(schema);
    AddMainLinks(schema);
    // User texts 1 to 3 are already in, added by AddDescriptiveTexts right after the name, so only
    // 4 and 5 are left.
    schema.AddUserTextFields4to5();
    schema.AddUserDateFields();
    schema.AddUserFlagFields();
    schema.AddUserCurrencyFields();
    schema.AddUserCountFields();
    AddCounts(schema);
    AddLaterFields(schema, noneWord);
}

// The keys of values that lists, forms and exports can show but that are never stored: computed by
// the record, by pedigree analysis or by the genetics reports. Listed keys give link subfields.
void AddOutputKeys(CRecordSchema& schema)
{
    const struct
    {
        LPCTSTR key;
        LPCTSTR label;
        BOOL listed;
    } keys[] = {
        {"CommonAncestors", "~CommonAncestors~", FALSE},
        {"AllAncestors", "~AllAncestors~", FALSE},
        {"AncestorAnalysis", "~AncestorsAnalysis~", FALSE},
        {"ZavedudodiInfo", "~ZavedudodiInfo~", FALSE},
        {"Descendants", "~DescendantsListing~", FALSE},
        {"DescendantsAnalysis", "~DescendantsAnalysis~", FALSE},
        {"ReversePedigree", "~ReversePedigree~", FALSE},
        {"ReversePedigreeCompact", "~ReversePedigree~ ~Compact~", FALSE},
        {"ReversePedigreeDeduplicated", "~ReversePedigree~ ~Deduplicated~", FALSE},
        {"ReversePedigreeCompactDeduplicated", "~ReversePedigree~ ~Compact~ & ~Deduplicated~", FALSE},
        {"Breedings", "Breedings", FALSE},
        {"GeneInheritanceProbabilities", "~GeneInheritanceProbabilities~", FALSE},
        {"PolygenicFamilialAnalysis", "~PolygenicFamilialAnalysis~", FALSE},
        {"AllGenotypes", "~AllGenotypes~", FALSE},
        {"Phenotype", "~Phenotype~", FALSE},
        {"PhenotypeWithCarriedTraits", "~Phenotype~ + ~CarriedTraits~", FALSE},
        {"CarriedTraits", "~CarriedTraits~", FALSE},
        {"AssumedGenotype", "~Assumed~ ~Genotype~", FALSE},
        {"Variety", "~FullBreed~ (w/o ~BreedGroup~)", TRUE},
        {"GenderAsAncestor", "~GenderAsAnAncestor~", FALSE},
        {"InbreedingCoefficient", "~InbreedingCoefficient~", TRUE},
        {"GestationPeriodDescription", "~GestationPeriodDescription~", FALSE},
        {"FullTitledName", "~FullTitledName~", TRUE},
        {"ShortTitledName", "~ShortTitledName~", TRUE},
        {"AdditionalBreeders", "~AdditionalBreeders~", FALSE},
        {"AllBreeders", "~All~ ~Breeders~", FALSE},
        {"AdditionalOwners", "~AdditionalOwners~", FALSE},
        {"AllOwners", "~All~ ~Owners~", FALSE},
        {"OffspringCount", "#~Offspring~", TRUE},
        {"MatingCount", "#~Matings~", TRUE},
        {"TrialMatingCount", "#~TrialMatings~", TRUE},
        {"ShowRecordCount", "#~ShowRecords~", TRUE},
        {"VetRecordCount", "#~VetRecords~", TRUE},
        {"VaccinationRecordCount", "#~VaccinationRecords~", TRUE},
        {"AccountingRecordCount", "#~AccountingRecords~", TRUE},
        {"AppointmentRecordCount", "#~Appointments~/~Tasks~", TRUE},
        {"SexAndStatus", "#~Sex~ and ~Status~", TRUE},
    };
    // The rows hold the key first, but AddFieldName takes the label first. Both are plain strings,
    // so the compiler would accept them the wrong way round.
    for (const auto& key : keys)
        schema.AddFieldName(key.label, key.key, key.listed);
}

// Each key the linked type lists, under the link's prefix: FatherName, BreederFullName and the like.
void AddLinkSubfields(CRecordSchema& schema)
{
    // The parents' subfields come from the animal's own listed keys as they stand now; the subfields
    // are added unlisted, so the list does not grow while it is read.
    const CStringArray ownKeys = [&] {
        CStringArray copy;
        copy.Append(schema.m_linkableKeys);
        return copy;
    }();
    for (LPCTSTR prefix : {"Father", "Mother"}) {
        // The prefix does two jobs: between tildes it is the term that gives the label, and as it
        // stands it begins the key. A prefix therefore has to be a known term as well as the
        // link's key.
        const CString label = SubstitutedTerms(CString("~") + prefix + "~");
        for (const CString& key : ownKeys) {
            // The lookup may find nothing, in which case the subfield is still added, with nothing
            // after the comma. The label is copied into text before AddFieldName is called, so the
            // pointer into the map is no longer needed when names are added.
            const CString* keyLabel = schema.m_names.PLookup(key);
            const CString text = label + ", " + (keyLabel ? *keyLabel : CString());
            // For the listed key InbreedingCoefficient this adds FatherInbreedingCoefficient,
            // labelled with the father term, a comma and the key's own label, and then the same
            // for the mother.
            schema.AddFieldName(text, CString(prefix) + key, FALSE);
        }
    }
    // Asking for the contact schema here builds it if that has not happened yet, so its listed
    // keys are ready for the loop below. It must not ask for the animal schema in return while it
    // is being built, since that one is still under construction.
    const CRecordSchema& contacts = ContactSchema();
    for (LPCTSTR prefix : {"Breeder", "UsualVet", "BoughtFrom", "SoldTo", "Owner"})
        contacts.AddLinkedFieldNames(schema, SubstitutedTerms(CString("~") + prefix + "~"), prefix);
}

// Holds unresolved terms between tildes, so it has to pass through SubstitutedTerms before anyone
// sees it, as the constructor does when it sets the duplicate note.
constexpr const char* kDuplicateNameHelp =
    "If you see this message while adding a new ~animal~, there is most likely already ~aanimal~ record "
    "with the same name: ~AppName~ keeps only one ~animal~ record of each name, so that nobody is "
    "entered twice by mistake.\n\n"
    "If you are adding this ~animal~ as an ancestor, click OK to close this message, then Cancel, and then "
    "click the box of the ancestor's name: it lists the existing ~animals~ to choose from.\n\n"
    "If the ~animal~ is not in that list either, its record most likely exists with the wrong sex: the "
    "lists of ancestors show only males for a father and only females for a mother.";

// The Record Details styles; text forms offer the first nine.
const std::vector<CDetailsFormStyle>& AnimalDocumentStyles()
{
    // Each number equals the style's position, from 0 to 13, and the constructor takes the first
    // nine by position. Inserting a style before the pictures would push "User Defined Fields" out
    // of the text forms, so new styles go at the end unless that count changes too.
    static const std::vector<CDetailsFormStyle> styles = {
        {0, "General"},     {1, "~Breed~"},      {2, "Genetics"},
        {3, "Health"},      {4, "Transfer"},     {5, "Admin"},
        {6, "All Details"}, {7, "Notes"},        {8, "User Defined Fields"},
        {9, "Picture #1"},  {10, "Picture #2"},  {11, "Picture #3"},
        {12, "Picture #4"}, {13, "All Pictures"}};
    return styles;
}

// The Record Details forms a new database holds, each under its style's name; none is the default.
std::vector<CDetailsSampleForm> AnimalDetailsSampleForms(std::initializer_list<const char*> styleNames)
{
    // Each name is used twice, as the form's name and as its style, so it has to be spelled
    // exactly as in AnimalDocumentStyles. "Health" gives a form named Health in the style Health,
    // with false for the default.
    std::vector<CDetailsSampleForm> samples;
    for (const char* name : styleNames)
        samples.push_back({name, name, false});
    return samples;
}

// The animal's first form is a pedigree, not a list of its fields.
constexpr const char* kAnimalDefaultDocumentForm = "Pedigree - 3 G Copperplate - With Signature, Watermark";

// Holds the schema and fills it in its constructor, so no half-filled schema can be reached
// through AnimalSchema().
struct CAnimalType
{
    // Everything called from here works on the schema passed to it. Calling AnimalSchema() from
    // one of these functions would enter the initialisation of its static variable a second time,
    // which C++ leaves undefined.
    CAnimalType()
    {
        schema.m_nTypeIndex = kAnimalTypeIndex;
        schema.m_strTypeName = "Animal";
        schema.m_pRecordClass = RUNTIME_CLASS(CAnimalRecord);
        // The animal selector lives in the window half of the type, which this library does not link:
        // found by name once the program's classes are registered, else the generic selector stands in.
        schema.m_pSelectorClass = CRuntimeClass::FromName(kAnimalSelectorClass);
        schema.m_nBarPictures[0] = kSelectorImage;
        schema.m_nBarPictures[1] = kSelectorImage;
        // The fields whose entry controls offer the register's table of earlier entries.
        schema.m_tokenFields.SetIds({kName,
                                     kShowMissingAncestorsAs,
                                     kRegBody,
                                     kRegBodyAlt,
                                     kType,
                                     kAbbrevType,
                                     kVariety,
                                     kBreed,
                                     kCoatPattern,
                                     kCoatColour,
                                     kEyeColour,
                                     kFurType,
                                     kFullTitle,
                                     kShortTitle,
                                     kTitleHighlightStyle,
                                     kVaccinationSummary,
                                     kCauseOfDeath,
                                     kImportFromCountry,
                                     kExportToCountry,
                                     kFaults,
                                     kBloodType,
                                     kHealthNotes,
                                     kTemperament,
                                     kAdditionalTitles,
                                     2,
                                     3,
                                     4,
                                     376,
                                     377,
                                     kAdditionalTitlesHighlightStyle});
        schema.m_nRecordVersion = kAnimalRecordVersion;
        schema.m_nLastPlainVersion = kAnimalLastPlainVersion;
        AddAnimalFields(schema);
        schema.m_nPrincipalField = kName;
        schema.m_nIconId = kAnimalIconId;
        schema.m_nGotoCommand = kGoToAnimalsCommand;
        // The terms are turned into words once, while the schema is built. Nothing here refreshes
        // the result, so the term table must be ready before the first call of AnimalSchema().
        schema.m_strSingularName = SubstitutedTerms("~animal~");
        schema.m_strPluralName = SubstitutedTerms("~animals~");
        schema.m_nRecordTag = kAnimalRecordTag;
        schema.SetNameFormat("<ShortTitledName>");
        // Uses BreederFullName, which is not a field of the animal: AddLinkSubfields makes it from
        // a key that the contact schema lists. Renaming or unlisting that key would take the
        // breeder out of the description.
        schema.SetDescriptionFormat(
            "<FullTitledName>[:e:, ~born~ :<DateOfBirth>][:e:, ~bredby~ :<BreederFullName>]");
        schema.m_strNameDescription = SubstitutedTerms("~ShortTitledName~");
        AddOutputKeys(schema);
        // Has to follow AddOutputKeys, because the parents' subfields are made from the keys
        // listed so far. Run earlier, it would leave out keys such as FatherShortTitledName.
        AddLinkSubfields(schema);
        AddAnimalExportLayouts(schema);
        schema.SetDuplicateNote(SubstitutedTerms(kDuplicateNameHelp));
        AddAnimalReportLayouts(schema);
        RegisterAnimalTextPedigreeForms(schema);
        // The first nine styles are cut out with iterators from two calls of
        // AnimalDocumentStyles(). That works because both calls return the same static vector;
        // returned by value, the iterators would belong to different objects. The cut ends before
        // the picture styles, which is why the second list of sample forms has no "All Pictures"
        // while the first one does.
        RegisterStandardFormTypes(
            schema,
            {"<FullTitledName>",
             CAnimalRecord::GetSummaryTemplate(),
             AnimalDocumentStyles(),
             {AnimalDocumentStyles().begin(), AnimalDocumentStyles().begin() + 9},
             AnimalDetailsSampleForms({"Admin", "General", "All Pictures", "~Breed~", "Genetics", "Health",
                                       "Transfer", "All Details", "Notes", "User Defined Fields"}),
             [](CRecordSchema& s) {
                 // The lambda works on the schema it is given and captures nothing, so the order
                 // of these three calls is the order in which letters, custom documents and merge
                 // forms are added.
                 AddAnimalLetters(s);
                 AddCustomDocumentFormType(s, DefineAnimalWizardElements);
                 AddMergeFormType(s);
             },
             AnimalDetailsSampleForms({"Admin", "All Details", "General", "~Breed~", "Genetics", "Health",
                                       "Transfer", "Notes", "User Defined Fields"})});
        // The form is chosen by its exact name, so renaming that pedigree form means changing the
        // constant as well.
        schema.SetDefaultFormName(kFormKindDocument, kAnimalDefaultDocumentForm);
        RegisterAnimalHtmlPedigreeForms(schema);
        AddGeneticsForms(schema, kAnimalTypeIndex);
        AddReportForms(schema, kAnimalTypeIndex);
        RegisterAnimalCoverSheets(schema);
        RegisterAnimalHutchCards(schema);
        RegisterAnimalPedigreeForms(schema);
        schema.SetTemplateTable(AnimalStockForms().GetEntries(), AnimalStockForms().GetCount());
        DefineAnimalFormCategories(schema);
        // Stays last, after the fields, keys, layouts and forms are in. Anything added to this
        // constructor belongs above it.
        schema.Finish();
    }
    CRecordSchema schema;
};

} // namespace

// The object is created with new and not deleted, so the returned reference stays valid even for
// code that runs while the program's static objects are being destroyed.
const CRecordSchema& AnimalSchema()
{
    static CAnimalType* type = new CAnimalType;
    return type->schema;
}
