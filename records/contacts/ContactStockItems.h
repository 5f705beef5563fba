#pragma once
// What the contact type offers ready-made: its report layouts, its export layouts, and the form types
// with their stock forms and the sample forms of a new database. The report layouts and form types
// are kept as named texts until the report and form subsystems turn them into objects.

#include "platform/base/String.h"

#include <vector>

class CRecordSchema;

// The four column layouts, each first grouped by country, then plain, into the schema's report
// layouts. A layout text is the printer/paper configuration on its first line, then one line per
// column, "key=width" (a group column first, marked "group:").
void AddContactReportLayouts(CRecordSchema& schema);
// "Sample" and "CustomSample", into the schema's export layouts.
void AddContactExportLayouts(CRecordSchema& schema);

// One form type of the contact type and its stock forms, in the order they are registered.
struct CContactStockForm
{
    int number;
    CString name;
    // The printer/paper configuration of the form's variant; empty for the default.
    CString printerConfiguration{};
};
struct CContactFormType
{
    // The form type's class as the form subsystem will know it.
    CString kind;
    // Its own name, or the markup its forms are titled by; empty when the class names it.
    CString name;
    std::vector<CContactStockForm> forms;
};
const std::vector<CContactFormType>& ContactFormTypes();

// A stock form a new database gets under a name of its own; `makeDefault` makes it the form type's
// default form.
struct CContactSampleForm
{
    CString kind;
    CString listedName;
    CString sampleName;
    bool makeDefault;
};
const std::vector<CContactSampleForm>& ContactSampleForms();

// The animal-list form types ("AnimalsDocument", "AnimalsText") take their forms' texts from
// GetAnimalListFormText (ContactAnimalList.h).
// The text of the letter stock forms: 1 the sample letter, 2 the change of address; any other number
// the empty text.
CString GetContactLetterText(int formNumber);
// The letterhead of the letter wizard.
CString GetContactLetterhead();
