// The pages a record type shows in the record window: the form page unless the type adds others.

#include "store/records/Record.h"

namespace {

CRecord::CFormPageAdder g_formPageAdder = nullptr;

} // namespace

void CRecord::SetFormPageAdder(CFormPageAdder adder)
{
    g_formPageAdder = adder;
}

void CRecord::AddViewPages(CTabContainer& container, CCreateContext* context)
{
    if (g_formPageAdder) g_formPageAdder(container, "", context);
}
