// The lookup database's file: its own header (tag 0xFD14) before the registers document's body. The
// header comes from outside the program, so every count and length in it is checked against what the
// file still holds before anything is allocated for it.

#include "lookupfiles/LookupDatabase.h"

#include "persist/FileFormatException.h"
#include "platform/base/Archive.h"
#include "platform/base/Codepage.h"
#include "platform/base/File.h"
#include "resources/resource.h"

#include <climits>
#include <string>

namespace {

constexpr const char* kLookupSpeciesWord = "ravo";
// The first formats that store the archive's new-format flag, the default record, the stored lists and
// the chosen set's name.
constexpr WORD kFormatWithNewFormatFlag = 2;
constexpr WORD kFormatWithDefaultRecord = 3;
constexpr WORD kFormatWithStoredLists = 4;
constexpr WORD kFormatWithSetName = 5;
constexpr int kSubCodeTag = 1;
constexpr int kSubCodeFormat = 2;
// The fewest bytes a stored list takes (its field id and an empty count), and a text (its length).
constexpr ULONGLONG kMinStoredListBytes = 6;
constexpr ULONGLONG kMinTextBytes = 1;

[[noreturn]] void ThrowUnsupportedFormat()
{
    ThrowFileFormatError(IDS_FILE_UNSUPPORTED_LOOKUP_DATA_DOCUMENT_FORMAT, kSubCodeFormat);
}

// What the file holds after the last byte the archive handed out; unbounded without a file.
ULONGLONG BytesLeft(CArchive& ar)
{
    CFile* file = ar.GetFile();
    if (!file) return ULLONG_MAX;
    ar.Flush(); // the read-ahead given back: the file stands after the last byte consumed
    const ULONGLONG length = file->GetLength(), position = file->GetPosition();
    return position < length ? length - position : 0;
}

// `count` items of at least `minBytes` each must fit in what the file holds.
void CheckCountFits(CArchive& ar, ULONGLONG count, ULONGLONG minBytes)
{
    if (count > BytesLeft(ar) / minBytes) ThrowUnsupportedFormat();
}

void ReadCheckedText(CArchive& ar, CString& text)
{
    int charSize = 1;
    const DWORD length = ar.ReadStringLength(charSize);
    const ULONGLONG bytes = ULONGLONG(length) * ULONGLONG(charSize);
    if (bytes > BytesLeft(ar)) ThrowUnsupportedFormat();
    std::string stored(size_t(bytes), '\0');
    if (bytes > 0 && ar.Read(stored.data(), UINT(bytes)) < bytes)
        AfxThrowArchiveException(CArchiveException::endOfFile);
    if (charSize == 1) {
        text = CString(std::move(stored));
        return;
    }
    std::u16string wide(length, u'\0');
    for (size_t i = 0; i < wide.size(); ++i)
        wide[i] = char16_t(BYTE(stored[2 * i]) | (BYTE(stored[2 * i + 1]) << 8));
    text = CString(Utf16ToCp1252(wide));
}

void WriteStringArray(CArchive& ar, const CStringArray& texts)
{
    ar.WriteCount(DWORD(texts.GetSize()));
    for (const CString& text : texts)
        ar << text;
}

void ReadStringArray(CArchive& ar, CStringArray& texts)
{
    texts.RemoveAll();
    const DWORD count = ar.ReadCount();
    CheckCountFits(ar, count, kMinTextBytes);
    for (DWORD n = 0; n < count; ++n) {
        CString text;
        ReadCheckedText(ar, text);
        texts.Add(text);
    }
}

} // namespace

void CLookupDatabase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreHeader(ar);
        CRegistersDocument::Serialize(ar);
        return;
    }
    ClearLookupData();
    try {
        LoadHeader(ar);
        CRegistersDocument::Serialize(ar);
    } catch (...) {
        ClearLookupData();
        throw;
    }
}

void CLookupDatabase::StoreHeader(CArchive& ar)
{
    ar.m_bNewFormat = TRUE;
    ar << kTag << kFormat << CString(kLookupSpeciesWord) << DWORD(m_nDefaultRecord);
    ar << DWORD(m_valueListFields.GetSize());
    for (INT_PTR i = 0; i < m_valueListFields.GetSize(); ++i) {
        ar << DWORD(m_valueListFields[i]);
        WriteStringArray(ar, m_storedValues[size_t(i)]);
    }
    ar << m_strChosenSetName;
}

void CLookupDatabase::LoadHeader(CArchive& ar)
{
    WORD tag = 0, format = 0;
    ar >> tag;
    if (tag != kTag) ThrowFileFormatError(IDS_FILE_LOOKUP_DATA_DOCUMENT_EXPECTED, kSubCodeTag);
    ar >> format;
    if (format > kFormat) ThrowUnsupportedFormat();
    ar.m_bNewFormat = format >= kFormatWithNewFormatFlag;
    CString species;
    ReadCheckedText(ar, species);
    if (species != kLookupSpeciesWord) ThrowUnsupportedFormat();
    if (format >= kFormatWithDefaultRecord) {
        DWORD record = 0;
        ar >> record;
        m_nDefaultRecord = record < DWORD(kNoRecord) ? int(record) : kNoRecord;
    }
    if (format >= kFormatWithStoredLists) {
        DWORD count = 0;
        ar >> count;
        CheckCountFits(ar, count, kMinStoredListBytes);
        for (DWORD n = 0; n < count; ++n) {
            DWORD fieldId = 0;
            ar >> fieldId;
            CStringArray texts;
            ReadStringArray(ar, texts);
            // A list of a field that has no value list (here) is read and dropped.
            const int slot = fieldId <= DWORD(INT_MAX) ? ValueListSlot(int(fieldId)) : -1;
            if (slot >= 0) m_storedValues[size_t(slot)].Copy(texts);
        }
    }
    if (format >= kFormatWithSetName) ReadCheckedText(ar, m_strChosenSetName);
}
