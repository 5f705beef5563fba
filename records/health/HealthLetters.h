#pragma once
// The letters of the vet and vaccination types: a "Letter" form type under the user's own name and
// address, with a "Sample" letter that explains field codes and how to make and change forms, and a
// "Blank" one.

#include "platform/base/String.h"

class CRecordSchema;

// The sample letters by stock index: 1 the sample; any other (0 "Blank") the empty text.
CString GetVetLetterText(int index);
CString GetVaccinationLetterText(int index);

// Files the "Letter" form type in the schema with its two stock forms, the sample listed as "Sample
// Letter". `text` is one of the two above.
void AddHealthLetterFormType(CRecordSchema& schema, CString (*text)(int index));
