#pragma once
// The two data-source kinds that give a merge item a text the form's designer composes: fixed words
// mixed with the record's fields in angle brackets, bracket markup and references to other items of
// the box, expanded for the record being output or for an alternate record chosen before output.

#include "merge/MergeDataSource.h"

inline constexpr UINT kCustomTextDialog = 512;
inline constexpr UINT kCustomMultiTextDialog = 518;

// Kind 6, "Custom-Text" as one line.
class CTextFromCustomSource : public CMergeDataSource
{
    DECLARE_DYNAMIC(CTextFromCustomSource)
public:
    CTextFromCustomSource();
    CTextFromCustomSource(const CTextFromCustomSource& other) = default;
    CTextFromCustomSource& operator=(const CTextFromCustomSource& other) = default;
    bool operator==(const CTextFromCustomSource& other) const;

    void Reset();
    // "a", the base part, Text.
    CString WriteText() const override;
    // Only "a" with 3 elements.
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override { return MakeMergePartPage(*this, kCustomTextDialog); }

    // Adds only the alternate record's question: the text is composed when the answers are in.
    BOOL Prepare(SMergeEvaluation& eval, int& flagValue, CString& text) override;
    // FALSE while the text refers to an item without a value yet, so that the box tries again in its
    // next pass. With the alternate record asked for but none chosen the item stays without text.
    BOOL Collect(SMergeEvaluation& eval, int& flagValue, CString& text) override;
    // The references to other items replaced, then the record's fields, blanks and bracket markup;
    // FALSE, leaving `text`, while a referred item has no value yet.
    BOOL Compose(SMergeEvaluation& eval, CRegister* pRegister, int record, CString& text) const;

    CString m_strText;

protected:
    void EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text) override;
};

// Kind 10, "Custom-Text" in several lines: kind 6 edited on a page of several lines.
class CTextMultiFromCustomSource : public CTextFromCustomSource
{
    DECLARE_DYNAMIC(CTextMultiFromCustomSource)
public:
    CMergeFieldPartDlg* CreateEditDialog() override
    {
        return MakeMergePartPage(*this, kCustomMultiTextDialog);
    }
};
