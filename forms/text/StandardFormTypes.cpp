/*
 * Registers the form types that record types have in common, along with their styles and stock
 * forms. RegisterStandardFormTypes files the document type, runs the caller's optional hook for
 * further document types, then files the text type and the custom type. FileStyledFormType does
 * the work for the two styled ones.
 */
#include "forms/text/StandardFormTypes.h"

#include "forms/text/CustomFormType.h"
#include "forms/text/RecordDetailsFormTypes.h"
#include "store/schema/RecordSchema.h"

// The first style becomes the default; an empty list leaves the default alone and files no stock
// forms.
void FileStyledFormType(CRecordSchema& schema, CFormType* type, const std::vector<CDetailsFormStyle>& styles,
                        const std::vector<CDetailsSampleForm>& samples)
{
    schema.RegisterItemByKind(type);
    const int kind = type->GetKind();
    type->EnsureLoaded();
    if (!styles.empty()) type->m_defaultChoice.m_nStyleId = styles.front().id;
    for (const CDetailsFormStyle& style : styles) {
        schema.AddFormStyle(type->GetRuntimeClass(), style.name, style.id);
        schema.AddBuiltInForm(kind, type->m_strName + " - " + style.name, type->m_strName,
                              type->m_defaultChoice.m_strLayoutName, style.id, "", 0, TRUE, FALSE, "", "");
    }
    // Runs after the stock forms are filed because it refers to them by the same composed name,
    // such as "Record Details - All Details"; a sample's styleName must therefore equal a style's
    // name exactly.
    for (const CDetailsSampleForm& sample : samples)
        schema.SetBuiltInFormTitle(*type, type->m_strName + " - " + sample.styleName, sample.title,
                                   sample.makeDefault);
}

const std::vector<CDetailsFormStyle>& CommonDetailsStyles()
{
    static const std::vector<CDetailsFormStyle> styles = {
        {0, "Admin"}, {1, "All Details"}, {2, "Notes"}, {3, "User Defined Fields"}};
    return styles;
}

const std::vector<CDetailsSampleForm>& CommonDetailsSampleForms()
{
    static const std::vector<CDetailsSampleForm> samples = {
        {"All Details", "All Details", true}, {"Admin", "Admin", false}, {"Notes", "Notes", false}};
    return samples;
}

void RegisterStandardFormTypes(CRecordSchema& schema, const CStandardFormTypes& types)
{
    FileStyledFormType(schema, new CRecordDetailsDocFormType, types.documentStyles, types.sampleForms);
    if (types.addDocumentTypes) types.addDocumentTypes(schema);
    // Text forms use the document samples unless they have their own.
    FileStyledFormType(schema, new CRecordDetailsTextFormType(types.titleTemplate), types.textStyles,
                       types.textSampleForms.empty() ? types.sampleForms : types.textSampleForms);
    schema.RegisterItemByKind(new CCustomFormType(types.titleTemplate, types.summaryTemplate));
}
