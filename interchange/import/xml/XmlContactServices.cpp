#include "interchange/import/xml/XmlContactServices.h"

#include "interchange/import/AddressLayout.h"
#include "interchange/import/xml/XmlImportOptions.h"

void CXmlContactServices::ComposeAddress(const CAddressParts& parts, CString& country, CString& address,
                                         CString& formatName)
{
    CAddressLayoutParts layout;
    layout.street1 = parts.street1;
    layout.street2 = parts.street2;
    layout.street3 = parts.street3;
    layout.town = parts.town;
    layout.region = parts.state;
    layout.postcode = parts.code;
    // A common spelling of the user's own country counts as that country, written as the user writes it;
    // any other country has its common spellings folded.
    const CString folded = NormaliseCountry(country);
    layout.country = !folded.IsEmpty() && folded == NormaliseCountry(m_options.m_strDefaultCountry)
                         ? m_options.m_strDefaultCountry
                         : folded;
    address.Empty();
    formatName.Empty();
    CString countryOut = layout.country;
    GetAddressLayoutForCountry(layout, m_options.m_bIncludeCountryInAddress == 1,
                               m_options.m_strDefaultCountry, address, countryOut, formatName);
    country = countryOut;
}

CString CXmlContactServices::FindPhoneFormat(LPCTSTR number)
{
    CString name;
    DetectPhoneFormat(m_document, number, name);
    return name;
}
