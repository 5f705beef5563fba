#pragma once
// The contact part of the XML interchange format: which fields travel under which interchange field id
// (fid), the declarations and record content of the contact's own composite fields (the full name and
// the address in parts), and how an incoming contact is completed from them. The format's frame, its
// escaping and the matching of incoming records belong to export and import, which reach the contact
// part through the narrow interfaces below.

#include "platform/base/Array.h"
#include "platform/base/String.h"

#include <map>

class CContactRecord;
class CIdArray;

// Where the contact part writes: whole lines, the texts escaped by the writer.
class CInterchangeWriter
{
public:
    virtual ~CInterchangeWriter() = default;
    // FALSE when the line could not be written.
    virtual BOOL WriteLine(LPCTSTR line) = 0;
    virtual CString Escape(LPCTSTR text) const = 0;
    // Moves the following lines by `places` (negative: back); a writer that does not indent ignores it.
    virtual void Indent(int places) {}
};

// An address taken apart by its address format.
struct CAddressParts
{
    CString street1, street2, street3, street4, town, state, code;
};

// What the contact part asks of the import and of the database's configured formats.
class CContactInterchangeServices
{
public:
    virtual ~CContactInterchangeServices() = default;
    // The address split by the address format of that name; FALSE when the database has no such format
    // or it does not parse. The base knows no formats.
    virtual BOOL SplitAddress(LPCTSTR formatName, LPCTSTR address, CAddressParts& parts) { return FALSE; }
    // One address text from the incoming parts, the address format for the country (empty: none) and
    // the country as the database writes it. The base joins the parts that are not empty, one a line,
    // and keeps the country.
    virtual void ComposeAddress(const CAddressParts& parts, CString& country, CString& address,
                                CString& formatName);
    // The name of the configured phone format the number fits; empty for none (the base).
    virtual CString FindPhoneFormat(LPCTSTR number) { return CString(); }
};

// The contact's entries of the field-id table, after those of every record: fid, field id, the field of
// a linked record (always 0: contacts have no links), group start and group end. A negative fid is a
// field of this program's own, carried in records but never declared.
void AppendContactXmlFieldIds(CDWordArray& xmlIds, CIdArray& fieldIds, CDWordArray& linkedFields,
                              CDWordArray& groupStarts, CDWordArray& groupEnds);

// The declarations of the composite fields: the full name and the seven address parts. FALSE as soon as
// a line cannot be written.
BOOL WriteContactXmlFieldList(CInterchangeWriter& writer);
// The full name (always, empty or not), then the address parts that are not empty as one group.
BOOL WriteContactXmlRecord(CContactRecord& contact, CInterchangeWriter& writer,
                           CContactInterchangeServices& services);

// The fid of a contact's full name, which its name fields are taken from when they arrive in no fid of
// their own.
inline constexpr int kContactFullNameFid = 201;

// An incoming record: the field values taken from its ordinary fields (field id to text) and the texts
// of every fid that arrived.
struct CIncomingContact
{
    std::map<int, CString> values;
    std::map<int, CString> fids;
};
// Completes the incoming values from the full name, the address parts and the phone numbers; a value
// that arrived as a field of its own is never replaced by one derived.
void CompleteIncomingContact(CIncomingContact& incoming, CContactInterchangeServices& services);
