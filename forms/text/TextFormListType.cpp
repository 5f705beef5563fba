#include "forms/text/TextFormListType.h"

#include "forms/text/TextForm.h"
#include "store/schema/FormType.h"

IMPLEMENT_DYNAMIC(CTextFormListType, CFormListType)

namespace {

// The maker that the text lists' maker took over from, for the other kinds.
FormListTypeMaker g_otherKinds = nullptr;

std::unique_ptr<CFormListType> MakeFormLists(CRegister* reg, int kind, BOOL forms)
{
    if (kind == kFormKindText) return std::make_unique<CTextFormListType>(reg, forms);
    return g_otherKinds ? g_otherKinds(reg, kind, forms) : std::make_unique<CFormListType>(reg, kind, forms);
}

} // namespace

CTextFormListType::CTextFormListType(CRegister* reg, BOOL forms) : CFormListType(reg, kFormKindText, forms) {}

CRuntimeClass* CTextFormListType::GetItemClass() const
{
    return RUNTIME_CLASS(CTextForm);
}

void InstallTextFormLists()
{
    const FormListTypeMaker previous = SetFormListTypeMaker(MakeFormLists);
    if (previous != MakeFormLists) g_otherKinds = previous;
}
