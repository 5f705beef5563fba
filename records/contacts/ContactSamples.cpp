// The sample contacts of a new database: breeders at home and abroad, vets, a stud owner, a judge, clubs,
// show managers and a supplier. Their texts are terms of the database's sample-data words.

#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRecord.h"
#include "store/indexes/SampleRecords.h"

using namespace contact_fields;

namespace {

// The columns of the sample table: entry n of each row in kSampleTexts belongs to field n here, so
// this list and CONTACT_ROW must change together. The asserts below check only the number of
// texts, not their order. The name travels as one text under kFullName, not as title, forenames
// and surname.
constexpr int kSampleFields[] = {
    kFullName,      kPrefixes,     kAddress,     kAddressFormat, kCountry,
    kPhone,         kPhoneFormat,  kEmail,       kWebsite,       kIsSupplier,
    kIsBreeder,     kIsVet,        kIsStudOwner, kIsJudge,       kIsShowOrganisingBody,
    kIsShowManager, kShowManagerOf};
constexpr int kSampleFieldCount = int(std::size(kSampleFields));

// One row: the stem whose terms give the name, address, format, phone, e-mail and web site; the prefix
// and country terms; the flags in the order of the table's flag columns.
#define CONTACT_ROW(stem, prefix, country, supplier, breeder, vet, stud, judge, body, manager, managerOf)    \
    "~" stem "Name~", prefix, "~" stem "Address~", "~" stem "AddrMask~", country, "~" stem "Phone~",         \
        "~" stem "PhoneMask~", "~" stem "Email~", "~" stem "WebSite~", supplier, breeder, vet, stud, judge,  \
        body, manager, managerOf

// The stem "Vet1" gives "~Vet1Name~", "~Vet1Address~", "~Vet1AddrMask~" and so on, so a new stem
// needs all seven terms. The flags are the texts "t" and "f", and they alone set the roles,
// whatever the stem says: DomesticBreeder1 is breeder and stud owner, Supplier1 is supplier and
// show organising body. Only the two show managers fill the last column, where plain words and
// terms are mixed.
const LPCTSTR kSampleTexts[] = {
    CONTACT_ROW("DomesticBreeder1", "~myprefix~", "~DomesticCountry~", "f", "t", "f", "t", "f", "f", "f", ""),
    CONTACT_ROW("DomesticBreeder2", "~blankprefix~", "~DomesticCountry~", "f", "f", "f", "f", "f", "f", "f",
                ""),
    CONTACT_ROW("DomesticBreeder3", "~DomesticBreeder3Prefix~", "~DomesticCountry~", "f", "t", "f", "f", "t",
                "f", "f", ""),
    CONTACT_ROW("DomesticBreeder4", "~blankprefix~", "~DomesticCountry~", "f", "t", "f", "t", "t", "f", "f",
                ""),
    CONTACT_ROW("DomesticBreeder5", "~blankprefix~", "~DomesticCountry~", "f", "t", "f", "f", "f", "f", "f",
                ""),
    CONTACT_ROW("ForeignBreeder1", "~blankprefix~", "~ForeignBreeder1Country~", "f", "t", "f", "f", "f", "f",
                "f", ""),
    CONTACT_ROW("ForeignBreeder2", "~blankprefix~", "~ForeignBreeder2Country~", "f", "t", "f", "f", "f", "f",
                "f", ""),
    CONTACT_ROW("Vet1", "~blankprefix~", "~DomesticCountry~", "f", "f", "t", "f", "f", "f", "f", ""),
    CONTACT_ROW("Vet2", "~blankprefix~", "~DomesticCountry~", "f", "f", "t", "f", "f", "f", "f", ""),
    CONTACT_ROW("StudOwner1", "~blankprefix~", "~DomesticCountry~", "f", "t", "f", "t", "f", "f", "f", ""),
    CONTACT_ROW("Judge1", "~blankprefix~", "~DomesticCountry~", "f", "t", "f", "f", "t", "f", "f", ""),
    CONTACT_ROW("Club1", "~blankprefix~", "~DomesticCountry~", "f", "f", "f", "f", "f", "t", "f", ""),
    CONTACT_ROW("Club2", "~blankprefix~", "~DomesticCountry~", "f", "f", "f", "f", "f", "t", "f", ""),
    CONTACT_ROW("Club3", "~blankprefix~", "~DomesticCountry~", "f", "f", "f", "f", "f", "t", "f", ""),
    CONTACT_ROW("ShowManager1", "~blankprefix~", "~DomesticCountry~", "f", "f", "f", "t", "f", "f", "t",
                "~Child~town ~Animal~ Show"),
    CONTACT_ROW("ShowManager2", "~blankprefix~", "~DomesticCountry~", "f", "f", "f", "t", "f", "f", "t",
                "~Animal~shire ~Animal~ and ~Child~ Show"),
    CONTACT_ROW("Supplier1", "~blankprefix~", "~DomesticCountry~", "t", "f", "f", "f", "f", "t", "f", ""),
};
#undef CONTACT_ROW

// The division drops a remainder, which is why the next line multiplies back.
constexpr int kSampleCount = int(std::size(kSampleTexts)) / kSampleFieldCount;
// Catches a row of the wrong length. A comma lost between two rows joins two literals and leaves
// 288 texts instead of 289; 288 / 17 is 16, and 16 * 17 is only 272.
static_assert(kSampleCount * kSampleFieldCount == int(std::size(kSampleTexts)));
// Catches a whole row added or lost, which the check above lets pass; adding a sample contact
// means raising this number.
static_assert(kSampleCount == 17);

} // namespace

void CContactRecord::AddSampleData(CRegister& reg, const CNamedStringMap& terms)
{
    AddSampleRecords(reg, terms, kSampleFields, kSampleFieldCount, kSampleTexts, kSampleCount);
}
