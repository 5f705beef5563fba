#include "store/document/DatabaseDocument.h"
#include "store/document/SampleContacts.h"
#include "store/document/SampleValues.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "persist/UiServices.h"
#include "text/TermTable.h"
#include "values/PartialDate.h"

#include <utility>

namespace {
// The bulk update kind of adding records.
constexpr int kAddingUpdate = 1;

CDatabaseDocument::SampleLookupValues& InstalledSampleLookupValues()
{
    static CDatabaseDocument::SampleLookupValues source;
    return source;
}
} // namespace

int ThisYear()
{
    CPartialDate today;
    today.SetToday();
    return today.m_nYear;
}

CDatabaseDocument::SampleLookupValues CDatabaseDocument::SetSampleLookupValues(SampleLookupValues source)
{
    return std::exchange(InstalledSampleLookupValues(), std::move(source));
}

void CDatabaseDocument::CreateSampleData(int year)
{
    CNamedStringMap values;
    StartSampleValues(values, year);
    AddRegionalSampleContacts(values);
    CStringArray added;
    if (InstalledSampleLookupValues()) InstalledSampleLookupValues()(values, added);
    BeginUpdate(kAddingUpdate);
    for (int n = 0; n < m_registers.GetCount(); ++n) {
        CRegister* pRegister = m_registers.GetAt(n);
        if (CRecord* prototype = pRegister->GetPrototype()) prototype->AddSampleData(*pRegister, values);
    }
    EndUpdate(TRUE);
    if (added.GetSize() > 0)
        GetUiServices().ShowMessage(SubstitutedTerms(DescribeAddedLookupEntries(added)),
                                    kMessageBoxInformation, 0);
}
