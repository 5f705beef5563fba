#pragma once
// The two data-source kinds that ask the user, before output, for a text: one line, typed or chosen
// from a selector list whose entries may show one text and yield another, or several lines.

#include "merge/MergeDataSource.h"
#include "platform/base/Array.h"

inline constexpr UINT kAskTextDialog = 509;
inline constexpr UINT kAskMultiTextDialog = 517;

// Options of the asked line.
enum EAskTextOptions : DWORD
{
    kAskTextNumeric = 0x1000,      // the typed answer takes digits only
    kAskTextSelectorList = 0x2000, // the answer is chosen from the entries
    kAskTextForceSelection = 0x4000,
    kAskTextSortList = 0x8000,
    kAskTextRadioButtons = 0x10000,
    kAskTextRadioRow = 0x20000,
};

// The ranges of the pages' numbers. Widths, lengths and line counts read from a form file are held to
// them before a question is made, so that no stored number sizes a field beyond what the page allows.
inline constexpr int kAskTextMostChars = 255;
inline constexpr int kAskTextDefaultWidth = 20;
inline constexpr int kAskTextDefaultHeight = 2;
inline constexpr int kAskTextDefaultMaxLines = 20;
// A selector list offers at most this many entries; the rest of a longer stored list is left out.
inline constexpr int kAskTextMostEntries = 1000;

// A stored number held to a page's range: the not-given number gives the fallback, others the nearest
// end of the range.
int HeldToPageRange(int value, int lowest, int highest, int fallback);

// One selector list entry: "shown;value" shows the part before the first ";" and yields the part after
// it, each trimmed; an entry without ";" shows and yields itself, trimmed.
void SplitSelectorEntry(const CString& entry, CString& shown, CString& value);

// Kind 3, "Ask-Text" as one line.
class CTextFromAskTextSource : public CMergeDataSource
{
    DECLARE_DYNAMIC(CTextFromAskTextSource)
public:
    CTextFromAskTextSource();
    CTextFromAskTextSource(const CTextFromAskTextSource& other) = default;
    CTextFromAskTextSource& operator=(const CTextFromAskTextSource& other) = default;
    bool operator==(const CTextFromAskTextSource& other) const;

    void Reset();
    // "d", the base part, Default, Width, MaxChars, MinChars, Options, Entries as one packed list.
    CString WriteText() const override;
    // "a" with 5 elements, "b" with 6 (Options), "c" with 7 (MinChars), "d" with 8 (Entries).
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override { return MakeMergePartPage(*this, kAskTextDialog); }

    BOOL Prepare(SMergeEvaluation& eval, int& flagValue, CString& text) override;
    BOOL Collect(SMergeEvaluation& eval, int& flagValue, CString& text) override;

    CString m_strDefault;
    int m_nWidth;
    int m_nMaxChars;
    int m_nMinChars;
    DWORD m_nOptions;
    CStringArray m_entries;

protected:
    // Default expanded for the record, or the remembered answer.
    void EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text) override;
};

// Kind 7, "Ask-Text" in several lines.
class CTextMultiFromAskSource : public CMergeDataSource
{
    DECLARE_DYNAMIC(CTextMultiFromAskSource)
public:
    CTextMultiFromAskSource();
    CTextMultiFromAskSource(const CTextMultiFromAskSource& other) = default;
    CTextMultiFromAskSource& operator=(const CTextMultiFromAskSource& other) = default;
    bool operator==(const CTextMultiFromAskSource& other) const;

    void Reset();
    // "a", the base part, Default, Width, Height, MaxChars, MaxLines.
    CString WriteText() const override;
    // Only "a" with 7 elements.
    BOOL ReadText(LPCTSTR text) override;
    CMergeFieldPartDlg* CreateEditDialog() override { return MakeMergePartPage(*this, kAskMultiTextDialog); }

    BOOL Prepare(SMergeEvaluation& eval, int& flagValue, CString& text) override;
    BOOL Collect(SMergeEvaluation& eval, int& flagValue, CString& text) override;

    CString m_strDefault;
    int m_nWidth;
    int m_nHeight;
    int m_nMaxChars;
    int m_nMaxLines;

protected:
    // Default as stored, without expansion, or the remembered answer.
    void EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text) override;
};
