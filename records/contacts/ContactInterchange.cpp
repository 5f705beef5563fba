/*
 * Carries contacts to and from an XML interchange form. A table pairs the interchange ids with
 * contact fields that travel one to one, while the full name and the address lines are composites
 * handled by code. On the way out, WriteContactXmlRecord writes the full name and splits the
 * address into its parts. On the way in, CompleteIncomingContact does the reverse, deriving name
 * parts, address and number formats from the composites that came. Splitting and composing
 * addresses and recognising number formats are left to the services object.
 */
#include "records/contacts/ContactInterchange.h"

#include "persist/IdArray.h"
#include "persist/PersonName.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactRecord.h"

using namespace contact_fields;

namespace {

// Some interchange ids are negative. AppendContactXmlFieldIds stores them as DWORD, where -209
// becomes 4294967087, so a reader of that array must convert back to int to compare them.
struct CXmlFieldEntry
{
    int fid;
    int fieldId;
};

// In the order the table lists them. Country travels in the address group, the full name as fid 201.
constexpr CXmlFieldEntry kContactXmlFields[] = {
    {225, kNotes},
    {202, kTitle},
    {203, kForenames},
    {204, kSurname},
    {222, kPrefixes},
    {213, kPhone},
    {216, kFax},
    {215, kMobile},
    {217, kEmail},
    {205, kAddress},
    {218, kWebsite},
    {-209, kIsBreeder},
    {-210, kIsJudge},
    {-212, kIsShowManager},
    {-213, kIsStudOwner},
    {-214, kIsVet},
    {-215, kIsClubSecretary},
    {-216, kIsSupplier},
    {-217, kIsMedia},
    {-218, kIsEmployee},
    {-219, kIsPetShop},
    {-220, kIsOther},
    {224, kShowManagerOf},
    {-221, kBreederOf},
    {-203, kClubSecretaryOf},
    {223, kJudgeOf},
    {-222, kIsShowOrganisingBody},
    {-226, kStudEnquiry},
    {-227, kUsedYourStuds},
    {-228, kUsedTheirStuds},
    {-229, kSaleEnquiry},
    {-224, kBoughtFromYou},
    {-225, kBoughtFromThem},
    {-201, kStudEnquiryDate},
    {-202, kSaleEnquiryDate},
    {220, kMemberOf},
    {-204, kAddressFormat},
    {-205, kPhoneFormat},
    {-206, kFaxFormat},
    {-207, kMobileFormat},
    {214, kPhoneAlt},
    {-208, kEmailAlt},
    {221, kPrefixNumber},
};
// The name parts travel as one group.
constexpr int kNameGroupFirst = 202;
// The group opens at the row with id 202 and closes at the row with 204, so title, forenames and
// surname must stay next to each other and in this order in the table.
constexpr int kNameGroupLast = 204;

// The composite fields.
constexpr int kFullNameFid = kContactFullNameFid;
constexpr int kStreet1Fid = 206;
constexpr int kStreet2Fid = 207;
constexpr int kStreet3Fid = 208;
constexpr int kTownFid = 209;
constexpr int kStateFid = 210;
constexpr int kCountryFid = 211;
constexpr int kCodeFid = 212;
constexpr int kPhoneFid = 213;
constexpr int kMobileFid = 215;
constexpr int kFaxFid = 216;

// Just the composite fields are declared here, the ones WriteContactXmlRecord writes itself.
constexpr struct
{
    int fid;
    LPCTSTR name;
} kDeclarations[] = {
    {kFullNameFid, "Full Name"}, {kStreet1Fid, "Street1"},
    {kStreet2Fid, "Street2"},    {kStreet3Fid, "Street3"},
    {kTownFid, "City"},          {kStateFid, "State"},
    {kCountryFid, "Country"},    {kCodeFid, "Postcode or Zip"},
};

constexpr int kGroupIndent = 2;

// The separator appears only between two texts that both have content, so missing address parts
// leave no blank lines or stray commas.
CString JoinNonEmpty(const CString& first, const CString& second, LPCTSTR separator)
{
    if (first.IsEmpty()) return second;
    if (second.IsEmpty()) return first;
    return first + separator + second;
}

// An id that did not come and one that holds only blanks both give an empty text.
CString Trimmed(const CIncomingContact& incoming, int fid)
{
    const auto found = incoming.fids.find(fid);
    if (found == incoming.fids.end()) return CString();
    CString text = found->second;
    text.Trim();
    return text;
}

// Tests for presence, not content: a field that came in empty counts as arrived, and its empty
// value is kept.
bool Arrived(const CIncomingContact& incoming, int fieldId)
{
    return incoming.values.count(fieldId) != 0;
}

} // namespace

// Puts each part that has content on a line of its own: "1 Mill Lane", "Leeds" and "LS1" give
// three lines. The country is left as it came, and the format name stays empty, so no address
// format is stored for the contact.
void CContactInterchangeServices::ComposeAddress(const CAddressParts& parts, CString& country,
                                                 CString& address, CString& formatName)
{
    address.Empty();
    formatName.Empty();
    for (const CString* part : {&parts.street1, &parts.street2, &parts.street3, &parts.street4, &parts.town,
                                &parts.state, &parts.code})
        address = JoinNonEmpty(address, *part, "\r\n");
}

// Adds one entry per table row to all five arrays, which must stay in step. Only the rows that
// open and close the name group get a 1 in the last two.
void AppendContactXmlFieldIds(CDWordArray& xmlIds, CIdArray& fieldIds, CDWordArray& linkedFields,
                              CDWordArray& groupStarts, CDWordArray& groupEnds)
{
    for (const CXmlFieldEntry& entry : kContactXmlFields) {
        xmlIds.Add(DWORD(entry.fid));
        fieldIds.Add(DWORD(entry.fieldId));
        linkedFields.Add(0);
        groupStarts.Add(entry.fid == kNameGroupFirst ? 1 : 0);
        groupEnds.Add(entry.fid == kNameGroupLast ? 1 : 0);
    }
}

BOOL WriteContactXmlFieldList(CInterchangeWriter& writer)
{
    for (const auto& declaration : kDeclarations) {
        CString line;
        line.Format("<field name='%s' fid='%d' type='string'/>", declaration.name, declaration.fid);
        if (!writer.WriteLine(line)) return FALSE;
    }
    return TRUE;
}

BOOL WriteContactXmlRecord(CContactRecord& contact, CInterchangeWriter& writer,
                           CContactInterchangeServices& services)
{
    auto writeField = [&writer](int fid, const CString& text) {
        CString line;
        line.Format("<f fid='%d'>", fid);
        // The text is joined on after formatting, so a "%" in it is not taken for a format code.
        return writer.WriteLine(line + writer.Escape(text) + "</f>");
    };
    if (!writeField(kFullNameFid, contact.GetFullName())) return FALSE;

    const CString address = ContactText(contact, kAddress);
    const CString formatName = ContactText(contact, kAddressFormat);
    CAddressParts parts;
    // An address can be split only by its format. Without one, or when the split fails, the parts
    // are reset so that nothing half filled is written; the country may still go out alone.
    if (address.IsEmpty() || formatName.IsEmpty() || !services.SplitAddress(formatName, address, parts))
        parts = CAddressParts();
    // The fourth street line has no id of its own and shares that of the third: "Flat 2" and "Mill
    // House" go out as "Flat 2, Mill House".
    const std::pair<int, CString> lines[] = {
        {kStreet1Fid, parts.street1},
        {kStreet2Fid, parts.street2},
        {kStreet3Fid, JoinNonEmpty(parts.street3, parts.street4, ", ")},
        {kTownFid, parts.town},
        {kStateFid, parts.state},
        {kCountryFid, ContactText(contact, kCountry)},
        {kCodeFid, parts.code},
    };
    bool any = false;
    for (const auto& line : lines)
        any = any || !line.second.IsEmpty();
    // A contact without any address content gets no empty group.
    if (!any) return TRUE;
    if (!writer.WriteLine("<g>")) return FALSE;
    writer.Indent(kGroupIndent);
    for (const auto& [fid, text] : lines) {
        if (!text.IsEmpty() && !writeField(fid, text)) {
            // The indent is taken back on failure too, so the writer is left as it was found.
            writer.Indent(-kGroupIndent);
            return FALSE;
        }
    }
    writer.Indent(-kGroupIndent);
    return writer.WriteLine("</g>");
}

void CompleteIncomingContact(CIncomingContact& incoming, CContactInterchangeServices& services)
{
    const auto fullName = incoming.fids.find(kFullNameFid);
    // The surname decides: once it has arrived the full name is not used, even if forenames or
    // title are missing. Otherwise the split fills the parts that did not come.
    if (!Arrived(incoming, kSurname) && fullName != incoming.fids.end()) {
        CString surname, title, forenames;
        if (SplitPersonName(fullName->second, &surname, &title, &forenames)) {
            incoming.values[kSurname] = surname;
            if (!Arrived(incoming, kForenames)) incoming.values[kForenames] = forenames;
            if (!Arrived(incoming, kTitle)) incoming.values[kTitle] = title;
        }
    }

    CAddressParts parts;
    parts.street1 = Trimmed(incoming, kStreet1Fid);
    parts.street2 = Trimmed(incoming, kStreet2Fid);
    parts.street3 = Trimmed(incoming, kStreet3Fid);
    parts.town = Trimmed(incoming, kTownFid);
    parts.state = Trimmed(incoming, kStateFid);
    parts.code = Trimmed(incoming, kCodeFid);
    CString country = Trimmed(incoming, kCountryFid);
    CString address, formatName;
    // The call may change the country as well as fill the address and format, so it must precede
    // the tests below.
    services.ComposeAddress(parts, country, address, formatName);
    if (!Arrived(incoming, kAddress) && !address.IsEmpty()) incoming.values[kAddress] = address;
    if (!Arrived(incoming, kCountry) && !country.IsEmpty()) incoming.values[kCountry] = country;
    if (!Arrived(incoming, kAddressFormat) && !formatName.IsEmpty())
        incoming.values[kAddressFormat] = formatName;

    const std::pair<int, int> numbers[] = {
        {kPhoneFid, kPhoneFormat}, {kMobileFid, kMobileFormat}, {kFaxFid, kFaxFormat}};
    // A format recognised from the number is stored even if one arrived; when none is recognised,
    // the value is left alone.
    for (const auto& [fid, formatField] : numbers) {
        const auto number = incoming.fids.find(fid);
        if (number == incoming.fids.end() || number->second.IsEmpty()) continue;
        const CString format = services.FindPhoneFormat(number->second);
        if (!format.IsEmpty()) incoming.values[formatField] = format;
    }
}
