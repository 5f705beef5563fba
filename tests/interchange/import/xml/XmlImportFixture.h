#pragma once
// The XML import tests' importer: the reader over bytes in memory (or any byte source) into the import
// tests' database, its contacts' addresses laid out by the options; and a helper that wraps records into an
// interchange document.

#include "interchange/import/ImportDriver.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/xml/XmlContactServices.h"
#include "interchange/import/xml/XmlImportOptions.h"
#include "interchange/import/xml/XmlInterchangeReader.h"
#include "records/contacts/ContactInterchange.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/schema/FieldType.h"
#include "tests/interchange/import/ImportFixture.h"

#include <memory>
#include <string>

class CXmlTestImporter : public CImportSession
{
public:
    CXmlTestImporter(CImportDatabase& db, std::string bytes)
        : CXmlTestImporter(db.Document(), db.Animals(), std::move(bytes))
    {
    }
    // Into any database of the herd's registers.
    CXmlTestImporter(CRegistersDocument& document, CRegister& animals, std::string bytes)
        : CImportSession(document, m_options, kHerdAnimals), m_services(document, m_options),
          m_bytes(std::move(bytes)), m_source(animals, m_services)
    {
        m_bAutomaticMode = TRUE;
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        static_cast<CImportRUROOptions&>(destination)
            .CopyFrom(static_cast<const CImportRUROOptions&>(source));
    }
    CString OpenSource(LPCTSTR) override
    {
        if (m_pBytes) return m_source.Open(m_options, std::move(m_pBytes));
        return m_source.Open(m_options, MakeXmlMemorySource(m_bytes));
    }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL ReadNextRecord(BOOL& error) override { return m_source.ReadRecord(*this, error); }

    CImportRUROOptions m_options;
    CXmlContactServices m_services;
    std::string m_bytes;
    // In place of the bytes, when set.
    std::unique_ptr<CXmlByteSource> m_pBytes;
    CXmlInterchangeSource m_source;
};

// The document around the data: the declaration with the encoding, the root with the source, and the
// records of each table as given ("" leaves a table out).
inline std::string XmlDocument(const std::string& animals, const std::string& contacts = "",
                               const char* source = "pellidor", const char* encoding = "ISO-8859-15")
{
    std::string text = std::string("<?xml version=\"1.0\" encoding=\"") + encoding +
                       "\"?>\n<vozu version='2' source='" + source +
                       "'>\n<definition><table name='Cavies' tid='1'><field name='Name' fid='500' " +
                       "type='string'/></table></definition>\n<data>\n";
    if (!animals.empty()) text += "<t tid='1'>\n" + animals + "</t>\n";
    if (!contacts.empty()) text += "<t tid='2'>\n" + contacts + "</t>\n";
    return text + "</data>\n</vozu>\n";
}

// The field's value as the interchange file writes it ("yyyymmdd" dates, "1" for yes ...); empty when
// the field is empty.
inline CString InterchangeText(CRegister& reg, int r, int fieldId)
{
    CRecord* record = reg.GetRecord(r);
    if (!record || record->IsFieldEmpty(fieldId, CFieldType::kCurrentValues)) return CString();
    CString text, extra;
    if (CFieldType* value = record->GetTypedFieldValue(fieldId, CFieldType::kCurrentValues))
        value->GetInterchangeValue(text, 0, extra);
    return text;
}
