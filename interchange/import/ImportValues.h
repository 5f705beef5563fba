#pragma once
// The values of one import record as the reader hands them over: each value with the link it belongs
// to (0 for the record's own fields, else the id of the link field whose linked record it describes,
// such as the father's name), and, for a value whose letters changed on their way from the file (a Latin
// spelling, a plain form, a stand-in), the file's text; for a value the program spells otherwise than the
// file wrote it (a title as the titles database holds it), the text the file wrote.

#include "platform/base/Types.h"
#include "store/schema/FieldType.h"

#include <memory>
#include <string>
#include <vector>

struct CImportFileText;

// Whether an import value gives nothing: no value, or a text with nothing in it.
inline BOOL IsEmptyImportValue(const CFieldType* value)
{
    return !value || value->OrdersAsEmpty();
}

class CIdArray;
class CRecord;

// Writes an import value into the record's field of the same id: TRUE when the stored value changed.
// A value of another kind than the field's is passed over, and so is a link unless `allowLink` (a
// record number read from a file is written only where the record's link checks follow).
BOOL WriteImportValue(CRecord& record, const CFieldType& value, BOOL allowLink);
// Whether writing the import value would change the stored one: a value of another kind is never
// written.
BOOL WouldChange(const CFieldType& stored, const CFieldType& value);

class CImportValues
{
public:
    // Takes the value over. A value of the same field for the same link replaces the earlier one in
    // its place; with `removeAccents` a text loses its accents (ligatures become two letters). `file`,
    // when given, tells how the value's text came from the file.
    void Add(CFieldType* value, int linkId, BOOL removeAccents, const CImportFileText* file = nullptr);
    void Clear();

    INT_PTR GetCount() const { return INT_PTR(m_entries.size()); }
    CFieldType* GetValue(INT_PTR i) const { return m_entries[size_t(i)].m_value.get(); }
    int GetLink(INT_PTR i) const { return m_entries[size_t(i)].m_nLink; }
    // Whether stand-ins took characters of the value's text that the program cannot keep.
    BOOL HasLostLetters(INT_PTR i) const { return m_entries[size_t(i)].m_bLostLetters; }
    // Whether the value's letters changed on their way from the file, lost ones included.
    BOOL HasChangedLetters(INT_PTR i) const { return m_entries[size_t(i)].m_bChangedLetters; }
    // The text as the file wrote it, in UTF-8, for a value whose letters changed; empty where the reader
    // could not tell it.
    const std::string& GetFileText(INT_PTR i) const { return m_entries[size_t(i)].m_fileText; }
    // The text as the file wrote it, in UTF-8, as the summary names the value, where the value's own text
    // is another: its letters changed (GetFileText), or the program spells it otherwise. Empty where the
    // value stands for itself.
    const std::string& GetWrittenText(INT_PTR i) const;
    // The text value at i takes the program's own spelling of it (a title as the titles database holds
    // it); the text the file wrote stays for the summary.
    void Respell(INT_PTR i, const CString& text);
    // The value at i, which the program gave from what the file wrote of another (a full title found by
    // the short title the file gave), is named by that text, in UTF-8. Nothing where the file's own text
    // of the value is known.
    void NameAsWritten(INT_PTR i, const std::string& text);
    // The place of the value of the field collected for the link, or -1.
    INT_PTR IndexOf(int fieldId, int linkId) const;
    // The value of the field collected for the link, or null.
    CFieldType* Find(int fieldId, int linkId) const;
    // The first non-empty value of the link (0: the record's own) for one of the fields that lost
    // letters, or -1.
    INT_PTR FindLostLetters(const CIdArray& fields, int linkId) const;
    // The same for one whose letters changed, lost ones included.
    INT_PTR FindChangedLetters(const CIdArray& fields, int linkId) const;
    // The link field ids the values describe (0 left out), in the order they first occur.
    std::vector<int> GetLinkIds() const;

private:
    struct CEntry
    {
        std::unique_ptr<CFieldType> m_value;
        int m_nLink = 0;
        BOOL m_bLostLetters = FALSE;
        BOOL m_bChangedLetters = FALSE;
        std::string m_fileText;
        // The text the file wrote of a value the program spells otherwise, in UTF-8; else empty.
        std::string m_writtenText;
    };
    INT_PTR FindMarked(BOOL CEntry::*mark, const CIdArray& fields, int linkId) const;

    std::vector<CEntry> m_entries;
};
