#pragma once
// A contact printed as an address label or onto an envelope: two document form types whose layouts
// hold one "Name & Address" box (the envelope's second layout puts the user's logo above it), into
// which a new form writes the name-and-address markup of the chosen style.

#include "forms/model/DocFormType.h"

class CRecordSchema;

// The box each style fills; a form without it (a layout changed by other means) is left as read.
inline constexpr LPCTSTR kNameAndAddressBox = "Name & Address";

class CLabelFormType : public CDocFormType
{
    DECLARE_DYNAMIC(CLabelFormType)
public:
    static constexpr int kKindNumber = 45;
    // Configure Form with the style and the printer/paper.
    static constexpr UINT kWizardDialog = 464;

    CLabelFormType();
    // Styles 0 name and address, 1 with the phone line, 2 with the country line.
    void AdjustForm(CRegister* reg, CConfigItem& form, int styleId, LPARAM extra) override;
};

class CEnvelopeFormType : public CDocFormType
{
    DECLARE_DYNAMIC(CEnvelopeFormType)
public:
    static constexpr int kKindNumber = 44;
    // Configure Form with the layout, the style and the printer/paper.
    static constexpr UINT kWizardDialog = 465;
    static constexpr LPCTSTR kLogoLayout = "Name & Address & Logo";

    CEnvelopeFormType();
    // Styles 0 name and address, 1 with the country line.
    void AdjustForm(CRegister* reg, CConfigItem& form, int styleId, LPARAM extra) override;
};

// Files both types with the contact schema, with their styles and ready-made forms from the contact's
// stock rows ("Label", "Envelope"), and the samples a new database holds.
void AddContactAddressForms(CRecordSchema& schema);
