/*
 * Fills a string map with sample contact details by turning each row of a table into several named
 * values. The regional settings pick one of three constant tables, and a row's key is joined to a
 * suffix such as "Phone" to make the name its value is stored under. The pairs are built in table
 * order and handed over in one call, because a value may refer to one added before it. Foreign and
 * domestic contacts are told apart by position alone, so the tables must keep the same row order.
 */
#include "store/document/SampleContacts.h"

#include "store/document/SampleValues.h"
#include "text/RegionalSettings.h"

#include <iterator>
#include <vector>

namespace {

// One sample contact of a regional table. A name is "title^forenames^surname" (a club or a firm has its
// name as the surname), an address its lines joined by "\n"; a value may name an earlier one between
// two "!". Only the two foreign breeders have a country: the others live in "DomesticCountry".
struct CSampleContact
{
    // First part of each name made from the row: "Vet1" gives "Vet1Name", "Vet1Address" and so on.
    // SHARED_HOME spells out such joined names, so a change to the key "DomesticBreeder1" must be
    // made there too.
    LPCTSTR key;
    // Both "^" stay when parts are missing: "^^Northshire Cavy Club" has an empty title and empty
    // forenames.
    LPCTSTR name;
    LPCTSTR address;
    LPCTSTR addrMask;
    // Null in the domestic rows. AddRegionalSampleContacts reads it only for the foreign ones, so
    // the null never becomes a value.
    LPCTSTR country;
    LPCTSTR phone;
    // Must suit the way the phone is written: "+44 1632 960418" goes with "Country Area Num",
    // "01632 960418" with "Area Num". Empty where the phone is empty.
    LPCTSTR phoneMask;
    LPCTSTR email;
    LPCTSTR webSite;
};

// Pairs a table with the country its domestic contacts live in. The pointer carries no length, so
// the table behind it must have kContactCount rows.
struct CSampleRegion
{
    LPCTSTR domesticCountry;
    const CSampleContact* contacts;
};

// The contacts in the order of the tables' names: the foreign breeders first.
constexpr int kForeignContactCount = 2;
constexpr int kDomesticContactCount = 15;
constexpr int kContactCount = kForeignContactCount + kDomesticContactCount;
// One value for the domestic country, eight for each foreign contact and seven for each domestic
// one, which adds no Country: 1 + 2 * 8 + 15 * 7 = 122. This compares constants only and does not
// see the loop in AddRegionalSampleContacts, so a field added there needs the 8, the 7 and the
// header's count changed as well.
static_assert(1 + kForeignContactCount * 8 + kDomesticContactCount * 7 == kSampleContactValueCount);

// The second breeder shares the first one's home.
#define SHARED_HOME                                                                                          \
    "!DomesticBreeder1Address!", "!DomesticBreeder1AddrMask!", nullptr, "!DomesticBreeder1Phone!",           \
        "!DomesticBreeder1PhoneMask!"

// With the size given, a surplus row fails to compile but a forgotten one does not: the last entry
// would hold null pointers. DomesticBreeder1 must stand above DomesticBreeder2, whose shared
// fields refer to it; here DomesticBreeder2Phone ends up as "01632 960418".
constexpr CSampleContact kUnitedKingdom[kContactCount] = {
    {"ForeignBreeder1", "Mevr^Anneke^van Dalen", "Lindelaan 14\n7411 KX Deventer", "International-4line",
     "Netherlands", "+31 570 555 014", "Country Area Num", "anneke@vandalen-cavias.example",
     "www.vandalen-cavias.example"},
    {"ForeignBreeder2", "Mr^Craig^Mulholland", "27 Wattle Grove\nBendigo VIC 3550", "International-4line",
     "Australia", "+61 3 5550 1427", "Country Area Num", "", ""},
    {"DomesticBreeder1", "Mrs^Helen^Ashworth",
     "Meadowsweet Cottage\nChurch Lane\nLittle Barnby\nNorthshire NS4 7QT", "UK-4line", nullptr,
     "01632 960418", "Area Num", "helen@meadowsweet-cavies.example", "www.meadowsweet-cavies.example"},
    {"DomesticBreeder2", "Mr^Peter^Ashworth", SHARED_HOME, "", ""},
    {"DomesticBreeder3", "Miss^Joanna^Pelham", "Hollybank Farm\nMoor Road\nEasterby\nNorthshire NS9 2LD",
     "UK-4line", nullptr, "0113 496 0275", "Area Num", "jo@hollybank-stud.example", ""},
    {"DomesticBreeder4", "Mr^Gareth^Llewellyn", "12 Station Road\nPenrallt\nGwynford\nGW3 8RA", "UK-4line",
     nullptr, "029 2018 0736", "Area Num", "", ""},
    {"DomesticBreeder5", "Mrs^Margaret^Oduya", "5 Kingfisher Close\nHatherton\nSouthvale SV2 6PN", "UK-4line",
     nullptr, "", "", "maggie.oduya@mailbox.example", ""},
    {"Vet1", "Mr^Alan^Fenwick", "Brookside Veterinary Surgery\n3 Mill Street\nBarnby\nNorthshire NS4 1AB",
     "UK-4line", nullptr, "01632 960122", "Area Num", "reception@brooksidevets.example",
     "www.brooksidevets.example"},
    {"Vet2", "Ms^Priya^Raman", "Riverside Animal Clinic\n41 Quay Road\nEasterby\nNorthshire NS9 4HW",
     "UK-4line", nullptr, "0113 496 0890", "Area Num", "", ""},
    {"StudOwner1", "Mr^Derek^Holloway", "", "", nullptr, "0116 496 0342", "Area Num", "", ""},
    {"Judge1", "Mrs^Valerie^Cross", "", "", nullptr, "", "", "val.cross@mailbox.example", ""},
    {"Club1", "^^Northshire Cavy Club", "c/o 22 Orchard Way\nBarnby\nNorthshire NS4 2DF", "UK-4line", nullptr,
     "", "", "secretary@northshirecavyclub.example", "www.northshirecavyclub.example"},
    {"Club2", "^^Southvale Fancy Cavy Society", "", "", nullptr, "", "", "", "www.southvalecavies.example"},
    {"Club3", "^^Wolds and Dales Satin Cavy Club", "", "", nullptr, "", "", "", ""},
    {"ShowManager1", "Mr^Colin^Brierley", "4 Beech Avenue\nBarnby\nNorthshire NS4 5TG", "UK-4line", nullptr,
     "01632 960957", "Area Num", "", ""},
    {"ShowManager2", "Mrs^Denise^Whitcombe", "", "", nullptr, "0115 496 0204", "Area Num", "", ""},
    {"Supplier1", "^^Hay and Harvest Feeds", "Unit 6 Barnby Trading Estate\nBarnby\nNorthshire NS4 8YY",
     "UK-4line", nullptr, "01632 960650", "Area Num", "sales@hayandharvest.example",
     "www.hayandharvest.example"},
};

// The same people as seen from the rest of Europe: international address and telephone formats.
constexpr CSampleContact kEurope[kContactCount] = {
    {"ForeignBreeder1", "Mevr^Anneke^van Dalen", "Lindelaan 14\n7411 KX Deventer", "International-4line",
     "Netherlands", "+31 570 555 014", "Country Area Num", "anneke@vandalen-cavias.example",
     "www.vandalen-cavias.example"},
    {"ForeignBreeder2", "Mr^Craig^Mulholland", "27 Wattle Grove\nBendigo VIC 3550", "International-4line",
     "Australia", "+61 3 5550 1427", "Country Area Num", "", ""},
    {"DomesticBreeder1", "Mrs^Helen^Ashworth",
     "Meadowsweet Cottage\nChurch Lane\nLittle Barnby\nNorthshire NS4 7QT", "International-4line", nullptr,
     "+44 1632 960418", "Country Area Num", "helen@meadowsweet-cavies.example",
     "www.meadowsweet-cavies.example"},
    {"DomesticBreeder2", "Mr^Peter^Ashworth", SHARED_HOME, "", ""},
    {"DomesticBreeder3", "Miss^Joanna^Pelham", "Hollybank Farm\nMoor Road\nEasterby\nNorthshire NS9 2LD",
     "International-4line", nullptr, "+44 113 496 0275", "Country Area Num", "jo@hollybank-stud.example", ""},
    {"DomesticBreeder4", "Mr^Gareth^Llewellyn", "12 Station Road\nPenrallt\nGwynford\nGW3 8RA",
     "International-4line", nullptr, "+44 29 2018 0736", "Country Area Num", "", ""},
    {"DomesticBreeder5", "Mrs^Margaret^Oduya", "5 Kingfisher Close\nHatherton\nSouthvale SV2 6PN",
     "International-4line", nullptr, "", "", "maggie.oduya@mailbox.example", ""},
    {"Vet1", "Mr^Alan^Fenwick", "Brookside Veterinary Surgery\n3 Mill Street\nBarnby\nNorthshire NS4 1AB",
     "International-4line", nullptr, "+44 1632 960122", "Country Area Num", "reception@brooksidevets.example",
     "www.brooksidevets.example"},
    {"Vet2", "Ms^Priya^Raman", "Riverside Animal Clinic\n41 Quay Road\nEasterby\nNorthshire NS9 4HW",
     "International-4line", nullptr, "+44 113 496 0890", "Country Area Num", "", ""},
    {"StudOwner1", "Mr^Derek^Holloway", "", "", nullptr, "+44 116 496 0342", "Country Area Num", "", ""},
    {"Judge1", "Mrs^Valerie^Cross", "", "", nullptr, "", "", "val.cross@mailbox.example", ""},
    {"Club1", "^^Northshire Cavy Club", "c/o 22 Orchard Way\nBarnby\nNorthshire NS4 2DF",
     "International-4line", nullptr, "", "", "secretary@northshirecavyclub.example",
     "www.northshirecavyclub.example"},
    {"Club2", "^^Southvale Fancy Cavy Society", "", "", nullptr, "", "", "", "www.southvalecavies.example"},
    {"Club3", "^^Wolds and Dales Satin Cavy Club", "", "", nullptr, "", "", "", ""},
    {"ShowManager1", "Mr^Colin^Brierley", "4 Beech Avenue\nBarnby\nNorthshire NS4 5TG", "International-4line",
     nullptr, "+44 1632 960957", "Country Area Num", "", ""},
    {"ShowManager2", "Mrs^Denise^Whitcombe", "", "", nullptr, "+44 115 496 0204", "Country Area Num", "", ""},
    {"Supplier1", "^^Hay and Harvest Feeds", "Unit 6 Barnby Trading Estate\nBarnby\nNorthshire NS4 8YY",
     "International-4line", nullptr, "+44 1632 960650", "Country Area Num", "sales@hayandharvest.example",
     "www.hayandharvest.example"},
};

// The keys and their order match the other tables, though many of the people differ. SHARED_HOME
// works here too because it refers to keys, not to people: DomesticBreeder2Phone becomes "(513)
// 555-0117".
constexpr CSampleContact kUnitedStates[kContactCount] = {
    {"ForeignBreeder1", "Mrs^Rosalind^Thackeray",
     "Larkspur Cottage\nChurch Lane\nLittle Barnby\nNorthshire NS4 7QT", "UK-4line", "United Kingdom",
     "+44 1632 960331", "Country Area Num", "ros@larkspur-cavies.example", "www.larkspur-cavies.example"},
    {"ForeignBreeder2", "Mr^Luc^Tremblay", "318 Maple Crescent\nKingsford ON K7X 2B4", "International-4line",
     "Canada", "+1 613 555 0148", "Country Area-Exchg-Num", "", ""},
    {"DomesticBreeder1", "Mrs^Karen^Whitfield", "1840 Meadowsweet Lane\nSpringdale, OH 45099", "USA-3line",
     nullptr, "(513) 555-0117", "Area-Exchg-Num", "karen@meadowsweetcavies.example",
     "www.meadowsweetcavies.example"},
    {"DomesticBreeder2", "Mr^Tom^Whitfield", SHARED_HOME, "", ""},
    {"DomesticBreeder3", "Ms^Joanna^Pelham", "77 Hollybank Road\nCedar Falls, IA 50699", "USA-3line", nullptr,
     "(319) 555-0162", "Area-Exchg-Num", "jo@hollybank-stud.example", ""},
    {"DomesticBreeder4", "Mr^Ray^Delgado", "402 W Mesa Drive\nLas Cruces, NM 88099", "USA-3line", nullptr,
     "(575) 555-0139", "Area-Exchg-Num", "", ""},
    {"DomesticBreeder5", "Mrs^Linda^Okafor", "9 Birch Court\nFranklin, TN 37099", "USA-3line", nullptr, "",
     "", "linda.okafor@mailbox.example", ""},
    {"Vet1", "Dr^Alan^Fenwick", "Brookside Animal Hospital\n210 Main Street\nSpringdale, OH 45099",
     "USA-3line", nullptr, "(513) 555-0122", "Area-Exchg-Num", "frontdesk@brooksidevets.example",
     "www.brooksidevets.example"},
    {"Vet2", "Dr^Priya^Raman", "Riverside Exotic Pet Clinic\n55 River Road\nHamilton, OH 45099", "USA-3line",
     nullptr, "(513) 555-0190", "Area-Exchg-Num", "", ""},
    {"StudOwner1", "Mr^Derek^Holloway", "", "", nullptr, "(513) 555-0143", "Area-Exchg-Num", "", ""},
    {"Judge1", "Mrs^Valerie^Cross", "", "", nullptr, "", "", "val.cross@mailbox.example", ""},
    {"Club1", "^^Buckeye Cavy Fanciers", "PO Box 1207\nSpringdale, OH 45099", "USA-3line", nullptr, "", "",
     "secretary@buckeyecavyfanciers.example", "www.buckeyecavyfanciers.example"},
    {"Club2", "^^Tri-County Cavy Breeders", "", "", nullptr, "", "", "", "www.tricountycavies.example"},
    {"Club3", "^^Heartland Satin Cavy Club", "", "", nullptr, "", "", "", ""},
    {"ShowManager1", "Mr^Colin^Brierley", "4 Beech Avenue\nSpringdale, OH 45099", "USA-3line", nullptr,
     "(513) 555-0157", "Area-Exchg-Num", "", ""},
    {"ShowManager2", "Mrs^Denise^Whitcombe", "", "", nullptr, "(859) 555-0104", "Area-Exchg-Num", "", ""},
    {"Supplier1", "^^Hay and Harvest Feed Store", "600 Industrial Parkway\nSpringdale, OH 45099", "USA-3line",
     nullptr, "(513) 555-0165", "Area-Exchg-Num", "sales@hayandharvest.example", "www.hayandharvest.example"},
};
#undef SHARED_HOME

const CSampleRegion& UsersRegion()
{
    // Static because the caller gets a reference to one of these rows, which must stay valid after
    // the return. The first two rows name the same country, as their tables hold the same people
    // and differ only in address and telephone formats.
    static const CSampleRegion kRegions[] = {
        {"United Kingdom", kUnitedKingdom}, {"United Kingdom", kEurope}, {"United States", kUnitedStates}};
    // The European codes include the United Kingdom's, so it is asked first.
    if (IsCountryUnitedKingdom()) return kRegions[0];
    if (IsCountryEuropean()) return kRegions[1];
    // The fallback for any country that passes neither test, so a user in Japan, say, gets the
    // United States table.
    return kRegions[2];
}

} // namespace

void AddRegionalSampleContacts(CNamedStringMap& values)
{
    const CSampleRegion& region = UsersRegion();
    // The names are made here from each contact's key; the strings must outlive the pairs.
    std::vector<CString> names;
    // Each pair holds bare pointers: its name points into a string kept in names, its value at a
    // literal of the table.
    std::vector<CSampleValue> pairs;
    // Reserving the full count keeps push_back from reallocating, which would move the strings
    // while earlier pairs already point into them. The loop below adds exactly as many entries as
    // the static_assert counts.
    names.reserve(kSampleContactValueCount);
    pairs.reserve(kSampleContactValueCount);
    auto add = [&](LPCTSTR key, LPCTSTR suffix, LPCTSTR value) {
        names.push_back(CString(key) + suffix);
        // The pointer is taken from the string stored in the vector, not from the temporary joined
        // above, which is gone by now.
        pairs.push_back({names.back(), value});
    };
    // The empty suffix leaves the key as the whole name. This one value belongs to the region and
    // not to a contact.
    add("DomesticCountry", "", region.domesticCountry);
    for (int i = 0; i < kContactCount; ++i) {
        const CSampleContact& contact = region.contacts[i];
        // Rows 0 and 1 are foreign; row 2, DomesticBreeder1, is the first domestic one.
        const bool foreign = i < kForeignContactCount;
        add(contact.key, "Name", contact.name);
        add(contact.key, "Address", contact.address);
        add(contact.key, "AddrMask", contact.addrMask);
        // Domestic rows skip this and add seven names instead of eight; their null country would
        // otherwise be passed on as a value.
        if (foreign) add(contact.key, "Country", contact.country);
        add(contact.key, "Phone", contact.phone);
        add(contact.key, "PhoneMask", contact.phoneMask);
        add(contact.key, "Email", contact.email);
        add(contact.key, "WebSite", contact.webSite);
    }
    // The pairs are stored one by one, so when row 3 is reached the address and phone of row 2 are
    // already in the map and its references resolve. The strings in names stay alive throughout
    // the call.
    AddSampleValues(values, pairs.data(), int(pairs.size()));
}
