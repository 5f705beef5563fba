/*
 * Files a cover sheet form type in a record schema. For each style it joins the definitions of the
 * layouts offered into one text and hands that to the schema, then gives the ready-made forms
 * their display names.
 */
#include "pedigree/charts/CoverSheetForms.h"

#include "pedigree/charts/CoverSheetFormType.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/RecordSchema.h"

namespace {

// Style and layout name must both match, so a ready form adds its layout to its own style alone.
bool HasReadyForm(const std::vector<CCoverSheetReadyForm>& readyForms, int style, const CString& layout)
{
    for (const CCoverSheetReadyForm& form : readyForms)
        if (form.columnStyle == style && layout == form.layoutName) return true;
    return false;
}

} // namespace

void RegisterCoverSheetForms(CRecordSchema& schema, CCoverSheetFormType* type,
                             const std::vector<CCoverSheetStyle>& styles,
                             const std::vector<CCoverSheetReadyForm>& readyForms)
{
    schema.RegisterItemByKind(type);
    CStringArray layouts;
    CDWordArray allStyles;
    type->ListLayouts(layouts, allStyles);
    for (const CCoverSheetStyle& style : styles) {
        // The wizard's overall styles.
        schema.AddFormStyle(type->GetRuntimeClass(), style.name, style.code);
        CString definitions;
        for (int i = 0; i < layouts.GetSize(); ++i) {
            const CString& layout = layouts[i];
            // A style with allLayouts off offers just the layouts its ready forms name; with it
            // on, a layout not marked for all styles still needs a ready form.
            if (!(style.allLayouts && allStyles[i]) && !HasReadyForm(readyForms, style.code, layout))
                continue;
            // Semicolons separate the definitions, with none before the first.
            if (!definitions.IsEmpty()) definitions += ";";
            definitions += BuildDefinitionText(layout, " - " + layout, "", 0, "", nullptr);
        }
        schema.DefineFromText(*type, style.code, style.name, definitions);
    }
    for (const CCoverSheetReadyForm& form : readyForms) {
        // The key joins the type's name, the column style's name and the layout name.
        const CString key =
            type->m_strName + " - " + GetColumnStyleName(form.columnStyle) + " - " + form.layoutName;
        schema.SetBuiltInFormTitle(*type, key, form.displayName, form.makeDefault);
    }
}
