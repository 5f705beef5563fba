#include "records/contacts/ContactAddressForms.h"

#include "forms/model/DocForm.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "records/contacts/ContactStockItems.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

#include <memory>

IMPLEMENT_DYNAMIC(CLabelFormType, CDocFormType)
IMPLEMENT_DYNAMIC(CEnvelopeFormType, CDocFormType)

namespace {

// The name and the address, or two lines that say the address is missing.
#define NAME_AND_ADDRESS "\r\nj<FullName>\r\n[e*** Address ***\r\n*** Not Given ***,,[m<Address>]]"
constexpr LPCTSTR kNameAndAddress = "[" NAME_AND_ADDRESS "]";
// A phone line only when the contact has a phone number.
constexpr LPCTSTR kWithPhone = "[" NAME_AND_ADDRESS "[e,\r\n[m~Phone~]: ,[m<Phone>]]]";
constexpr LPCTSTR kWithCountry = "[" NAME_AND_ADDRESS "\r\n<Country>]";
#undef NAME_AND_ADDRESS

constexpr LPCTSTR kFixedLayout = "Fixed";
constexpr LPCTSTR kPlainEnvelopeLayout = "Name & Address";

// The logo's corner of an envelope; the address block takes the rest of the height below it.
constexpr double kLogoWidth = 40;
constexpr double kLogoHeight = 30;

// A layout of one "Name & Address" box on the printer/paper configuration, under the logo when asked:
// the box spans the printable width and whatever height the logo leaves.
CString BuildAddressLayout(LPCTSTR printerPaper, bool withLogo)
{
    CDocForm form;
    form.m_settings.m_printerPaperName = printerPaper;
    int logoId = 0;
    if (withLogo) {
        auto logo = std::make_unique<CLogoBox>();
        logo->m_geometry.m_x.Set(kAnchorPageStart, PercentOfPage(0), 0);
        logo->m_geometry.m_y.Set(kAnchorPageStart, PercentOfPage(0), 0);
        logo->m_geometry.m_width = PercentOfPage(kLogoWidth);
        logo->m_geometry.m_height = PercentOfPage(kLogoHeight);
        logoId = form.AddBox(std::move(logo));
    }
    auto address = std::make_unique<CContentsBox>(kNameAndAddressBox);
    address->m_geometry.m_x.Set(kAnchorPageStart, PercentOfPage(0), 0);
    address->m_geometry.m_width = PercentOfPage(100);
    if (withLogo) {
        address->m_geometry.m_y.Set(kAnchorAfterBox, PercentOfPage(0), logoId);
        address->m_geometry.m_height = PercentOfPage(100 - kLogoHeight);
    } else {
        address->m_geometry.m_y.Set(kAnchorPageStart, PercentOfPage(0), 0);
        address->m_geometry.m_height = PercentOfPage(100);
    }
    form.AddBox(std::move(address));
    return form.ToText();
}

// The style's markup, centred in the box in the type's text style; a style without markup empties
// the box's text.
void ApplyAddressStyle(CConfigItem& form, LPCTSTR markup, LPCTSTR textStyle)
{
    auto* docForm = dynamic_cast<CDocForm*>(&form);
    auto* box = docForm ? dynamic_cast<CContentsBox*>(docForm->FindBox(kNameAndAddressBox)) : nullptr;
    if (!box) return;
    box->m_format.m_position = 0;
    box->m_format.m_styleName = textStyle;
    box->m_format.m_text = markup ? SubstitutedTerms(markup) : CString();
}

void NameType(CDocFormType& type, LPCTSTR name, int kindNumber, UINT wizardDialog)
{
    type.m_strName = type.m_strTitle = type.m_strTitlePrefix = name;
    type.m_nDefaultImageIndex = kindNumber;
    type.m_nWizardDialogId = wizardDialog;
}

} // namespace

CLabelFormType::CLabelFormType()
{
    NameType(*this, "Label", kKindNumber, kWizardDialog);
    AddNamedEntry(kFixedLayout, BuildAddressLayout(kLabelsPrinterPaper, false), kKindNumber, TRUE, 1);
    m_strDefaultTemplateName = kFixedLayout;
}

void CLabelFormType::AdjustForm(CRegister*, CConfigItem& form, int styleId, LPARAM)
{
    static constexpr LPCTSTR kStyles[] = {kNameAndAddress, kWithPhone, kWithCountry};
    ApplyAddressStyle(form, styleId >= 0 && styleId < 3 ? kStyles[styleId] : nullptr, "Label");
}

CEnvelopeFormType::CEnvelopeFormType()
{
    NameType(*this, "Envelope", kKindNumber, kWizardDialog);
    AddNamedEntry(kPlainEnvelopeLayout, BuildAddressLayout(kEnvelopePrinterPaper, false), kKindNumber, TRUE,
                  1);
    AddNamedEntry(kLogoLayout, BuildAddressLayout(kEnvelopePrinterPaper, true), kKindNumber, TRUE, 1);
    m_strDefaultTemplateName = kPlainEnvelopeLayout;
}

void CEnvelopeFormType::AdjustForm(CRegister*, CConfigItem& form, int styleId, LPARAM)
{
    static constexpr LPCTSTR kStyles[] = {kNameAndAddress, kWithCountry};
    ApplyAddressStyle(form, styleId >= 0 && styleId < 2 ? kStyles[styleId] : nullptr, "Envelope");
}

void AddContactAddressForms(CRecordSchema& schema)
{
    for (const CContactFormType& row : ContactFormTypes()) {
        CDocFormType* type = nullptr;
        CString definitions;
        if (row.kind == "Label") {
            type = new CLabelFormType;
        } else if (row.kind == "Envelope") {
            type = new CEnvelopeFormType;
            // Each style on the plain layout and on the one with the logo.
            definitions = JoinWithSemicolons(
                {"", BuildDefinitionText(CEnvelopeFormType::kLogoLayout, " & Logo", "", 0, "", "")});
        } else {
            continue;
        }
        schema.RegisterItemByKind(type);
        if (!row.forms.empty()) type->m_defaultChoice.m_nStyleId = row.forms.front().number;
        for (const CContactStockForm& style : row.forms) {
            schema.AddFormStyle(type->GetRuntimeClass(), style.name, style.number);
            schema.DefineFromText(*type, style.number, style.name, definitions);
        }
        for (const CContactSampleForm& sample : ContactSampleForms())
            if (sample.kind == row.kind)
                schema.SetBuiltInFormTitle(*type, sample.listedName, sample.sampleName, sample.makeDefault);
    }
}
