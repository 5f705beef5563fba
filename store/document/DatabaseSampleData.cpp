#include "store/document/DatabaseDocument.h"
#include "store/document/SampleValues.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "values/PartialDate.h"

namespace {
// The bulk update kind of adding records.
constexpr int kAddingUpdate = 1;
} // namespace

int ThisYear()
{
    CPartialDate today;
    today.SetToday();
    return today.m_nYear;
}

void CDatabaseDocument::CreateSampleData(int year)
{
    CNamedStringMap values;
    StartSampleValues(values, year);
    BeginUpdate(kAddingUpdate);
    for (int n = 0; n < m_registers.GetCount(); ++n) {
        CRegister* pRegister = m_registers.GetAt(n);
        if (CRecord* prototype = pRegister->GetPrototype()) prototype->AddSampleData(*pRegister, values);
    }
    EndUpdate(TRUE);
}
