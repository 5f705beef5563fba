// The subject option tables: their bits are stored in every pedigree form's subject option set, so
// no row may move.

#include "pedigree/forms/SubjectOptionRows.h"

#include <deque>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The contact details a row shows beside the contact's name.
enum : int
{
    // The three flags are single bits because their combination is also an index: address and
    // phone together are 2 | 1 = 3, which picks the fourth entry of kContactDetailWords. Giving a
    // flag another value means reordering that table as well.
    kWithPhone = 0x1,
    kWithAddress = 0x2,
    // One flag stands for two details. ContactMarkup writes an e-mail line and a web line for it,
    // and the option labels sum both up as "Net", so there is no way to choose one without the
    // other.
    kWithNet = 0x4, // e-mail address and web site
    // The highest mask, 1 | 2 | 4 = 7. It sizes kContactDetailWords at 7 + 1 = 8 entries, one for
    // each mask from 0 (the name alone) to 7, which is also why a contact has kContactDetailCount
    // = 8 rows. A fourth flag would double both figures.
    kWithAll = kWithPhone | kWithAddress | kWithNet,
};

// Each catalogue offers every contact (the breeders, the owners and both together) with the same eight
// choices of details, its first row starting a family of options and its last ending it.
constexpr int kContactDetailCount = 8;
// clang-format off
const int kUsualDetailOrder[kContactDetailCount] = {
    0, kWithPhone, kWithAddress, kWithNet, kWithAddress | kWithPhone, kWithAddress | kWithNet, kWithPhone | kWithNet, kWithAll};
// The primary owner's rows have always come in this order, which the chooser keeps.
const int kPrimaryOwnerDetailOrder[kContactDetailCount] = {
    0, kWithAddress, kWithNet, kWithPhone, kWithAddress | kWithPhone, kWithAddress | kWithNet, kWithPhone | kWithNet, kWithAll};
// clang-format on

struct SContactDetailWords
{
    // Follows the contact's name directly in the help text, so it starts with a blank and a plus
    // sign. The entry for mask 0 is an empty string and not null, because the text is appended to
    // a std::string, which needs a valid pointer.
    LPCTSTR help;
    // Follows the block's label in the same way. With the label "~Owner~", mask 2 gives "~Owner~ &
    // ~Address~", while mask 7 gives "~Owner~ - Full Details" and so does not list the three
    // details.
    LPCTSTR label;
};

// Indexed by the details a row shows.
const SContactDetailWords kContactDetailWords[kWithAll + 1] = {
    {"", ""},
    {" + ~phone~", " & ~Phone~"},
    {" + ~address~", " & ~Address~"},
    {" + ~address~ & ~phone~", " & ~Address~ & ~Phone~"},
    {" + ~email~/~website~", " & Net"},
    {" + ~phone~ & ~email~/~website~", " & ~Phone~ & Net"},
    {" + ~address~ & ~email~/~website~", " & ~Address~ & Net"},
    {" + ~address~, ~phone~ & ~email~/~website~", " - Full Details"},
};

// The wording shared by the eight rows of one contact, or of a breeder and owner taken as a pair.
// It holds no bits: those differ between the catalogues and come from the table named in
// SCatalogueWording, so the same block serves animals, litters and trial matings.
struct SContactBlock
{
    LPCTSTR who;   // in the help, after the subject
    LPCTSTR label; // the option label, before the details
    // The label shown beside the value in the output, unlike `label`, which names the option in
    // the chooser. It is the same for all eight rows of the block, whatever details they add. For
    // a pair it names the breeder alone, since the owner has a label of its own.
    LPCTSTR fieldLabel;
    LPCTSTR field;            // the stem of the contact's field names: "Breeder" of "<BreederPhone>"
    LPCTSTR secondFieldLabel; // a pair's owner, shown once when the breeder is the owner
    // Null for a single contact. AddContactBlock tests this field, and not the label before it, to
    // tell a pair from a single contact, so a new pair must fill in both owner fields.
    LPCTSTR secondField;
    // Points to eight detail masks, one for each row position. Position i takes its mask from here
    // and its stored bit from the catalogue's bit table, so the two lists must be changed
    // together. For the primary owner of an animal, position 3 is the phone mask with bit 18;
    // exchanging masks here alone would make saved option sets select other details.
    const int* order;
};

// Each value is an index into three tables: kContactBlocks for the wording, and kContactBits and
// kLitterContactBits for the stored bits. A new block needs an entry at the same position in each
// of them. These numbers are not stored bits themselves, although ContactRows carries them in a
// row's `bit` field.
enum EContactBlock : int
{
    // Index 0. For animals and trial matings its bits are 14, 15, 212, 213, 16, 214, 215 and 216,
    // so the order of the rows cannot be worked out from the bits: the address row has 212 but
    // comes before the address and phone row with 16.
    kPrimaryBreeder,
    kBreeder2,
    kBreeder3,
    // The one block that uses kPrimaryOwnerDetailOrder. Its second row therefore shows the
    // address, where the second row of the other blocks shows the phone, and its bit lists are
    // written in that order: for animals 17 is the name, 207 the address, 208 the net details and
    // 18 the phone.
    kPrimaryOwner,
    kOwner2,
    kOwner3,
    // From here on the blocks are pairs, with both owner fields filled in. Their rows carry two
    // markups, and the details block shows either one combined row or a row for each contact.
    kBreederOwner,
    kBreederOwner2,
    kBreederOwner3,
};

// clang-format off
// In the order of EContactBlock.
const SContactBlock kContactBlocks[] = {
    {"[primary] ~breeder~", "~Breeder~", "~Breeder~", "Breeder", nullptr, nullptr, kUsualDetailOrder},
    {"~breeder~ #2", "~Breeder~ #2", "~Breeder~ #2", "AdditionalBreeder2", nullptr, nullptr, kUsualDetailOrder},
    {"~breeder~ #3", "~Breeder~ #3", "~Breeder~ #3", "AdditionalBreeder3", nullptr, nullptr, kUsualDetailOrder},
    {"[primary] ~owner~", "~Owner~", "~Owner~", "Owner", nullptr, nullptr, kPrimaryOwnerDetailOrder},
    {"~owner~ #2", "~Owner~ #2", "~Owner~ #2", "AdditionalOwner2", nullptr, nullptr, kUsualDetailOrder},
    {"~owner~ #3", "~Owner~ #3", "~Owner~ #3", "AdditionalOwner3", nullptr, nullptr, kUsualDetailOrder},
    {"~breeder~ & ~owner~", "~Breeder~/~Owner~", "~Breeder~", "Breeder", "~Owner~", "Owner", kUsualDetailOrder},
    {"~breeder~ #2 & ~owner~ #2", "~Breeder~/~Owner~ #2", "~Breeder~ #2", "AdditionalBreeder2", "~Owner~ #2", "AdditionalOwner2", kUsualDetailOrder},
    {"~breeder~ #3 & ~owner~ #3", "~Breeder~/~Owner~ #3", "~Breeder~ #3", "AdditionalBreeder3", "~Owner~ #3", "AdditionalOwner3", kUsualDetailOrder},
};

// The bits of each block's rows in row order, for the animals and the trial matings.
const int kContactBits[][kContactDetailCount] = {
    {14, 15, 212, 213, 16, 214, 215, 216},
    {144, 145, 146, 147, 148, 149, 150, 151},
    {168, 169, 170, 171, 172, 173, 174, 175},
    {17, 207, 208, 18, 19, 209, 210, 211},
    {152, 153, 154, 155, 156, 157, 158, 159},
    {176, 177, 178, 179, 180, 181, 182, 183},
    {230, 231, 217, 218, 232, 219, 220, 221},
    {160, 161, 162, 163, 164, 165, 166, 167},
    {184, 185, 186, 187, 188, 189, 190, 191},
};

// The litters number their primary breeder, primary owner and the pair of both otherwise.
const int kLitterContactBits[][kContactDetailCount] = {
    {209, 210, 211, 212, 213, 214, 215, 216},
    {144, 145, 146, 147, 148, 149, 150, 151},
    {168, 169, 170, 171, 172, 173, 174, 175},
    {201, 203, 204, 202, 205, 206, 207, 208},
    {152, 153, 154, 155, 156, 157, 158, 159},
    {176, 177, 178, 179, 180, 181, 182, 183},
    {217, 218, 219, 220, 221, 222, 223, 224},
    {160, 161, 162, 163, 164, 165, 166, 167},
    {184, 185, 186, 187, 188, 189, 190, 191},
};
// clang-format on

// Stand in a catalogue's table for the eight rows of one contact block, and for the rows of the
// record's five user fields of each kind.
constexpr DWORD kRowContactBlock = 0x100;
constexpr DWORD kRowUserFields = 0x200;

constexpr SSubjectOptionRow ContactRows(EContactBlock block)
{
    // The block number travels in the field that holds a stored bit in ordinary rows. It is read
    // back as an index in the CSubjectRows constructor. The texts stay null because
    // AddContactBlock makes them from the block and the catalogue's wording.
    return {kRowContactBlock, nullptr, block, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
}

constexpr SSubjectOptionRow UserFieldRows()
{
    // The bit is -1 because nothing is looked up with it. AddUserFields finds its bits in
    // kUserFieldKinds and in the wording's list for the text fields.
    return {kRowUserFields, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
}

// The user fields of each kind, five of each, in chooser order, a separator between the kinds.
constexpr int kUserFieldCount = 5;

// Describes five rows at once, fields #1 to #5 of one kind. The ranges that start at firstBit lie
// directly behind one another: dates 236 to 240, flags 241 to 245, currencies 246 to 250 and
// counts 251 to 255. A sixth field of a kind would therefore take the first bit of the next.
struct SUserFieldKind
{
    // Appears in the help text only, as in "user defined currency field #2". Changing it does not
    // affect the markup or the stored options.
    LPCTSTR kind; // in the help
    // The field's number is appended to make both the value's markup and the label's, so
    // "UserFlag" leads to "<UserFlag4>" and "<UserFlag4,name>". It must match the field names that
    // the form expands.
    LPCTSTR key;  // "UserDate" of "<UserDate1>"
    // A negative value sends AddUserFields to the catalogue's own list of text field bits. Those
    // bits do not follow one another (11, 12, 13 and then 234, 235 for animals), so a first bit
    // alone could not describe them.
    int firstBit; // of fields #1 to #5, for all but the text fields
};

// clang-format off
const SUserFieldKind kUserFieldKinds[] = {
    {"text", "User", -1},
    {"date", "UserDate", 236},
    {"flag", "UserFlag", 241},
    {"currency", "UserCurrency", 246},
    {"count", "UserCount", 251},
};
// clang-format on

// The animals number their first three text fields from 11, the matings from 10.
const int kAnimalUserTextBits[kUserFieldCount] = {11, 12, 13, 234, 235};
// Shared by litters and trial matings. In both of their tables bit 13 belongs to the inbreeding
// coefficient, so the third text field has to be 12 here, while the animals use 13 for that field
// and 10 for the alternate registration number with its body. Fields #4 and #5 have the same bits,
// 234 and 235, in both lists.
const int kMatingUserTextBits[kUserFieldCount] = {10, 11, 12, 234, 235};

// clang-format off
const SSubjectOptionRow kAnimalRows[] = {
    {0x1, nullptr, -1, "General", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!Select this option to include field labels. These are normally displayed to the left of the field, e.g. '~Breeder~: John Smith'.\n\nNormally ~AppName~ automatically selects the label for each field. Use the Advanced tab to ~customise~ the labels.", 31, "Include Field Labels", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!Causes the text '~Pedigree~ ~Of~' to be included before the ~animal~'s name. This style is used on most pedigree layouts.", 206, "Include '~Pedigree~ ~Of~' Before Name", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!Causes the long form of the ~animal~'s front title to be included. E.g. 'Champion'. If you leave this option off, the short form will be used e.g. 'CH'.", 224, "Use ~FullAnimalTitle~ In Name", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!Causes any additional titles ('after' titles) to be appended to the ~animal~'s name. If you leave this option off, additional titles are not displayed.", 223, "Additional ~AnimalTitles~ After Name", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!This option checks to see if the ~animal~'s name begins with your ~licence~ name and if it does, it is not displayed. E.g. if your ~licence~ name was 'Bigpaw' then an ancestor called 'Bigpaw John' would be displayed as 'John'. This option is infrequently used.", 222, "Strip ~Licence~ Prefix", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s sex", 5, "~Sex~", "~Sex~", "<Sex>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s status (~entire~/~neuter~)", 27, "~Status~", "~Status~", "<Status>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~PetName~", 73, "~PetName~", "~PetName~", "<PetName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s additional titles (after titles, separate to the name)", 25, "~AdditionalTitles~", "~AdditionalTitles~", "[j<AdditionalTitles>]", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s full ~breed~ description", 0, "~FullBreed~", "~Breed~", "<Type>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~breedgroup~", 2, "~BreedGroup~", "~BreedGroup~", "<Breed>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s short ~breed~ description", 1, "~ShortBreed~", "~Breed~", "<AbbrevType>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s full ~breed~ description, but with the ~breed~ removed, (i.e., typically, the ~colour~/~coatpattern~ part of the full ~breed~ description)", 21, "~FullBreedWithoutBreedGroup~", "~Breed~", "<Variety>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~variety~", 64, "~Variety~", "~Variety~", "[s<Var>,Standard,,<Var>]", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~coatcolour~", 39, "~CoatColour~", "~CoatColour~", "<CoatColour>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~coatpattern~", 38, "~CoatPattern~", "~CoatPattern~", "<CoatPattern>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~eyecolour~", 40, "~EyeColour~", "~EyeColour~", "<EyeColour>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~tailtype~", 41, "~TailType~", "~TailType~", "<TailType>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~eartype~", 4, "~EarType~", "~EarType~", "<EarType>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~furtype~", 3, "~FurType~", "~FurType~", "<FurType>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s '~points~' field", 65, "~Points~", "~Points~", "<Points>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s '~Wins~' field", 66, "~Wins~", "~Wins~", "<Wins>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s '~Legs~' field", 67, "~Legs~", "~Legs~", "<Legs>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s GC#", 68, "GC#", "GC#", "<GCNumber>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~Notes~", 42, "~Notes~", "~Notes~", "<Notes>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s #~Offspring~", 70, "#~Offspring~", "#~Offspring~", "<OffspringCount>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s #~Matings~", 71, "#~Matings~", "#~Matings~", "<MatingCount>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~dateofbirth~", 6, "~DateOfBirth~", "~DOB~", "<DateOfBirth>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~registrationno~", 7, "~ShortRegistrationNo~", "~ShortRegistrationNo~", "<RegNo>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~ShortRegistrationNo~ & ~Body~", 9, "~ShortRegistrationNo~ & ~Body~", "~ShortRegistrationNo~", "<RegNo>[e, (%),[m<RegBody>]]", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s alternate ~registrationno~", 8, "~ShortRegistrationNo~ (~ShortAlternate~)", "~ShortRegistrationNo~ (~ShortAlternate~)", "<RegNoAlt>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~ShortRegistrationNo~ & ~Body~ (~ShortAlternate~)", 10, "~ShortRegistrationNo~ & ~Body~ (~ShortAlternate~)", "~ShortRegistrationNo~ (~ShortAlternate~)", "<RegNoAlt>[e, (%),[m<RegBodyAlt>]]", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~tattoo~", 24, "~Tattoo~", "~Tattoo~", "<Tattoo>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~brandmark~", 26, "~BrandMark~", "~BrandMark~", "<BrandMark>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~cage~", 69, "~Cage~", "~Cage~", "<Cage>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "Breeder", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kPrimaryBreeder),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreeder2),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreeder3),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the names of all ~breeders~", 227, "~All~ ~Breeders~", "~BreederOrBreeders~", "<AllBreeders>", nullptr, nullptr, nullptr, nullptr},
    {0, "the names of the 'additional' ~breeders~ (that is, ~breeders~ #2 & #3)", 225, "~AdditionalBreeders~", "~AdditionalBreeders~", "<AdditionalBreeders>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "Owner", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kPrimaryOwner),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kOwner2),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kOwner3),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the names of all ~owners~", 228, "~All~ ~Owners~", "~OwnerOrOwners~", "<AllOwners>", nullptr, nullptr, nullptr, nullptr},
    {0, "the names of the 'additional' ~owners~ (that is, ~owners~ #2 & #3)", 226, "~AdditionalOwners~", "~AdditionalOwners~", "<AdditionalOwners>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "Br/Own", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreederOwner),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreederOwner2),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreederOwner3),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~breeders~ & ~owners~", 229, "~All~ ~Breeders~/~Owners~", "~BreederOrBreeders~", "<AllBreeders>", "<AllBreeders>", "~OwnerOrOwners~", "<AllOwners>", "<AllOwners>"},
    {0x1, nullptr, -1, "Health/Genetics", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~weight~", 37, "~Weight~", "~Weight~", "<Weight>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~dateofdeath~", 22, "~DateOfDeath~", "~DateOfDeath~", "<DateOfDeath>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~causeofdeath~", 23, "~CauseOfDeath~", "~CauseOfDeath~", "<CauseOfDeath>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~inbreedingcoefficient~ (computed to the #generations set in the Preferences window)", 20, "~InbreedingCoefficient~", "~ShortInbreedingCoefficient~", "<InbreedingCoefficient>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~rateofinbreeding~ (computed to the #generations set in the Preferences window)", 75, "~RateOfInbreeding~", "~ShortRateOfInbreeding~", "<InbreedingCoefficient,10>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~lossofheterozygosity~ (computed to the #generations set in the Preferences window)", 76, "~LossOfHeterozygosity~", "~ShortLossOfHeterozygosity~", "<InbreedingCoefficient,11>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s maximum ~lossofheterozygosity~ (computed to the #generations set in the Preferences window)", 77, "Maximum ~LossOfHeterozygosity~", "Max. ~ShortLossOfHeterozygosity~", "<InbreedingCoefficient,13>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~breed~ ~genotype~", 74, "~Breed~ ~Genotype~", "~Breed~ ~Genotype~", "<BreedGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~coatpattern~ ~genotype~", 29, "~CoatPattern~ ~Genotype~", "~CoatPattern~ ~Genotype~", "<CoatPatternGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~coatcolour~ ~genotype~", 30, "~CoatColour~ ~Genotype~", "~CoatColour~ ~Genotype~", "<CoatColourGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~eyecolour~ ~genotype~", 32, "~EyeColour~ ~Genotype~", "~EyeColour~ ~Genotype~", "<EyeColourGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~disease~ ~genotype~", 72, "~Disease~ ~Genotype~", "~Disease~ ~Genotype~", "<DiseaseGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s ~other~ ~genotype~", 28, "~Other~ ~Genotype~", "~Other~ ~Genotype~", "<Genotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "all the ~animal~'s ~genotypes~", 33, "~AllGenotypes~", "~AllGenotypes~", "<AllGenotypes>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s '~computed~' ~phenotype~", 34, "~Computed~ ~Phenotype~", "~Phenotype~", "<Phenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s '~computed~' ~phenotype~ & ~carriedtraits~", 35, "~Computed~ ~Phenotype~ & ~CarriedTraits~", "~Phenotype~ & ~CarriedTraits~", "<PhenotypeWithCarriedTraits>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~animal~'s '~computed~' ~carriedtraits~", 36, "~Computed~ ~CarriedTraits~", "~CarriedTraits~", "<CarriedTraits>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "User", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    UserFieldRows(),
};

// Markup with "%s" describes a parent and is expanded once for the father and once for the mother;
// markup without it describes the mating itself. CDetailsLayout sorts the rows by that test alone,
// so the tab a row stands on does not matter: the inbreeding coefficient shares a tab with the
// parents' weight but counts as the mating's. Since the parents' markup goes through formatting, a
// plain per cent sign is doubled there, as in "(%%)", where the animal table has "(%)".
const SSubjectOptionRow kLitterRows[] = {
    {0x1, nullptr, -1, "~Mating~", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!Select this option to include field labels. These are normally displayed to the left of the field, e.g. '~Breeder~: John Smith'.\n\nNormally ~AppName~ automatically selects the label for each field. Use the Advanced tab to ~customise~ the labels.", 31, "Include Field Labels", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!Causes the text '~LitterPedigree~ ~Of~' to be included before the parents' names. This style is used on most ~litter~ pedigree layouts.", 200, "Include '~LitterPedigree~ ~Of~' Before Names", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~StartDate~", 92, "~StartDate~", "~StartDate~", "<StartDate>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~EndDate~", 93, "~EndDate~", "~EndDate~", "<EndDate>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~GestationPeriod~", 94, "~GestationPeriod~", "~GestationPeriod~", "<MotherGestationPeriodDescription>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~DueDate~", 95, "~DueDate~", "~DueDate~", "<ExpectedDateOfBirth>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Actual~ ~DateOfBirth~", 96, "~Actual~ ~DateOfBirth~", "~Actual~ ~DOB~", "<DateOfBirth>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~NestingPeriod~", 98, "~NestingPeriod~", "~NestingPeriod~", "<ReadyWhenPeriod>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~ReadyBy~ ~Date~", 99, "~ReadyBy~ ~Date~", "~ReadyBy~ ~Date~", "<ReadyWhenDate>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Tag~", 101, "~Tag~", "~Tag~", "<Tag>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Fee~", 102, "~Fee~", "~Fee~", "<Fee>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Costs~", 103, "~Costs~", "~Costs~", "<Costs>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~ReasonForCosts~", 104, "~ReasonForCosts~", "~ReasonForCosts~", "<ReasonForCosts>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Total~", 105, "~Total~", "~Total~", "<TotalCharge>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the #~NumberLive~", 107, "#~NumberLive~", "#~NumberLive~", "<NumberLive>", nullptr, nullptr, nullptr, nullptr},
    {0, "the #~NumberStillborn~", 108, "#~NumberStillborn~", "#~NumberStillborn~", "<NumberStillborn>", nullptr, nullptr, nullptr, nullptr},
    {0, "the #~NumberDiedInNesting~", 109, "#~NumberDiedInNesting~", "#~NumberDiedInNesting~", "<NumberDiedInNesting>", nullptr, nullptr, nullptr, nullptr},
    {0, "the #~SurvivingMales~", 110, "#~SurvivingMales~", "#~SurvivingMales~", "<SurvivingMales>", nullptr, nullptr, nullptr, nullptr},
    {0, "the #~SurvivingFemales~", 111, "#~SurvivingFemales~", "#~SurvivingFemales~", "<SurvivingFemales>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Diet~", 115, "~Diet~", "~Diet~", "<Diet>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Expected~ ~Litter~ ~Genotypes~", 16, "~Expected~ ~Litter~ ~Genotypes~", "~Expected~ ~Genotypes~", "<ExpectedOffspring,1,3>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Expected~ ~Litter~ ~Phenotypes~", 17, "~Expected~ ~Litter~ ~Phenotypes~", "~Expected~ ~Phenotypes~", "<ExpectedOffspring,2,2>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Expected~ ~Litter~ ~Phenotypes~ & ~CarriedTraits~", 18, "~Expected~ ~Litter~ ~Phenotypes~ & ~CarriedTraits~", "~Expected~ ~Phenotypes~ & ~CarriedTraits~", "<ExpectedOffspring,3,2>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "~Litter~ Mates", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 1", 77, "~Child~ 1", "~Child~ 1", "<LitterMate1ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 2", 78, "~Child~ 2", "~Child~ 2", "<LitterMate2ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 3", 79, "~Child~ 3", "~Child~ 3", "<LitterMate3ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 4", 80, "~Child~ 4", "~Child~ 4", "<LitterMate4ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 5", 81, "~Child~ 5", "~Child~ 5", "<LitterMate5ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 6", 82, "~Child~ 6", "~Child~ 6", "<LitterMate6ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 7", 83, "~Child~ 7", "~Child~ 7", "<LitterMate7ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 8", 84, "~Child~ 8", "~Child~ 8", "<LitterMate8ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 9", 85, "~Child~ 9", "~Child~ 9", "<LitterMate9ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 10", 86, "~Child~ 10", "~Child~ 10", "<LitterMate10ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 11", 87, "~Child~ 11", "~Child~ 11", "<LitterMate11ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 12", 88, "~Child~ 12", "~Child~ 12", "<LitterMate12ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 13", 89, "~Child~ 13", "~Child~ 13", "<LitterMate13ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 14", 90, "~Child~ 14", "~Child~ 14", "<LitterMate14ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ 15", 91, "~Child~ 15", "~Child~ 15", "<LitterMate15ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 1", 128, "~Child~ ~For~ ~Registration~ 1", "~Child~ ~For~ ~Registration~ 1", "<RegLitterMate1ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 2", 129, "~Child~ ~For~ ~Registration~ 2", "~Child~ ~For~ ~Registration~ 2", "<RegLitterMate2ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 3", 130, "~Child~ ~For~ ~Registration~ 3", "~Child~ ~For~ ~Registration~ 3", "<RegLitterMate3ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 4", 131, "~Child~ ~For~ ~Registration~ 4", "~Child~ ~For~ ~Registration~ 4", "<RegLitterMate4ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 5", 132, "~Child~ ~For~ ~Registration~ 5", "~Child~ ~For~ ~Registration~ 5", "<RegLitterMate5ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 6", 133, "~Child~ ~For~ ~Registration~ 6", "~Child~ ~For~ ~Registration~ 6", "<RegLitterMate6ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 7", 134, "~Child~ ~For~ ~Registration~ 7", "~Child~ ~For~ ~Registration~ 7", "<RegLitterMate7ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 8", 135, "~Child~ ~For~ ~Registration~ 8", "~Child~ ~For~ ~Registration~ 8", "<RegLitterMate8ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 9", 136, "~Child~ ~For~ ~Registration~ 9", "~Child~ ~For~ ~Registration~ 9", "<RegLitterMate9ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 10", 137, "~Child~ ~For~ ~Registration~ 10", "~Child~ ~For~ ~Registration~ 10", "<RegLitterMate10ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 11", 138, "~Child~ ~For~ ~Registration~ 11", "~Child~ ~For~ ~Registration~ 11", "<RegLitterMate11ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 12", 139, "~Child~ ~For~ ~Registration~ 12", "~Child~ ~For~ ~Registration~ 12", "<RegLitterMate12ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 13", 140, "~Child~ ~For~ ~Registration~ 13", "~Child~ ~For~ ~Registration~ 13", "<RegLitterMate13ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 14", 141, "~Child~ ~For~ ~Registration~ 14", "~Child~ ~For~ ~Registration~ 14", "<RegLitterMate14ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Child~ ~For~ ~Registration~ 15", 142, "~Child~ ~For~ ~Registration~ 15", "~Child~ ~For~ ~Registration~ 15", "<RegLitterMate15ShortTitledName>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "Parents", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!Causes the long form of the parents' front title to be included. E.g. 'Champion'. If you leave this option off, the short form will be used e.g. 'CH'.", 232, "Use ~FullAnimalTitles~ In Names", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!Causes any additional titles ('after' titles) to be appended to the parents' name. If you leave this option off, additional titles are not displayed.", 231, "Additional ~AnimalTitles~ After Names", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!This option checks to see if the parents' name begins with your ~licence~ name and if it does, it is not displayed. E.g. if your ~licence~ name was 'Bigpaw' then an ancestor called 'Bigpaw John' would be displayed as 'John'. This option is infrequently used.", 230, "Strip ~Licence~ Prefix", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the status (~entire~/~neuter~) of the parents", 25, "~Status~", "~Status~", "<%sStatus>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~PetName~ of the parents", 72, "~PetName~", "~PetName~", "<%sPetName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the additional titles (after titles, separate to the name) of the parents", 23, "~AdditionalTitles~", "~AdditionalTitles~", "[j<%sAdditionalTitles>]", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~breedgroup~ of the parents", 2, "~BreedGroup~", "~BreedGroup~", "<%sBreed>", nullptr, nullptr, nullptr, nullptr},
    {0, "the full ~breed~ description of the parents", 0, "~FullBreed~", "~Breed~", "<%sType>", nullptr, nullptr, nullptr, nullptr},
    {0, "the full ~breed~ description, but with the ~breed~ removed, (i.e., typically, the ~colour~/~coatpattern~ part of the full ~breed~ description) of the parents", 15, "~FullBreedWithoutBreedGroup~", "~Breed~", "<%sVariety>", nullptr, nullptr, nullptr, nullptr},
    {0, "the short ~breed~ description of the parents", 1, "~ShortBreed~", "~Breed~", "<%sAbbrevType>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~variety~ of the parents", 64, "~Variety~", "~Variety~", "[s<%sVar>,Standard,,<%sVar>]", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~coatcolour~ of the parents", 37, "~CoatColour~", "~CoatColour~", "<%sCoatColour>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~coatpattern~ of the parents", 36, "~CoatPattern~", "~CoatPattern~", "<%sCoatPattern>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~eyecolour~ of the parents", 38, "~EyeColour~", "~EyeColour~", "<%sEyeColour>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~tailtype~ of the parents", 39, "~TailType~", "~TailType~", "<%sTailType>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~eartype~ of the parents", 4, "~EarType~", "~EarType~", "<%sEarType>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~furtype~ of the parents", 3, "~FurType~", "~FurType~", "<%sFurType>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the '~points~' field of the parents", 65, "~Points~", "~Points~", "<%sPoints>", nullptr, nullptr, nullptr, nullptr},
    {0, "the '~Wins~' field of the parents", 66, "~Wins~", "~Wins~", "<%sWins>", nullptr, nullptr, nullptr, nullptr},
    {0, "the '~Legs~' field of the parents", 67, "~Legs~", "~Legs~", "<%sLegs>", nullptr, nullptr, nullptr, nullptr},
    {0, "the GC# of the parents", 68, "GC#", "GC#", "<%sGCNumber>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the #~Offspring~ of the parents", 69, "#~Offspring~", "#~Offspring~", "<%sOffspringCount>", nullptr, nullptr, nullptr, nullptr},
    {0, "the #~Matings~ of the parents", 70, "#~Matings~", "#~Matings~", "<%sMatingCount>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~dateofbirth~ of the parents", 5, "~DateOfBirth~", "~DOB~", "<%sDateOfBirth>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~registrationno~ of the parents", 6, "~ShortRegistrationNo~", "~ShortRegistrationNo~", "<%sRegNo>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~ShortRegistrationNo~ & ~Body~ of the parents", 8, "~ShortRegistrationNo~ & ~Body~", "~ShortRegistrationNo~", "<%sRegNo>[e, (%%),[m<%sRegBody>]]", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the alternate ~registrationno~ of the parents", 7, "~ShortRegistrationNo~ (~ShortAlternate~)", "~ShortRegistrationNo~ (~ShortAlternate~)", "<%sRegNoAlt>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~ShortRegistrationNo~ & ~Body~ (~ShortAlternate~) of the parents", 9, "~ShortRegistrationNo~ & ~Body~ (~ShortAlternate~)", "~ShortRegistrationNo~ (~ShortAlternate~)", "<%sRegNoAlt>[e, (%%),[m<%sRegBodyAlt>]]", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~tattoo~ of the parents", 22, "~Tattoo~", "~Tattoo~", "<%sTattoo>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~brandmark~ of the parents", 24, "~BrandMark~", "~BrandMark~", "<%sBrandMark>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "Breeder", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kPrimaryBreeder),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreeder2),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreeder3),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the names of all ~breeders~", 226, "~All~ ~Breeders~", "~BreederOrBreeders~", "<%sAllBreeders>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "Owner", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kPrimaryOwner),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kOwner2),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kOwner3),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the names of all ~owners~", 228, "~All~ ~Owners~", "~OwnerOrOwners~", "<%sAllOwners>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "Br/Own", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreederOwner),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreederOwner2),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreederOwner3),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the parents' ~breeders~ & ~owners~", 229, "~All~ ~Breeders~/~Owners~", "~BreederOrBreeders~", "<%sAllBreeders>", "<%sAllBreeders>", "~OwnerOrOwners~", "<%sAllOwners>", "<%sAllOwners>"},
    {0x1, nullptr, -1, "Health/Genetics", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~weight~ of the parents", 35, "~Weight~", "~Weight~", "<%sWeight>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~dateofdeath~ of the parents", 20, "~DateOfDeath~", "~DateOfDeath~", "<%sDateOfDeath>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~causeofdeath~ of the parents", 21, "~CauseOfDeath~", "~CauseOfDeath~", "<%sCauseOfDeath>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~ShortVaccinationSummary~ of the parents", 14, "~ShortVaccinationSummary~", "~ShortVaccinationSummary~", "<%sVaccinationSummary>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~InbreedingCoefficient~", 13, "~InbreedingCoefficient~", "~ShortInbreedingCoefficient~", "<InbreedingCoefficient>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~RateOfInbreeding~", 117, "~RateOfInbreeding~", "~ShortRateOfInbreeding~", "<InbreedingCoefficient,10>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~LossOfHeterozygosity~", 118, "~LossOfHeterozygosity~", "~ShortLossOfHeterozygosity~", "<InbreedingCoefficient,11>", nullptr, nullptr, nullptr, nullptr},
    {0, "the Maximum ~LossOfHeterozygosity~", 119, "Maximum ~LossOfHeterozygosity~", "Max. ~ShortLossOfHeterozygosity~", "<InbreedingCoefficient,13>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~RelationshipCoefficient~", 19, "~RelationshipCoefficient~", "~ShortRelationshipCoefficient~", "<RelationshipCoefficient>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~breed~ ~genotype~ of the parents", 116, "~Breed~ ~Genotype~", "~Breed~ ~Genotype~", "<%sBreedGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~coatpattern~ ~genotype~ of the parents", 27, "~CoatPattern~ ~Genotype~", "~CoatPattern~ ~Genotype~", "<%sCoatPatternGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~coatcolour~ ~genotype~ of the parents", 28, "~CoatColour~ ~Genotype~", "~CoatColour~ ~Genotype~", "<%sCoatColourGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~eyecolour~ ~genotype~ of the parents", 29, "~EyeColour~ ~Genotype~", "~EyeColour~ ~Genotype~", "<%sEyeColourGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~disease~ ~genotype~ of the parents", 71, "~Disease~ ~Genotype~", "~Disease~ ~Genotype~", "<%sDiseaseGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~other~ ~genotype~ of the parents", 26, "~Other~ ~Genotype~", "~Other~ ~Genotype~", "<%sGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "all the parents' ~genotypes~", 30, "~AllGenotypes~", "~AllGenotypes~", "<%sAllGenotypes>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the '~computed~' ~phenotype~ of the parents", 32, "~Computed~ ~Phenotype~", "~Phenotype~", "<%sPhenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the '~computed~' ~phenotype~ & ~carriedtraits~ of the parents", 33, "~Computed~ ~Phenotype~ & ~CarriedTraits~", "~Phenotype~ & ~CarriedTraits~", "<%sPhenotypeWithCarriedTraits>", nullptr, nullptr, nullptr, nullptr},
    {0, "the '~computed~' ~carriedtraits~ of the parents", 34, "~Computed~ ~CarriedTraits~", "~CarriedTraits~", "<%sCarriedTraits>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "User", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    UserFieldRows(),
};

// Follows the litter table in marking a parent's fields with "%s", but numbers its options
// differently, so a bit has a meaning only together with its table. Bit 32 is the parents' status
// here and the computed phenotype for litters. The options for titles and the licence prefix keep
// the animals' bits 222 to 224, which the litters use for pair rows; that is why this table can
// share kContactBits with the animals and the litters need a list of their own.
const SSubjectOptionRow kTrialMatingRows[] = {
    {0x1, nullptr, -1, "General", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!Select this option to include field labels. These are normally displayed to the left of the field, e.g. '~Breeder~: John Smith'.\n\nNormally ~AppName~ automatically selects the label for each field. Use the Advanced tab to ~customise~ the labels.", 31, "Include Field Labels", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!Causes the text '~TrialMatingPedigree~ ~Of~' to be included before the parents' names. This style is used on most trial pedigree layouts.", 206, "Include '~TrialMatingPedigree~ ~Of~' Before Names", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!Causes the long form of the parents' front title to be included. E.g. 'Champion'. If you leave this option off, the short form will be used e.g. 'CH'.", 224, "Use ~FullAnimalTitles~ In Names", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!Causes any additional titles ('after' titles) to be appended to the parents' name. If you leave this option off, additional titles are not displayed.", 223, "Additional ~AnimalTitles~ After Names", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "!This option checks to see if the parents' name begins with your ~licence~ name and if it does, it is not displayed. E.g. if your ~licence~ name was 'Bigpaw' then an ancestor called 'Bigpaw John' would be displayed as 'John'. This option is infrequently used.", 222, "Strip ~Licence~ Prefix", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the status (~entire~/~neuter~) of the parents", 32, "~Status~", "~Status~", "<%sStatus>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~PetName~ of the parents", 73, "~PetName~", "~PetName~", "<%sPetName>", nullptr, nullptr, nullptr, nullptr},
    {0, "the additional titles (after titles, separate to the name) of the parents", 29, "~AdditionalTitles~", "~AdditionalTitles~", "[j<%sAdditionalTitles>]", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~BreedGroup~ of the parents", 2, "~BreedGroup~", "Group", "<%sBreed>", nullptr, nullptr, nullptr, nullptr},
    {0, "the full ~breed~ description of the parents", 0, "~FullBreed~", "~Breed~", "<%sType>", nullptr, nullptr, nullptr, nullptr},
    {0, "the full ~breed~ description, but with the ~breed~ removed, (i.e., typically, the ~colour~/~coatpattern~ part of the full ~breed~ description) of the parents", 21, "~FullBreedWithoutBreedGroup~", "~Breed~", "<%sVariety>", nullptr, nullptr, nullptr, nullptr},
    {0, "the short ~breed~ description of the parents", 1, "~ShortBreed~", "~Breed~", "<%sAbbrevType>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~variety~ of the parents", 65, "~Variety~", "~Variety~", "[s<%sVar>,Standard,,<%sVar>]", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~coatcolour~ of the parents", 43, "~CoatColour~", "~CoatColour~", "<%sCoatColour>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~coatpattern~ of the parents", 42, "~CoatPattern~", "~CoatPattern~", "<%sCoatPattern>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~eyecolour~ of the parents", 44, "~EyeColour~", "~EyeColour~", "<%sEyeColour>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~tailtype~ of the parents", 45, "~TailType~", "~TailType~", "<%sTailType>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~eartype~ of the parents", 4, "~EarType~", "~EarType~", "<%sEarType>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~furtype~ of the parents", 3, "~FurType~", "~FurType~", "<%sFurType>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the '~points~' field of the parents", 66, "~Points~", "~Points~", "<%sPoints>", nullptr, nullptr, nullptr, nullptr},
    {0, "the '~Wins~' field of the parents", 67, "~Wins~", "~Wins~", "<%sWins>", nullptr, nullptr, nullptr, nullptr},
    {0, "the '~Legs~' field of the parents", 68, "~Legs~", "~Legs~", "<%sLegs>", nullptr, nullptr, nullptr, nullptr},
    {0, "the GC# of the parents", 69, "GC#", "GC#", "<%sGCNumber>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Notes~ of the parents", 64, "~Notes~", "~Notes~", "<%sNotes>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the #~Offspring~ of the parents", 70, "#~Offspring~", "#~Offspring~", "<%sOffspringCount>", nullptr, nullptr, nullptr, nullptr},
    {0, "the #~Matings~ of the parents", 71, "#~Matings~", "#~Matings~", "<%sMatingCount>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~dateofbirth~ of the parents", 5, "~DateOfBirth~", "~DOB~", "<%sDateOfBirth>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~registrationno~ of the parents", 6, "~ShortRegistrationNo~", "~ShortRegistrationNo~", "<%sRegNo>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~ShortRegistrationNo~ & ~Body~ of the parents", 8, "~ShortRegistrationNo~ & ~Body~", "~ShortRegistrationNo~", "<%sRegNo>[e, (%%),[m<%sRegBody>]]", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the alternate ~registrationno~ of the parents", 7, "~ShortRegistrationNo~ (~ShortAlternate~)", "~ShortRegistrationNo~ (~ShortAlternate~)", "<%sRegNoAlt>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~ShortRegistrationNo~ & ~Body~ (~ShortAlternate~) of the parents", 9, "~ShortRegistrationNo~ & ~Body~ (~ShortAlternate~)", "~ShortRegistrationNo~ (~ShortAlternate~)", "<%sRegNoAlt>[e, (%%),[m<%sRegBodyAlt>]]", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~tattoo~ of the parents", 28, "~Tattoo~", "~Tattoo~", "<%sTattoo>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~brandmark~ of the parents", 30, "~BrandMark~", "~BrandMark~", "<%sBrandMark>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "Predictions", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Expected~ ~Litter~ ~Genotypes~", 22, "~Expected~ ~Litter~ ~Genotypes~", "~Expected~ ~Genotypes~", "<ExpectedOffspring,1,3>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Expected~ ~Litter~ ~Phenotypes~", 23, "~Expected~ ~Litter~ ~Phenotypes~", "~Expected~ ~Phenotypes~", "<ExpectedOffspring,2,2>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~Expected~ ~Litter~ ~Phenotypes~ & ~CarriedTraits~", 24, "~Expected~ ~Litter~ ~Phenotypes~ & ~CarriedTraits~", "~Expected~ ~Phenotypes~ & ~CarriedTraits~", "<ExpectedOffspring,3,2>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "Breeder", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kPrimaryBreeder),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreeder2),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreeder3),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the names of all ~breeders~", 227, "~All~ ~Breeders~", "~BreederOrBreeders~", "<%sAllBreeders>", nullptr, nullptr, nullptr, nullptr},
    {0, "the names of the 'additional' ~breeders~ (that is, ~breeders~ #2 & #3)", 225, "~AdditionalBreeders~", "~AdditionalBreeders~", "<%sAdditionalBreeders>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "Owner", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kPrimaryOwner),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kOwner2),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kOwner3),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the names of all ~owners~", 228, "~All~ ~Owners~", "~OwnerOrOwners~", "<%sAllOwners>", nullptr, nullptr, nullptr, nullptr},
    {0, "the names of the 'additional' ~owners~ (that is, ~owners~ #2 & #3)", 226, "~AdditionalOwners~", "~AdditionalOwners~", "<%sAdditionalOwners>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "Br/Own", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreederOwner),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreederOwner2),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    ContactRows(kBreederOwner3),
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the parents' ~breeders~ & ~owners~", 229, "~All~ ~Breeders~/~Owners~", "~BreederOrBreeders~", "<%sAllBreeders>", "<%sAllBreeders>", "~OwnerOrOwners~", "<%sAllOwners>", "<%sAllOwners>"},
    {0x1, nullptr, -1, "Health/Genetics", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~ShortVaccinationSummary~ of the parents", 20, "~ShortVaccinationSummary~", "~ShortVaccinationSummary~", "<%sVaccinationSummary>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~weight~ of the parents", 41, "~Weight~", "~Weight~", "<%sWeight>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~dateofdeath~ of the parents", 26, "~DateOfDeath~", "~DateOfDeath~", "<%sDateOfDeath>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~causeofdeath~ of the parents", 27, "~CauseOfDeath~", "~CauseOfDeath~", "<%sCauseOfDeath>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~InbreedingCoefficient~", 13, "~InbreedingCoefficient~", "~ShortInbreedingCoefficient~", "<InbreedingCoefficient>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~RateOfInbreeding~", 75, "~RateOfInbreeding~", "~ShortRateOfInbreeding~", "<InbreedingCoefficient,10>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~LossOfHeterozygosity~", 76, "~LossOfHeterozygosity~", "~ShortLossOfHeterozygosity~", "<InbreedingCoefficient,11>", nullptr, nullptr, nullptr, nullptr},
    {0, "the Maximum ~LossOfHeterozygosity~", 77, "Maximum ~LossOfHeterozygosity~", "Max. ~ShortLossOfHeterozygosity~", "<InbreedingCoefficient,13>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~RelationshipCoefficient~", 25, "~RelationshipCoefficient~", "~ShortRelationshipCoefficient~", "<RelationshipCoefficient>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the ~breed~ ~genotype~ of the parents", 74, "~Breed~ ~Genotype~", "~Breed~ ~Genotype~", "<%sBreedGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~coatpattern~ ~genotype~ of the parents", 34, "~CoatPattern~ ~Genotype~", "~CoatPattern~ ~Genotype~", "<%sCoatPatternGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~coatcolour~ ~genotype~ of the parents", 35, "~CoatColour~ ~Genotype~", "~CoatColour~ ~Genotype~", "<%sCoatColourGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~eyecolour~ ~genotype~ of the parents", 36, "~EyeColour~ ~Genotype~", "~EyeColour~ ~Genotype~", "<%sEyeColourGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~disease~ ~genotype~ of the parents", 72, "~Disease~ ~Genotype~", "~Disease~ ~Genotype~", "<%sDiseaseGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the ~other~ ~genotype~ of the parents", 33, "~Other~ ~Genotype~", "~Other~ ~Genotype~", "<%sGenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "all the parents' ~genotypes~", 37, "~AllGenotypes~", "~AllGenotypes~", "<%sAllGenotypes>", nullptr, nullptr, nullptr, nullptr},
    {0x2, nullptr, -1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {0, "the '~computed~' ~phenotype~ of the parents", 38, "~Computed~ ~Phenotype~", "~Phenotype~", "<%sPhenotype>", nullptr, nullptr, nullptr, nullptr},
    {0, "the '~computed~' ~phenotype~ & ~carriedtraits~ of the parents", 39, "~Computed~ ~Phenotype~ & ~CarriedTraits~", "~Phenotype~ & ~CarriedTraits~", "<%sPhenotypeWithCarriedTraits>", nullptr, nullptr, nullptr, nullptr},
    {0, "the '~computed~' ~carriedtraits~ of the parents", 40, "~Computed~ ~CarriedTraits~", "~CarriedTraits~", "<%sCarriedTraits>", nullptr, nullptr, nullptr, nullptr},
    {0x1, nullptr, -1, "User", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    UserFieldRows(),
};
// clang-format on

// How one catalogue writes its contact and user field rows: whose contacts the help names, the field
// names' lead ("%s" where the father's or the mother's prefix goes in), what a pair's help adds, the
// contact rows' bits, whose user fields the help names and the user text fields' bits.
struct SCatalogueWording
{
    // Opens the help text of a contact row and ends with a blank because the block's `who` follows
    // at once: "the parents' " and "~owner~ #2" give "the parents' ~owner~ #2". It has no effect
    // on the markup.
    LPCTSTR subject;
    // Set before a contact's field stem. An empty lead gives "<BreederPhone>" for an animal, and
    // "%s" gives "<%sBreederPhone>" for a parent. The latter must stay exactly "%s", since
    // CDetailsLayout looks for those two characters to tell a parent's row from one of the
    // mating's.
    LPCTSTR fieldLead;
    // Added to the help of pair rows only, after the words for the details. Where there is nothing
    // to add it is an empty string and not null, because it is joined to a std::string.
    LPCTSTR pairNote;
    // Points to rows of eight integers. Indexing it with an EContactBlock value gives that block's
    // row, which AddContactBlock then reads by position. The row length is part of the type, so a
    // bit table with another number of columns does not compile here.
    const int (*bits)[kContactDetailCount];
    // Opens the help text of a user field row. For two-subject pedigrees it names the mating:
    // their user fields get no "%s" lead, so there is one value for the pair of parents, and the
    // details block lists it with the mating's own rows.
    LPCTSTR userFieldOwner;
    // Five bits, for text fields #1 to #5 in that order. AddUserFields reads entry n - 1 for field
    // n, so a shorter list would be read past its end.
    const int* userTextBits;
};

// clang-format off
const SCatalogueWording kAnimalWording = {
    "the ~animal~'s ", "", " (output as 2 lines if they are different, or one line if the breeder is also the owner)",
    kContactBits, "", kAnimalUserTextBits};
// Differs from the trial matings' wording only in the bit table. With it the primary breeder's
// phone row gets the help "the parents' [primary] ~breeder~ + ~phone~", the bit 210 and markup
// built on "%sBreeder".
const SCatalogueWording kLitterWording = {
    "the parents' ", "%s", "", kLitterContactBits, "the mating's ", kMatingUserTextBits};
// Takes the contact bits of the animals but the user text bits of the matings. The same phone row
// that has bit 210 for litters has bit 15 here, so an option set saved for one kind of pedigree
// cannot be read with the other's table.
const SCatalogueWording kTrialMatingWording = {
    "the parents' ", "%s", "", kContactBits, "the mating's ", kMatingUserTextBits};
// clang-format on

// A catalogue's rows with its contact blocks and user fields written out; the rows point into its texts.
class CSubjectRows
{
public:
    CSubjectRows(const SSubjectOptionRow* rows, size_t count, const SCatalogueWording& wording)
    {
        for (size_t i = 0; i < count; ++i) {
            if (rows[i].flags == kRowContactBlock)
                AddContactBlock(kContactBlocks[rows[i].bit], wording.bits[rows[i].bit], wording);
            else if (rows[i].flags == kRowUserFields)
                AddUserFields(wording);
            else
                m_rows.push_back(rows[i]);
        }
    }

    // Hands out the vector's own storage, not a copy. The pointer stays good as long as the object
    // lives, because rows are added only during construction; a method that added rows later could
    // move the storage and leave callers with a dangling pointer.
    const SSubjectOptionRow* Get(size_t& count) const
    {
        // The count is that of the expanded rows, not of the template. The rows have no end
        // marker, so a caller has to stop at this number.
        count = m_rows.size();
        return m_rows.data();
    }

private:
    // Writes the eight rows of one contact or pair. `bits` is already the row for this block. For
    // an animal's primary breeder, position 1 has the phone mask and gives the bit 15, the label
    // "~Breeder~ & ~Phone~" and markup with the full name followed by the phone.
    void AddContactBlock(const SContactBlock& block, const int* bits, const SCatalogueWording& wording)
    {
        // Decides for the whole block whether the rows get a second contact, a plain markup for
        // comparison and the pair note in their help.
        const bool pair = block.secondField != nullptr;
        for (int i = 0; i < kContactDetailCount; ++i) {
            // From here on the mask says what the row shows, while i only says where it stands. In
            // the usual order position 3 is the net mask 4 and position 4 is address and phone,
            // mask 3.
            const int details = block.order[i];
            // Indexed by the mask and not by i. Using the position would give the wrong words
            // wherever the two differ, for instance for the address and phone row at position 4.
            const SContactDetailWords& words = kContactDetailWords[details];
            // Starts with every field zero or null, so a single contact's row keeps null in its
            // plain and second fields, just as the single-field rows written out in the tables do.
            SSubjectOptionRow row = {};
            // Marks the ends of the family: position 0 is the name alone and position 7 the full
            // details, since both detail orders start with mask 0 and end with mask 7. The six
            // rows between them carry no flag. Rows added before or after these eight would not be
            // part of the family.
            row.flags = i == 0 ? kRowFamilyFirst : i == kContactDetailCount - 1 ? kRowFamilyLast : DWORD(0);
            // Joined from the subject, the contact, the details and, for a pair, the note. For an
            // animal's second owner with an address this gives "the ~animal~'s ~owner~ #2 +
            // ~address~". Starting with a std::string makes the plus signs join texts; two plain
            // literals could not be added.
            row.help =
                Keep(std::string(wording.subject) + block.who + words.help + (pair ? wording.pairNote : ""));
            // Taken by position, so it belongs to the mask at the same position of the block's
            // order. This is the number kept in saved option sets, and it has to stay with the
            // details it stands for even if the rows are shown in another order.
            row.bit = bits[i];
            row.optionLabel = Keep(std::string(block.label) + words.label);
            // A literal from kContactBlocks lives as long as the program, so it can be stored
            // directly. Only texts put together at run time have to go through Keep.
            row.fieldLabel = block.fieldLabel;
            // The lead comes first, so that the parent's prefix ends up in front of the whole
            // stem: "%s" and "AdditionalOwner2" make "%sAdditionalOwner2", which becomes
            // "FatherAdditionalOwner2" for the father.
            const std::string field = std::string(wording.fieldLead) + block.field;
            row.markup = Keep(ContactMarkup(field, details));
            // A pair also gets the bare name of both contacts, whatever details the row shows. The
            // details block compares these two names to choose between one combined row and two
            // rows, so a breeder and an owner with the same full name are shown once, with the
            // first contact's markup.
            if (pair) {
                const std::string secondField = std::string(wording.fieldLead) + block.secondField;
                row.plainMarkup = Keep(NameMarkup(field));
                row.secondFieldLabel = block.secondFieldLabel;
                // Both contacts get the same details; no row combines, say, the breeder's phone
                // with the owner's address. A non-empty second markup is also what marks the row
                // as a pair in the details block.
                row.secondMarkup = Keep(ContactMarkup(secondField, details));
                row.secondPlainMarkup = Keep(NameMarkup(secondField));
            }
            // The row is copied, but only its pointers: the texts stay in m_texts or in the
            // literals. The vector may therefore grow and move its rows without harming them.
            m_rows.push_back(row);
        }
    }

    // Adds the five user fields of each of the five kinds, with a separator between two kinds. A
    // range of 25 rows and four separators results, the same shape for all three catalogues; only
    // the help and the bits of the text fields vary.
    void AddUserFields(const SCatalogueWording& wording)
    {
        for (const SUserFieldKind& kind : kUserFieldKinds) {
            // Comparing addresses finds the first kind, which gets no separator before it. This
            // works only because the loop variable is a reference into the array: a copy would
            // have another address, and a separator would appear before the text fields as well.
            if (&kind != kUserFieldKinds) m_rows.push_back(kSeparatorRow);
            // Counts from 1 because the number becomes part of the field's name and its help. The
            // two bit calculations below therefore take 1 off again.
            for (int n = 1; n <= kUserFieldCount; ++n) {
                // Used for both the value and the label below, so the two cannot refer to
                // different fields. For the date kind and n = 2 it is "UserDate2".
                const std::string field = kind.key + std::to_string(n);
                SSubjectOptionRow row = {};
                // An animal's wording adds nothing in front, giving "user defined count field #5",
                // while a litter or trial mating gives "the mating's user defined count field #5".
                row.help = Keep(std::string(wording.userFieldOwner) + "user defined " + kind.kind +
                                " field #" + std::to_string(n));
                // Date field #3 has the bit 236 + 3 - 1 = 238. Text field #4 has no first bit to
                // count from and takes userTextBits[3], which is 234 in both lists.
                row.bit = kind.firstBit < 0 ? wording.userTextBits[n - 1] : kind.firstBit + n - 1;
                // The chooser and the output share one kept text, such as "<UserCount1,name>". The
                // label is itself a field reference and not a fixed term as in the other rows.
                // Both pointers refer to the same string, so changing it would change both labels.
                row.optionLabel = row.fieldLabel = Keep("<" + field + ",name>");
                // The catalogue's field lead is not used here. For litters and trial matings the
                // markup is thus free of "%s", and CollectMating takes the row while CollectParent
                // refuses it.
                row.markup = Keep("<" + field + ">");
                m_rows.push_back(row);
            }
        }
    }

    // Carries the bit -1, like the separators in the tables, because there is nothing to select.
    // Being a static constexpr member it needs no definition outside the class under C++17,
    // although push_back takes it by reference.
    static constexpr SSubjectOptionRow kSeparatorRow = {kRowSeparator, nullptr, -1,      nullptr, nullptr,
                                                        nullptr,       nullptr, nullptr, nullptr, nullptr};

    // The shared form of a contact's name: "Owner" gives "<OwnerFullName>" and "%sOwner" gives
    // "<%sOwnerFullName>". The first line of a contact and the comparison of a pair both use it,
    // so the comparison looks at the same name that is shown.
    static std::string NameMarkup(const std::string& field) { return "<" + field + "FullName>"; }

    // The name, then each detail asked for on a line of its own, left out when the contact has none.
    static std::string ContactMarkup(const std::string& field, int details)
    {
        // A name without details needs no lines to join, so it is returned bare, without the "[j"
        // group. For such a row the markup and a pair's plain markup are the same text.
        if (details == 0) return NameMarkup(field);
        // Opens a group that the last line of the method closes. With the phone mask and the stem
        // "Breeder", the finished text is "[j<BreederFullName>[e,", a line break, "[m~Phone~]:
        // ,[m<BreederPhone>]]]".
        std::string markup = "[j" + NameMarkup(field);
        // The lines come out in the fixed order address, phone, net, whatever order the rows have
        // in the chooser, because each flag is tested in turn. The address has no label and no
        // "[e" group around it, unlike the details below.
        if (details & kWithAddress) markup += "\r\n<" + field + "Address>";
        // The line break and the label stand inside the "[e" group together with the number, so
        // that a contact without a phone does not leave an empty labelled line. In the parents'
        // catalogues this text is formatted with a prefix later, which is why a per cent sign
        // added here would be read as part of a format.
        if (details & kWithPhone) markup += "[e,\r\n[m~Phone~]: ,[m<" + field + "Phone>]]";
        // Two separate groups, so a contact with only a web site still gets that line without an
        // empty e-mail line before it.
        if (details & kWithNet)
            markup +=
                "[e,\r\n[m~Email~]: ,[u<" + field + "Email>]][e,\r\n[m~Web~]: ,[u<" + field + "Website>]]";
        return markup + "]";
    }

    // Stores a text for as long as the object lives and returns a pointer to it for a row. The
    // parameter is taken by value, so a temporary can be moved in without copying its characters.
    LPCTSTR Keep(std::string text)
    {
        m_texts.push_back(std::move(text));
        // The pointer is taken from the stored string, not from the parameter, which has been
        // moved from and ends with the call. Nothing may change a stored text afterwards, since
        // that could replace the characters a row points to.
        return m_texts.back().c_str();
    }

    // The finished table in chooser order. Its rows do not own their texts, so the vector is of
    // use only while m_texts lives beside it.
    std::vector<SSubjectOptionRow> m_rows;
    // Adding at the end of a deque leaves the existing strings in place. A vector would move them
    // when it grows, and a short string may keep its characters inside the string object itself,
    // so earlier rows would be left with dangling pointers. For the same reason a copy of this
    // object would depend on the original: its rows would still point into the original's texts.
    std::deque<std::string> m_texts; // a deque never moves what it holds
};

} // namespace

// Builds the table on the first call and returns the same rows on later ones. The caller gets a
// pointer it must not free, valid until the static objects are destroyed at the end of the
// program, and the number of rows through `count`.
const SSubjectOptionRow* GetAnimalSubjectRows(size_t& count)
{
    // A local static is set up once, even when several threads make the first call together.
    // std::size takes the length from the array itself, so a row added to the template needs no
    // count to be changed elsewhere.
    static const CSubjectRows rows(kAnimalRows, std::size(kAnimalRows), kAnimalWording);
    return rows.Get(count);
}

// The table for litters, whose contact rows are numbered by kLitterContactBits. It is built apart
// from the others and keeps its own texts, so the first call does not build the animal or trial
// mating rows.
const SSubjectOptionRow* GetLitterSubjectRows(size_t& count)
{
    // Template and wording must belong together. With the trial matings' wording, the pair rows
    // would take bits 230 to 232, which this template already uses for the options on the parents'
    // names.
    static const CSubjectRows rows(kLitterRows, std::size(kLitterRows), kLitterWording);
    return rows.Get(count);
}

// The table for trial matings. Its markup needs a parent's prefix like the litters', while its
// contact bits are the animals'; both choices come from the wording passed below.
const SSubjectOptionRow* GetTrialMatingSubjectRows(size_t& count)
{
    // The wording is only read during construction, when the leads and notes are joined into
    // stored texts. The finished rows keep no pointer to it.
    static const CSubjectRows rows(kTrialMatingRows, std::size(kTrialMatingRows), kTrialMatingWording);
    return rows.Get(count);
}
