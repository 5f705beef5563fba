/*
 * Passes each question a data-source kind asks to the entry dialog's field list, and reads the
 * answers back from it. An Add method returns the layout's own field number, which the caller
 * keeps and later hands to the Get method for that sort of field. Nothing is stored or converted
 * here, so a question has to be added before its answer is read, and both must go through the same
 * layout.
 */
#include "merge/gui/MergeEntryQuestions.h"

#include "ui/entry/EntryLayout.h"
#include "values/CurrencyAmount.h"
#include "values/PartialDate.h"

// Numbers cross in both directions unchanged. If the two constants differed, a field left empty
// would come back as a real number, so the build stops instead.
static_assert(kMergeNoNumber == kEntryNoNumber, "remembered numbers and empty entry numbers are one value");

int CMergeEntryQuestions::AddTextField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, LPCTSTR text,
                                       int width, int minLength, int maxLength)
{
    return m_layout.AddTextField(label, help, flags, group, text, width, minLength, maxLength);
}

int CMergeEntryQuestions::AddMultiLineField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group,
                                            LPCTSTR text, int width, int visibleLines, int maxLineLength,
                                            int maxLines)
{
    return m_layout.AddMultiLineField(label, help, flags, group, text, width, visibleLines, maxLineLength,
                                      maxLines);
}

int CMergeEntryQuestions::AddNumberField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, int value,
                                         int minimum, int maximum)
{
    return m_layout.AddNumberField(label, help, flags, group, value, minimum, maximum);
}

int CMergeEntryQuestions::AddDateField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group,
                                       const CPartialDate& date)
{
    return m_layout.AddDateField(label, help, flags, group, date);
}

int CMergeEntryQuestions::AddAmountField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group,
                                         const CCurrencyAmount& amount)
{
    return m_layout.AddAmountField(label, help, flags, group, amount);
}

int CMergeEntryQuestions::AddFlagField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, int value,
                                       LPCTSTR text0, LPCTSTR text1, LPCTSTR text2)
{
    return m_layout.AddFlagField(label, help, flags, group, value, text0, text1, text2);
}

// The layout takes the values by pointer and has three more arguments that CMergeQuestionList does
// not offer; they are passed as none.
int CMergeEntryQuestions::AddChoiceField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group,
                                         const CStringArray& shown, const CStringArray& values, LPCTSTR value,
                                         int width)
{
    return m_layout.AddChoiceField(label, help, flags, group, shown, &values, value, width, nullptr, 0,
                                   nullptr);
}

int CMergeEntryQuestions::AddRecordField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, int record,
                                         int defaultRecord, CRegister* pRegister, int key, LPCTSTR indexTitle)
{
    return m_layout.AddRecordField(label, help, flags, group, record, defaultRecord, pRegister, key,
                                   indexTitle);
}

CString CMergeEntryQuestions::GetText(int field) const
{
    return m_layout.GetText(field);
}

// Reads the layout's GetChoice; the two names differ, but no mapping is done between them.
CString CMergeEntryQuestions::GetChoiceValue(int field) const
{
    return m_layout.GetChoice(field);
}

// A field left empty gives kEntryNoNumber, which the assertion above makes equal to
// kMergeNoNumber, so callers can test for either.
int CMergeEntryQuestions::GetNumber(int field) const
{
    return m_layout.GetNumber(field);
}

CPartialDate CMergeEntryQuestions::GetDate(int field) const
{
    return m_layout.GetDate(field);
}

CCurrencyAmount CMergeEntryQuestions::GetAmount(int field) const
{
    return m_layout.GetAmount(field);
}

// A reader of its own beside GetNumber, because the layout keeps the two apart; the caller picks
// the one that suits the field it added.
int CMergeEntryQuestions::GetIntValue(int field) const
{
    return m_layout.GetIntValue(field);
}
