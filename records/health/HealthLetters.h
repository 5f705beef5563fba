#pragma once
// The letters and merge forms of the vet and vaccination types: a "Letter" form type under the user's
// own name and address, with a "Sample" letter that explains field codes and how to make and change
// forms, and a "Blank" one; and the "Merge" form type.

#include "platform/base/String.h"

class CRecordSchema;

// The sample letters by stock index: 1 the sample; any other (0 "Blank") the empty text.
CString GetVetLetterText(int index);
CString GetVaccinationLetterText(int index);

// The further document form types of the vet and vaccination types, in their place after the document
// Record Details: "Letter" with its "Sample" and "Blank" stock forms, the sample listed as "Sample
// Letter", then "Merge" of one to nine pages.
void AddVetDocumentFormTypes(CRecordSchema& schema);
void AddVaccinationDocumentFormTypes(CRecordSchema& schema);
