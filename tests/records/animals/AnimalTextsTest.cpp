/*
 * Covers the texts an animal computes from its fields, its linked records and its pedigree, and
 * the check on a proposed parent. The simple cases use a lone CAnimalRecord; those that follow
 * links build a CHerd, add records inside a transaction, commit, and then read values by key
 * through GetComputedFieldValue. Two settings are shared by the whole process, the default
 * gestation days and the title highlight renderer, so the tests that change them put the old value
 * back at the end.
 */
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "store/registers/Register.h"
#include "store/registers/TemplateFiller.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TitleHighlightOutput.h"
#include "text/NumberText.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace animal_fields;

// The sex field is a flag with three states: TRUE for male, FALSE for female, and unset for
// unknown.
constexpr BOOL kMaleFlag = TRUE;
constexpr BOOL kFemaleFlag = FALSE;

TEST(AnimalTexts, TitledNamesJoinTheSetPartsAndNeedAName)
{
    CAnimalRecord animal;
    animal.SetFieldText(kShortTitle, "Ch");
    animal.SetFieldText(kFullTitle, "Grand Champion");
    animal.SetFieldText(kSuffix, "Jr");
    // Titles and a suffix alone give nothing; the name is the part that must be present.
    EXPECT_EQ(animal.GetShortTitledName(), "");
    EXPECT_EQ(animal.GetFullTitledName(), "");
    animal.SetFieldText(kName, "Bramble");
    EXPECT_EQ(animal.GetShortTitledName(), "Ch Bramble Jr");
    EXPECT_EQ(animal.GetFullTitledName(), "Grand Champion Bramble Jr");
    // A part set to an empty text and a part cleared are both dropped along with their space,
    // leaving "Bramble" without blanks around it.
    animal.SetFieldText(kShortTitle, "");
    animal.ClearField(kSuffix);
    EXPECT_EQ(animal.GetShortTitledName(), "Bramble");
    for (LPCTSTR key : {"shorttitledname", "SHORTTITLEDNAME", "ShortTitledName"})
        EXPECT_EQ(animal.GetComputedFieldValue(key, "", 0), "Bramble") << key;
}

TEST(AnimalTexts, VarietyIsTheBreedWithoutItsGroup)
{
    // The breed is cut off only where it leads the type in the same letter case and something
    // other than blanks follows. "Sheltie Tan" gives "Tan", but with the breed "sheltie" the whole
    // type stays. "Sheltie" and "Sheltie  " stay as they are, so the variety does not become
    // empty.
    const struct
    {
        LPCTSTR type;
        LPCTSTR breed;
        LPCTSTR variety;
    } cases[] = {
        {"Sheltie Tan", "Sheltie", "Tan"},       {"Sheltie Tan", "sheltie", "Sheltie Tan"},
        {"Sheltie", "Sheltie", "Sheltie"},       {"Sheltie  ", "Sheltie", "Sheltie  "},
        {"Sheltie Tan", nullptr, "Sheltie Tan"}, {nullptr, "Sheltie", ""},
    };
    for (const auto& c : cases) {
        CAnimalRecord animal;
        if (c.type) animal.SetFieldText(kType, c.type);
        if (c.breed) animal.SetFieldText(kBreed, c.breed);
        EXPECT_EQ(animal.GetVarietyText(), c.variety) << (c.type ? c.type : "(none)");
        EXPECT_EQ(animal.GetComputedFieldValue("variety", "", 0), c.variety);
    }
}

TEST(AnimalTexts, GestationPeriodOfAFemaleInWeeksAndDays)
{
    const int saved = DefaultDaysGestation;
    CAnimalRecord female;
    female.SetFieldFlag(kSex, kFemaleFlag);
    const struct
    {
        int preference;
        // Days are split by sevens: 68 = 9 x 7 + 5 gives "9 weeks, 5 days". A zero part is left
        // out, so 7 is "1 week" and 3 is "3 days", and 0 gives no text at all.
        LPCTSTR text;
    } cases[] = {{68, "9 weeks, 5 days"}, {61, "8 weeks, 5 days"}, {7, "1 week"}, {3, "3 days"}, {0, ""}};
    for (const auto& c : cases) {
        DefaultDaysGestation = c.preference;
        EXPECT_EQ(female.GetComputedFieldValue("GestationPeriodDescription", "", 0), c.text) << c.preference;
    }
    // The preference is still 0 from the last case, so "9 weeks" can come only from the animal's
    // own 63 days.
    female.SetFieldText(kGestationPeriod, "63");
    EXPECT_EQ(female.GetGestationPeriodDescription(), "9 weeks");
    CAnimalRecord male;
    male.SetFieldFlag(kSex, kMaleFlag);
    EXPECT_EQ(male.GetGestationPeriodDescription(), "");
    DefaultDaysGestation = saved;
}

TEST(AnimalTexts, SexMarks)
{
    CAnimalRecord neuteredMale;
    neuteredMale.SetFieldFlag(kSex, kMaleFlag);
    neuteredMale.SetFieldFlag(kStatus, FALSE);
    EXPECT_EQ(neuteredMale.GetComputedFieldValue("SexAndStatus", "", 0), "MN");
    // The argument is a comma-separated list of replacement texts chosen by position: a neutered
    // male takes the second, an entire female the third. When the list is too short, as with
    // "Boar" alone, the built-in mark is used.
    EXPECT_EQ(neuteredMale.GetComputedFieldValue("SexAndStatus", "Boar,Boar (N)", 0), "Boar (N)");
    EXPECT_EQ(neuteredMale.GetComputedFieldValue("SexAndStatus", "Boar", 0), "MN");
    EXPECT_EQ(neuteredMale.GetSexLetter(), SubstitutedTerms("~MaleLetter~"));

    CAnimalRecord entireFemale;
    entireFemale.SetFieldFlag(kSex, kFemaleFlag);
    entireFemale.SetFieldFlag(kStatus, TRUE);
    EXPECT_EQ(entireFemale.GetComputedFieldValue("sexandstatus", "", 0), "F");
    EXPECT_EQ(entireFemale.GetComputedFieldValue("SexAndStatus", "a,b,Sow", 0), "Sow");
    EXPECT_EQ(entireFemale.GetComputedFieldValue("GenderAsAncestor", "", 0), SubstitutedTerms("~Mother~"));

    CAnimalRecord unknown;
    EXPECT_EQ(unknown.GetComputedFieldValue("SexAndStatus", "", 0), "");
    // An unknown sex shows as "?" in the letter but as an empty text under the other two keys.
    EXPECT_EQ(unknown.GetSexLetter(), "?");
    EXPECT_EQ(unknown.GetComputedFieldValue("GenderAsAncestor", "", 0), "");
    neuteredMale.SetFieldFlag(kSex, kMaleFlag);
    EXPECT_EQ(neuteredMale.GetComputedFieldValue("GenderAsAncestor", "", 0), SubstitutedTerms("~Father~"));
}

TEST(AnimalTexts, ReportKeysAreEmptyAndUnknownKeysAreMarked)
{
    CAnimalRecord animal;
    animal.SetFieldText(kName, "Bramble");
    // Outside an animal register the inbreeding figures are empty too.
    for (LPCTSTR key : {"AncestorBkHTMLOn", "AncestorBkEscape", "CommonAncestors", "reversepedigree",
                        "InbreedingCoefficient", "Phenotype"})
        EXPECT_EQ(animal.GetComputedFieldValue(key, "", 0), "") << key;
    // This key is matched with its letter case, unlike "reversepedigree" above. A key that is not
    // recognised comes back with a leading "!".
    EXPECT_EQ(animal.GetComputedFieldValue("ancestorbkhtmlon", "", 0), "!ancestorbkhtmlon");
    EXPECT_EQ(animal.GetComputedFieldValue("NoSuchKey", "", 0), "!NoSuchKey");
}

// Contacts and animals in one database, as every database holds them.
struct CHerd
{
    // Opens no transaction, and neither do the two adding methods: callers put
    // BeginTableTransaction and EndTableTransaction around them, so several records can share one
    // update.
    CHerd()
    {
        contacts.Attach(table, ContactSchema());
        animals.Attach(table, AnimalSchema());
    }
    int AddContact(LPCTSTR surname)
    {
        CRecord* added = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
        added->SetFieldText(contact_fields::kSurname, surname);
        const int r = added->m_nRecordNumber;
        contacts.CommitNewRecord(added);
        return r;
    }
    // Each pair is a link field and the number of a record added earlier. Contact links take
    // numbers from contacts and parent links take numbers from animals. The sex is left unset.
    int AddAnimal(LPCTSTR name, std::initializer_list<std::pair<int, int>> links)
    {
        CRecord* added = animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        added->SetFieldText(kName, name);
        for (auto [field, r] : links)
            added->SetFieldLink(field, r);
        const int r = added->m_nRecordNumber;
        animals.CommitNewRecord(added);
        return r;
    }
    CRegisterTable table;
    CRegister contacts;
    CRegister animals;
};

CString RenderStyleName(const CString& style, ETitleHighlightOutput output)
{
    // Writes the output kind in front of the style, so the expected texts reveal which kind was
    // asked for: "(1Default)" is output 1 with the style "Default".
    return "(" + IntToString(int(output)) + style + ")";
}

// A style highlights a title: an animal without one, or with a blank one, shows no highlight whatever
// style it keeps; its style's name still reads as text. The same read one record at a time and through a
// template filled record by record, the animal's own and its mother's.
TEST(AnimalTexts, OnlyATitledAnimalTakesItsTitleHighlight)
{
    const TitleHighlightRenderer previous = SetTitleHighlightRenderer(RenderStyleName);
    CHerd herd;
    BeginTableTransaction(herd.table, 0);
    // All four animals keep the same style, so differences in the output can come only from the
    // titles. Each one after the first has the one before it as its mother.
    auto add = [&](LPCTSTR name, LPCTSTR fullTitle, LPCTSTR shortTitle, int mother) {
        CRecord* added = herd.animals.CreateRecord(nullptr, nullptr, 0, nullptr);
        added->SetFieldText(kName, name);
        added->SetFieldText(kFullTitle, fullTitle);
        added->SetFieldText(kShortTitle, shortTitle);
        added->SetFieldText(kTitleHighlightStyle, "Default");
        if (mother != CRegister::kNoRecord) added->SetFieldLink(kMother, mother);
        const int r = added->m_nRecordNumber;
        herd.animals.CommitNewRecord(added);
        return r;
    };
    const int champion = add("Clover", "Champion", "", CRegister::kNoRecord);
    const int shortly = add("Hazel", "", "Ch", champion);
    const int untitled = add("Bramble", "", "", shortly);
    // A full title of one blank counts as no title.
    const int blank = add("Briar", " ", "", untitled);
    EndTableTransaction(herd.table, TRUE, 0, FALSE);

    const LPCTSTR text = "<TitleHighlightStyle>|<TitleHighlightStyle,htmlcolour>|<TitleHighlightStyle,text>|"
                         "<MotherTitleHighlightStyle>";
    // The four parts are the animal's highlight, the same as a colour, the style's plain name, and
    // the mother's highlight. Hazel has only a short title, which is enough, and her mother Clover
    // is titled, so all four are filled. Bramble has no title, but still shows Hazel's highlight
    // in the last part.
    const std::pair<int, LPCTSTR> cases[] = {
        {champion, "(0Default)|(1Default)|Default|"},
        {shortly, "(0Default)|(1Default)|Default|(0Default)"},
        {untitled, "||Default|(0Default)"},
        {blank, "||Default|"},
    };
    CTemplateFiller filler(herd.animals, "", nullptr, 0);
    // The template is added once, and the returned number is used to fill it again for each record
    // the filler moves to.
    const int filled = filler.Add(text);
    for (const auto& [r, expected] : cases) {
        EXPECT_STREQ(herd.animals.FormatRecordName(r, text, "", nullptr, 0), expected) << r;
        filler.MoveTo(r);
        EXPECT_STREQ(filler.Fill(filled), expected) << r;
    }
    SetTitleHighlightRenderer(previous);
}

TEST(AnimalTexts, BreederAndOwnerListsAndCountsReadTheLinkedRecordsByNumber)
{
    CHerd herd;
    BeginTableTransaction(herd.table, 0);
    const int smith = herd.AddContact("Smith");
    const int jones = herd.AddContact("Jones");
    const int mother = herd.AddAnimal("Dam", {});
    // No main owner is set, so "AllOwners" consists of the additional owner alone. Smith was added
    // before Jones, yet the breeders read "Jones, Smith": the main breeder comes first, whatever
    // the record numbers.
    const int pup = herd.AddAnimal(
        "Pup",
        {{kMother, mother}, {kAdditionalOwner3, smith}, {kBreeder, jones}, {kAdditionalBreeder2, smith}});
    EndTableTransaction(herd.table, TRUE, 0, FALSE);

    // The record is fetched anew on each call, so no pointer is kept while clusters are released
    // between reads.
    auto value = [&](int r, LPCTSTR key) {
        return static_cast<CAnimalRecord*>(herd.animals.GetRecord(r))->GetComputedFieldValue(key, "", 0);
    };
    EXPECT_EQ(value(pup, "AllOwners"), "Smith");
    EXPECT_EQ(value(pup, "AdditionalOwners"), "Smith");
    EXPECT_EQ(value(pup, "AllBreeders"), "Jones, Smith");
    EXPECT_EQ(value(pup, "AdditionalBreeders"), "Smith");
    EXPECT_EQ(value(mother, "OffspringCount"), "1");
    // A count of zero is shown as an empty text, not as "0".
    EXPECT_EQ(value(pup, "OffspringCount"), "");
    EXPECT_EQ(value(mother, "MatingCount"), "");
    // The cache may be trimmed between two reads: nothing of the first read is held across it.
    herd.animals.ReleaseLoadedClusters(TRUE);
    herd.contacts.ReleaseLoadedClusters(TRUE);
    EXPECT_EQ(value(pup, "AllBreeders"), "Jones, Smith");
    herd.contacts.ReleaseLoadedClusters(TRUE);
    EXPECT_EQ(value(mother, "OffspringCount"), "1");
}

TEST(AnimalTexts, InbreedingCoefficientIsAnItemOfTheAnimalsResult)
{
    CHerd herd;
    BeginTableTransaction(herd.table, 0);
    const int sire = herd.AddAnimal("Sire", {});
    const int dam = herd.AddAnimal("Dam", {});
    const int son = herd.AddAnimal("Son", {{kFather, sire}, {kMother, dam}});
    const int daughter = herd.AddAnimal("Daughter", {{kFather, sire}, {kMother, dam}});
    // The parents are full siblings. Each shared grandparent contributes (1/2)^3 = 12.5%, and the
    // two together give 25.0%.
    const int pup = herd.AddAnimal("Pup", {{kFather, son}, {kMother, daughter}});
    EndTableTransaction(herd.table, TRUE, 0, FALSE);

    auto value = [&](int r, LPCTSTR arguments) {
        return static_cast<CAnimalRecord*>(herd.animals.GetRecord(r))
            ->GetComputedFieldValue("InbreedingCoefficient", arguments, 0);
    };
    EXPECT_EQ(value(pup, ""), "25.0%");
    EXPECT_EQ(value(pup, "0,10,1"), "25.0%");
    // A first argument of 5 selects a different item of the result, which is a plain number and
    // not a percentage.
    EXPECT_EQ(value(pup, "5"), "4");
    EXPECT_EQ(value(son, ""), "0.0%");

    // A locked animal shows no inbreeding.
    BeginTableTransaction(herd.table, 0);
    // BeginUpdate hands out a copy; the lock takes effect for readers once that copy is committed.
    CRecord* copy = herd.animals.BeginUpdate(pup);
    copy->SetFieldFlag(kInbreedingLock, TRUE);
    herd.animals.CommitUpdate(copy);
    EndTableTransaction(herd.table, TRUE, 0, FALSE);
    EXPECT_EQ(value(pup, ""), "0.0%");
}

} // namespace

namespace {

// CheckLinkTarget returns an empty text when the link is acceptable and otherwise a message, which
// in two of the cases is searched for the refused animal's name.
TEST(AnimalParents, AParentOfTheWrongSexOrADescendantIsRefused)
{
    CHerd herd;
    BeginTableTransaction(herd.table, 0);
    const int sire = herd.AddAnimal("Sire", {});
    const int dam = herd.AddAnimal("Dam", {});
    const int pup = herd.AddAnimal("Pup", {{kFather, sire}, {kMother, dam}});
    const int grandPup = herd.AddAnimal("Grandpup", {{kFather, pup}});
    // AddAnimal leaves the sex unset, so it is filled in here. Grandpup stays without one, so his
    // later refusal as the sire's father must come from his descent.
    for (auto [r, male] : {std::pair{sire, TRUE}, std::pair{dam, FALSE}, std::pair{pup, TRUE}}) {
        CRecord* copy = herd.animals.BeginUpdate(r);
        copy->SetFieldFlag(kSex, male);
        herd.animals.CommitUpdate(copy);
    }
    EndTableTransaction(herd.table, TRUE, 0, FALSE);

    auto check = [&](int r, int field, int linked) {
        return static_cast<CAnimalRecord*>(herd.animals.GetRecord(r))->CheckLinkTarget(field, linked);
    };
    EXPECT_EQ(check(grandPup, kMother, dam), "");
    EXPECT_EQ(check(grandPup, kFather, sire), "");
    EXPECT_EQ(check(grandPup, kFather, CRecordSchema::kNoRecord), "");
    // A breeder link is not a parent link, so neither sex nor descent is examined.
    EXPECT_EQ(check(grandPup, kBreeder, dam), "");
    EXPECT_NE(check(grandPup, kFather, dam).Find("Dam"), -1);
    EXPECT_NE(check(grandPup, kMother, sire), "");
    // The sire as his own grandson's son, or an animal as its own father.
    EXPECT_NE(check(sire, kFather, grandPup).Find("Grandpup"), -1);
    // Pup is male, so sex cannot be the reason for this refusal.
    EXPECT_NE(check(pup, kFather, pup), "");
    // A walk over a pedigree that is already circular (as a damaged or old file may hold) still ends.
    BeginTableTransaction(herd.table, 0);
    const int stranger = herd.AddAnimal("Stranger", {});
    CRecord* copy = herd.animals.BeginUpdate(sire);
    // Closes a circle of father links: Sire to Grandpup to Pup and back to Sire. SetFieldLink and
    // the commit do not apply the check, which lets the test build it.
    copy->SetFieldLink(kFather, grandPup);
    herd.animals.CommitUpdate(copy);
    EndTableTransaction(herd.table, TRUE, 0, FALSE);
    herd.animals.ReleaseLoadedClusters(TRUE);
    // Stranger is not in the circle, so the walk up from Sire never meets it. It has to notice the
    // repetition, stop, and accept the link.
    EXPECT_EQ(check(stranger, kFather, sire), "");
}

} // namespace
