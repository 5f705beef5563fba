/*
 * Answers an animal's report fields by offering the key to the ancestor, descendant and breeding
 * settings in turn; the first whose Parse accepts it runs its report against the animal's own
 * register. AnswerFromReports splits the argument text, runs that chain and writes the report into
 * the caller's value; InstallAnimalReportFields hands it over as the answer function.
 */
#include "reports/AnimalReportFields.h"

#include "pedigree/analysis/AncestorCollector.h"
#include "reports/AncestorRecordTexts.h"
#include "reports/AncestorsReportSettings.h"
#include "reports/BreedingsReport.h"
#include "reports/DescendantsReportSettings.h"
#include "persist/LineBreaks.h"
#include "records/animals/AnimalFields.h"
#include "records/animals/AnimalRecord.h"
#include "records/animals/AnimalReportFields.h"
#include "text/Split.h"

namespace {

CString RunAnimalReport(CAnimalRecord& animal, const CString& key, const CStringArray& arguments,
                        BOOL& answered)
{
    CRegister& animals = *animal.m_pRegister;
    answered = TRUE;
    CAncestorsReportSettings ancestors;
    if (ancestors.Parse(key, arguments)) {
        const int sex = animal.GetFieldInt(animal_fields::kSex, CAncestorCollector::kUnknownSex,
                                           CFieldType::kCurrentValues);
        return ancestors.RunForAnimal(animals, animal.m_nRecordNumber, sex,
                                      GetAnimalGeneticsSexSystem(animal));
    }
    CDescendantsReportSettings descendants;
    if (descendants.Parse(key, arguments)) return descendants.RunForAnimal(animals, animal.m_nRecordNumber);
    CBreedingsReportSettings breedings;
    if (breedings.Parse(key, arguments)) return breedings.RunForAnimal(animals, animal.m_nRecordNumber);
    // The flag, not the text, tells an unknown key from a report that came out empty.
    answered = FALSE;
    return CString();
}

BOOL AnswerFromReports(CAnimalRecord& animal, const CString& key, LPCTSTR arguments, CString& value)
{
    if (!animal.m_pRegister) return FALSE;
    CStringArray parts;
    // Empty parts are kept so that later arguments hold their positions: "2,,x" gives a breedings
    // report sort order 2, an empty parent line and the child line x.
    SplitStringAt(arguments ? arguments : "", parts, ',', SplitTrim | SplitKeepEmpty);
    BOOL answered = FALSE;
    const CString text = RunAnimalReport(animal, key, parts, answered);
    if (answered) AddCarriageReturns(value, text);
    return answered;
}

} // namespace

void InstallAnimalReportFields()
{
    SetAnimalReportFieldAnswer(AnswerFromReports);
}
