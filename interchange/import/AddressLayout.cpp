#include "interchange/import/AddressLayout.h"

#include "records/contacts/ContactFields.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/DataFormat.h"
#include "store/namedlists/DataFormatLanguage.h"
#include "store/namedlists/NamedItemType.h"
#include "text/Split.h"

#include <cctype>
#include <iterator>

namespace {

// The names the United States goes by when a domestic address is laid out; compared without regard to
// case, so they are kept in one spelling.
constexpr LPCTSTR kUnitedStatesNames[] = {"United States", "United States of America", "US", "USA", "U.S",
                                          "U.S.A"};

// Tried in this order: the most specific layout that reads a number names it.
constexpr LPCTSTR kPhoneFormatNames[] = {
    "Country Area-Exchg-Num", "Country Area Exchg Num", "Country Area-Num", "Country Area Num",
    "Area-Exchg-Num",         "Area Exchg Num",         "Area-Num",         "Area Num",
};

BOOL IsUnitedStates(const CString& country)
{
    for (LPCTSTR name : kUnitedStatesNames)
        if (country.CompareNoCase(name) == 0) return TRUE;
    return FALSE;
}

// Appends one line of the address: nothing for an empty part, a line break only between lines.
void AppendLine(CString& address, const CString& line)
{
    if (line.IsEmpty()) return;
    if (!address.IsEmpty()) address += "\r\n";
    address += line;
}

// Two parts that share a line: "first, second", or the one that is given alone.
CString SharedLine(const CString& first, const CString& second)
{
    if (first.IsEmpty()) return second;
    if (second.IsEmpty()) return first;
    return first + ", " + second;
}

// The format name for the line count when the layout has one from `firstLines` lines up.
void NameFormat(CString& formatName, LPCTSTR stem, int lines, int firstLines)
{
    if (lines < firstLines || lines > firstLines + 2) return;
    formatName.Format("%s-%dline", stem, lines);
}

int CountLines(const CString& address)
{
    CStringArray lines;
    return SplitLines(lines, address);
}

} // namespace

CString NormaliseCountry(LPCTSTR country)
{
    const CString text(country ? country : "");
    CString key;
    for (int n = 0; n < text.GetLength(); ++n) {
        const unsigned char c = static_cast<unsigned char>(text[n]);
        if (c < 128 && std::isalnum(c)) key += char(std::toupper(c));
    }
    for (LPCTSTR name : {"US", "USA", "UNITEDSTATES", "UNITEDSTATESOFAMERICA"})
        if (key == name) return "United States";
    for (LPCTSTR name :
         {"UK", "GB", "ENGLAND", "SCOTLAND", "WALES", "UNITEDKINGDOM", "GREATBRITAIN", "BRITAIN"})
        if (key == name) return "United Kingdom";
    return text;
}

void GetAddressLayoutForCountry(const CAddressLayoutParts& parts, BOOL includeCountry, LPCTSTR defaultCountry,
                                CString& address, CString& countryOut, CString& formatName)
{
    const BOOL any = !parts.street1.IsEmpty() || !parts.street2.IsEmpty() || !parts.street3.IsEmpty() ||
                     !parts.town.IsEmpty() || !parts.region.IsEmpty() || !parts.postcode.IsEmpty();
    const CString home(defaultCountry ? defaultCountry : "");
    CString country = parts.country;
    if (any && country.IsEmpty()) country = home;
    countryOut = country;
    if (!any) return;

    CString text;
    AppendLine(text, parts.street1);
    AppendLine(text, parts.street2);
    AppendLine(text, parts.street3);
    if (!includeCountry && country == home) {
        if (IsUnitedStates(country)) {
            AppendLine(text, SharedLine(parts.town, parts.region));
            AppendLine(text, parts.postcode);
            address = text;
            if (!parts.street1.IsEmpty() && !parts.town.IsEmpty())
                NameFormat(formatName, "USA", CountLines(text), 3);
        } else {
            AppendLine(text, parts.town);
            AppendLine(text, SharedLine(parts.region, parts.postcode));
            address = text;
            if (!parts.street1.IsEmpty() && !parts.region.IsEmpty())
                NameFormat(formatName, "UK", CountLines(text), 3);
        }
        return;
    }
    AppendLine(text, parts.town);
    AppendLine(text, SharedLine(parts.region, parts.postcode));
    AppendLine(text, country);
    address = text;
    NameFormat(formatName, "International", CountLines(text), 4);
}

void DetectPhoneFormat(CRegistersDocument& document, LPCTSTR phone, CString& formatName)
{
    formatName.Empty();
    if (!phone || !*phone) return;
    const CNamedItemType* formats = document.FindFieldFormats(contact_fields::kPhoneFormat);
    for (LPCTSTR name : kPhoneFormatNames) {
        CString stored;
        if (formats) formats->m_items.Lookup(name, stored);
        CDataFormat format;
        if (!format.FromText(stored)) continue;
        CFormatParser parser;
        if (!parser.Parse(format.m_strDefinition).IsEmpty()) continue;
        if (parser.MatchText(phone, FALSE).IsEmpty()) {
            formatName = name;
            return;
        }
    }
}
