#pragma once
// The reader of the XML interchange format: an Expat parser fed the file in blocks, which collects the
// records of the animals table (tid 1) and, when chosen, of the contacts table (tid 2), converts their
// field values by type into values of the database's fields (a value that does not convert is left
// empty, and the run's summary tells of it), lets the record types read the content of
// their own (the animal's titles, registrations and contacts by name, the contact's full name, address
// parts and phone formats), and hands each finished record to the import under way. The whole document
// must be well formed: a file cut short, a bad byte or a format error ends the run with one message, and
// the import then commits nothing.

#include "interchange/import/xml/XmlImportOptions.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <memory>
#include <string>

class CContactInterchangeServices;
class CImportSession;
class CRegister;

// Where the reader's bytes come from.
class CXmlByteSource
{
public:
    virtual ~CXmlByteSource() = default;
    // Up to `size` bytes into `buffer`; 0 at the end. FALSE when the bytes could not be read.
    virtual BOOL Read(char* buffer, size_t size, size_t& got) = 0;
};

// The file's bytes, or the bytes of a text in memory.
std::unique_ptr<CXmlByteSource> OpenXmlFileSource(LPCTSTR fileName);
std::unique_ptr<CXmlByteSource> MakeXmlMemorySource(std::string bytes);

class CXmlInterchangeSource
{
public:
    // The records go to the animals register and to the contacts register its breeder links point to.
    // The contact services put an incoming contact's address together and find its phone formats.
    CXmlInterchangeSource(CRegister& animals, CContactInterchangeServices& contactServices);
    ~CXmlInterchangeSource();
    CXmlInterchangeSource(const CXmlInterchangeSource&) = delete;
    CXmlInterchangeSource& operator=(const CXmlInterchangeSource&) = delete;

    // Opens the file for a run: empty when ready, else the message ("Unable to allocate XML parser", or
    // the file error for reading it).
    CString Open(const CImportRUROOptions& options, LPCTSTR fileName);
    // The same over any byte source.
    CString Open(const CImportRUROOptions& options, std::unique_ptr<CXmlByteSource> bytes);
    void Close();
    // Reads on until a record is complete and hands its values to the import under way: TRUE when one
    // was handed over. FALSE at the end of the document, or with `error` set after the one message
    // ("Error reading file", "XML parse error near line %d: %s" or "RURO format error: %s").
    BOOL ReadRecord(CImportSession& session, BOOL& error);

private:
    class CParse;
    CRegister& m_animals;
    CContactInterchangeServices& m_contactServices;
    std::unique_ptr<CParse> m_pParse;
};
