#pragma once
// The animal type's report fields (the ancestor reports, breedings) are answered by the reports'
// library, which links this one: it installs its answer at start-up. Until then those keys give the
// empty text.

#include "platform/base/String.h"

class CAnimalRecord;

// TRUE with the value when the key is a report field the answer knows.
using AnimalReportFieldAnswer = BOOL (*)(CAnimalRecord& animal, const CString& key, LPCTSTR arguments,
                                         CString& value);
void SetAnimalReportFieldAnswer(AnimalReportFieldAnswer answer);
BOOL AnswerAnimalReportField(CAnimalRecord& animal, const CString& key, LPCTSTR arguments, CString& value);
