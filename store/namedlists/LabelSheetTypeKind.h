#pragma once
// The label sheet types of a registers document (the breeding database and each lookup database): the
// program's stock sheets, which are always put back when missing or damaged and may be edited but not
// renamed or deleted, and the user's own.

#include "resources/named_lists.h"
#include "store/namedlists/DocumentItemTypes.h"

class CLabelSheetTypeKind : public CRegistersItemType
{
    DECLARE_DYNAMIC(CLabelSheetTypeKind)
public:
    CLabelSheetTypeKind();

    // Writes each stock sheet that is missing or whose text does not read; a valid one, changed by the
    // user or not, is left as it is. Nothing is marked modified.
    void AddDefaults(LPARAM context) override;
    // The stock names, in their order.
    void GetInternalNames(CStringArray& names) const override;
    CRuntimeClass* GetItemClass() const override;
    CString GetButtonWord() const override { return "Type"; }
    // A sheet's summary names its size and counts.
    UINT GetConfigureDialogId() const override { return IDD_CONFIGURE_ITEMS_WIDE_NAMES; }
};
