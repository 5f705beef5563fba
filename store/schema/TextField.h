#pragma once
// The text family: a plain text value (names, identifiers, notes, user texts), its sort item, its
// selection condition and its find-and-replace rule. Sorting and matching ignore accents always; sort
// keys ignore case as well.

#include "persist/TextCompare.h"
#include "store/schema/FieldType.h"
#include "platform/base/String.h"

// The match kinds of a text condition or replace rule (bits 0 and 1 of its options) and the
// ignore-case bit, as the text matching takes them.
enum : DWORD
{
    kTextMatchExact = MATCH_WHOLE,
    kTextMatchLeft = MATCH_PREFIX,
    kTextMatchRight = MATCH_SUFFIX,
    kTextMatchAnywhere = MATCH_ANYWHERE,
    kTextMatchKindMask = 3,
    kTextMatchIgnoreCase = MATCH_NOCASE,
};

class CTextFieldType : public CFieldType
{
    DECLARE_DYNAMIC(CTextFieldType)
public:
    CString m_strText;

    // The text; marks the value set, even for an empty text.
    void SetText(const CString& text);
    // The text, or no value for an empty text.
    void SetTextOrEmpty(const CString& text);

    CConfigObject* Clone() const override;
    // Byte for byte: texts that differ only in case are not equal.
    BOOL IsEqual(const CConfigObject* other) const override;
    void Assign(const CFieldType& other) override;
    // An empty text orders as no value.
    BOOL OrdersAsEmpty() const override { return m_bEmpty || m_strText.IsEmpty(); }
    // Accents and case ignored, with the item's prefix and from-the-end options; empty values and empty
    // texts after set ones in both directions.
    int Compare(const CFieldType& other, const CRecordSchema& schema, const CFieldItem& item,
                int valueSet) const override;
    BOOL Matches(const CRecordSchema& schema, const CFieldCondition& condition, int valueSet) const override;
    CFieldItem* CreateItem(int fieldId) const override;
    // Specific, left match, ignore case, no pattern.
    CFieldCondition* CreateCondition(int fieldId) const override;
    // No value for an empty value; else the exact text, ignoring case.
    void AppendEqualCondition(CObjectOwnerArray& conditions) const override;
    BOOL ApplyReplace(const CFieldReplace& rule) override;
    CFieldReplace* CreateReplace(int fieldId) const override;
    // One line: the lines of a text with a line feed, empty ones dropped, joined with ", ".
    void GetText(CString& text, const CRecordSchema& schema) const override;
    void GetEntryText(CString& text, const CRecordSchema& schema) const override { text = m_strText; }
    // Import options "case,split,lookup" (see TextImportOptions.h); the default converts nothing.
    void GetDefaultFormat(CString& format, const CRecordSchema& schema) const override;
    void DescribeFormat(CString& text, LPCTSTR format, const CRecordSchema& schema) const override;
    // The imported text under the options: always one value, empty for an empty text.
    int ParseText(const CRecordSchema& schema, LPCTSTR text, LPCTSTR format,
                  CObjectOwnerArray& values) const override;
    // The text up to its first line break followed by "...", or the whole text without one.
    void GetShortText(CString& text) const;
    // The Edit Field dialog: the tall one with a multi-line edit for multi-line fields.
    BOOL EditInDialog(const CRecordSchema& schema, CWnd* parent) override;
    void Draw(const CRecordSchema& schema, CWnd* list, CDC* dc, const RECT& cell, BOOL selected,
              COLORREF backColour, COLORREF textColour) const override;
    void GetCanonicalText(CString& text) const override;
    // The text for a field reference of a form or a record name: the text itself, line breaks kept,
    // unless the first option asks for a file name, a picture path or title highlighting, or another
    // option names an element of the data format the record's format field names
    // (FormatElementOutput.h).
    void GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                       const CStringArray& options, int mode) const override;
    void GetInterchangeType(CString& type, CString& extra) const override;
    // The lines of the text (split at CR, LF or CR LF) joined with line feeds; the interchange writer
    // escapes it.
    void GetInterchangeValue(CString& text, int unused, CString& extra) const override;
};

class CTextFieldItem : public CFieldItem
{
    DECLARE_DYNCREATE(CTextFieldItem)
public:
    // COMPARE_PREFIXB and COMPARE_FROMEND, added to the comparison; 0 for the items of indexes, which
    // only search keys change.
    DWORD m_nOptions = 0;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    BOOL IsSame(const CFieldItem& other) const override { return IsEqual(&other); }
    // Same direction, both from the end or neither: whether a search key of `other` fits an index
    // sorted by this item.
    BOOL IsSameOrder(const CFieldItem& other) const override;
    // The keys are the texts, in a key column (TextFieldKeyColumn.h).
    CSortKeyBuffer* AllocKeys(int count) const override;
    void LoadKey(CSortKeyBuffer& keys, int position, CFieldValueSource& record, int valueSet) const override;
    int CompareKeys(const CSortKeyBuffer& keys, int i, int j) const override;
    void SortPositions(const CSortKeyBuffer& keys, int* positions, size_t count) const override;
    void Serialize(CArchive& ar) override;
};

class CTextFieldCondition : public CFieldCondition
{
    DECLARE_DYNCREATE(CTextFieldCondition)
public:
    CString m_strPattern;
    DWORD m_nOptions = kTextMatchLeft | kTextMatchIgnoreCase;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override;
    // Only a specific condition that ignores case and matches exactly, on the left or on the right
    // narrows an index, whose keys all ignore case; an equal low and high text and an item with the
    // prefix option (left) or the prefix and from-the-end options (right).
    BOOL GetIndexRange(CFieldItem*& item, CFieldType*& low, CFieldType*& high) const override;
    // "'pattern', left match, ignore case", or the mode's text.
    void Describe(CString& text, const CRecordSchema& schema) const override;
    // Version 0 had no ignore-case bit and always ignored case.
    void Serialize(CArchive& ar) override;
};

class CTextFieldReplace : public CFieldReplace
{
    DECLARE_DYNAMIC(CTextFieldReplace)
public:
    DWORD m_nOptions = kTextMatchIgnoreCase;
    CString m_strMatchText;
    // 0: the whole field becomes the overwrite value; 1: only the matching text is replaced.
    int m_bReplaceMatching = 0;
    CString m_strReplacementText;
    // With a match anywhere, every occurrence rather than the first.
    int m_bAllOccurrences = 0;
    CString m_strOverwriteValue;

    CConfigObject* Clone() const override;
    BOOL IsEqual(const CConfigObject* other) const override;
    void InitFromValue(const CFieldType& value) override;
    // TRUE when it puts a different text into `text`; `becameEmpty` becomes 1 when the value is to be
    // empty and 0 when it is to be set, and stays as it is when the rule does not apply.
    BOOL Apply(int wasEmpty, CString& text, int& becameEmpty) const;
};
