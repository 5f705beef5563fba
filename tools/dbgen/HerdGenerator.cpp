#include "tools/dbgen/HerdGenerator.h"

#include "pedigree/analysis/ParentLinkTable.h"
#include "store/document/NamedListCollection.h"
#include "store/indexes/RecordIndex.h"
#include "store/namedlists/NamedItemType.h"
#include "store/records/Record.h"
#include "store/registers/BackReferences.h"
#include "store/schema/DateField.h"
#include "store/schema/TextField.h"
#include "tools/dbgen/HerdDatabase.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kFirstYear = 1990;
constexpr int kMostFounders = 400;
constexpr int kLeastFounders = 4;
constexpr int kAnimalsPerFounder = 300;
constexpr int kAnimalsPerContact = 50;
constexpr int kAnimalsPerMating = 10;
constexpr int kAnimalsPerVet = 1000;
constexpr int kAnimalsPerTrialMating = 20;
constexpr int kAnimalsPerShowEntry = 10;
constexpr int kAnimalsPerAppointment = 20;
constexpr int kAnimalsPerAccountEntry = 10;
// The chances, in thousandths, of a done appointment, of an income among the account entries and of an
// account entry about an animal.
constexpr int kDoneAppointmentPerMille = 100;
constexpr int kIncomePerMille = 333;
constexpr int kAccountAnimalPerMille = 500;
constexpr int kLeastVets = 2;
constexpr int kLargestLitter = 6;
// Below 1000: the chances, in thousandths, of a popular sire, of a parent from two generations back,
// of an owner other than the breeder and of a breeder contact.
constexpr int kPopularSirePerMille = 300;
constexpr int kOlderParentPerMille = 150;
constexpr int kOtherOwnerPerMille = 250;
constexpr int kBreederContactPerMille = 600;
// The chance, in thousandths, of an animal with its owner's usual vet, and of a visit with a fee.
constexpr int kUsualVetPerMille = 850;
constexpr int kFeePerMille = 700;
// Health records fall within this many years of the animal's birth.
constexpr int kHealthYears = 4;
// The first males of a generation are its popular sires.
constexpr int kPopularSiresPerGeneration = 4;
// The mean litter, in thousandths, which sets how many litters get a mating record.
constexpr int kMeanLitterPerMille = 3500;
// Placed records are packed and dropped from the caches this often, so that a million animals fit.
constexpr int kTrimInterval = 4096;
// A mating comes about two months before its litter.
constexpr int kMonthsOfGestation = 2;

const char* const kWords[] = {
    "Agouti", "Amber",  "Apricot", "Ash",    "Blaze",   "Bramble", "Briar",  "Buff",    "Caramel", "Cinder",
    "Clover", "Copper", "Cream",   "Dapple", "Dusk",    "Ember",   "Fawn",   "Fern",    "Flint",   "Ginger",
    "Hazel",  "Holly",  "Honey",   "Ivy",    "Juniper", "Lilac",   "Maple",  "Meadow",  "Misty",   "Nutmeg",
    "Oak",    "Pepper", "Poppy",   "Rowan",  "Saffron", "Sable",   "Sorrel", "Thistle", "Truffle", "Willow"};
const char* const kSyllables[] = {"Bram", "Cott", "Ash",   "Hol",   "Wood", "Rose", "Mead",
                                  "Fern", "Glen", "Brook", "Thorn", "Wil",  "Dale", "Moss",
                                  "Hay",  "Kes",  "Lan",   "Pen",   "Tre",  "Wyn"};
const char* const kSuffixes[] = {"ley",   "field", "ton",   "dene", "wick",
                                 "stead", "ford",  "croft", "by",   "mere"};
const char* const kVisitSummaries[] = {
    "Annual check-up", "Teeth trimmed", "Nails clipped",         "Mites treated",
    "Abscess lanced",  "Eye infection", "Respiratory infection", "Weight loss",
    "Skin complaint",  "Castrated",     "Lump examined",         "Pre-show health check"};
const char* const kVaccinationTypes[] = {"Ringworm", "Mites", "Lice", "Scurvy", "Bordetella", "Worming"};
const char* const kVaccineBrands[] = {"Cavivax", "Dermacure", "Ivomec", "Vetstrep", "Panacur"};
// The most vaccinations one record holds here; a record can hold eight.
constexpr int kMostVaccinationsPerRecord = 3;

const char* const kShowNames[] = {"Spring Championship", "Midland Cavy Show", "Northern Open",
                                  "County Fair",         "Autumn Stock Show", "Winter Classic"};
const char* const kShowClasses[] = {"Self Black Adult", "Agouti Junior", "Dutch Any Age",   "Rex Adult",
                                    "Crested Junior",   "Satin Adult",   "Any Other Colour"};
const char* const kPlacings[] = {"1st", "2nd", "3rd", "4th", "5th", "VHC", "HC", "C"};
const char* const kAppointments[] = {"Weigh litter", "Nails to clip",      "Vet check",
                                     "Wean litter",  "Show entry to post", "Collect boar"};
const char* const kAccountCategories[] = {"Feed", "Bedding", "Show fees", "Vet fees", "Stud fees", "Sales"};

const char* const kForenames[] = {"Ann",   "Bill",  "Carol", "David", "Edith", "Frank", "Grace", "Henry",
                                  "Irene", "James", "Kate",  "Louis", "Mary",  "Neil",  "Olive", "Peter"};
const char* const kSurnames[] = {"Smith",  "Jackson", "Osmond", "Hill",   "Rose",  "O'Neil",
                                 "Parker", "Hughes",  "Evans",  "Turner", "Walsh", "Price",
                                 "Morgan", "Carter",  "Bell",   "Ward"};

class CHerdMaker
{
public:
    CHerdMaker(CHerdDatabase& database, const CHerdOptions& options)
        : m_database(database), m_random(options.seed), m_nAnimals(options.animals)
    {
    }

    CHerdCounts Make()
    {
        m_counts.generations = kHerdGenerations;
        MakeContacts(std::max(1, m_nAnimals / kAnimalsPerContact));
        MakeVets(std::max(kLeastVets, m_nAnimals / kAnimalsPerVet));
        m_counts.founders = std::clamp(m_nAnimals / kAnimalsPerFounder, kLeastFounders, kMostFounders);
        MakeFounders();
        const int young = m_nAnimals - m_counts.founders;
        const int matingTarget = m_nAnimals / kAnimalsPerMating;
        m_nMatingPerMille = std::min(1000, int(std::int64_t(matingTarget) * kMeanLitterPerMille / young));
        for (int g = 1; g <= kHerdGenerations; ++g) {
            const int quota = g < kHerdGenerations
                                  ? young / kHerdGenerations
                                  : young - (kHerdGenerations - 1) * (young / kHerdGenerations);
            MakeGeneration(g, quota);
        }
        MakeHealthRecords();
        MakeTrialMatings();
        MakeShowEntries();
        MakeAppointments();
        MakeAccountEntries();
        for (int t = 0; t < kHerdTypeCount; ++t)
            m_database.GetRegister(t).ReleaseLoadedClusters(TRUE);
        // The animals were placed outside a transaction, which keeps the parent links up to date.
        if (auto* links = dynamic_cast<CParentLinkTable*>(m_database.GetRegister(kHerdAnimals).GetHook()))
            links->Rebuild();
        AddIndexes();
        return m_counts;
    }

private:
    int Below(int n) { return int(m_random() % std::uint32_t(n)); }
    bool Chance(int perMille) { return Below(1000) < perMille; }
    template <size_t N> const char* Pick(const char* const (&words)[N]) { return words[Below(int(N))]; }

    // Allocates the next number of the register for the record, places it and adds its entries in the
    // records it links to.
    void Place(EHerdType type, CRecord* pRecord, int& count)
    {
        CRegister& reg = m_database.GetRegister(type);
        const int r = count++;
        reg.m_allocated.Add(r);
        reg.PlaceRecord(CRegister::kAddRecord, r, pRecord);
        UpdateBackReferences(*pRecord, kAddBackReference);
        if (count % kTrimInterval == 0) {
            for (int t = 0; t < kHerdTypeCount; ++t)
                m_database.GetRegister(t).ReleaseLoadedClusters(TRUE);
        }
    }

    void MakeContacts(int count)
    {
        CRegister& reg = m_database.GetRegister(kHerdContacts);
        for (int c = 0; c < count; ++c) {
            CRecord* pRecord = reg.CreateRecordObject();
            SetUniqueName(*pRecord);
            const std::string prefix = std::string(Pick(kSyllables)) + Pick(kSuffixes);
            pRecord->SetFieldText(kHerdContactPrefix, prefix.c_str());
            pRecord->SetFieldFlag(kHerdContactBreeder, Chance(kBreederContactPerMille));
            m_prefixes.push_back(prefix);
            Place(kHerdContacts, pRecord, m_counts.contacts);
        }
        m_nPeople = m_counts.contacts;
    }

    // A forename and surname that no other contact holds: the program refuses a second contact of the
    // same surname, forenames and title, so a name taken gains middle initials ("Ann A", "Ann B" and on).
    // The random numbers drawn are the same either way, so the rest of the herd does not change.
    void SetUniqueName(CRecord& contact)
    {
        const std::string forename = Pick(kForenames);
        const std::string surname = Pick(kSurnames);
        std::string forenames = forename;
        for (int n = 0; !m_people.insert(forenames + '\n' + surname).second; ++n)
            forenames = forename + MiddleInitials(n);
        contact.SetFieldText(kHerdContactForename, forenames.c_str());
        contact.SetFieldText(kHerdContactSurname, surname.c_str());
    }

    // The n-th set of middle initials, each after a blank: " A" to " Z", then " A A" on.
    static std::string MiddleInitials(int n)
    {
        std::string initials;
        for (++n; n > 0; n = (n - 1) / 26)
            initials = std::string{' ', char('A' + (n - 1) % 26)} + initials;
        return initials;
    }

    // The vets follow the breeders and owners, so that no animal is bred or owned by one; each owner
    // takes one of them as the usual vet of most of its animals.
    void MakeVets(int count)
    {
        CRegister& reg = m_database.GetRegister(kHerdContacts);
        for (int v = 0; v < count; ++v) {
            CRecord* pRecord = reg.CreateRecordObject();
            SetUniqueName(*pRecord);
            pRecord->SetFieldFlag(kHerdContactVet, TRUE);
            Place(kHerdContacts, pRecord, m_counts.contacts);
        }
        m_counts.vets = count;
        for (int c = 0; c < m_nPeople; ++c)
            m_ownersVet.push_back(m_nPeople + Below(count));
    }

    // "Prefix Word Word", with a number added where that name is taken.
    CString UniqueName(int breeder)
    {
        std::string name = m_prefixes[size_t(breeder)] + " " + Pick(kWords) + " " + Pick(kWords);
        if (!m_names.insert(name).second) {
            for (int n = 2;; ++n) {
                const std::string numbered = name + " " + std::to_string(n);
                if (m_names.insert(numbered).second) {
                    name = numbered;
                    break;
                }
            }
        }
        return CString(name.c_str());
    }

    CPartialDate DateIn(int year, int firstMonth)
    {
        return CPartialDate(year, firstMonth + Below(13 - firstMonth), 1 + Below(28));
    }

    int AddAnimal(bool male, int generation, int father, int mother, int breeder, int owner,
                  const CPartialDate& born)
    {
        CRecord* pRecord = m_database.GetRegister(kHerdAnimals).CreateRecordObject();
        pRecord->SetFieldText(kHerdAnimalName, UniqueName(breeder));
        pRecord->SetFieldFlag(kHerdAnimalMale, male);
        pRecord->SetFieldLink(kHerdAnimalBreeder, breeder);
        pRecord->SetFieldLink(kHerdAnimalOwner, owner);
        if (father != CRegister::kNoRecord) pRecord->SetFieldLink(kHerdAnimalFather, father);
        if (mother != CRegister::kNoRecord) pRecord->SetFieldLink(kHerdAnimalMother, mother);
        pRecord->SetFieldDate(kHerdAnimalBorn, born);
        if (Chance(kUsualVetPerMille)) pRecord->SetFieldLink(kHerdAnimalUsualVet, m_ownersVet[size_t(owner)]);
        const int r = m_counts.animals;
        Place(kHerdAnimals, pRecord, m_counts.animals);
        m_owners.push_back(owner);
        m_bornYears.push_back(born.m_nYear);
        auto& bySex = male ? m_males : m_females;
        if (bySex.size() <= size_t(generation)) bySex.resize(size_t(generation) + 1);
        bySex[size_t(generation)].push_back(r);
        return r;
    }

    void MakeFounders()
    {
        for (int f = 0; f < m_counts.founders; ++f) {
            const int breeder = Below(m_nPeople);
            AddAnimal(f % 2 == 0, 0, CRegister::kNoRecord, CRegister::kNoRecord, breeder, breeder,
                      DateIn(kFirstYear, 1));
        }
    }

    // The animals of that sex born in generation g, or the nearest earlier generation that has any
    // (the founders have both sexes).
    const std::vector<int>& Generation(const std::vector<std::vector<int>>& bySex, int g) const
    {
        for (; g > 0; --g)
            if (size_t(g) < bySex.size() && !bySex[size_t(g)].empty()) return bySex[size_t(g)];
        return bySex[0];
    }

    int ParentGeneration(int g) { return g >= 2 && Chance(kOlderParentPerMille) ? g - 2 : g - 1; }

    int ChooseSire(int g)
    {
        const std::vector<int>& males = Generation(m_males, ParentGeneration(g));
        if (Chance(kPopularSirePerMille))
            return males[size_t(Below(std::min(int(males.size()), kPopularSiresPerGeneration)))];
        return males[size_t(Below(int(males.size())))];
    }

    int ChooseDam(int g)
    {
        const std::vector<int>& females = Generation(m_females, ParentGeneration(g));
        return females[size_t(Below(int(females.size())))];
    }

    void MakeGeneration(int g, int quota)
    {
        const int year = kFirstYear + g;
        while (quota > 0) {
            const int sire = ChooseSire(g);
            const int dam = ChooseDam(g);
            const CPartialDate born = DateIn(year, 1 + kMonthsOfGestation);
            // The litter is bred by whoever owns the dam.
            const int breeder = m_owners[size_t(dam)];
            const int litter = std::min(quota, 1 + Below(kLargestLitter));
            for (int y = 0; y < litter; ++y) {
                const int owner = Chance(kOtherOwnerPerMille) ? Below(m_nPeople) : breeder;
                AddAnimal(Below(2) == 0, g, sire, dam, breeder, owner, born);
            }
            quota -= litter;
            ++m_counts.litters;
            if (Chance(m_nMatingPerMille)) AddMating(sire, dam, born);
        }
    }

    void AddMating(int sire, int dam, const CPartialDate& born)
    {
        CRecord* pRecord = m_database.GetRegister(kHerdMatings).CreateRecordObject();
        pRecord->SetFieldDate(kHerdMatingStart,
                              CPartialDate(born.m_nYear, born.m_nMonth - kMonthsOfGestation, born.m_nDay));
        pRecord->SetFieldDate(kHerdMatingBorn, born);
        pRecord->SetFieldLink(kHerdMatingFather, sire);
        pRecord->SetFieldLink(kHerdMatingMother, dam);
        Place(kHerdMatings, pRecord, m_counts.matings);
    }

    // A vet visit and a vaccination record for each animal on average, of animals picked at random, each
    // with the owner's vet on a date within a few years of the animal's birth.
    void MakeHealthRecords()
    {
        const int animals = m_counts.animals;
        for (int v = 0; v < animals; ++v) {
            const int animal = Below(animals);
            CRecord* pRecord = m_database.GetRegister(kHerdVets).CreateRecordObject();
            pRecord->SetFieldLink(kHerdVisitAnimal, animal);
            pRecord->SetFieldLink(kHerdVisitVet, m_ownersVet[size_t(m_owners[size_t(animal)])]);
            pRecord->SetFieldDate(kHerdVisitDate, HealthDate(animal));
            pRecord->SetFieldText(kHerdVisitSummary, Pick(kVisitSummaries));
            if (Chance(kFeePerMille)) {
                CCurrencyAmount fee;
                fee.FromDouble(15 + Below(60) + Below(100) / 100.0);
                fee.m_bHasValue = TRUE;
                pRecord->SetFieldCurrency(kHerdVisitFee, fee);
            }
            Place(kHerdVets, pRecord, m_counts.visits);
        }
        for (int v = 0; v < animals; ++v) {
            const int animal = Below(animals);
            CRecord* pRecord = m_database.GetRegister(kHerdVaccinations).CreateRecordObject();
            pRecord->SetFieldLink(kHerdJabAnimal, animal);
            pRecord->SetFieldLink(kHerdJabVet, m_ownersVet[size_t(m_owners[size_t(animal)])]);
            pRecord->SetFieldDate(kHerdJabDate, HealthDate(animal));
            const int sets = 1 + Below(kMostVaccinationsPerRecord);
            for (int n = 1; n <= sets; ++n) {
                pRecord->SetFieldText(vaccination_fields::TypeField(n), Pick(kVaccinationTypes));
                pRecord->SetFieldText(vaccination_fields::BrandField(n), Pick(kVaccineBrands));
                CString batch;
                batch.Format("B%d", 10000 + Below(90000));
                pRecord->SetFieldText(vaccination_fields::BatchNumbersField(n), batch);
            }
            Place(kHerdVaccinations, pRecord, m_counts.vaccinations);
        }
        // The types the vaccination sheet offers.
        if (CNamedItemType* types = FindDocumentNamedList(&m_database.GetDocument(), kVaccinationTypesList))
            for (const char* type : kVaccinationTypes)
                types->SetItem(type, "", CNamedItemType::kNoPicture);
    }

    // Popular sires tried with dams of their own generation.
    void MakeTrialMatings()
    {
        for (int n = m_nAnimals / kAnimalsPerTrialMating; n > 0; --n) {
            const int g = 1 + Below(kHerdGenerations);
            const int sire = ChooseSire(g);
            CRecord* pRecord = m_database.GetRegister(kHerdTrialMatings).CreateRecordObject();
            pRecord->SetFieldLink(trial_mating_fields::kFather, sire);
            pRecord->SetFieldLink(trial_mating_fields::kMother, ChooseDam(g));
            CString name;
            name.Format("Trial %d", m_counts.trialMatings + 1);
            pRecord->SetFieldText(trial_mating_fields::kUser1, name);
            Place(kHerdTrialMatings, pRecord, m_counts.trialMatings);
        }
    }

    // Animals shown in their second year.
    void MakeShowEntries()
    {
        for (int n = m_nAnimals / kAnimalsPerShowEntry; n > 0; --n) {
            const int animal = Below(m_counts.animals);
            CRecord* pRecord = m_database.GetRegister(kHerdShows).CreateRecordObject();
            pRecord->SetFieldLink(show_fields::kAnimal, animal);
            pRecord->SetFieldText(show_fields::kShowName, Pick(kShowNames));
            pRecord->SetFieldDate(show_fields::kShowDate, DateIn(m_bornYears[size_t(animal)] + 1, 1));
            pRecord->SetFieldText(show_fields::kClassName, Pick(kShowClasses));
            pRecord->SetFieldText(show_fields::kPlacing, Pick(kPlacings));
            Place(kHerdShows, pRecord, m_counts.showEntries);
        }
    }

    // Appointments about animals, without reminders or automatic deletion, which would act on the
    // database when the program opens it.
    void MakeAppointments()
    {
        for (int n = m_nAnimals / kAnimalsPerAppointment; n > 0; --n) {
            const int animal = Below(m_counts.animals);
            CRecord* pRecord = m_database.GetRegister(kHerdAppointments).CreateRecordObject();
            pRecord->SetFieldText(diary_fields::kDescription, Pick(kAppointments));
            pRecord->SetFieldDate(diary_fields::kDate, HealthDate(animal));
            pRecord->SetFieldTime(diary_fields::kTime, 8 * 60 + 15 * Below(40));
            pRecord->SetFieldLink(diary_fields::kAnimal, animal);
            if (Chance(kDoneAppointmentPerMille)) pRecord->SetFieldFlag(diary_fields::kDone, TRUE);
            Place(kHerdAppointments, pRecord, m_counts.appointments);
        }
    }

    // Expenses and incomes of the breeders and owners, half of them about one of their animals.
    void MakeAccountEntries()
    {
        for (int n = m_nAnimals / kAnimalsPerAccountEntry; n > 0; --n) {
            const int animal = Below(m_counts.animals);
            CRecord* pRecord = m_database.GetRegister(kHerdAccounts).CreateRecordObject();
            pRecord->SetFieldDate(accounting_fields::kDate, HealthDate(animal));
            pRecord->SetFieldText(accounting_fields::kCategory, Pick(kAccountCategories));
            pRecord->SetFieldLink(accounting_fields::kContact, m_owners[size_t(animal)]);
            if (Chance(kAccountAnimalPerMille)) pRecord->SetFieldLink(accounting_fields::kAnimal, animal);
            const bool income = Chance(kIncomePerMille);
            CCurrencyAmount gross;
            gross.FromDouble(2 + Below(200) + Below(100) / 100.0);
            gross.m_bHasValue = TRUE;
            pRecord->SetFieldCurrency(
                income ? accounting_fields::kGrossIncome : accounting_fields::kGrossExpense, gross);
            Place(kHerdAccounts, pRecord, m_counts.accountEntries);
        }
    }

    CPartialDate HealthDate(int animal)
    {
        return DateIn(m_bornYears[size_t(animal)] + Below(kHealthYears), 1);
    }

    void AddIndex(EHerdType type, LPCTSTR description, CFieldItem* pKey, CFieldItem* pSecondKey)
    {
        CRegister& reg = m_database.GetRegister(type);
        CIndexItemList keys;
        keys.m_items.Add(pKey);
        if (pSecondKey) keys.m_items.Add(pSecondKey);
        reg.AddIndex(new CRecordIndex(reg.MakeUniqueIndexName(), description, &reg, keys,
                                      CIndexConditionList(TRUE), CRecordIndex::kOrdinary, nullptr, TRUE,
                                      CRecordIndex::kUserIndexImage),
                     0);
    }

    void AddIndexes()
    {
        const CTextFieldType text;
        const CDateFieldType date;
        AddIndex(kHerdAnimals, "By name", text.CreateItem(kHerdAnimalName), nullptr);
        AddIndex(kHerdAnimals, "By date of birth", date.CreateItem(kHerdAnimalBorn),
                 text.CreateItem(kHerdAnimalName));
        AddIndex(kHerdContacts, "By surname", text.CreateItem(kHerdContactSurname),
                 text.CreateItem(kHerdContactForename));
        AddIndex(kHerdMatings, "By date", date.CreateItem(kHerdMatingStart), nullptr);
    }

    CHerdDatabase& m_database;
    std::mt19937 m_random;
    int m_nAnimals;
    int m_nMatingPerMille = 0;
    // The contacts who breed and own animals: all but the vets.
    int m_nPeople = 0;
    CHerdCounts m_counts;
    std::vector<std::string> m_prefixes;
    std::unordered_set<std::string> m_names;
    // Each contact's forenames and surname, one line each.
    std::unordered_set<std::string> m_people;
    // The owner of each animal, by record number.
    std::vector<int> m_owners;
    std::vector<int> m_bornYears;
    // The usual vet of each breeder's and owner's animals, by contact record number.
    std::vector<int> m_ownersVet;
    std::vector<std::vector<int>> m_males;
    std::vector<std::vector<int>> m_females;
};

} // namespace

CHerdCounts GenerateHerd(CHerdDatabase& database, const CHerdOptions& options)
{
    if (options.animals < kMinHerdAnimals || options.animals > kMaxHerdAnimals)
        throw std::invalid_argument("the number of animals must lie between " +
                                    std::to_string(kMinHerdAnimals) + " and " +
                                    std::to_string(kMaxHerdAnimals));
    return CHerdMaker(database, options).Make();
}
