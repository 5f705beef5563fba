#pragma once
// CFollowUpValues: the initial values of a record that a register hook's follow-up adds (an appointment
// for a vet visit, a vet record for a vaccination), owned while the record is entered and handed to the
// register as its presets.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CPartialDate;

class CFollowUpValues
{
public:
    CFollowUpValues() = default;
    ~CFollowUpValues();
    CFollowUpValues(const CFollowUpValues&) = delete;
    CFollowUpValues& operator=(const CFollowUpValues&) = delete;

    void AddLink(int fieldId, int record);
    void AddText(int fieldId, const CString& text);
    // A date without a year gives no value.
    void AddDate(int fieldId, const CPartialDate& date);

    const CObArray& GetPresets() const { return m_presets; }

private:
    CObArray m_presets;
};
