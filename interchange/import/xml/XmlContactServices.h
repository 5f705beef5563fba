#pragma once
// What an incoming contact of the XML import asks of the database: its address laid out from its parts
// by the country (the options' default country assumed for an address without one, the country written
// into the address when the options say so) and the database's phone format that reads its numbers.

#include "records/contacts/ContactInterchange.h"

class CImportRUROOptions;
class CRegistersDocument;

class CXmlContactServices : public CContactInterchangeServices
{
public:
    // Both are read at each contact, so that the options of the run under way count.
    CXmlContactServices(CRegistersDocument& document, const CImportRUROOptions& options)
        : m_document(document), m_options(options)
    {
    }

    // The common spellings of the United States and the United Kingdom fold to one name first, and to
    // the default country as the options spell it when that is the same country.
    void ComposeAddress(const CAddressParts& parts, CString& country, CString& address,
                        CString& formatName) override;
    CString FindPhoneFormat(LPCTSTR number) override;

private:
    CRegistersDocument& m_document;
    const CImportRUROOptions& m_options;
};
