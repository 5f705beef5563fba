#pragma once
// The four data-source kinds that give a merge item a flag value (0 false, 1 true, 2 not given): a
// question put before output, a flag field of a record, a text field compared with lists of words for
// false and true, and a custom text expanded for the record and compared with the same kind of lists.

#include "merge/MergeDataSource.h"
#include "merge/RecordFieldSource.h"

inline constexpr UINT kBoolFromAskDialog = 502;
inline constexpr UINT kBoolFromBoolFieldDialog = 503;
inline constexpr UINT kBoolFromCustomDialog = 504;
inline constexpr UINT kBoolFromTextFieldDialog = 505;

// Options of the asked flag.
enum EBoolAskOptions : DWORD
{
    kBoolAskRadioButtons = 0x10000, // three (or two) radio buttons instead of a check box
    kBoolAskLeftText = 0x20000,     // the check box's text on its left
    kBoolAskRadioRow = 0x40000,     // the radio buttons stand in a row
};
inline constexpr DWORD kBoolAskDefaultOptions = kBoolAskLeftText;

// Kind 0, "Ask-Flag".
class CBoolFromAskSource : public CMergeDataSource
{
    DECLARE_DYNAMIC(CBoolFromAskSource)
public:
    CBoolFromAskSource();
    CBoolFromAskSource(const CBoolFromAskSource& other) = default;
    CBoolFromAskSource& operator=(const CBoolFromAskSource& other) = default;
    bool operator==(const CBoolFromAskSource& other) const;

    // The defaults, with the question required until the user clears "Required".
    void Reset();
    // "a", the base part, Default, FalseText, TrueText, NotGivenText, Options.
    CString WriteText() const override;
    // Only "a" with 7 elements; a Default outside the three flag values is refused.
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override { return MakeMergePartPage(*this, kBoolFromAskDialog); }

    BOOL Prepare(SMergeEvaluation& eval, int& flagValue, CString& text) override;
    BOOL Collect(SMergeEvaluation& eval, int& flagValue, CString& text) override;

    int m_nDefault;
    CString m_strFalseText;
    CString m_strTrueText;
    CString m_strNotGivenText;
    DWORD m_nOptions;

protected:
    void EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text) override;
};

// Kind 1, "Field-Flag": the flag field the item's field reference names.
class CBoolFromBoolFieldSource : public CRecordFieldSource
{
    DECLARE_DYNAMIC(CBoolFromBoolFieldSource)
public:
    CBoolFromBoolFieldSource();
    CBoolFromBoolFieldSource(const CBoolFromBoolFieldSource& other) = default;
    CBoolFromBoolFieldSource& operator=(const CBoolFromBoolFieldSource& other) = default;
    bool operator==(const CBoolFromBoolFieldSource& other) const
    {
        return CMergeDataSource::operator==(other);
    }

    void Reset() { ResetBase(); }
    // "a" and the base part.
    CString WriteText() const override;
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override
    {
        return MakeMergePartPage(*this, kBoolFromBoolFieldDialog);
    }

protected:
    void ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                   CString& text) const override;
};

// Kind 2, "Field-Text": the field's text, after its format element, compared with the word lists.
class CBoolFromTextFieldSource : public CBoolFromBoolFieldSource
{
    DECLARE_DYNAMIC(CBoolFromTextFieldSource)
public:
    CBoolFromTextFieldSource();
    CBoolFromTextFieldSource(const CBoolFromTextFieldSource& other) = default;
    CBoolFromTextFieldSource& operator=(const CBoolFromTextFieldSource& other) = default;
    bool operator==(const CBoolFromTextFieldSource& other) const;

    void Reset();
    // "a", the base part, FalseValues, TrueValues.
    CString WriteText() const override;
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override
    {
        return MakeMergePartPage(*this, kBoolFromTextFieldDialog);
    }

    // The field's text, "_" made blanks, through the format element of the data format of the record
    // that holds the field.
    CString ReadFieldAsText(CRegister* pRegister, int record, DWORD fieldRef) const;

    CString m_strFalseValues;
    CString m_strTrueValues;

protected:
    void ReadValue(CRegister* pRegister, int record, DWORD fieldRef, int& flagValue,
                   CString& text) const override;
};

// Kind 17, "Custom-Flag".
class CBoolFromCustomSource : public CMergeDataSource
{
    DECLARE_DYNAMIC(CBoolFromCustomSource)
public:
    CBoolFromCustomSource();
    CBoolFromCustomSource(const CBoolFromCustomSource& other) = default;
    CBoolFromCustomSource& operator=(const CBoolFromCustomSource& other) = default;
    bool operator==(const CBoolFromCustomSource& other) const;

    void Reset();
    // "a", the base part, Text, FalseValues, TrueValues.
    CString WriteText() const override;
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override
    {
        return MakeMergePartPage(*this, kBoolFromCustomDialog);
    }

    BOOL Prepare(SMergeEvaluation& eval, int& flagValue, CString& text) override;
    BOOL Collect(SMergeEvaluation& eval, int& flagValue, CString& text) override;
    // Expands the text for the record and compares it with the lists; an empty expansion leaves the
    // value. FALSE while the text refers to an item without a value yet.
    BOOL EvaluateText(SMergeEvaluation& eval, CRegister* pRegister, int record, int& flagValue) const;

    CString m_strText;
    CString m_strFalseValues;
    CString m_strTrueValues;

protected:
    void EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text) override;
};
