#pragma once
// The base of the eighteen data-source kinds of a merge item: the settings every kind shares (the
// question's texts and layout flags, remembering, the alternate record), their stored text, and the
// protocol by which an output run prepares the questions, collects the answers and works out values.

#include "merge/MergeEvaluation.h"
#include "merge/MergeFieldPart.h"

class CCurrencyAmount;
class CPartialDate;
class CRegistersDocument;

// Bits of the shared flags word, each bound to one check box of the kinds' common page.
enum EMergeSourceFlags : DWORD
{
    kSourceRemember = 0x1,
    kSourceShare = 0x2,
    kSourceOptional = 0x4,
    kSourceLabelAbove = 0x8,
    kSourceNewColumn = 0x10,
    kSourceNewRow = 0x20,
    kSourceStartGroup = 0x40,
    kSourceEndGroup = 0x80,
    kSourceRememberAccordingTo = 0x100,
    kSourceUseAlternateRecord = 0x200,
    kSourceWide = 0x400,
    kSourceSeparator = 0x800,
    kSourceGlobal = 0x1000,
    kSourceYOffsetLabel = 0x2000,
    kSourceHorzPlacement = 0x4000,
    kSourceHorzPlacementInGroup = 0x8000,
    kSourceNarrow = 0x10000,
};
inline constexpr DWORD kSourceDefaultFlags = kSourceOptional | kSourceYOffsetLabel;
inline constexpr DWORD kSourceAllFlags = 0x1FFFF;
// The last alternate record: twenty for each of the nine record types.
inline constexpr int kMaxAlternateRecord = 179;

class CMergeDataSource : public CMergeFieldPart
{
    DECLARE_DYNAMIC(CMergeDataSource)
public:
    // The packed base part: "b", the part's text, Flags, Prompt, PopupHelp, RememberText, GroupText,
    // FormatElement, AlternateRecord, ListBy.
    CString WriteBaseText() const;
    // "b" with 10 elements or "a" with 9 (no PopupHelp). Does not reset: the kind resets first.
    BOOL ReadBaseText(LPCTSTR text);

    // Adds the kind's questions to the list, or works out the value at once. FALSE gives up the output.
    virtual BOOL Prepare(SMergeEvaluation& eval, int& flagValue, CString& text) = 0;
    // Takes the answers. FALSE: a text refers to an item without a value yet; try again later.
    virtual BOOL Collect(SMergeEvaluation& eval, int& flagValue, CString& text) = 0;
    // Works out the value without asking. A kind already busy with its own value returns at once and
    // leaves the value as it is, so that a circle of references ends at its first repeated kind.
    void Evaluate(SMergeEvaluation& eval, int& flagValue, CString& text);

    BOOL IsAsk() const { return m_bIsAsk; }
    BOOL UsesAlternateRecord() const { return m_bIsField && (m_nFlags & kSourceUseAlternateRecord); }
    BOOL HasFormatElement() const { return m_bHasFormatElement; }

    // The generic entry dialog's flags that the layout bits ask for.
    DWORD GetQuestionFlags() const;
    // The record question of a kind that uses an alternate record, shared with every kind that names
    // the same one; its answer after the dialog; the register and record chosen (FALSE for none).
    BOOL PrepareAlternateRecord(SMergeEvaluation& eval);
    BOOL CollectAlternateRecord(SMergeEvaluation& eval);
    BOOL GetAlternateRecord(const SMergeEvaluation& eval, CRegister*& pRegister, int& record) const;

    // Remembered answers. Read: TRUE when the key is stored, the text then set. Store: TRUE, the
    // database marked modified when the text changed. Both FALSE, touching nothing, when the
    // RememberText refers to an item without a value yet.
    enum ERememberMode
    {
        kRememberRead,
        kRememberStore,
    };
    BOOL RememberedValue(const SMergeEvaluation& eval, ERememberMode mode, LPCTSTR valueName, CString& text);
    // A number from -999,999,999 to 999,999,999; kMergeNoNumber for none or a text that is no such number.
    BOOL RememberedNumber(const SMergeEvaluation& eval, ERememberMode mode, int& value,
                          LPCTSTR valueName = "int");
    // Kept as "dd/mm/yyyy"; the empty date for none or a text that does not read.
    BOOL RememberedDate(const SMergeEvaluation& eval, ERememberMode mode, CPartialDate& date,
                        LPCTSTR valueName = "date");
    // Kept as "X.Y" or "-X.Y"; no amount for none or a text that does not read.
    BOOL RememberedAmount(const SMergeEvaluation& eval, ERememberMode mode, CCurrencyAmount& amount,
                          LPCTSTR valueName = "currency");
    // A flag state 0, 1 or 2. A stored text that is not one of them leaves `value` (the item's
    // default) as it was, so that no number outside the three states reaches a flag question.
    BOOL RememberedFlag(const SMergeEvaluation& eval, ERememberMode mode, int& value,
                        LPCTSTR valueName = "bool");

    // The text with every "?Id" replaced by that item's value and "?$print" / "?$display" by "1" or
    // "0". FALSE when, in the resolve phase, an item referred to has no value yet.
    static BOOL ExpandItemReferences(const CString& text, const SMergeEvaluation& eval, CString& result);
    // The angle fields of the record filled in, every "_" made a blank, the bracket markup expanded.
    static CString ExpandForRecord(const CString& text, CRegister* pRegister, int record);
    // The named element of a field's text, as the data format that the record names decodes it; the text
    // unchanged when the name is empty or the format cannot be found.
    static CString ApplyFormatElement(const CString& text, CRegister* pRegister, int record, int fieldId,
                                      const CString& element, const CString& separator);

    BOOL m_bIsAsk = FALSE;
    BOOL m_bIsField = FALSE;
    BOOL m_bHasFormatElement = FALSE;
    DWORD m_nFlags = kSourceDefaultFlags;
    CString m_strPrompt;
    CString m_strPopupHelp;
    CString m_strRememberText;
    CString m_strGroupText;
    CString m_strFormatElement;
    int m_nAlternateRecord = 0;
    CString m_strListBy;
    // Run time only, never stored.
    int m_nQuestionId = -1;
    int m_nAlternateQuestionId = -1;
    int m_nAlternateRecordNumber = kMergeNoRecord;
    int m_nBusy = 0;

protected:
    // Each kind's constructor says what it is, then resets.
    CMergeDataSource(BOOL isAsk, BOOL isField, BOOL hasFormatElement);
    CMergeDataSource(const CMergeDataSource& other) = default;
    // Copies the stored settings, not the run-time fields.
    CMergeDataSource& operator=(const CMergeDataSource& other);
    bool operator==(const CMergeDataSource& other) const;

    // The stored settings at their defaults and the run-time fields cleared; what the kind is stays.
    void ResetBase();
    // The kind's own work of Evaluate, called while Busy guards it.
    virtual void EvaluateValue(SMergeEvaluation& eval, int& flagValue, CString& text) = 0;
};
