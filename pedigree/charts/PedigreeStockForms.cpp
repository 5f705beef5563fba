/*
 * Works out which stock forms a pedigree type offers and files them in a record schema. For every
 * field set it goes through layouts, table styles and generation counts, keeps the default
 * combinations and the named extras, and passes them on as one definition text. The extras are
 * given their older titles last, by names put together in the same way as in the definitions.
 * ListPedigreeFieldSets and RegisterRecordPedigreeForms supply the usual arguments.
 */
#include "pedigree/charts/PedigreeStockForms.h"

#include "pedigree/charts/PedigreeFormType.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/RecordSchema.h"

namespace {

struct CTableStyle
{
    // The name goes into the form's name, the code into its data text, where
    // ApplyPedigreeStockData reads it back; a new style needs a case there too.
    LPCTSTR name;
    char code;
};

// In the order the stock forms are listed.
constexpr CTableStyle kTableStyles[] = {
    {"Table", 't'}, {"Boxed", 'x'}, {"Bracketed", 'k'}, {"Variable Table", 'v'}};

bool IsExtraOf(const std::vector<CPedigreeExtraForm>& extras, int fieldSetId, const CString& formName)
{
    // The whole name must match, so an extra whose layout, style or generations differ from every
    // combination adds no form.
    for (const CPedigreeExtraForm& extra : extras)
        if (extra.fieldSetId == fieldSetId && formName == extra.name) return true;
    return false;
}

} // namespace

CString PedigreeStockFormName(LPCTSTR tableStyle, LPCTSTR layout, int generations)
{
    CString name;
    // Extras are matched against this text, so a change of the format would stop them from being
    // found.
    name.Format("%s, %s - %d G", tableStyle, layout, generations);
    return name;
}

void RegisterPedigreeStockForms(CRecordSchema& schema, CPedigreeFormType* type,
                                const std::vector<int>& generationCounts, int defaultGenerations,
                                LPCTSTR printerPaper, const std::vector<CPedigreeFieldSet>& fieldSets,
                                const std::vector<CPedigreeExtraForm>& extras)
{
    schema.RegisterItemByKind(type);
    CStringArray layouts;
    CDWordArray combinable;
    // The two arrays run in parallel: combinable[i] belongs to layouts[i].
    type->ListLayouts(layouts, combinable);
    for (const CPedigreeFieldSet& fieldSet : fieldSets) {
        // The wizard's overall styles.
        schema.AddFormStyle(type->GetRuntimeClass(), fieldSet.name, fieldSet.id);
        CString definitions;
        for (int i = 0; i < layouts.GetSize(); ++i) {
            for (const CTableStyle& style : kTableStyles) {
                for (const int generations : generationCounts) {
                    const CString name = PedigreeStockFormName(style.name, layouts[i], generations);
                    // With counts 3, 4 and 5 and a default of 3, an enabled field set gets just
                    // "t3" for each combinable layout. A "Table" form of five generations, "t5",
                    // needs an extra that names it.
                    const bool byDefault = fieldSet.enabled && generations == defaultGenerations &&
                                           combinable[i] != 0 && style.code == 't';
                    if (!byDefault && !IsExtraOf(extras, fieldSet.id, name)) continue;
                    CString data;
                    data.Format("%c%d", style.code, generations);
                    // The semicolon stands between definitions, so none goes before the first.
                    if (!definitions.IsEmpty()) definitions += ";";
                    definitions +=
                        BuildDefinitionText(layouts[i], " - " + name, printerPaper, 0, data, nullptr);
                }
            }
        }
        // A field set without forms still has its style, added above, but defines nothing.
        if (!definitions.IsEmpty()) schema.DefineFromText(*type, fieldSet.id, fieldSet.name, definitions);
    }
    for (const CPedigreeExtraForm& extra : extras) {
        // Joins the type, column style and form names with " - ", the separator that also precedes
        // the form name in the definition text.
        const CString name =
            type->m_strName + " - " + GetColumnStyleName(extra.fieldSetId) + " - " + extra.name;
        schema.SetBuiltInFormTitle(*type, name, extra.oldName, extra.number != 0);
    }
}

std::vector<CPedigreeFieldSet> ListPedigreeFieldSets(int options)
{
    CArray<int, int> codes;
    CStringArray names;
    CArray<int, int> variety;
    ListColumnStyles(codes, names, variety, options);
    std::vector<CPedigreeFieldSet> fieldSets;
    // The three arrays are parallel; a non-zero variety enables the default forms of the field
    // set.
    for (int i = 0; i < codes.GetSize(); ++i)
        fieldSets.push_back({codes[i], names[i], variety[i] != 0});
    return fieldSets;
}

void RegisterRecordPedigreeForms(CRecordSchema& schema, CPedigreeFormType* type, int fieldSetOptions,
                                 const std::vector<CPedigreeExtraForm>& extras)
{
    RegisterPedigreeStockForms(schema, type, {3, 4, 5}, 3, "Default-Landscape",
                               ListPedigreeFieldSets(fieldSetOptions), extras);
}
