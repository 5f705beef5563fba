#pragma once
// Contact addresses and phone numbers that arrive in parts: the address text built from its street
// lines, town, region and postcode, the name of the address format that fits it (domestic or
// international, by country and line count), the common spellings of the United States and the United
// Kingdom folded to one name, and the phone format of the database that reads a bare number.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CRegistersDocument;

// "United States" or "United Kingdom" for their common spellings and abbreviations (letters and digits
// alone compared, without regard to case: "U.S.A." and "great britain" fold); any other text, the empty
// one included, comes back unchanged.
CString NormaliseCountry(LPCTSTR country);

// The address parts in their order, then the country as given.
struct CAddressLayoutParts
{
    CString street1, street2, street3, town, region, postcode, country;
};

// Lays the parts out as one address text with CR LF between lines. `countryOut` is the given country, or
// the default country when an address part is given and the country is empty. The address lies out
// domestically (the country equals the default exactly and `includeCountry` is off: United States
// style with town and region on one line, else United Kingdom style with region and postcode on one
// line) or internationally with the country on its last line; `formatName` names the matching built-in
// address format ("UK-3line", "USA-4line", "International-6line" ...) when the line count has one.
// With no address part given (a country alone), `address` and `formatName` are left as they are.
void GetAddressLayoutForCountry(const CAddressLayoutParts& parts, BOOL includeCountry, LPCTSTR defaultCountry,
                                CString& address, CString& countryOut, CString& formatName);

// The first of the database's phone formats, from "Country Area-Exchg-Num" down to "Area Num", that
// reads the number without error; empty when none does or the number is empty.
void DetectPhoneFormat(CRegistersDocument& document, LPCTSTR phone, CString& formatName);
