#pragma once
// What the data-source kinds ask of the printing window's list of questions: they add their questions
// before output and read the answers after it. The window half implements it over the generic entry
// dialog's field list.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

class CCurrencyAmount;
class CPartialDate;
class CRegister;

// An optional number left empty, and the number that stands for no number in remembered answers.
inline constexpr int kMergeNoNumber = 1000000000;

class CMergeQuestionList
{
public:
    virtual ~CMergeQuestionList() = default;

    // Each answers the new question's index.
    virtual int AddTextField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, LPCTSTR text, int width,
                             int minLength, int maxLength) = 0;
    virtual int AddMultiLineField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, LPCTSTR text,
                                  int width, int visibleLines, int maxLineLength, int maxLines) = 0;
    virtual int AddNumberField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, int value,
                               int minimum, int maximum) = 0;
    virtual int AddDateField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group,
                             const CPartialDate& date) = 0;
    virtual int AddAmountField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group,
                               const CCurrencyAmount& amount) = 0;
    // The texts of the answers 0, 1 and 2 (the third only for an optional question).
    virtual int AddFlagField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, int value,
                             LPCTSTR text0, LPCTSTR text1, LPCTSTR text2) = 0;
    // A choice among the shown texts, each yielding the value at its place; `value` is offered first.
    virtual int AddChoiceField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group,
                               const CStringArray& shown, const CStringArray& values, LPCTSTR value,
                               int width) = 0;
    // A question for a record of `pRegister`: every question with the same register and key is one
    // question, whose index is answered; it is required as soon as one of them is.
    virtual int AddRecordField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, int record,
                               int defaultRecord, CRegister* pRegister, int key, LPCTSTR indexTitle) = 0;

    virtual CString GetText(int field) const = 0;
    // The value of the entry chosen, or the text typed where typing is allowed.
    virtual CString GetChoiceValue(int field) const = 0;
    virtual int GetNumber(int field) const = 0;
    virtual CPartialDate GetDate(int field) const = 0;
    virtual CCurrencyAmount GetAmount(int field) const = 0;
    // A flag question's answer, a record question's chosen record.
    virtual int GetIntValue(int field) const = 0;
};
