/*
 * Supplies the hutch card form type, its two label layouts and their registration as stock cards.
 * The constructor builds each layout once and files it as text under its name. Registration reads
 * those names back and combines them with the field sets to define the cards. The wizard is
 * reached through a factory pointer held here, so this code needs no knowledge of the windows that
 * implement it.
 */
#include "pedigree/charts/HutchCardFormType.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/DocForm.h"
#include "forms/model/PictureBoxes.h"
#include "pedigree/charts/BoxPlacing.h"
#include "pedigree/charts/PedigreeStockForms.h"
#include "pedigree/charts/WizardDetailsChoice.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/RecordSchema.h"

IMPLEMENT_DYNAMIC(CHutchCardFormType, CCoverSheetFormType)

namespace {

CoverSheetWizardFactory g_hutchCardWizardFactory = nullptr;

// The details keep a little room from the label's edges; the frame draws no line.
constexpr double kCardDetailsMargin = 0.02;
// With the picture's 48 measured from the right edge, the details cover 0 to 50 and the picture 52
// to 100, leaving a gap of 2.
constexpr double kDetailsBesidePicture = 50;
constexpr double kPictureWidth = 48;

struct CHutchCardLayoutName
{
    LPCTSTR name;
    bool withPicture;
};
// These names also serve as keys: an extra card's layoutName must equal one of them exactly to
// have an effect on the definitions.
constexpr CHutchCardLayoutName kHutchCardLayouts[] = {{"Details", false}, {"Details+Picture", true}};

bool IsHutchCardExtra(const std::vector<CHutchCardExtraForm>& extras, int fieldSetId, const CString& layout)
{
    for (const CHutchCardExtraForm& extra : extras)
        if (extra.fieldSetId == fieldSetId && layout == extra.layoutName) return true;
    return false;
}

} // namespace

// Returns the factory it replaces, so a caller can put it back later; null restores the fallback
// wizard.
CoverSheetWizardFactory SetHutchCardWizardFactory(CoverSheetWizardFactory factory)
{
    const CoverSheetWizardFactory previous = g_hutchCardWizardFactory;
    g_hutchCardWizardFactory = factory;
    return previous;
}

std::unique_ptr<CDocForm> BuildHutchCardLayout(int layout, bool withPicture)
{
    auto form = std::make_unique<CDocForm>();
    form->m_settings.m_printerPaperName = CHutchCardFormType::kLabelsPrinterPaper;
    auto details = std::make_unique<CCoverSheetElement>();
    details->m_elementSet.m_kind = layout;
    details->ResetContent();
    details->m_geometry.m_frame.SetSimple(0, kCardDetailsMargin, 0);
    PlaceAcross(*details, kAnchorPageStart, 0, withPicture ? kDetailsBesidePicture : 100);
    PlaceDown(*details, kAnchorPageStart, NoDistance(), 0, 100);
    form->AddBox(std::move(details));
    if (withPicture) {
        auto picture = std::make_unique<CPictureBox>();
        PlaceAcross(*picture, kAnchorPageEnd, 0, kPictureWidth);
        PlaceDown(*picture, kAnchorPageStart, NoDistance(), 0, 100);
        form->AddBox(std::move(picture));
    }
    return form;
}

CHutchCardFormType::CHutchCardFormType(LPCTSTR name, int layout)
    : CCoverSheetFormType(name, layout, kEntryNumber, "Hutch Card %sWizard")
{
    // Only the text of each form is kept; the form itself is destroyed at the end of the
    // statement.
    for (const CHutchCardLayoutName& card : kHutchCardLayouts)
        AddNamedEntry(card.name, BuildHutchCardLayout(layout, card.withPicture)->ToText(), -1, TRUE, 1);
}

CFormTypeWizard* CHutchCardFormType::CreateWizard(CRegister* reg, LPCTSTR layoutName, int styleId,
                                                  CWnd* parent, BOOL isForm)
{
    if (g_hutchCardWizardFactory)
        return g_hutchCardWizardFactory(*this, reg, layoutName, styleId, parent, isForm);
    // Names CDocFormType on purpose, passing over the direct base CCoverSheetFormType.
    return CDocFormType::CreateWizard(reg, layoutName, styleId, parent, isForm);
}

CStyleValue CHutchCardFormType::GetStyleDetails(int overallStyle) const
{
    CWizardDetailsChoice details;
    details.Apply(GetLayoutCode(), overallStyle < 0 ? GetDefaultPedigreeColumnStyle() : overallStyle);
    return details.m_options;
}

void RegisterHutchCardForms(CRecordSchema& schema, CHutchCardFormType* type,
                            const std::vector<CHutchCardExtraForm>& extras)
{
    schema.RegisterItemByKind(type);
    CStringArray layouts;
    CDWordArray allStyles;
    type->ListLayouts(layouts, allStyles);
    // Each field set is added as a form style, even when no card is defined for it below.
    for (const CPedigreeFieldSet& fieldSet : ListPedigreeFieldSets(0)) {
        schema.AddFormStyle(type->GetRuntimeClass(), fieldSet.name, fieldSet.id);
        CString definitions;
        for (int i = 0; i < layouts.GetSize(); ++i) {
            // A layout is taken if the field set is enabled and the layout suits all styles, or if
            // an extra names this very pair. A disabled field set with an extra for "Details" thus
            // gets that one card.
            if (!(fieldSet.enabled && allStyles[i]) && !IsHutchCardExtra(extras, fieldSet.id, layouts[i]))
                continue;
            if (!definitions.IsEmpty()) definitions += ";";
            definitions += BuildDefinitionText(layouts[i], " - " + layouts[i], "", 0, "", nullptr);
        }
        if (!definitions.IsEmpty()) schema.DefineFromText(*type, fieldSet.id, fieldSet.name, definitions);
    }
    // Titles come after the loop, once the cards of all field sets are defined. The name joins
    // type, column style and layout with " - ", as in "Type - Style - Details".
    for (const CHutchCardExtraForm& extra : extras) {
        const CString name =
            type->m_strName + " - " + GetColumnStyleName(extra.fieldSetId) + " - " + extra.layoutName;
        schema.SetBuiltInFormTitle(*type, name, extra.displayName, FALSE);
    }
}
