#include "interchange/import/xml/XmlInterchangeReader.h"

#include "interchange/import/ImportFieldDecoding.h"
#include "interchange/import/ImportFileText.h"
#include "interchange/import/ImportQuestions.h"
#include "interchange/import/ImportSession.h"
#include "interchange/import/xml/XmlValue.h"
#include "persist/FileErrorMessage.h"
#include "persist/IdArray.h"
#include "persist/LineBreaks.h"
#include "persist/PersonName.h"
#include "persist/TextFiles.h"
#include "platform/base/Codepage.h"
#include "platform/base/PlainLetters.h"
#include "platform/base/TextReading.h"
#include "resources/imports.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalXmlRead.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactInterchange.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterLinks.h"
#include "store/schema/FieldType.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TextField.h"
#include "text/Latin9.h"
#include "text/NumberText.h"
#include "text/Trim.h"

#include <expat.h>

#include <cstdio>
#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace {

// Elements nest at most this deep (depths 0 to 24).
constexpr int kMaxDepth = 25;
constexpr size_t kBlockSize = 65536;
// What one record may collect: its field texts together, and its fields. A file beyond them is not a
// file of breeding records, and reading it whole could exhaust the memory.
constexpr size_t kMaxRecordText = 16u << 20;
constexpr size_t kMaxRecordFields = 100000;
constexpr int kAnimalsTid = 1;
constexpr int kContactsTid = 2;
// The field names of the file's definition kept for the summary; beyond them a field is named by its
// number, so that a file of endless declarations cannot exhaust the memory.
constexpr size_t kMaxDeclaredNames = 10000;

class CFileBytes : public CXmlByteSource
{
public:
    explicit CFileBytes(FILE* file) : m_file(file) {}
    ~CFileBytes() override { CloseFileStream(m_file); }
    BOOL Read(char* buffer, size_t size, size_t& got) override
    {
        got = fread(buffer, 1, size, m_file);
        return got > 0 || !ferror(m_file);
    }

private:
    FILE* m_file;
};

class CMemoryBytes : public CXmlByteSource
{
public:
    explicit CMemoryBytes(std::string bytes) : m_bytes(std::move(bytes)) {}
    BOOL Read(char* buffer, size_t size, size_t& got) override
    {
        got = std::min(size, m_bytes.size() - m_nAt);
        m_bytes.copy(buffer, got, m_nAt);
        m_nAt += got;
        return TRUE;
    }

private:
    std::string m_bytes;
    size_t m_nAt = 0;
};

// What stands for a character the program's code page lacks and that has no plain form.
constexpr char kStandIn = '\xA1';

// Text from the parser (UTF-8) in the program's code page; characters it lacks in their plain forms, or
// as "¡".
CString FromParser(const XML_Char* text)
{
    return CString(ProgramText(std::string_view(text, strlen(text)), ETextReading::kUtf8, nullptr, kStandIn));
}

CString TrimmedText(CString text)
{
    TrimText(text);
    return text;
}

} // namespace

// One record read and converted, waiting to be handed over. Outside the anonymous namespace: the parse
// state, a member of the exported reader, holds a queue of them.
class CXmlImportRecord : public CImportValueList
{
public:
    // How the text of each field element of the record came from the file, by the element's place among
    // `fields`; the two are read only while the record's values are set.
    CXmlImportRecord(CRegister& reg, const CXmlIncomingFields& fields,
                     const std::vector<CImportFileText>& files)
        : m_register(reg), m_fields(fields), m_files(files)
    {
    }
    void SetValue(CFieldType* value, int linkField, const CXmlIncomingField* source) override
    {
        const size_t at = IndexOf(source);
        Store(value, linkField, at < m_files.size() ? m_files[at] : CImportFileText());
    }
    void SetValueFrom(CFieldType* value, int linkField, const std::vector<CXmlTextSource>& sources,
                      LPCTSTR separator) override
    {
        Store(value, linkField, FileTextOf(sources, separator));
    }
    CFieldType* FindValue(int fieldId, int linkField) const override
    {
        for (const CValue& held : m_values)
            if (held.m_nLink == linkField && held.m_value->m_nFieldId == fieldId) return held.m_value.get();
        return nullptr;
    }
    void LeaveOut(int lastPlace, const CString& text, const CXmlIncomingField*) override
    {
        m_leftOut.push_back({lastPlace, text});
    }

    // How the file wrote the texts of the sources, joined by the separator.
    CImportFileText FileTextOf(const std::vector<CXmlTextSource>& sources, LPCTSTR separator) const
    {
        if (sources.size() == 1) {
            const size_t at = IndexOf(sources[0].m_pField);
            if (at >= m_files.size()) return CImportFileText();
            return FileTextOfWords(m_files[at], m_fields[at].m_strText, sources[0].m_nFirstWord,
                                   sources[0].m_nWords, FALSE);
        }
        std::string joined;
        BOOL exact = TRUE;
        for (const CXmlTextSource& source : sources) {
            const size_t at = IndexOf(source.m_pField);
            if (at >= m_files.size()) continue;
            const CImportFileText& file = m_files[at];
            exact = exact && file.m_fit.IsExact();
            CString text(file.m_fit.IsExact() ? m_fields[at].m_strText.ToUtf8() : file.m_text);
            TrimText(text);
            if (text.IsEmpty()) continue;
            if (!joined.empty()) joined += separator;
            joined += text.View();
        }
        CImportFileText file;
        if (!exact) ReadFileText(joined, ETextReading::kUtf8, file);
        return file;
    }

    // A value with the link it describes and how its text came from the file.
    struct CValue
    {
        std::unique_ptr<CFieldType> m_value;
        int m_nLink;
        CImportFileText m_file;
    };

    // A value of the file that did not convert: noted for the run's summary when the record is handed
    // over, under the record's number.
    struct CUnread
    {
        int m_nFieldId;
        int m_nLinkedField;
        CString m_strText;
    };

    // A value that held letters the program cannot keep: noted likewise. A field of the file that no
    // field of the program stands for (its text goes into others, as a contact's full name does) is
    // named as the file's definition names it, m_nFieldId then 0.
    struct CLettersNotKept
    {
        int m_nFieldId;
        int m_nLinkedField;
        CString m_strFieldName;
        CImportFileText m_file;
        CString m_strText;
    };

    CRegister& m_register;
    const CXmlIncomingFields& m_fields;
    const std::vector<CImportFileText>& m_files;
    std::vector<CValue> m_values;
    std::vector<CUnread> m_unread;
    std::vector<CLettersNotKept> m_lettersNotKept;
    // The values the record had no further place for: the field of the last place, and the text.
    std::vector<std::pair<int, CString>> m_leftOut;

private:
    // A value of the same field for the same link replaces the earlier one.
    void Store(CFieldType* value, int linkField, CImportFileText file)
    {
        CValue entry{std::unique_ptr<CFieldType>(value), linkField, std::move(file)};
        for (CValue& held : m_values)
            if (held.m_nLink == linkField && held.m_value->m_nFieldId == value->m_nFieldId) {
                held = std::move(entry);
                return;
            }
        m_values.push_back(std::move(entry));
    }
    // The place of the field element among the record's fields; past them for none.
    size_t IndexOf(const CXmlIncomingField* source) const
    {
        if (!source || m_fields.empty() || source < &m_fields.front() || source > &m_fields.back())
            return m_files.size();
        return size_t(source - &m_fields.front());
    }
};

namespace {

// A register's entries of the field-id table: by fid, the first entry's field and linked field.
using CFidTable = std::map<int, std::pair<int, int>>;

void ReadFidTable(CRegister& reg, CFidTable& table)
{
    CDWordArray fids, linked, l4, l5;
    CIdArray fields;
    reg.GetPrototype()->GetXmlFieldIds(fids, fields, linked, l4, l5, TRUE);
    for (INT_PTR n = 0; n < fids.GetSize(); ++n)
        table.emplace(int(fids[n]), std::make_pair(int(fields[n]), int(linked[n])));
}

} // namespace

std::unique_ptr<CXmlByteSource> OpenXmlFileSource(LPCTSTR fileName)
{
    FILE* file = OpenFileStream(fileName, "rb");
    return file ? std::make_unique<CFileBytes>(file) : nullptr;
}

std::unique_ptr<CXmlByteSource> MakeXmlMemorySource(std::string bytes)
{
    return std::make_unique<CMemoryBytes>(std::move(bytes));
}

// The state of one run: the parser, where it stands in the document, the open record and the records
// finished and not yet handed over.
class CXmlInterchangeSource::CParse
{
public:
    CParse(CRegister& animals, CContactInterchangeServices& contactServices,
           const CImportRUROOptions& options, std::unique_ptr<CXmlByteSource> bytes)
        : m_animals(animals), m_contactServices(contactServices), m_bytes(std::move(bytes))
    {
        ReadFidTable(m_animals, m_animalFids);
        if (m_animals.GetTable()) {
            CRegisterLinks links(*m_animals.GetTable());
            if (options.m_bImportContacts == 1)
                m_pContacts = links.GetLinkedRegister(*m_animals.GetSchema(), animal_fields::kBreeder);
            m_pLinks = std::make_unique<CRegisterLinks>(*m_animals.GetTable());
        }
        if (m_pContacts) ReadFidTable(*m_pContacts, m_contactFids);
    }
    ~CParse()
    {
        if (m_parser) XML_ParserFree(m_parser);
    }

    // FALSE when the parser could not be made.
    BOOL Start()
    {
        m_parser = XML_ParserCreate(nullptr);
        if (!m_parser) return FALSE;
        // Expat loads no external entity and no external DTD unless a handler asks for them, and none is
        // set; entity declarations in the document itself are refused (see OnEntityDeclaration), so no
        // text expands beyond the five built-in entities and character references.
        XML_SetUserData(m_parser, this);
        XML_SetUnknownEncodingHandler(m_parser, &CParse::OnUnknownEncoding, this);
        XML_SetElementHandler(m_parser, &CParse::OnStartElement, &CParse::OnEndElement);
        XML_SetCharacterDataHandler(m_parser, &CParse::OnCharacterData);
        XML_SetEntityDeclHandler(m_parser, &CParse::OnEntityDeclaration);
        return TRUE;
    }

    BOOL ReadRecord(CImportSession& session, BOOL& error);

private:
    struct CElement
    {
        CString name;
        std::vector<std::pair<CString, CString>> attributes;
    };

    static int XMLCALL OnUnknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
    {
        // Only this exact spelling: the parser reports any other as an unknown encoding.
        if (strcmp(name, "ISO-8859-15") != 0) return XML_STATUS_ERROR;
        for (int c = 0; c < 256; ++c)
            info->map[c] = Latin9ToUnicode(c);
        info->data = nullptr;
        info->convert = nullptr;
        info->release = nullptr;
        return XML_STATUS_OK;
    }
    static void XMLCALL OnStartElement(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        static_cast<CParse*>(data)->StartElement(name, attributes);
    }
    static void XMLCALL OnEndElement(void* data, const XML_Char*)
    {
        static_cast<CParse*>(data)->EndElement();
    }
    static void XMLCALL OnCharacterData(void* data, const XML_Char* text, int length)
    {
        static_cast<CParse*>(data)->CharacterData(text, length);
    }
    static void XMLCALL OnEntityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int,
                                            const XML_Char*, const XML_Char*, const XML_Char*,
                                            const XML_Char*)
    {
        static_cast<CParse*>(data)->Fail("entity declarations are not supported");
    }

    // The first format error of the run; the parser stops at once.
    void Fail(LPCTSTR message)
    {
        if (!m_strError.IsEmpty()) return;
        m_strError = message;
        XML_StopParser(m_parser, XML_FALSE);
    }

    void StartElement(const XML_Char* name, const XML_Char** attributes);
    void EndElement();
    void CharacterData(const XML_Char* text, int length);
    CString GetAttribute(int depth, LPCTSTR name) const;
    int GetIntAttribute(int depth, LPCTSTR name, int fallback) const;
    int FindElement(LPCTSTR name, int from) const;
    BOOL IsRecordStart(CRegister*& reg) const;
    void EndField();
    void EndRecord();
    void CompleteContact(CXmlImportRecord& record);
    // The name the file's definition gives the field of the table, or "field 804 of the file".
    CString DeclaredFieldName(int tid, int fid) const;

    CRegister& m_animals;
    CRegister* m_pContacts = nullptr;
    std::unique_ptr<CRegisterLinks> m_pLinks;
    CContactInterchangeServices& m_contactServices;
    std::unique_ptr<CXmlByteSource> m_bytes;
    // The parser is fed in blocks: a byte at a time costs a call per byte and gives the same result.
    std::vector<char> m_block = std::vector<char>(kBlockSize);
    XML_Parser m_parser = nullptr;
    BOOL m_bEnded = FALSE;
    CFidTable m_animalFids, m_contactFids;
    // By table and field id, the names of the fields that the file's definition declares.
    std::map<std::pair<int, int>, CString> m_declaredNames;

    int m_nDepth = -1;
    CElement m_elements[kMaxDepth];
    int m_nVersion = 0;
    BOOL m_bFromSelf = FALSE;
    CRegister* m_pCurrent = nullptr;
    int m_nRecordDepth = -1;
    int m_nFieldDepth = -1;
    BOOL m_bInField = FALSE;
    // The open field's text as the parser gives it, in UTF-8.
    std::string m_fieldText;
    // How the text of each field of m_fields came from the file.
    std::vector<CImportFileText> m_fieldFiles;
    size_t m_nRecordText = 0;
    std::vector<int> m_groups;
    int m_nNextGroup = 1;
    CXmlIncomingFields m_fields;
    std::deque<std::unique_ptr<CXmlImportRecord>> m_queue;
    CString m_strError;
};

CString CXmlInterchangeSource::CParse::GetAttribute(int depth, LPCTSTR name) const
{
    for (const auto& [key, value] : m_elements[depth].attributes)
        if (key == name) {
            CString text = value;
            TrimText(text);
            return text;
        }
    return CString();
}

int CXmlInterchangeSource::CParse::GetIntAttribute(int depth, LPCTSTR name, int fallback) const
{
    int value = fallback;
    for (const auto& [key, text] : m_elements[depth].attributes)
        if (key == name) return ParseInt(GetAttribute(depth, name), value) ? value : fallback;
    return fallback;
}

int CXmlInterchangeSource::CParse::FindElement(LPCTSTR name, int from) const
{
    for (int d = from; d <= m_nDepth; ++d)
        if (m_elements[d].name == name) return d;
    return -1;
}

// A "record" under the chain "vozu", "data", "t" (other elements may stand between them); the "t"
// element's tid chooses the register, none for a table that is not imported.
BOOL CXmlInterchangeSource::CParse::IsRecordStart(CRegister*& reg) const
{
    const int root = FindElement("vozu", 0);
    if (root < 0 || root >= m_nDepth) return FALSE;
    const int data = FindElement("data", root + 1);
    if (data < 0 || data >= m_nDepth) return FALSE;
    const int table = FindElement("t", data + 1);
    if (table < 0 || table >= m_nDepth) return FALSE;
    if (FindElement("record", table + 1) != m_nDepth) return FALSE;
    const int tid = GetIntAttribute(table, "tid", 0);
    reg = tid == kAnimalsTid ? &m_animals : tid == kContactsTid ? m_pContacts : nullptr;
    return TRUE;
}

void CXmlInterchangeSource::CParse::StartElement(const XML_Char* name, const XML_Char** attributes)
{
    if (!m_strError.IsEmpty()) return;
    if (++m_nDepth >= kMaxDepth) {
        Fail("stack overflow");
        return;
    }
    CElement& element = m_elements[m_nDepth];
    element.name = FromParser(name);
    element.name.MakeLower();
    element.attributes.clear();
    for (const XML_Char** a = attributes; a[0] && a[1]; a += 2) {
        CString key = FromParser(a[0]);
        key.MakeLower();
        element.attributes.emplace_back(key, FromParser(a[1]));
    }

    if (m_nVersion != 0) {
        CRegister* reg = nullptr;
        if (IsRecordStart(reg)) {
            m_pCurrent = reg;
            m_nRecordDepth = m_nDepth;
            m_groups.clear();
            m_fields.clear();
            m_fieldFiles.clear();
            m_nNextGroup = 1;
            m_nRecordText = 0;
            m_bInField = FALSE;
        } else if (m_pCurrent) {
            if (!m_bInField && element.name == "f" && m_nDepth > m_nRecordDepth) {
                if (m_fields.size() >= kMaxRecordFields) {
                    Fail("record too large");
                    return;
                }
                CXmlIncomingField field;
                field.m_nFid = GetIntAttribute(m_nDepth, "fid", 0);
                field.m_nGroup = m_groups.empty() ? 0 : m_groups.back();
                field.m_strType = GetAttribute(m_nDepth, "type");
                if (field.m_strType.IsEmpty()) field.m_strType = GetDefaultXmlType(field.m_nFid);
                field.m_strFormat = GetAttribute(m_nDepth, "format");
                field.m_strShort = GetAttribute(m_nDepth, "short");
                m_fields.push_back(field);
                m_fieldFiles.emplace_back();
                m_fieldText.clear();
                m_bInField = TRUE;
                m_nFieldDepth = m_nDepth;
            } else if (element.name == "g") {
                m_groups.push_back(m_nNextGroup++);
            }
        } else if (element.name == "field" && m_nDepth > 0 && m_elements[m_nDepth - 1].name == "table" &&
                   FindElement("definition", 0) >= 0 && m_declaredNames.size() < kMaxDeclaredNames) {
            const int tid = GetIntAttribute(m_nDepth - 1, "tid", 0);
            m_declaredNames[{tid, GetIntAttribute(m_nDepth, "fid", 0)}] = GetAttribute(m_nDepth, "name");
        }
    } else if (m_nDepth == 0 && element.name == "vozu") {
        m_nVersion = GetIntAttribute(0, "version", 0);
        if (m_nVersion <= 1) {
            m_nVersion = 0;
            Fail("invalid/unsupported RURO version seen");
            return;
        }
        m_bFromSelf = GetAttribute(0, "source").CompareNoCase("pellidor") == 0;
    }
}

void CXmlInterchangeSource::CParse::CharacterData(const XML_Char* text, int length)
{
    if (!m_strError.IsEmpty() || !m_pCurrent || !m_bInField) return;
    m_nRecordText += size_t(length);
    if (m_nRecordText > kMaxRecordText) {
        Fail("record too large");
        return;
    }
    // The text is turned into the program's letters once whole, so that each field's fit is known.
    for (const char c : std::string_view(text, size_t(length)))
        if (c) m_fieldText += c;
}

void CXmlInterchangeSource::CParse::EndElement()
{
    if (!m_strError.IsEmpty()) return;
    if (m_pCurrent) {
        if (m_bInField && m_nDepth == m_nFieldDepth) {
            EndField();
        } else if (m_elements[m_nDepth].name == "g") {
            if (m_groups.empty())
                Fail("invalid group end tag");
            else
                m_groups.pop_back();
        } else if (m_nDepth == m_nRecordDepth) {
            EndRecord();
        }
    }
    if (m_nDepth >= 0) --m_nDepth;
}

void CXmlInterchangeSource::CParse::EndField()
{
    m_bInField = FALSE;
    m_nFieldDepth = -1;
    // Every line break as CR LF: a literal one arrives as LF, a reference to CR as CR.
    const CString converted = ReadFileText(m_fieldText, ETextReading::kUtf8, m_fieldFiles.back(), kStandIn);
    std::string text;
    text.reserve(size_t(converted.GetLength()));
    for (const char c : converted.View())
        text += c == '\r' ? '\n' : c;
    CString value;
    AddCarriageReturns(value, text.c_str());
    CXmlIncomingField& field = m_fields.back();
    if (field.m_nFid < 0 && !m_bFromSelf) {
        m_fields.pop_back();
        m_fieldFiles.pop_back();
    } else {
        field.m_strText = value;
    }
}

void CXmlInterchangeSource::CParse::EndRecord()
{
    if (m_bInField) {
        Fail("record terminated within field");
        return;
    }
    if (!m_groups.empty()) {
        Fail("record terminated within group");
        return;
    }
    CRegister& reg = *m_pCurrent;
    m_pCurrent = nullptr;
    m_nRecordDepth = -1;
    auto record = std::make_unique<CXmlImportRecord>(reg, m_fields, m_fieldFiles);
    const CFidTable& table = &reg == &m_animals ? m_animalFids : m_contactFids;
    for (size_t n = 0; n < m_fields.size(); ++n) {
        const CXmlIncomingField& field = m_fields[n];
        const BOOL lettersKept = m_fieldFiles[n].m_fit.IsExact() || TrimmedText(field.m_strText).IsEmpty();
        const auto entry = table.find(field.m_nFid);
        if (entry == table.end()) {
            if (!lettersKept)
                record->m_lettersNotKept.push_back(
                    {0, 0, DeclaredFieldName(&reg == &m_animals ? kAnimalsTid : kContactsTid, field.m_nFid),
                     m_fieldFiles[n], field.m_strText});
            continue;
        }
        const auto [fieldId, linkedField] = entry->second;
        const CRecordSchema* schema = reg.GetSchema();
        int target = fieldId;
        if (linkedField) {
            CRegister* linked = m_pLinks ? m_pLinks->GetLinkedRegister(*schema, fieldId) : nullptr;
            if (!linked) continue;
            schema = linked->GetSchema();
            target = linkedField;
        }
        const CXmlValue value = ConvertXmlValue(field.m_strText, field.m_strType, field.m_strFormat);
        BOOL valueField = FALSE;
        CFieldType* made = MakeXmlFieldValue(*schema, target, value, valueField);
        if (!made) {
            // A text that gives the field nothing leaves it empty: the summary tells of it.
            if (valueField && !TrimmedText(field.m_strText).IsEmpty())
                record->m_unread.push_back({fieldId, linkedField, field.m_strText});
            continue;
        }
        if (made->OrdersAsEmpty()) {
            delete made;
            continue;
        }
        if (!lettersKept)
            record->m_lettersNotKept.push_back(
                {fieldId, linkedField, CString(), m_fieldFiles[n], field.m_strText});
        record->SetValue(made, linkedField ? fieldId : 0, &field);
    }
    if (&reg == &m_animals)
        CAnimalRecord::ReadXmlRecord(m_fields, m_bFromSelf, *record);
    else
        CompleteContact(*record);
    // A record whose values all failed to convert is still handed over, so that the summary names it.
    if (!record->m_values.empty() || !record->m_unread.empty() || !record->m_leftOut.empty())
        m_queue.push_back(std::move(record));
}

CString CXmlInterchangeSource::CParse::DeclaredFieldName(int tid, int fid) const
{
    const auto declared = m_declaredNames.find({tid, fid});
    if (declared != m_declaredNames.end() && !declared->second.IsEmpty()) return declared->second;
    CString name;
    name.Format(LoadedString(IDS_IMPORT_XML_FIELD), fid);
    return name;
}

// The contact's name from its full name, its address from the parts and its phone formats, each only
// where the file gave no value of its own.
void CXmlInterchangeSource::CParse::CompleteContact(CXmlImportRecord& record)
{
    CIncomingContact incoming;
    for (const CXmlImportRecord::CValue& value : record.m_values)
        if (value.m_nLink == 0) incoming.values[value.m_value->m_nFieldId] = CString();
    // The name fields come from the full name, the last one given, as the fids keep it.
    const CXmlIncomingField* fullName = nullptr;
    for (const CXmlIncomingField& field : m_fields) {
        incoming.fids[field.m_nFid] = field.m_strText;
        if (field.m_nFid == kContactFullNameFid) fullName = &field;
    }
    const std::map<int, CString> arrived = incoming.values;
    CompleteIncomingContact(incoming, m_contactServices);
    // Each name part carries its own words of the full name.
    int titleWords = 0, forenameWords = 0, surnameWords = 0;
    if (fullName) CountPersonNameWords(fullName->m_strText, titleWords, forenameWords, surnameWords);
    const std::map<int, CXmlTextSource> nameParts = {
        {contact_fields::kTitle, {fullName, 0, titleWords}},
        {contact_fields::kForenames, {fullName, titleWords, forenameWords}},
        {contact_fields::kSurname, {fullName, titleWords + forenameWords, surnameWords}},
    };
    const CRecordSchema& schema = *record.m_register.GetSchema();
    for (const auto& [fieldId, text] : incoming.values) {
        if (arrived.count(fieldId) || text.IsEmpty() || schema.m_textFields.Find(fieldId) < 0) continue;
        auto* value = new CTextFieldType;
        value->m_nFieldId = fieldId;
        value->SetTextOrEmpty(text);
        const auto namePart = nameParts.find(fieldId);
        if (namePart != nameParts.end())
            record.SetValueFrom(value, 0, {namePart->second}, "");
        else
            record.SetValue(value, 0, nullptr);
    }
}

BOOL CXmlInterchangeSource::CParse::ReadRecord(CImportSession& session, BOOL& error)
{
    error = FALSE;
    while (m_queue.empty() && !m_bEnded) {
        size_t got = 0;
        if (!m_bytes->Read(m_block.data(), m_block.size(), got)) {
            GetImportQuestions().Warn("Error reading file");
            error = TRUE;
            return FALSE;
        }
        // The last call tells the parser the document has ended, so that a file cut short is an error.
        m_bEnded = got == 0;
        const XML_Status status = XML_Parse(m_parser, m_block.data(), int(got), m_bEnded);
        CString message;
        if (!m_strError.IsEmpty()) {
            message.Format("RURO format error: %s", LPCTSTR(m_strError));
        } else if (status != XML_STATUS_OK) {
            message.Format("XML parse error near line %d: %s", int(XML_GetCurrentLineNumber(m_parser)),
                           XML_ErrorString(XML_GetErrorCode(m_parser)));
        }
        if (!message.IsEmpty()) {
            m_queue.clear();
            m_bEnded = TRUE;
            GetImportQuestions().Warn(message);
            error = TRUE;
            return FALSE;
        }
    }
    if (m_queue.empty()) return FALSE;
    std::unique_ptr<CXmlImportRecord> record = std::move(m_queue.front());
    m_queue.pop_front();
    for (CXmlImportRecord::CValue& value : record->m_values)
        session.AddFieldValue(&record->m_register, value.m_value.release(), value.m_nLink, &value.m_file);
    for (const CXmlImportRecord::CUnread& unread : record->m_unread)
        session.NoteUnreadValue(record->m_register, unread.m_nFieldId, unread.m_nLinkedField,
                                unread.m_strText);
    for (const CXmlImportRecord::CLettersNotKept& letters : record->m_lettersNotKept) {
        if (letters.m_nFieldId != 0)
            session.NoteLettersNotKept(record->m_register, letters.m_nFieldId, letters.m_nLinkedField,
                                       letters.m_file, letters.m_strText);
        else
            session.NoteLettersNotKept(letters.m_strFieldName, letters.m_file, letters.m_strText);
    }
    for (const auto& [lastPlace, text] : record->m_leftOut)
        session.NoteLeftOut(CImportValueNotes::kNoRoom,
                            GetImportFieldName(record->m_register, lastPlace, 0, FALSE), text.ToUtf8());
    return TRUE;
}

CXmlInterchangeSource::CXmlInterchangeSource(CRegister& animals, CContactInterchangeServices& contactServices)
    : m_animals(animals), m_contactServices(contactServices)
{
}

CXmlInterchangeSource::~CXmlInterchangeSource() = default;

CString CXmlInterchangeSource::Open(const CImportRUROOptions& options, LPCTSTR fileName)
{
    Close();
    std::unique_ptr<CXmlByteSource> bytes = OpenXmlFileSource(fileName);
    if (!bytes) return GetFileErrorMessage(FileErrorOpenRead, fileName, 0);
    return Open(options, std::move(bytes));
}

CString CXmlInterchangeSource::Open(const CImportRUROOptions& options, std::unique_ptr<CXmlByteSource> bytes)
{
    Close();
    auto parse = std::make_unique<CParse>(m_animals, m_contactServices, options, std::move(bytes));
    if (!parse->Start()) return "Unable to allocate XML parser";
    m_pParse = std::move(parse);
    return CString();
}

void CXmlInterchangeSource::Close()
{
    m_pParse.reset();
}

BOOL CXmlInterchangeSource::ReadRecord(CImportSession& session, BOOL& error)
{
    error = FALSE;
    return m_pParse && m_pParse->ReadRecord(session, error);
}
