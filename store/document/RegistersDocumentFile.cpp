#include "store/document/RegistersDocument.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "platform/base/File.h"
#include "platform/base/Registry.h"
#include "resources/resource.h"
#include "store/registers/Register.h"

namespace {

constexpr WORD kRegistersDocumentTag = 0xFD0C;
constexpr WORD kRegistersDocumentFormat = 7;
// The first formats that store a check value after each collection, the collections-present byte,
// the database flags and the named texts; format 0 stores no collection count.
constexpr WORD kFormatWithCollectionChecks = 7;
constexpr WORD kFormatWithPresentByte = 6;
constexpr WORD kFormatWithFlags = 3;
constexpr WORD kFormatWithNamedTexts = 4;
constexpr WORD kFormatWithCollectionCount = 1;

constexpr int kSubCodeTag = 1;
constexpr int kSubCodeFormat = 2;
constexpr int kSubCodeCollectionCheck = 3;

// A collection's bytes and, from the format that carries them, the check value over them: a damaged
// byte in a named list is found on opening like one in a record.
void SerializeCollection(CArchive& ar, CDocumentCollection& collection, BOOL checked)
{
    if (!checked) {
        collection.Serialize(ar);
        return;
    }
    ar.BeginCheckRegion();
    collection.Serialize(ar);
    const WORD check = ar.EndCheckRegion();
    if (ar.IsStoring())
        ar << check;
    else if (!ar.ReadMatchingCheck(check))
        ThrowFileFormatError(IDS_FILE_INVALID_REGISTER_DATA_ENCOUNTERED, kSubCodeCollectionCheck);
}

} // namespace

void CRegistersDocument::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        StoreRegistersDocument(ar);
    else
        LoadRegistersDocument(ar);
    // The archive's buffer is written out (or its read-ahead given back) first, so that the file's
    // position is the end of the document's own bytes.
    if (CFile* file = ar.GetFile()) {
        ar.Flush();
        m_nFileSize = DWORD(file->GetPosition());
    }
    m_nTotalRecords = 0;
    for (int n = 0; n < m_registers.GetCount(); ++n)
        m_nTotalRecords += DWORD(m_registers.GetAt(n)->GetRecordCount());
}

void CRegistersDocument::StoreRegistersDocument(CArchive& ar)
{
    ar << kRegistersDocumentTag << kRegistersDocumentFormat;
    const BYTE present = (m_nDatabaseFlags & kFlagNoCollections) ? 0 : 1;
    ar << present;
    if (present) {
        ar << WORD(m_collections.size());
        for (auto& collection : m_collections)
            SerializeCollection(ar, *collection, TRUE);
    }
    for (int n = 0; n < m_registers.GetCount(); ++n)
        m_registers.GetAt(n)->Serialize(ar);
    ar.WriteCount(DWORD(m_autoCompleteTerms.GetSize()));
    for (const CString& term : m_autoCompleteTerms)
        ar << term;
    ar << m_nDatabaseFlags;
    m_namedTexts.Serialize(ar);
}

void CRegistersDocument::LoadRegistersDocument(CArchive& ar)
{
    ClearContents();
    m_nCheckRegister = -1;
    try {
        WORD tag = 0, format = 0;
        ar >> tag;
        if (tag != kRegistersDocumentTag)
            ThrowFileFormatError(IDS_FILE_REGISTERS_DOCUMENT_EXPECTED, kSubCodeTag);
        ar >> format;
        if (format > kRegistersDocumentFormat)
            ThrowFileFormatError(IDS_FILE_UNSUPPORTED_REGISTERS_DOCUMENT_FORMAT, kSubCodeFormat);
        m_nLoadedRegistersFormat = format;
        BYTE present = 1;
        if (format >= kFormatWithPresentByte) ar >> present;
        if (present) {
            WORD count = WORD(m_nFormat0CollectionCount);
            if (format >= kFormatWithCollectionCount) ar >> count;
            const BOOL checked = format >= kFormatWithCollectionChecks;
            for (int n = 0; n < count; ++n) {
                if (size_t(n) < m_collections.size()) {
                    SerializeCollection(ar, *m_collections[size_t(n)], checked);
                    continue;
                }
                // A collection of a newer program: read and dropped.
                auto plain = CDocumentCollection::Make(CDocumentCollection::kPlainCollection);
                if (!plain)
                    ThrowFileFormatError(IDS_FILE_UNSUPPORTED_REGISTERS_DOCUMENT_FORMAT, kSubCodeFormat);
                SerializeCollection(ar, *plain, checked);
            }
        }
        for (int n = 0; n < m_registers.GetCount(); ++n)
            m_registers.GetAt(n)->Serialize(ar);
        // The count comes from the file: the terms are read one by one, never allocated for ahead.
        for (DWORD n = ar.ReadCount(); n > 0; --n) {
            CString term;
            ar >> term;
            m_autoCompleteTerms.Add(term);
        }
        if (format >= kFormatWithFlags) ar >> m_nDatabaseFlags;
        if (format >= kFormatWithNamedTexts) m_namedTexts.Serialize(ar);
    } catch (...) {
        ClearContents();
        throw;
    }
}

void CRegistersDocument::OnFileSaveAs()
{
    CString path = GetPathName().IsEmpty() ? GetTitle() : GetPathName();
    if (!AskSavePath(GetSavePromptTitle(), path)) return;
    if (!OnSaveDocument(path)) return;
    // The settings are otherwise written only under the path the database has when it closes: the file
    // saved from, still a database on disk, keeps what it was left with (the layouts chosen, the date
    // of its last backup) as the copy starts with it. One replacement of the settings file for both.
    CRegistryBatch batch;
    SaveSettings(GetPathName());
    SetPathName(path);
    SaveSettings(path);
}
