#pragma once
// The seven data-source kinds that give a merge item the text of one field of a record: a text, a flag,
// a multi-line text (kept in lines or joined on one), a date, an amount of money or a whole number,
// each turned into text by the kind's own options.

#include "merge/RecordFieldSource.h"

class CCurrencyAmount;

inline constexpr UINT kTextFromBoolFieldDialog = 510;
inline constexpr UINT kTextFromCurrencyFieldDialog = 511;
inline constexpr UINT kTextFromDateFieldDialog = 513;
inline constexpr UINT kTextFromIntFieldDialog = 514;
inline constexpr UINT kTextFromTextFieldDialog = 515;
inline constexpr UINT kTextFromTextMultiFieldDialog = 516;
inline constexpr UINT kTextMultiFromTextMultiFieldDialog = 519;

// Options of the amount's text.
enum ECurrencyFieldOptions : DWORD
{
    kCurrencyFieldShowZero = 0x1000, // an amount of zero is printed rather than left empty
};
// How many digits a whole number may be padded to.
inline constexpr int kIntFieldMostDigits = 10;

// Kind 4, "Field-Text" as text: the field's text, a link field's linked record's name, field id 0 the
// record's own name; every "_" a blank, then the chosen format element.
class CTextFromTextFieldSource : public CRecordFieldSource
{
    DECLARE_DYNAMIC(CTextFromTextFieldSource)
public:
    CTextFromTextFieldSource();
    CTextFromTextFieldSource(const CTextFromTextFieldSource& other) = default;
    CTextFromTextFieldSource& operator=(const CTextFromTextFieldSource& other) = default;
    bool operator==(const CTextFromTextFieldSource& other) const
    {
        return CMergeDataSource::operator==(other);
    }

    void Reset() { ResetBase(); }
    // "b" and the base part.
    CString WriteText() const override;
    // "b" with 2 elements, or "a" with 3 (the third ignored).
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override
    {
        return MakeMergePartPage(*this, kTextFromTextFieldDialog);
    }

protected:
    // A multi-line field's text is read in its lines, a format element's pieces set on lines of their own.
    virtual BOOL KeepsLines() const { return FALSE; }
    // The field's text through the format element; empty when nothing reads.
    CString ReadFieldAsText(CRegister* pRegister, int record, DWORD fieldRef) const;
    void ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                   CString& text) const override;
};

// Kind 8, "Field-Text (Multiline)" in lines: as kind 4, a format element's pieces on lines of their own.
class CTextMultiFromTextMultiFieldSource : public CTextFromTextFieldSource
{
    DECLARE_DYNAMIC(CTextMultiFromTextMultiFieldSource)
public:
    CMergeFieldPartDlg* CreateEditDialog() override
    {
        return MakeMergePartPage(*this, kTextMultiFromTextMultiFieldDialog);
    }

protected:
    BOOL KeepsLines() const override { return TRUE; }
};

// Kind 9, "Field-Text (Multiline)" on one line: as kind 8, the lines then joined with JoinText.
class CTextFromTextMultiFieldSource : public CTextMultiFromTextMultiFieldSource
{
    DECLARE_DYNAMIC(CTextFromTextMultiFieldSource)
public:
    CTextFromTextMultiFieldSource();
    CTextFromTextMultiFieldSource(const CTextFromTextMultiFieldSource& other) = default;
    CTextFromTextMultiFieldSource& operator=(const CTextFromTextMultiFieldSource& other) = default;
    bool operator==(const CTextFromTextMultiFieldSource& other) const;

    void Reset();
    // "b", the base part, JoinText.
    CString WriteText() const override;
    // "b" with 3 elements, or "a" with 4 (the third ignored, JoinText fourth).
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override
    {
        return MakeMergePartPage(*this, kTextFromTextMultiFieldDialog);
    }

    CString m_strJoinText;

protected:
    void ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                   CString& text) const override;
};

// Kind 5, "Field-Flag" as text: one of three texts for false, true and not given. A link without a
// linked record gives no text at all.
class CTextFromBoolFieldSource : public CRecordFieldSource
{
    DECLARE_DYNAMIC(CTextFromBoolFieldSource)
public:
    CTextFromBoolFieldSource();
    CTextFromBoolFieldSource(const CTextFromBoolFieldSource& other) = default;
    CTextFromBoolFieldSource& operator=(const CTextFromBoolFieldSource& other) = default;
    bool operator==(const CTextFromBoolFieldSource& other) const;

    void Reset();
    // "a", the base part, FalseText, TrueText, NotGivenText.
    CString WriteText() const override;
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override
    {
        return MakeMergePartPage(*this, kTextFromBoolFieldDialog);
    }

    CString m_strFalseText;
    CString m_strTrueText;
    CString m_strNotGivenText;

protected:
    void ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                   CString& text) const override;
};

// Kind 12, "Field-Date": the date in DateFormat, ages counted to today.
class CTextFromDateFieldSource : public CRecordFieldSource
{
    DECLARE_DYNAMIC(CTextFromDateFieldSource)
public:
    CTextFromDateFieldSource();
    CTextFromDateFieldSource(const CTextFromDateFieldSource& other) = default;
    CTextFromDateFieldSource& operator=(const CTextFromDateFieldSource& other) = default;
    bool operator==(const CTextFromDateFieldSource& other) const;

    // The defaults, the format from the output date preference as it stands now.
    void Reset();
    // "a", the base part, DateFormat.
    CString WriteText() const override;
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override
    {
        return MakeMergePartPage(*this, kTextFromDateFieldDialog);
    }

    CString m_strDateFormat;

protected:
    void ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                   CString& text) const override;
};

// Kind 14, "Field-Currency": the amount in the formats of its sign. No amount empties the text.
class CTextFromCurrencyFieldSource : public CRecordFieldSource
{
    DECLARE_DYNAMIC(CTextFromCurrencyFieldSource)
public:
    CTextFromCurrencyFieldSource();
    CTextFromCurrencyFieldSource(const CTextFromCurrencyFieldSource& other) = default;
    CTextFromCurrencyFieldSource& operator=(const CTextFromCurrencyFieldSource& other) = default;
    bool operator==(const CTextFromCurrencyFieldSource& other) const;

    // The defaults, the formats from the output currency preferences as they stand now.
    void Reset();
    // "a", the base part, PositiveFormat, NegativeFormat, Options.
    CString WriteText() const override;
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override
    {
        return MakeMergePartPage(*this, kTextFromCurrencyFieldDialog);
    }
    // The amount in the formats; empty for none, and for zero unless zero is shown.
    CString AmountText(const CCurrencyAmount& amount) const;

    CString m_strPositiveFormat;
    CString m_strNegativeFormat;
    DWORD m_nOptions;

protected:
    void ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                   CString& text) const override;
};

// Kind 15, "Field-Count": the number padded with zeros to MinDigits.
class CTextFromIntFieldSource : public CRecordFieldSource
{
    DECLARE_DYNAMIC(CTextFromIntFieldSource)
public:
    CTextFromIntFieldSource();
    CTextFromIntFieldSource(const CTextFromIntFieldSource& other) = default;
    CTextFromIntFieldSource& operator=(const CTextFromIntFieldSource& other) = default;
    bool operator==(const CTextFromIntFieldSource& other) const;

    void Reset();
    // "b", the base part, MinDigits.
    CString WriteText() const override;
    // "b" with 3 elements, or "a" with 2 (MinDigits 0); MinDigits outside 0 to 10 is refused.
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override
    {
        return MakeMergePartPage(*this, kTextFromIntFieldDialog);
    }

    int m_nMinDigits;

protected:
    // A text left empty becomes zeros when MinDigits asks for digits.
    void ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                   CString& text) const override;
};
