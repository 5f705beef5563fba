#pragma once
// The form types every record type offers whatever else it has: Record Details as document and as
// text forms, and Custom Forms, with the record type's other document form types between them. Filed
// in the record type's schema with the Record Details styles and a stock template for each style; the
// forms a new database gets are the styles named as sample forms.

#include "platform/base/String.h"

#include <vector>

class CFormType;
class CRecordSchema;

struct CDetailsFormStyle
{
    int id;
    CString name;
};

// A Record Details stock template that a new database also holds as a form under `title`.
struct CDetailsSampleForm
{
    CString styleName;
    CString title;
    bool makeDefault;
};

struct CStandardFormTypes
{
    // Titles a record in text forms ("<FullName>" for contacts).
    CString titleTemplate;
    // The record type's summary template, the example of a new custom form.
    CString summaryTemplate;
    std::vector<CDetailsFormStyle> documentStyles;
    std::vector<CDetailsFormStyle> textStyles;
    // The document kind's, and the text kind's too unless `textSampleForms` holds any.
    std::vector<CDetailsSampleForm> sampleForms;
    // The record type's further document form types (letters, merge forms), filed right after the
    // document Record Details type so that they keep their place in the type's list.
    void (*addDocumentTypes)(CRecordSchema& schema) = nullptr;
    // The text kind's, for a record type whose two kinds offer different sample forms (the animal).
    std::vector<CDetailsSampleForm> textSampleForms = {};
};

// The styles most record types describe: "Admin", "All Details", "Notes", "User Defined Fields".
const std::vector<CDetailsFormStyle>& CommonDetailsStyles();
// "All Details" (the default form), "Admin" and "Notes".
const std::vector<CDetailsSampleForm>& CommonDetailsSampleForms();

void RegisterStandardFormTypes(CRecordSchema& schema, const CStandardFormTypes& types);

// Files a form type whose stock forms are styles of its one layout: the styles go to the type's class,
// the first becoming its default; each style is a stock template named "<type> - <style>", some of them
// also forms of a new database.
void FileStyledFormType(CRecordSchema& schema, CFormType* type, const std::vector<CDetailsFormStyle>& styles,
                        const std::vector<CDetailsSampleForm>& samples);
