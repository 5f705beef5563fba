#pragma once
// The ready-made forms of the ancestor, descendant and breeding reports, as the animal, mating and
// trial-mating types list them among a new database's forms: a few variants at a set number of
// generations, each under a title of its own. Every other variant and number is made through New Form.

#include "platform/base/String.h"
#include "store/schema/RecordSchema.h"

#include <vector>

class CFormType;

struct CReportStockForm
{
    // The report variant: for the Ancestors forms kind + 4 × sort, for the Descendants forms style + 6 ×
    // sort, for the Breedings forms the sort.
    int variant = 0;
    // The layout of the form type the form is made on, which is the variant's name ("Common Ancestors
    // - By Name"), before its terms are substituted.
    CString layout;
    // The form's full name, "Ancestors - Common Ancestors - By Name - 8 G".
    CString name;
    // The generations the form's markup asks for; 0 for forms without generations.
    int generations = 0;
    // The title after the type's caption under which the forms list it ("8 G Common Ancestors, By
    // Name" of "Ancestors - 8 G Common Ancestors, By Name").
    CString listTitle;
};

struct CReportFormType
{
    int id = 0;
    CString name;
    // The caption that heads the titles of the type's listed forms.
    CString caption;
    std::vector<CReportStockForm> forms;
};

// The document and the text form type, id 82: five forms each, and two Zavedudodi forms of text only.
const std::vector<CReportFormType>& AncestorsFormTypes();
// The document and the text form type, id 83: the same eight forms each.
const std::vector<CReportFormType>& DescendantsFormTypes();
// The document and the text form type, id 122: two sorts each, with short titles of the animal type or
// of the mating types.
std::vector<CReportFormType> BreedingsFormTypes(BOOL forAnimals);
// The caption of the Breedings sort order 0 to 5 before its terms are substituted ("By ~Father~ then
// ~Mother~ then ~DOB~"); empty out of range.
CString BreedingsSortCaption(int sort);

// Files the type's ready-made forms with the schema as built-in forms of `type` (its name, its layouts
// and its generations text), each titled by the caption and its list title.
void DefineReportStockForms(CRecordSchema& schema, CFormType& type, const CReportFormType& stock);

// Files a report's document and text form types in the schema, which owns them from then on, each with
// its ready-made forms (`stock`: the document type's, then the text type's).
template <class DocumentType, class TextType>
void RegisterReportFormTypes(CRecordSchema& schema, LPCTSTR recordTitle,
                             const std::vector<CReportFormType>& stock)
{
    auto* document = new DocumentType(recordTitle);
    schema.RegisterItemByKind(document);
    auto* text = new TextType(recordTitle);
    schema.RegisterItemByKind(text);
    DefineReportStockForms(schema, *document, stock[0]);
    DefineReportStockForms(schema, *text, stock[1]);
}
