#pragma once
// The animal type's report fields (the ancestor reports, breedings) and its genetics fields are
// answered by the libraries of the reports and of genetics, which link this one: they install their
// answers at start-up. Until then those keys give the empty text.

#include "platform/base/String.h"

class CAnimalRecord;

// TRUE with the value when the key is a report field the answer knows.
using AnimalReportFieldAnswer = BOOL (*)(CAnimalRecord& animal, const CString& key, LPCTSTR arguments,
                                         CString& value);
void SetAnimalReportFieldAnswer(AnimalReportFieldAnswer answer);
BOOL AnswerAnimalReportField(CAnimalRecord& animal, const CString& key, LPCTSTR arguments, CString& value);

// The genetics fields (the assumed genotype and the phenotypes) are answered the same way by the
// genetics engine, which links this library too.
void SetAnimalGeneticsFieldAnswer(AnimalReportFieldAnswer answer);
BOOL AnswerAnimalGeneticsField(CAnimalRecord& animal, const CString& key, LPCTSTR arguments, CString& value);
