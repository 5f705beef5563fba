#include "records/animals/AnimalReportFields.h"

namespace {

AnimalReportFieldAnswer g_pAnimalReportFieldAnswer = nullptr;
AnimalReportFieldAnswer g_pAnimalGeneticsFieldAnswer = nullptr;

} // namespace

void SetAnimalReportFieldAnswer(AnimalReportFieldAnswer answer)
{
    g_pAnimalReportFieldAnswer = answer;
}

BOOL AnswerAnimalReportField(CAnimalRecord& animal, const CString& key, LPCTSTR arguments, CString& value)
{
    return g_pAnimalReportFieldAnswer && g_pAnimalReportFieldAnswer(animal, key, arguments, value);
}

void SetAnimalGeneticsFieldAnswer(AnimalReportFieldAnswer answer)
{
    g_pAnimalGeneticsFieldAnswer = answer;
}

BOOL AnswerAnimalGeneticsField(CAnimalRecord& animal, const CString& key, LPCTSTR arguments, CString& value)
{
    return g_pAnimalGeneticsFieldAnswer && g_pAnimalGeneticsFieldAnswer(animal, key, arguments, value);
}
