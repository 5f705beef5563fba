/*
 * Makes new items of a document list document forms, and installs the maker that picks a list's
 * class by form kind; kinds other than document and HTML get the plain list type.
 */
#include "forms/model/DocFormListType.h"

#include "forms/model/DocForm.h"
#include "forms/model/HtmlFormItemKind.h"

IMPLEMENT_DYNAMIC(CDocFormListType, CFormListType)

CRuntimeClass* CDocFormListType::GetItemClass() const
{
    return RUNTIME_CLASS(CDocForm);
}

void InstallDocumentFormLists()
{
    SetFormListTypeMaker([](CRegister* reg, int kind, BOOL forms) -> std::unique_ptr<CFormListType> {
        if (kind == kFormKindDocument) return std::make_unique<CDocFormListType>(reg, forms);
        if (kind == kFormKindHtml) return std::make_unique<CHtmlFormItemKind>(reg, forms);
        return std::make_unique<CFormListType>(reg, kind, forms);
    });
}
