// What a contact does beyond storing its fields: the roles it starts with, its computed fields and the
// hidden flags it keeps from its e-mail address and web site.

#include "persist/LineBreaks.h"
#include "persist/PreferenceValues.h"
#include "records/contacts/ContactAnimalList.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactInterchange.h"
#include "records/contacts/ContactNames.h"
#include "records/contacts/ContactRecord.h"
#include "records/contacts/OwnContacts.h"
#include "store/registers/BackReferences.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <iterator>

using namespace contact_fields;

namespace {

// The role word's bits and the flags they set; bit 0x4 is not used.
struct CRoleBit
{
    DWORD bit;
    int fieldId;
};
// Tested against the flags given to InitNew. The bits are looked up one by one, so the order of
// the rows does not matter.
constexpr CRoleBit kRoleBits[] = {
    {kBreederRoleBit, kIsBreeder},
    {0x2, kIsJudge},
    {0x8, kIsShowManager},
    {0x10, kIsShowOrganisingBody},
    {0x1000, kIsStudOwner},
    {kVetRoleBit, kIsVet},
    {0x40, kIsClubSecretary},
    {0x80, kIsSupplier},
    {0x100, kIsMedia},
    {0x400, kIsEmployee},
    {0x800, kIsPetShop},
    {0x200, kIsOther},
    {0x2000, kStudEnquiry},
    {0x4000, kUsedYourStuds},
    {0x8000, kUsedTheirStuds},
    {0x10000, kSaleEnquiry},
    {kBoughtFromYouBit, kBoughtFromYou},
    {0x40000, kBoughtFromThem},
};

// The flags "Attributes" names, in its order: the roles, then the enquiries and dealings.
constexpr int kRoleCount = 12;
// The order matters twice: GetAttributes lists labels in it, and kRoleCount splits it. A new role
// must go among the first twelve entries and raise kRoleCount, or HasDealing will count it as a
// dealing.
constexpr int kAttributeFlags[] = {
    kIsBreeder,   kIsJudge,       kIsShowManager,  kIsShowOrganisingBody, kIsClubSecretary, kIsStudOwner,
    kIsVet,       kIsSupplier,    kIsMedia,        kIsEmployee,           kIsPetShop,       kIsOther,
    kStudEnquiry, kUsedYourStuds, kUsedTheirStuds, kSaleEnquiry,          kBoughtFromYou,   kBoughtFromThem};

// The records each count counts: the link ids through which they point at the contact. The additional
// breeders and owners of an animal (link ids 32 to 35) are not counted.
struct CCountedLink
{
    int fieldId;
    LPCTSTR name;
    int linkId;
};
// Read in two directions: GetComputedFieldValue finds a row by its name, GetCountedLinks by its
// field id. A new count needs all three values here.
constexpr CCountedLink kCounts[] = {
    {kOwnedCount, "OwnedCount", 4},
    {kBredCount, "BredCount", 5},
    {kPurchasedFromCount, "PurchasedFromCount", 6},
    {kSoldToCount, "SoldToCount", 7},
    {kVetRecordCount, "VetRecordCount", 14},
    {kVaccinationRecordCount, "VaccinationRecordCount", 16},
    {kAccountingRecordCount, "AccountingRecordCount", 23},
    {kAppointmentRecordCount, "AppointmentRecordCount", 21},
};

// The line of a definition text that holds the column label.
constexpr int kColumnLabelLine = 1;

} // namespace

CString ContactText(CRecord& record, int fieldId)
{
    return record.GetFieldTextOrDefault(fieldId, "", CFieldType::kCurrentValues);
}

// The base class runs first, so the role flags and the default country are written over whatever
// it put in those fields. Flags of 0xA contain 0x2 and 0x8, and so set kIsJudge and
// kIsShowManager.
void CContactRecord::InitNew(const CObArray& presets, DWORD flags)
{
    CRecord::InitNew(presets, flags);
    for (const CRoleBit& role : kRoleBits)
        if (flags & role.bit) SetFieldFlag(role.fieldId, TRUE);
    if (!DefaultCountry.IsEmpty()) SetFieldText(kCountry, DefaultCountry);
}

// Looks at the first kRoleCount entries only, so a contact with nothing but an enquiry or a sale
// has no role. An empty flag reads as 0.
BOOL CContactRecord::HasRole()
{
    for (int n = 0; n < kRoleCount; ++n)
        if (GetFieldInt(kAttributeFlags[n], 0, CFieldType::kCurrentValues) != 0) return TRUE;
    return FALSE;
}

// Covers the rest of the table, from the stud enquiry on, up to its actual size, so a dealing
// added at the end is included without further change.
BOOL CContactRecord::HasDealing()
{
    for (int n = kRoleCount; n < int(std::size(kAttributeFlags)); ++n)
        if (GetFieldInt(kAttributeFlags[n], 0, CFieldType::kCurrentValues) != 0) return TRUE;
    return FALSE;
}

// The answer is itself a field id, and 0 stands for a field that has none. Both phone numbers
// share one format field.
int CContactRecord::GetFormatField(int fieldId) const
{
    switch (fieldId) {
    case kPhone:
    case kPhoneAlt:
        return kPhoneFormat;
    case kFax:
        return kFaxFormat;
    case kMobile:
        return kMobileFormat;
    case kAddress:
        return kAddressFormat;
    default:
        return 0;
    }
}

CString CContactRecord::GetFullName()
{
    return ContactFullName(ContactText(*this, kTitle), ContactText(*this, kForenames),
                           ContactText(*this, kSurname));
}

// Joins the labels of the flags that are set with ", ", and gives an empty text when none is.
CString CContactRecord::GetAttributes()
{
    CString joined;
    for (int fieldId : kAttributeFlags) {
        if (IsFieldEmpty(fieldId, CFieldType::kCurrentValues) ||
            GetFieldInt(fieldId, 0, CFieldType::kCurrentValues) == 0)
            continue;
        // The label comes from the field's definition in the schema, so a changed column label
        // shows up here as well.
        CString label = SubstitutedTerms(m_pSchema->GetDefinitionLine(fieldId, kColumnLabelLine));
        // Flag labels may be worded as questions; "Vet?" is listed as "Vet". The test follows the
        // term replacement, so it also catches a question mark that came from a term.
        if (label.GetLength() > 0 && label[label.GetLength() - 1] == '?')
            label = label.Left(label.GetLength() - 1);
        if (!joined.IsEmpty()) joined += ", ";
        joined += label;
    }
    return joined;
}

// Tries the contact's own names first, in any letter case: the full name, the attributes, the
// counts, then the animal lists. Anything else goes to the base class with the arguments as they
// came.
CString CContactRecord::GetComputedFieldValue(LPCTSTR name, LPCTSTR arguments, int options)
{
    const CString key = name ? name : "";
    if (key.CompareNoCase("FullName") == 0) return GetFullName();
    if (key.CompareNoCase("Attributes") == 0) return GetAttributes();
    for (const CCountedLink& count : kCounts)
        if (key.CompareNoCase(count.name) == 0) return GetLinkCountText(*this, count.fieldId);
    CContactAnimalListSpec list;
    // The list needs the register to reach the animals, so a contact without one passes the key on
    // to the base class.
    if (m_pRegister && list.Parse(key, arguments)) {
        CString text;
        // The table's lines end with bare line feeds, which are converted here for the form.
        AddCarriageReturns(text, BuildContactAnimalList(list, *m_pRegister, m_nRecordNumber));
        return text;
    }
    return CRecord::GetComputedFieldValue(name, arguments, options);
}

// Replaces the contents of the array; a field that is not a count leaves it empty.
void CContactRecord::GetCountedLinks(int fieldId, CIdArray& linkIds) const
{
    linkIds.RemoveAll();
    for (const CCountedLink& count : kCounts)
        if (count.fieldId == fieldId) linkIds.Add(DWORD(count.linkId));
}

// The flags depend only on the record's current fields, so the transaction mode plays no part.
void CContactRecord::UpdateDerivedFields(int /*transactionMode*/)
{
    UpdateDerivedFlags();
}

void CContactRecord::RefreshDerivedFields()
{
    UpdateDerivedFlags();
}

// Compares before writing, so a record whose flags already agree with its fields is not written
// to.
void CContactRecord::UpdateDerivedFlags()
{
    const std::pair<int, int> kept[] = {{kHasEmail, kEmail}, {kHasWebsite, kWebsite}};
    for (const auto& [flag, source] : kept) {
        const BOOL has = !ContactText(*this, source).IsEmpty();
        // An empty flag reads as 0 and would look equal to FALSE; the separate test makes sure
        // that FALSE is actually stored.
        if (IsFieldEmpty(flag, CFieldType::kCurrentValues) ||
            GetFieldInt(flag, 0, CFieldType::kCurrentValues) != has)
            SetFieldFlag(flag, has);
    }
    const BOOL own = HasOwnName(*this);
    // There is no such test here: an empty flag already counts as not the user's own and stays
    // empty.
    if (GetFieldInt(kIsOwnUser, 0, CFieldType::kCurrentValues) != own) SetFieldFlag(kIsOwnUser, own);
}

// The leading :: in the call is needed, because this method has the same name and parameters and
// would otherwise call itself.
BOOL CContactRecord::BuildContactNameCriteria(CFieldConditionList& conditions, LPCTSTR title,
                                              LPCTSTR forenames, LPCTSTR surname) const
{
    ::BuildContactNameCriteria(conditions, title, forenames, surname);
    return TRUE;
}

BOOL CContactRecord::AddNameSearchCriterion(CFieldConditionList& conditions, int linkFieldId)
{
    // By name, not record number: see ContactNames.h.
    return AddLinkedContactNameCriteria(conditions, linkFieldId, ContactText(*this, kTitle),
                                        ContactText(*this, kForenames), ContactText(*this, kSurname));
}

// The contact's entries are appended after those of the base class, so the base call must stay
// first.
void CContactRecord::GetXmlFieldIds(CDWordArray& xmlIds, CIdArray& fieldIds, CDWordArray& list3,
                                    CDWordArray& list4, CDWordArray& list5, BOOL includeUserFields) const
{
    CRecord::GetXmlFieldIds(xmlIds, fieldIds, list3, list4, list5, includeUserFields);
    AppendContactXmlFieldIds(xmlIds, fieldIds, list3, list4, list5);
}
