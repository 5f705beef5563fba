/*
 * Checks the tables returned by DefaultTermTable() and EditableTermList() row by row against
 * expected data written out here. To keep that data short, only rows that break a rule are spelled
 * out; the value of the others is worked out from the name by RuleValue, which relies on Spaced
 * and GenerationNames. The names come from two comma-separated strings that Names splits, and
 * their order is the order the tables must have. Each test asserts on row counts before it indexes
 * two lists side by side. The last test ties the tables together by finding the editable names
 * that have no default.
 */
#include "text/DefaultTerms.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Marks the rows whose help text is only searched for a phrase. The third test recognises it by
// comparing pointers, not characters, so a row must use this constant itself. The same words typed
// as a separate literal could have another address and would then be compared as the expected help
// text.
const char* const kGenerationHelp = "(the program's own)";

// The names of the default table, in order.
const char kDefaultNames[] =
    "Father, Fathers, OfTheFather, Mother, Mothers, OfTheMother, Aanimal, Child, Children, Achild, Litter, "
    "Variety, GestationPeriod, GestationPeriodDescription, DateOfBirth, DOB, Birth, Born, Breed, Breeds, "
    "Done, FullBreed, FullBreedCompact, ShortBreed, ShortBreedCompact, BreedGroup, BreedGroups, "
    "ShortBreedGroup, ShortBreedGroups, FullBreedWithoutBreedGroup, FullBreedWithoutBreedGroupCompact, "
    "Tattoo, MaleAnimal, MaleAnimalLetter, MaleAnimals, MaleAnimalsLetter, FemaleAnimal, FemaleAnimalLetter, "
    "FemaleAnimals, FemaleAnimalsLetter, Entire, EntireLetter, Neuter, NeuterLetter, Weight, Cage, "
    "BrandMark, Points, FurType, FurTypes, ShowManager, ShowManagers, CCwithheld, GCCwithheld, "
    "Neuteredorspayed, Neuteringorspaying, ext, Animal, Animals, Aanimal, Child, Children, Achild, "
    "BrandMark, MaleAnimal, MaleAnimalLetter, MaleAnimals, MaleAnimalsLetter, FemaleAnimal, "
    "FemaleAnimalLetter, FemaleAnimals, FemaleAnimalsLetter, Cattery, Catteries, AccountingRecord, "
    "AccountingRecords, Active, Actual, AnimalTitle, AnimalTitles, AnimalTitleCompact, AnimalTitlesCompact, "
    "AdditionalTitles, AdditionalBreeder, AdditionalBreeders, AdditionalOwner, AdditionalOwners, Address, "
    "All, Allele, Alleles, AllAncestors, AllGenotypes, Alternate, ShortAlternate, Amount, Ancestor, "
    "Ancestors, AncestorsAnalysis, ancestorsfound, Appointment, Appointments, AscendingOrder, Assumed, "
    "Attributes, Autodelete, Average, Award, Awards, Away, Background, Balance, BasedOn, BirthingAssistance, "
    "Best, BestInShow, BIS, BestOfBreed, BOB, ReserveBestInShow, RBIS, ReserveBestOfBreed, RBOB, "
    "BloodPercent, BloodType, Body, BoughtAnimalsFromThem, BoughtAnimalsFromYou, BoughtFrom, BoughtOn, Both, "
    "Bred, BredBy, Breeder, Breeders, BreederOrBreeders, CarriedTraits, Carrying, Carries, Carried, "
    "Category, CauseOfDeath, CC, Certificate, Class, closestas, ClosestAncestor, ClosestDescendant, "
    "ClosestGeneration, ClosingDate, ClubSecretary, CoatColour, CoatColours, CoatPattern, CoatPatterns, "
    "Code, Common, CommonAncestors, Compact, Computed, Contact, Costs, Count, Country, Country_Israel, "
    "Country_Japan, Country_Mexico, Country_NewZealand, Country_Canada, Country_Australia, Country_Austria, "
    "Country_Belgium, Country_CzechRepublic, Country_Denmark, Country_Finland, Country_France, "
    "Country_Germany, Country_Greece, Country_Hungary, Country_Ireland, Country_Italy, Country_Luxembourg, "
    "Country_Malta, Country_Netherlands, Country_Norway, Country_Poland, Country_Portugal, Country_Romania, "
    "Country_Spain, Country_Sweden, Country_Switzerland, Country_Turkey, Country_UnitedKingdom, "
    "Country_Russia, Country_SouthAfrica, Country_UnitedStates, Created, CreatedAt, CreatedOn, TaxCode, "
    "Date, TaxInvoiceDate, DateEntered, DateGiven, DateOfDeath, Deduplicated, Default, Disease, Diseases, "
    "DOD, DateOfVisit, DatePaid, DateReceived, DescendingOrder, Descendant, Descendants, "
    "DescendantsAnalysis, DescendantsListing, Description, NumberDiedInNesting, Diet, Division, DNAProfile, "
    "EarType, EarTypes, DueDate, Either, Email, Employee, EndDate, Entered, Entire, EntireLetter, EntryFee, "
    "Estimate, Estimated, Expected, Expense, ShortExpense, ExportedTo, EyeColour, EyeColours, Faults, Fax, "
    "Fee, Female, Females, FemaleLetter, FemalesLetter, Filename, First, For, ForBreeding, Format, Found, "
    "Frequency, Frequencies, Full, FullName, FullAnimalTitle, FullAnimalTitles, FullAnimalTitleCompact, "
    "FullAnimalTitlesCompact, FullTitledName, FullTitledNames, GCC, GenderAsAnAncestor, Gene, Genes, "
    "GeneInheritanceProbabilities, GeneProbabilityAnalysis, Generation, ShortGeneration, "
    "VeryShortGeneration, Generations, ShortGenerations, VeryShortGenerations, generationswerefull, "
    "Genotype, Genotypes, GenotypesWithAssociatedPhenotypes, Gross, Group, Half, HealthNotes, Heterozygous, "
    "HighlightStyle, HighlightStyle_Concise, History, Homozygous, HomPercent, Homozygosity, ImportedFrom, "
    "InRespectOf, Inbreeding, InbreedingCoefficient, ShortInbreedingCoefficient, InbreedingLock, "
    "InbreedPercent, IncludeInRegDocs, Income, ShortIncome, Initials, Intermediate, Interval, Invoice, "
    "InvoiceNumber, Judge, JudgesComments, NumberLive, Legs, LastUpdated, LastUpdatedAt, LastUpdatedOn, "
    "ZavedudodiInfo, LitterPedigree, Location, LossOfHeterozygosity, ShortLossOfHeterozygosity, Male, Males, "
    "MaleLetter, MalesLetter, MatingPredictions, Mating, Matings, MatingDates, Media, Merit, Member, "
    "Miscellaneous, ShortMiscellaneous, Mobile, Months, MonthsAbbrev, mostdistantancestorfoundat, Multiple, "
    "Name, NestingPeriod, Net, Neuter, NeuterLetter, ShortNumber, None, NonStandard, Notes, notgiven, Num, "
    "TaxNumber, Number, Occurrence, Occurrences, Of, Offspring, Offspringexpected, Offspringreadyforsale, "
    "Other, Owned, OwnedBy, Owner, Owners, OwnerOrOwners, Paid, PaidOn, Payee, Pedigree, "
    "PedigreeCertification, Permutations, PetName, PetShop, Phenotype, Phenotypes, "
    "PhenotypesWithCarriedTraits, Phone, Picture, Placing, Pleaseadviseresults, Polygene, Polygenes, "
    "Polygenic, PolygenicFamilialAnalysis, Present, Price, PrizeMoney, Probability, PurchaseOf, "
    "PurchasePrice, Range, RateOfInbreeding, ShortRateOfInbreeding, Reserve, TaxRate, Record, ReadyAfter, "
    "ReadyBy, ReasonForCosts, Receipt, ReceivedFrom, Referee, Repeat, RepeatPeriod, RegisteringBody, "
    "ShortRegisteringBody, Registration, ShortRegistration, RegistrationDate, ShortRegistrationDate, "
    "RegistrationNo, ShortRegistrationNo, RelationshipCoefficient, ShortRelationshipCoefficient, Reminder, "
    "Result, ReversePedigree, SaleEnquiry, SaleOf, SalePrice, Sex, SexLinkPercent, Sibling, Siblings, Side, "
    "ShortTitledName, Show, ShowMissingAncestorsAs, ShowOrganisingBody, ShowKind, Shown, ShowRecord, "
    "ShowRecords, ShowStatus, Signed, SoldOn, SoldTo, SortedBy, Source, Sponsor, StartDate, Status, "
    "NumberStillborn, Standard, StudEnquiry, StudFee, StudOwner, Suffix, Summary, Supplier, Supreme, "
    "SurvivingFemales, SurvivingMales, Tag, TailType, TailTypes, Task, Tasks, Temperament, "
    "TheoreticalMaximum, Time, TimeEntered, ContactTitle, ContactTitles, TitledName, To, TotalDue, "
    "TrialMating, TrialMatings, TrialMatingPedigree, Type, Unique, Unknown, Updated, UsedTheirStuds, "
    "UsedYourStuds, User, UserDefined, UsualVet, Vaccination, VaccinationRecord, VaccinationRecords, "
    "VaccinationSummary, ShortVaccinationSummary, VaccineBatchNos, VaccineBrand, VaccineType, Vet, "
    "VetRecord, VetRecords, WasMatedTo, Web, WebSite, Weekdays, WeekdaysAbbrev, Where, Wins, Gen0Names, "
    "Gen1Names, Gen2Names, Gen3Names, Gen4Names, Gen5Names, Gen6Names, Gen7Names";

// The rows whose values follow no rule, by row number from 1.
const struct
{
    // The key is the row number and not the name because some names occur twice with different
    // values: MaleAnimal is "Male" in row 33 and "Boar" in row 65, and BrandMark follows the rule
    // in row 47 but is "Ear #" in row 64. Adding or removing a name in kDefaultNames therefore
    // shifts the numbers of all the exceptions after it. If a number is listed twice, the later
    // entry wins, and a number above the row count is never looked up.
    int m_nRow;
    // The exact text expected in the table. References such as ~Breed~ are compared as they stand,
    // tildes included; nothing here replaces them by the term they name.
    const char* m_pszValue;
} kExceptions[] = {
    {1, "Sire"},
    {2, "Sires"},
    {3, "Sire's"},
    {4, "Dam"},
    {5, "Dams"},
    {6, "Dam's"},
    {7, "An animal"},
    {8, "Pup"},
    {9, "Pups"},
    {10, "A pup"},
    {16, "D.o.B"},
    {22, "Full ~Breed~ Desc."},
    {23, "F/~Breed~ Desc."},
    {24, "Short ~Breed~ Desc."},
    {25, "S/~Breed~ Desc."},
    {26, "~Breed~"},
    {27, "~Breeds~"},
    {28, "~Breed~"},
    {29, "~Breeds~"},
    {30, "Full ~Breed~ Desc.*"},
    {31, "F/~Breed~*"},
    {32, "Tattoo/Tag"},
    {33, "Male"},
    {34, "M"},
    {35, "Males"},
    {36, "M"},
    {37, "Female"},
    {38, "F"},
    {39, "Females"},
    {40, "F"},
    {42, "E"},
    {44, "N"},
    {46, "Hutch"},
    {53, "Reserve CC"},
    {54, "Reserve GCC"},
    {55, "Neutered/Spayed"},
    {56, "Neutering/Spaying"},
    {57, "vdb"},
    {58, "Cavy"},
    {59, "Cavies"},
    {60, "A cavy"},
    {61, "Pup"},
    {62, "Pups"},
    {63, "A pup"},
    {64, "Ear #"},
    {65, "Boar"},
    {66, "B"},
    {67, "Boars"},
    {68, "B"},
    {69, "Sow"},
    {70, "S"},
    {71, "Sows"},
    {72, "S"},
    {73, "Caviary"},
    {74, "Caviaries"},
    {79, "Title"},
    {80, "Titles"},
    {81, "Title"},
    {82, "Titles"},
    {83, "Additional ~AnimalTitles~"},
    {85, "Additional Breeder(s)"},
    {87, "Additional Owner(s)"},
    {95, "Alt."},
    {100, "ancestors found"},
    {118, "Best Of ~Breed~"},
    {122, "Reserve Best Of ~Breed~"},
    {124, "Blood"},
    {127, "Bought ~Children~/~Animals~ From Them"},
    {128, "Bought ~Children~/~Animals~ From You"},
    {136, "Breeder(s)"},
    {146, "closest as"},
    {149, "Closest Gen"},
    {152, "~Colour~"},
    {153, "~Colours~"},
    {154, "Pattern"},
    {155, "Patterns"},
    {200, "Code"},
    {202, "Date and Tax Point"},
    {210, "D.o.D"},
    {220, "Died In Nesting"},
    {223, "DNA Profile"},
    {233, "E"},
    {239, "Exp."},
    {241, "Eye ~Colour~"},
    {242, "Eye ~Colours~"},
    {248, "F"},
    {249, "F"},
    {260, "Full ~AnimalTitle~"},
    {261, "Full ~AnimalTitles~"},
    {262, "F/~AnimalTitle~"},
    {263, "F/~AnimalTitles~"},
    {273, "Gen"},
    {274, "G"},
    {276, "Gens"},
    {277, "G's"},
    {278, "generations were full"},
    {288, "Style"},
    {291, "Hom"},
    {297, "Inbreeding"},
    {299, "Inbreed"},
    {300, "Include In Reg. Docs"},
    {302, "Inc."},
    {310, "Live"},
    {312, "Record Last Updated"},
    {313, "Record Last Updated At"},
    {314, "Record Last Updated On"},
    {319, "LOH"},
    {322, "M"},
    {323, "M"},
    {327, "Mating Date(s)"},
    {332, "Misc."},
    {334, "January,February,March,April,May,June,July,August,September,October,November,December"},
    {335, "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec"},
    {336, "most distant ancestor found at"},
    {342, "N"},
    {343, "No."},
    {345, "Non-Standard"},
    {347, "not given"},
    {349, "Number"},
    {355, "~Children~ may be expected on or about"},
    {356, "~Children~ will be ready for sale from"},
    {362, "Owner(s)"},
    {367, "I certify that this pedigree is correct to the best of my knowledge"},
    {377, "Please advise results in due course"},
    {390, "Inbreeding Rate"},
    {392, "Rate"},
    {403, "Reg. Body"},
    {405, "Reg."},
    {407, "Reg. Date"},
    {408, "Registration No."},
    {409, "Reg. #"},
    {411, "RC"},
    {419, "Sex Link"},
    {423, "Titled Name"},
    {426, "Show ~Organising~ Body"},
    {427, "Kind of Show"},
    {440, "Stillborn"},
    {460, "Title"},
    {461, "Titles"},
    {472, "Used Their Stud(s)"},
    {473, "Used Your Stud(s)"},
    {481, "Vacc. Summary"},
    {482, "Batch No's"},
    {484, "Type"},
    {491, "Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday"},
    {492, "Sun,Mon,Tue,Wed,Thu,Fri,Sat"},
};

// The names of the editable list, in order.
const char kEditableNames[] =
    "Animal, Animals, Aanimal, Child, Children, Achild, Father, Fathers, OfTheFather, Mother, Mothers, "
    "OfTheMother, MaleAnimal, MaleAnimalLetter, MaleAnimals, MaleAnimalsLetter, FemaleAnimal, "
    "FemaleAnimalLetter, FemaleAnimals, FemaleAnimalsLetter, Neuter, NeuterLetter, Entire, EntireLetter, "
    "Litter, GestationPeriod, Birth, DateOfBirth, DOB, Born, Breed, Breeds, FullBreed, FullBreedCompact, "
    "ShortBreed, ShortBreedCompact, BreedGroup, ShortBreedGroup, FullBreedWithoutBreedGroup, "
    "FullBreedWithoutBreedGroupCompact, Tattoo, Weight, BrandMark, FurType, FurTypes, Points, ShowManager, "
    "ShowManagers, CCwithheld, GCCwithheld, Cattery, Catteries, Country_Mexico, Country_NewZealand, "
    "Country_Canada, Country_Australia, Country_Austria, Country_Belgium, Country_CzechRepublic, "
    "Country_Denmark, Country_Finland, Country_France, Country_Germany, Country_Greece, Country_Hungary, "
    "Country_Ireland, Country_Italy, Country_Luxembourg, Country_Malta, Country_Netherlands, Country_Norway, "
    "Country_Poland, Country_Portugal, Country_Romania, Country_Spain, Country_Sweden, Country_Switzerland, "
    "Country_Turkey, Country_UnitedKingdom, Country_Russia, Country_SouthAfrica, Country_UnitedStates, "
    "AccountingRecord, AccountingRecords, Active, Actual, AdditionalTitles, AdditionalBreeder, "
    "AdditionalBreeders, AdditionalOwner, AdditionalOwners, Address, All, Allele, Alleles, AllAncestors, "
    "AllGenotypes, Alternate, ShortAlternate, Amount, Ancestor, Ancestors, AncestorsAnalysis, "
    "ancestorsfound, Appointment, Appointments, AscendingOrder, DescendingOrder, Assumed, Attributes, "
    "Autodelete, Average, Award, Awards, Away, Background, Balance, BasedOn, BirthingAssistance, Best, "
    "BestInShow, BIS, BestOfBreed, BOB, ReserveBestInShow, RBIS, ReserveBestOfBreed, RBOB, BloodPercent, "
    "BloodType, Body, BoughtAnimalsFromThem, BoughtAnimalsFromYou, BoughtFrom, BoughtOn, Both, Bred, BredBy, "
    "Breeder, Breeders, BreederOrBreeders, CarriedTraits, Carrying, Carries, Carried, Category, "
    "CauseOfDeath, CC, Certificate, Class, closestas, ClosestAncestor, ClosestDescendant, ClosestGeneration, "
    "ClosingDate, ClubSecretary, Colour, Colours, CoatColour, CoatColours, CoatPattern, CoatPatterns, Code, "
    "Common, CommonAncestors, Compact, Computed, Contact, Costs, Count, Country, Created, CreatedAt, "
    "CreatedOn, TaxCode, Date, TaxInvoiceDate, DateEntered, DateGiven, DateOfDeath, Deduplicated, DOD, Done, "
    "DateOfVisit, DatePaid, DateReceived, Default, Disease, Diseases, Descendant, Descendants, "
    "DescendantsAnalysis, DescendantsListing, Description, NumberDiedInNesting, Diet, Division, DueDate, "
    "EarType, EarTypes, Either, Email, Employee, EndDate, Entered, EntryFee, Estimate, Estimated, Expected, "
    "Expense, ShortExpense, ExportedTo, EyeColour, EyeColours, Faults, Fax, Fee, Female, Females, "
    "FemaleLetter, FemalesLetter, Filename, First, For, ForBreeding, Format, Forename, Forenames, Found, "
    "Frequency, Frequencies, Full, FullName, FullAnimalTitle, FullAnimalTitles, FullTitledName, "
    "FullTitledNames, GCC, GenderAsAnAncestor, Generation, Gene, Genes, GeneInheritanceProbabilities, "
    "GeneProbabilityAnalysis, ShortGeneration, VeryShortGeneration, Generations, ShortGenerations, "
    "VeryShortGenerations, generationswerefull, Genotype, Genotypes, GenotypesWithAssociatedPhenotypes, "
    "Gross, Group, Half, HealthNotes, Heterozygous, HighlightStyle, HighlightStyle_Concise, History, "
    "Homozygous, HomPercent, Homozygosity, ImportedFrom, InRespectOf, Inbreeding, InbreedingCoefficient, "
    "ShortInbreedingCoefficient, InbreedingLock, InbreedPercent, IncludeInRegDocs, Income, ShortIncome, "
    "Initials, Intermediate, Interval, Invoice, InvoiceNumber, Judge, JudgesComments, NumberLive, Legs, "
    "LastUpdated, LastUpdatedOn, LastUpdatedAt, ZavedudodiInfo, LitterPedigree, Location, Male, Males, "
    "MaleLetter, MalesLetter, Mating, Matings, MatingPredictions, MatingDates, Media, Merit, Member, "
    "Miscellaneous, ShortMiscellaneous, Mobile, Months, MonthsAbbrev, mostdistantancestorfoundat, Multiple, "
    "Name, NestingPeriod, Net, ShortNumber, None, NonStandard, Notes, notgiven, Num, TaxNumber, Number, "
    "Occurrence, Occurrences, Of, Offspring, Offspringexpected, Offspringreadyforsale, Organisation, "
    "Organisations, Other, Owned, OwnedBy, Owner, Owners, OwnerOrOwners, Paid, PaidOn, Payee, Pedigree, "
    "PedigreeCertification, Permutations, PetName, PetShop, Phenotype, Phenotypes, "
    "PhenotypesWithCarriedTraits, Phone, Picture, Placing, Pleaseadviseresults, Polygene, Polygenes, "
    "Polygenic, PolygenicFamilialAnalysis, Present, Probability, Price, PrizeMoney, PurchaseOf, "
    "PurchasePrice, Range, Reserve, TaxRate, Record, ReadyAfter, ReadyBy, ReasonForCosts, Receipt, "
    "ReceivedFrom, Referee, Repeat, RepeatPeriod, RegisteringBody, ShortRegisteringBody, Registration, "
    "ShortRegistration, RegistrationDate, ShortRegistrationDate, RegistrationNo, ShortRegistrationNo, "
    "RelationshipCoefficient, ShortRelationshipCoefficient, Reminder, Result, ReversePedigree, SaleEnquiry, "
    "SaleOf, SalePrice, Sex, SexLinkPercent, Sibling, Siblings, Side, AnimalTitle, AnimalTitles, "
    "ShortTitledName, Show, ShowMissingAncestorsAs, ShowOrganisingBody, ShowKind, Shown, ShowRecord, "
    "ShowRecords, ShowStatus, Signed, SoldOn, SoldTo, SortedBy, Source, Sponsor, Standard, StartDate, "
    "Status, NumberStillborn, StudEnquiry, StudFee, StudOwner, Suffix, Summary, Supplier, Supreme, Surname, "
    "Surnames, SurvivingFemales, SurvivingMales, Tag, TailType, TailTypes, Task, Tasks, Temperament, "
    "TheoreticalMaximum, Time, TimeEntered, ContactTitle, ContactTitles, TitledName, To, TotalDue, "
    "TrialMating, TrialMatings, TrialMatingPedigree, Type, Unique, Unknown, Updated, UsedTheirStuds, "
    "UsedYourStuds, User, UserDefined, UsualVet, Vaccination, VaccinationRecord, VaccinationRecords, "
    "VaccinationSummary, ShortVaccinationSummary, VaccineBatchNos, VaccineBrand, VaccineType, Variety, Vet, "
    "VetRecord, VetRecords, WasMatedTo, Web, WebSite, Weekdays, WeekdaysAbbrev, Where, Wins, Gen0Names, "
    "Gen1Names, Gen2Names, Gen3Names, Gen4Names, Gen5Names, Gen6Names, Gen7Names";

// The rows with a label, a help text or no case forms (the generations' help texts are the program's own).
const struct
{
    // The key of the row, found by name and not by position, so these rows may stand in any order.
    // A name that does not occur in kEditableNames is never looked up, so a misspelt one goes
    // unnoticed here and the intended term is then checked as a plain one.
    const char* m_pszName;
    // Null means that the term must have no label of its own. A row given only for its help text
    // or its case forms still has its label checked against this null.
    const char* m_pszLabel;
    // Null means that no help text is expected; kGenerationHelp asks for the looser check. Any
    // other text must match to the letter, including its ~references~.
    const char* m_pszHelp;
    // Expected as 1 or 0. Terms without a row here must have 1, or 0 if they are countries, which
    // is why Offspringexpected has a row with neither label nor help: it is needed for the 0
    // alone.
    int m_nCaseForms;
} kEditableExceptions[] = {
    {"MaleAnimal", "Male ~animal~", nullptr, 1},
    {"MaleAnimalLetter", "Male ~animal~ (single letter)", nullptr, 1},
    {"MaleAnimals", "Male ~animals~", nullptr, 1},
    {"MaleAnimalsLetter", "~MaleAnimals~ (single letter)", nullptr, 1},
    {"FemaleAnimal", "Female ~animal~", nullptr, 1},
    {"FemaleAnimalLetter", "Female ~animal~ (single letter)", nullptr, 1},
    {"FemaleAnimals", "Female ~animals~", nullptr, 1},
    {"FemaleAnimalsLetter", "~FemaleAnimals~ (single letter)", nullptr, 1},
    {"NeuterLetter", "~Neuter~ (single letter)", nullptr, 1},
    {"EntireLetter", "~Entire~ (single letter)", nullptr, 1},
    {"DateOfBirth", "~DateOfBirth~ (long form)", nullptr, 1},
    {"DOB", "~DateOfBirth~ (concise form)", nullptr, 1},
    {"FullBreed", nullptr,
     "The term that means the full form of ~aanimal~'s '~breed~'. The full form describes exactly what sort "
     "of cavy it is.",
     1},
    {"FullBreedCompact", "~FullBreed~ (concise variant)",
     "A concise version of the full form of ~aanimal~'s '~breed~'. This may be the same as the non-concise "
     "version.",
     1},
    {"ShortBreed", "Abbrev. ~FullBreed~",
     "The term that means the abbreviated form of ~aanimal~'s '~breed~'. This may be the same as the full "
     "form.",
     1},
    {"ShortBreedCompact", "Abbrev. ~FullBreed~ (concise variant)",
     "A concise version of the abbreviated form of ~aanimal~'s '~breed~'. This may be the same as the "
     "non-concise version.",
     1},
    {"BreedGroup", nullptr, "The term that means ~aanimal~'s '~breedgroup~'.", 1},
    {"ShortBreedGroup", "Abbrev. ~BreedGroup~",
     "The term that means an abbreviated form of ~aanimal~'s '~breedgroup~'. This may be the same as the "
     "full form.",
     1},
    {"FullBreedWithoutBreedGroup", nullptr,
     "The term that means ~aanimal~'s '~breed~' but without the '~breedgroup~'.", 1},
    {"FullBreedWithoutBreedGroupCompact", "~FullBreedWithoutBreedGroup~ (concise variant)",
     "A concise version of the term that means ~aanimal~'s '~breed~' but without the '~breedgroup~'. This "
     "may be the same as the non-concise version.",
     1},
    {"ancestorsfound", nullptr, "As in '4 ancestors found'", 0},
    {"Award", nullptr, "As in show awards", 1},
    {"Awards", nullptr, "As in show awards", 1},
    {"Away", nullptr, "As in '5 generations away'", 1},
    {"Balance", nullptr, "As in Gross Balance", 1},
    {"BasedOn", nullptr, "As in Gross Balance", 1},
    {"BIS", nullptr, "As in Best in Show", 1},
    {"BOB", nullptr, "As in Best of ~Breed~", 1},
    {"BloodPercent", nullptr, "As in Blood%", 1},
    {"Body", nullptr, "As in Registering Body or ~Organising~ Body", 1},
    {"CC", nullptr, "As in show award", 1},
    {"Certificate", nullptr, "As in show award or pedigree", 1},
    {"Class", nullptr, "As in show class", 1},
    {"closestas", nullptr, "As in closest generation", 0},
    {"ClosingDate", nullptr, "As in closing date for a show", 1},
    {"TaxCode", nullptr, "As in tax code", 1},
    {"DOD", nullptr, "Concise form of Date of Death", 1},
    {"NumberDiedInNesting", nullptr, "As in #Died In Nesting", 1},
    {"EndDate", nullptr, "As in ending mating date", 1},
    {"Entered", nullptr, "As in #entered in a show", 1},
    {"Female", "Female sex", nullptr, 1},
    {"Females", "Female sex (plural)", nullptr, 1},
    {"FemaleLetter", "Female sex (single letter)", nullptr, 1},
    {"FemalesLetter", "Female sex (single letter) (plural)", nullptr, 1},
    {"Format", nullptr, "As in Address Format", 1},
    {"GCC", nullptr, "As in show award", 1},
    {"generationswerefull", nullptr, "As in '10 generations were full'", 0},
    {"Gross", nullptr, "As in Gross Amount", 1},
    {"Half", nullptr, "As in 'half sibling'", 1},
    {"HighlightStyle_Concise", nullptr, "Concise form of HighlightStyle", 1},
    {"HomPercent", nullptr, "As in Hom%", 1},
    {"InbreedPercent", nullptr, "As in Inbreed%", 1},
    {"Initials", nullptr, "As in ~Forenames~/Initials", 1},
    {"NumberLive", nullptr, "As in #live born", 1},
    {"Location", nullptr, "E.g. as in Show Location", 1},
    {"Male", "Male sex", nullptr, 1},
    {"Males", "Male sex (plural)", nullptr, 1},
    {"MaleLetter", "Male sex (single letter)", nullptr, 1},
    {"MalesLetter", "Male sex (single letter) (plural)", nullptr, 1},
    {"Media", nullptr, "As in 'is this contact a media person'", 1},
    {"Mobile", nullptr, "As in Mobile Phone (cellphone)", 1},
    {"Months", "Month names", "The full names of the 12 months, separated by commas", 1},
    {"MonthsAbbrev", "Month names (concise form)", "Abbreviated names of the 12 months, separated by commas",
     1},
    {"mostdistantancestorfoundat", nullptr, "As in 'most distant ancestor found at 6 generations'", 0},
    {"Multiple", nullptr, "As in Multiple Best In Show", 1},
    {"Net", nullptr, "As in Net Amount", 1},
    {"notgiven", nullptr, "As in 'Picture 1 not given'", 0},
    {"Num", nullptr, "As in invoice number", 1},
    {"TaxNumber", nullptr, "As in VAT number", 1},
    {"Offspringexpected", nullptr, nullptr, 0},
    {"Offspringreadyforsale", nullptr, nullptr, 0},
    {"PedigreeCertification", "Pedigree certification",
     "This is the text that is displayed beneath a pedigree to where the breeder signs to certify the "
     "pedigree is true.",
     0},
    {"Placing", nullptr, "As in show result", 1},
    {"Pleaseadviseresults", "Mating certificate advice",
     "This is the text that is displayed on a mating certificate to request that the results of the mating "
     "are reported back to the stud owmer.",
     0},
    {"Reserve", nullptr, "As in reserve CC", 1},
    {"TaxRate", nullptr, "As in tax rate", 1},
    {"SaleEnquiry", nullptr, "As in '~Child~/~Animal~ Sale Enquiry'", 1},
    {"SexLinkPercent", nullptr, "As in Sex Link%", 1},
    {"Side", nullptr, "As in Sire Side", 1},
    {"Shown", nullptr, "As in #shown in a class at a show", 1},
    {"StartDate", nullptr, "As in starting mating date", 1},
    {"Status", nullptr, "As in ~Neuter~, ~Entire~", 1},
    {"NumberStillborn", nullptr, "As in #Stillborn", 1},
    {"Supreme", nullptr, "As in Supreme Best In Show", 1},
    {"Tag", nullptr, "As used in mating records", 1},
    {"ContactTitle", nullptr, "As in contact title e.g. Mr", 1},
    {"ContactTitles", nullptr, "Plural form of contact title", 1},
    {"Type", nullptr, "E.g. as in Class Type", 1},
    {"UsedTheirStuds", nullptr, "As in 'Have (you) Used Their Stud(s)?'", 1},
    {"UsedYourStuds", nullptr, "As in 'Has Used Your Stud(s)?'", 1},
    {"Weekdays", "Days of the week", "The seven days of the week starting with Sunday, separated by commas.",
     1},
    {"WeekdaysAbbrev", "Days of the week (concise form)",
     "Abbreviated form of the seven days of the week starting with Sunday, separated by commas.", 1},
    {"Gen0Names", "Generation 0 ancestor/descendant names", kGenerationHelp, 0},
    {"Gen1Names", "Generation 1 ancestor/descendant names", kGenerationHelp, 0},
    {"Gen2Names", "Generation 2 ancestor/descendant names", kGenerationHelp, 0},
    {"Gen3Names", "Generation 3 ancestor/descendant names", kGenerationHelp, 0},
    {"Gen4Names", "Generation 4 ancestor/descendant names", kGenerationHelp, 0},
    {"Gen5Names", "Generation 5 ancestor/descendant names", kGenerationHelp, 0},
    {"Gen6Names", "Generation 6 ancestor/descendant names", kGenerationHelp, 0},
    {"Gen7Names", "Generation 7 ancestor/descendant names", kGenerationHelp, 0},
};

// Splits a list at each comma followed by a space. The separator must be complete even where a
// string literal continues on the next source line, because adjacent literals are joined with
// nothing between them: "Litter," followed by "Variety" would give the single name
// "Litter,Variety". An empty list gives one empty name, not an empty vector.
std::vector<std::string> Names(const std::string& list)
{
    std::vector<std::string> names;
    // The loop has no condition because the last name has no separator after it; the return
    // inside, taken when no further separator is found, is the way out.
    for (size_t start = 0;;) {
        const size_t comma = list.find(", ", start);
        // For "Father, Fathers" the first separator is at 6, so the first name is the 6 characters
        // from 0. The second search finds nothing, and npos as the length takes the rest of the
        // string from 8.
        names.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return names;
        // Skips both the comma and the space; skipping one would leave a leading space on every
        // name after the first.
        start = comma + 2;
    }
}

// A space before each capital that follows a small letter or a digit.
std::string Spaced(const std::string& name)
{
    // "BestInShow" becomes "Best In Show". A run of capitals is left together, since a capital
    // after a capital gets no space: "DNAProfile" stays as it is, and row 223 has to list "DNA
    // Profile" as an exception. Names written without inner capitals, such as "notgiven", also
    // come out unchanged.
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        // The cast matters because the <cctype> functions are undefined for negative values other
        // than EOF, and plain char may be signed.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // The test for i > 0 comes first, so that name[i - 1] is never read before the start and
        // no space is put in front of the first letter. An underscore is neither a small letter
        // nor a digit, so a capital after it gets no space.
        if (i > 0 && std::isupper(c) &&
            (std::islower(static_cast<unsigned char>(name[i - 1])) ||
             std::isdigit(static_cast<unsigned char>(name[i - 1]))))
            out += ' ';
        out += name[i];
    }
    return out;
}

// Takes its argument by value and changes that copy, so the caller's word keeps its capital.
// GenerationNames needs this, as it uses the same word in both spellings.
std::string Lower(std::string text)
{
    for (char& ch : text)
        ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// Six groups of four: short and full singular, short and full plural.
std::string GenerationNames(int generation)
{
    // Each entry holds the singular and then the plural. The order of entries and forms fixes the
    // order of the finished list, which is compared as one string, so swapping two of them changes
    // every generation.
    const char* const words[6][2] = {{"Parent", "Parents"}, {"Sire", "Sires"}, {"Dam", "Dams"},
                                     {"Child", "Children"}, {"Son", "Sons"},   {"Daughter", "Daughters"}};
    // One G for each generation and a hyphen: "G-" for 1, "GG-" for 2, "GGG-" for 3. Generation 0
    // gets no prefix, not even the hyphen. The number must not be negative, because the cast to
    // size_t would turn it into a huge length; RuleValue passes 0 to 7.
    std::string shortForm = generation ? std::string(size_t(generation), 'G') + "-" : "";
    std::string fullForm;
    // Starts at 1 because "Grand" already accounts for the first generation. Generation 1 gets no
    // "Great ", generation 2 gets one and generation 3 gets two; for 0 the loop does not run
    // either.
    for (int i = 1; i < generation; ++i)
        fullForm += "Great ";
    std::string names;
    for (const auto& word : words) {
        for (const char* form : word) {
            // The word loses its capital after "Grand", giving "Great Grandsire" for generation 2.
            // At generation 0 the full form is the bare word, equal to the short form, so each
            // name appears twice in a row.
            const std::string full = generation ? fullForm + "Grand" + Lower(form) : std::string(form);
            // The comma goes before each pair except the first, where names is still empty, so the
            // list neither starts nor ends with one. Six words with two forms and two spellings
            // each make 24 names. The commas have no space after them, unlike the separators that
            // Names looks for.
            names += (names.empty() ? "" : ",") + shortForm + form + "," + full;
        }
    }
    return names;
}

// Gives the value a default row should have if it is not an exception. It knows nothing of
// kExceptions: for "Father" it returns "Father", although row 1 must hold "Sire". The caller has
// to look for an exception first.
std::string RuleValue(const std::string& name)
{
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test. The 8 characters of "Country_" are cut off before spacing, so
    // "Country_NewZealand" gives "New Zealand".
    if (name.rfind("Country_", 0) == 0) return Spaced(name.substr(8));
    // The length is tested first, so that substr(4) cannot throw on a shorter name and name[3]
    // exists. The ending is needed as well as the prefix: "Genotypes" also has 9 characters and
    // starts with "Gen", but its rest is "types", so it falls through to the spacing rule. A digit
    // above 7 would fall through too.
    if (name.size() == 9 && name.rfind("Gen", 0) == 0 && name.substr(4) == "Names" && name[3] >= '0' &&
        name[3] <= '7')
        return GenerationNames(name[3] - '0');
    // Covers the ordinary names: "GestationPeriod" gives "Gestation Period", and a single word
    // such as "Litter" is returned as it is.
    return Spaced(name);
}

// Compares names and values in one pass, by position. Because names repeat in the default table, a
// row can only be identified by its place.
TEST(DefaultTerms, EveryRowHasItsNameAndTheValueOfItsRuleOrException)
{
    const std::vector<std::string> names = Names(kDefaultNames);
    // Guards the expected data itself: a separator lost in kDefaultNames would join two names and
    // shift every later row against kExceptions. Stopping here gives one clear failure instead of
    // hundreds. The number has to be changed together with the name list.
    ASSERT_EQ(502u, names.size());
    const auto table = DefaultTermTable();
    // Must be an ASSERT and not an EXPECT, since the loop below uses the same index for both lists
    // and would read past the end of names if the table were longer.
    ASSERT_EQ(names.size(), table.size());
    std::map<int, std::string> exceptions;
    for (const auto& exception : kExceptions)
        exceptions[exception.m_nRow] = exception.m_pszValue;
    int countries = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        // The index counts from 0 but the exceptions count from 1, so index 0 is looked up as row
        // 1, "Father", with the value "Sire".
        const int row = int(i) + 1;
        // A failure is reported and the loop goes on, so one run shows all the rows that differ.
        // The std::string on the left makes this a comparison of characters.
        EXPECT_EQ(names[i], table[i].m_pszName) << "row " << row;
        const auto exception = exceptions.find(row);
        // An exception replaces the rule entirely. Row 33 takes "Male" from the map, whereas row
        // 13 is not in it and gets "Gestation Period" from RuleValue.
        EXPECT_EQ(exception != exceptions.end() ? exception->second : RuleValue(names[i]),
                  table[i].m_pszValue)
            << "row " << row << " " << names[i];
        countries += names[i].rfind("Country_", 0) == 0 ? 1 : 0;
    }
    // Counts the names with the prefix, from Country_Israel to Country_UnitedStates. The plain
    // name "Country" has no underscore and is not counted. The editable list has two fewer, as it
    // leaves out Country_Israel and Country_Japan.
    EXPECT_EQ(32, countries);
}

// Tests the helper and not the table. The first test trusts RuleValue for the Gen0Names to
// Gen7Names rows, so two results are written out in full here to show that the expected values are
// themselves right.
TEST(DefaultTerms, GenerationNamesHoldTwentyFourNames)
{
    // Generation 0 is the special case without prefixes, where the short and the full form are
    // equal.
    EXPECT_EQ(
        "Parent,Parent,Parents,Parents,Sire,Sire,Sires,Sires,Dam,Dam,Dams,Dams,Child,Child,Children,Children,"
        "Son,Son,Sons,Sons,Daughter,Daughter,Daughters,Daughters",
        RuleValue("Gen0Names"));
    // Generation 2 is the lowest one that contains "Great ", so it exercises the G prefix, the
    // loop and the small letter after "Grand" together.
    EXPECT_EQ(
        "GG-Parent,Great Grandparent,GG-Parents,Great Grandparents,GG-Sire,Great Grandsire,GG-Sires,Great "
        "Grandsires,GG-Dam,Great Granddam,GG-Dams,Great Granddams,GG-Child,Great "
        "Grandchild,GG-Children,Great "
        "Grandchildren,GG-Son,Great Grandson,GG-Sons,Great Grandsons,GG-Daughter,Great Granddaughter,"
        "GG-Daughters,Great Granddaughters",
        RuleValue("Gen2Names"));
}

// Sorts each term into one of three cases, in this order: listed in kEditableExceptions, inside
// the run of countries, or plain. Label, help text and case forms are checked in all three, so a
// plain term that gains a label fails until it is given a row.
TEST(DefaultTerms, EditableTermsHaveTheirLabelsHelpTextsAndCaseForms)
{
    const std::vector<std::string> names = Names(kEditableNames);
    ASSERT_EQ(475u, names.size());
    const auto list = EditableTermList();
    // The loop is bounded by the size of list but also indexes names, so unequal sizes must end
    // the test here.
    ASSERT_EQ(names.size(), list.size());
    std::map<std::string, size_t> exceptions;
    // Stores the position in the array, from which the whole row is fetched later. Of two rows
    // with the same name, the later one would be used.
    for (size_t i = 0; i < std::size(kEditableExceptions); ++i)
        exceptions[kEditableExceptions[i].m_pszName] = i;
    // Turns a null pointer into a visible word, because a std::string must not be built from null.
    // Two nulls thus compare as equal, and a null against a real text fails with a readable
    // message instead of crashing.
    auto text = [](const char* p) { return std::string(p ? p : "(none)"); };
    // True while the loop is between Country_Mexico and Country_UnitedStates, both included. The
    // check depends on the countries standing together in the list, with these two at its ends.
    bool inCountries = false;
    int countries = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string name = names[i];
        EXPECT_EQ(name, list[i].m_pszName) << i;
        // Switched on before the term is checked, so that Country_Mexico itself already counts as
        // a country.
        inCountries = inCountries || name == "Country_Mexico";
        // Looked up before the country case, so a country given a row of its own would be checked
        // against that row and would be missing from the count of 30.
        if (const auto found = exceptions.find(name); found != exceptions.end()) {
            const auto& row = kEditableExceptions[found->second];
            EXPECT_EQ(text(row.m_pszLabel), text(list[i].m_pszLabel)) << name;
            // Compares addresses to find the generation rows. For these the help text only has to
            // contain "24 names", the number that GenerationNames produces; a missing help text
            // becomes "(none)" and fails.
            if (row.m_pszHelp == kGenerationHelp)
                EXPECT_NE(std::string::npos, text(list[i].m_pszHelp).find("24 names")) << name;
            else
                EXPECT_EQ(text(row.m_pszHelp), text(list[i].m_pszHelp)) << name;
            EXPECT_EQ(row.m_nCaseForms, list[i].m_nCaseForms) << name;
        } else if (inCountries) {
            ++countries;
            EXPECT_EQ("(none)", text(list[i].m_pszLabel)) << name;
            // The help text is built from the name by the same steps as the default value, so
            // Country_NewZealand must be described as the country called 'New Zealand'.
            EXPECT_EQ("The name of the country that is called '" + Spaced(name.substr(8)) + "' in English",
                      text(list[i].m_pszHelp));
            EXPECT_EQ(0, list[i].m_nCaseForms) << name;
        } else {
            // A plain term has neither label nor help text and has 1 for its case forms.
            EXPECT_EQ("(none)", text(list[i].m_pszLabel)) << name;
            EXPECT_EQ("(none)", text(list[i].m_pszHelp)) << name;
            EXPECT_EQ(1, list[i].m_nCaseForms) << name;
        }
        // Switched off only after the checks, so that Country_UnitedStates is still treated as a
        // country. Later names such as "Country" then count as plain terms.
        inCountries = inCountries && name != "Country_UnitedStates";
    }
    // Shows that the run really was entered and left where expected. If it ended too late, the
    // extra terms would raise the count; if it never started, the count would be 0.
    EXPECT_EQ(30, countries);
}

// Works in one direction only: it finds editable names without a default row. Default names that
// cannot be edited, such as Cage or Country_Israel, are not reported.
TEST(DefaultTerms, OnlyTheSpellingPairsAreEditableWithoutADefault)
{
    // A set is enough because only the presence of a name matters; names that occur twice in the
    // default table, such as Child, collapse into one entry.
    std::set<std::string> defaults;
    for (const CDefaultTerm& row : DefaultTermTable())
        defaults.insert(row.m_pszName);
    std::set<std::string> withoutDefault;
    for (const CEditableTerm& row : EditableTermList()) {
        if (!defaults.count(row.m_pszName)) withoutDefault.insert(row.m_pszName);
    }
    // Comparing whole sets catches both a new name without a default and one of these eight
    // gaining a default. The order of the editable list plays no part. The parentheses around the
    // expected set are required: the preprocessor does not treat braces as grouping, so the commas
    // inside would otherwise split it into several macro arguments.
    EXPECT_EQ((std::set<std::string>{"Colour", "Colours", "Forename", "Forenames", "Organisation",
                                     "Organisations", "Surname", "Surnames"}),
              withoutDefault);
}

} // namespace
