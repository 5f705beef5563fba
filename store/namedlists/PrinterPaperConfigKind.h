#pragma once
// The printer/paper configurations of a registers document (the breeding database and each lookup
// database). Four standard configurations are always present; they may be edited but not renamed or
// deleted.

#include "resources/named_lists.h"
#include "store/namedlists/DocumentItemTypes.h"

class CPrinterPaperConfigKind : public CRegistersItemType
{
    DECLARE_DYNAMIC(CPrinterPaperConfigKind)
public:
    static constexpr LPCTSTR kPortrait = "Default-Portrait";
    static constexpr LPCTSTR kLandscape = "Default-Landscape";
    static constexpr LPCTSTR kLabels = "Default-Labels";
    static constexpr LPCTSTR kEnvelope = "Default-Envelope";

    CPrinterPaperConfigKind();

    // Writes each standard configuration that is missing or whose text does not read; a valid one,
    // changed by the user or not, is left as it is. Nothing is marked modified.
    void AddDefaults(LPARAM context) override;
    // The standard names, in their order.
    void GetInternalNames(CStringArray& names) const override;
    CRuntimeClass* GetItemClass() const override;

    // The word added to the Configure dialog's buttons.
    CString GetButtonWord() const override { return "Configuration"; }
    // A configuration's summary names its printer and paper.
    UINT GetConfigureDialogId() const override { return IDD_CONFIGURE_ITEMS_WIDE; }
};
