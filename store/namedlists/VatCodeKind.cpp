#include "store/namedlists/VatCodeKind.h"

#include "persist/PreferenceValues.h"
#include "store/namedlists/VatCodeItem.h"

IMPLEMENT_DYNAMIC(CVatCodeKind, CDatabaseItemType)

namespace {

struct CBuiltInVatCode
{
    LPCTSTR name;
    LPCTSTR code;
    LPCTSTR rate;
};

// In the order in which missing codes are put back.
constexpr CBuiltInVatCode kBuiltInVatCodes[] = {
    {"Zero-rated", "Z", "0"},
    {"Exempt", "E", "0"},
    {"Standard", "S", "17.5"},
    {"Not Registered", "N", "0"},
};

// The list's words follow the tax preference as it was when the program started: changing it asks
// for a restart, like the VAT and tax terms.
BOOL TaxWasVatAtStart()
{
    static const BOOL vat = TaxIsVAT;
    return vat;
}

} // namespace

CVatCodeKind::CVatCodeKind()
{
    const BOOL vat = TaxWasVatAtStart();
    m_strSingular = vat ? "VAT Code" : "Tax Code";
    m_strPlural = vat ? "VAT Codes" : "Tax Codes";
    m_strHelp =
        "This list of ~vat~ codes may be ~customised~ by first selecting the Configure menu, then the "
        "Accounts sub-menu, and then ~VAT~ Codes...";
}

void CVatCodeKind::AddDefaults(LPARAM)
{
    for (const CBuiltInVatCode& builtIn : kBuiltInVatCodes) {
        CVatCodeItem item;
        CString text;
        if (m_items.Lookup(builtIn.name, text) && item.FromText(text)) continue;
        item.Reset();
        item.m_strCode = builtIn.code;
        item.m_rate.Parse(builtIn.rate);
        SetItem(builtIn.name, item.ToText(), item.m_nPictureKind);
    }
}

CRuntimeClass* CVatCodeKind::GetItemClass() const
{
    return RUNTIME_CLASS(CVatCodeItem);
}

void CVatCodeKind::GetFixedNames(CStringArray& names) const
{
    names.RemoveAll();
}

void CVatCodeKind::GetInternalNames(CStringArray& names) const
{
    names.RemoveAll();
    for (LPCTSTR name : {"Standard", "Zero-rated", "Exempt", "Not Registered"})
        names.Add(name);
}
