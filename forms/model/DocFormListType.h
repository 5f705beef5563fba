#pragma once
// The two lists of document forms and document form templates of a record type, whose items are
// document forms.

#include "store/registers/FormListType.h"
#include "store/schema/FormType.h"

class CDocFormListType : public CFormListType
{
    DECLARE_DYNAMIC(CDocFormListType)
public:
    CDocFormListType(CRegister* reg, BOOL forms) : CFormListType(reg, kFormKindDocument, forms) {}

    // A new item is an empty document form.
    CRuntimeClass* GetItemClass() const override;
};

// Makes every register's document lists of this class, and its HTML lists `CHtmlFormItemKind`s.
void InstallDocumentFormLists();
