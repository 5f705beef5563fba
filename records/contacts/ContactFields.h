#pragma once
// The field ids of the contact record type. Other record types name a contact's fields by these ids
// (the name parts their indexes order by, the roles their links are restricted to).

namespace contact_fields {

constexpr int kSurname = 96;
constexpr int kForenames = 95;
constexpr int kTitle = 94;
constexpr int kPhone = 98;
constexpr int kEmail = 101;
constexpr int kAddress = 102;
constexpr int kWebsite = 104;
constexpr int kNotes = 5;
constexpr int kFax = 99;
constexpr int kMobile = 100;
constexpr int kCountry = 103;
constexpr int kShowManagerOf = 117;
constexpr int kBreederOf = 118;
constexpr int kClubSecretaryOf = 119;
constexpr int kJudgeOf = 120;
constexpr int kMemberOf = 370;
constexpr int kFullName = 332;

// The role word of a new contact, bits of the kind a link or command creates it with: a contact made
// for a breeder or a vet link starts with that role (CContactRecord::InitNew).
constexpr int kBreederRoleBit = 0x1;
constexpr int kVetRoleBit = 0x20;
// A buyer made from the sale's buyer choice.
constexpr int kBoughtFromYouBit = 0x20000;

// Roles.
constexpr int kIsBreeder = 105;
constexpr int kIsJudge = 106;
constexpr int kIsShowManager = 108;
constexpr int kIsStudOwner = 109;
constexpr int kIsVet = 110;
constexpr int kIsClubSecretary = 111;
constexpr int kIsSupplier = 112;
constexpr int kIsMedia = 113;
constexpr int kIsEmployee = 114;
constexpr int kIsPetShop = 115;
constexpr int kIsOther = 116;
constexpr int kIsShowOrganisingBody = 121;
// Hidden flags: the program's own user, and whether the contact has an e-mail address or a web site
// (kept from those fields before every save, so that indexes can select by them).
constexpr int kIsOwnUser = 122;
constexpr int kHasEmail = 123;
constexpr int kHasWebsite = 124;
// Enquiries and dealings.
constexpr int kStudEnquiry = 125;
constexpr int kUsedYourStuds = 363;
constexpr int kUsedTheirStuds = 364;
constexpr int kSaleEnquiry = 365;
constexpr int kBoughtFromYou = 366;
constexpr int kBoughtFromThem = 367;
constexpr int kStudEnquiryDate = 368;
constexpr int kSaleEnquiryDate = 369;
// Input formats of the address and the numbers.
constexpr int kAddressFormat = 371;
constexpr int kPhoneFormat = 372;
constexpr int kFaxFormat = 373;
constexpr int kMobileFormat = 374;
// Counts of the records that link to the contact.
constexpr int kOwnedCount = 406;
constexpr int kBredCount = 407;
constexpr int kPurchasedFromCount = 408;
constexpr int kSoldToCount = 409;
constexpr int kVetRecordCount = 410;
constexpr int kVaccinationRecordCount = 411;
constexpr int kAccountingRecordCount = 412;
constexpr int kAppointmentRecordCount = 413;
constexpr int kPrefixes = 97;
constexpr int kPhoneAlt = 422;
constexpr int kEmailAlt = 423;
constexpr int kPrefixNumber = 424;

} // namespace contact_fields
