/*
 * Lets code that knows only CMergeQuestionList build and read an entry dialog, by forwarding each
 * call to a CEntryLayout.
 */
#pragma once
// The data-source kinds' questions put into the generic entry dialog's field list.

#include "merge/MergeQuestionList.h"

// A declaration is enough here, as the class holds only a reference; the source file includes the
// full type.
class CEntryLayout;

class CMergeEntryQuestions : public CMergeQuestionList
{
public:
    // The layout is borrowed, not copied: it must outlive this object, and the fields added stay
    // in it afterwards.
    explicit CMergeEntryQuestions(CEntryLayout& layout) : m_layout(layout) {}

    // Like the other Add methods, returns the number by which the field's answer is read later.
    int AddTextField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, LPCTSTR text, int width,
                     int minLength, int maxLength) override;
    int AddMultiLineField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, LPCTSTR text, int width,
                          int visibleLines, int maxLineLength, int maxLines) override;
    int AddNumberField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, int value, int minimum,
                       int maximum) override;
    int AddDateField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group,
                     const CPartialDate& date) override;
    int AddAmountField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group,
                       const CCurrencyAmount& amount) override;
    int AddFlagField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, int value, LPCTSTR text0,
                     LPCTSTR text1, LPCTSTR text2) override;
    int AddChoiceField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, const CStringArray& shown,
                       const CStringArray& values, LPCTSTR value, int width) override;
    int AddRecordField(LPCTSTR label, LPCTSTR help, DWORD flags, LPCTSTR group, int record, int defaultRecord,
                       CRegister* pRegister, int key, LPCTSTR indexTitle) override;

    // The field must be a number that an Add method returned for this same layout.
    CString GetText(int field) const override;
    CString GetChoiceValue(int field) const override;
    int GetNumber(int field) const override;
    CPartialDate GetDate(int field) const override;
    CCurrencyAmount GetAmount(int field) const override;
    int GetIntValue(int field) const override;

private:
    // Being a reference, it ties the object to one layout for life and rules out assignment.
    CEntryLayout& m_layout;
};
