#pragma once
// The two lists of text forms and text form templates of a record type, whose items are `CTextForm`s,
// so that their properties and organise dialogs have an item to edit.

#include "store/registers/FormListType.h"

class CTextFormListType : public CFormListType
{
    DECLARE_DYNAMIC(CTextFormListType)
public:
    CTextFormListType(CRegister* reg, BOOL forms);

    // A new item is an empty text form.
    CRuntimeClass* GetItemClass() const override;
};

// Makes every register's text lists of this class and leaves the other kinds to the maker installed
// before (the document and HTML lists' own); installed at start-up after that one.
void InstallTextFormLists();
