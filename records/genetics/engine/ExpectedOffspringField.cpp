#include "records/genetics/engine/ExpectedOffspringField.h"

#include "records/genetics/engine/AnimalRecordGenotype.h"
#include "records/genetics/engine/MatingEntryPoints.h"
#include "records/matings/PairReports.h"
#include "text/NumberText.h"
#include "text/Split.h"

namespace {

constexpr int kLastFormat = 3;

// The whole number of the parameter when it lies in 1..last, else the default.
int ParameterInRange(const CStringArray& parameters, int index, int last, int fallback)
{
    int value = 0;
    if (index >= parameters.GetSize() || !ParseInt(parameters[index], value)) return fallback;
    return value >= 1 && value <= last ? value : fallback;
}

BOOL WriteExpectedOffspring(const CPairReportRequest& request, CString& text)
{
    CStringArray parameters;
    SplitStringAt(request.arguments, parameters, ',', SplitTrim | SplitKeepEmpty);
    CExpectedOffspringField field;
    if (request.animals && field.GetReportKey(request.key, parameters)) {
        text = field.WriteReport(*request.animals, request.father, request.mother);
        // The report reaches a form as text: an outcome named in brackets ("[Default]") is no markup.
        text.Replace("[", "\\[");
        text.Replace("]", "\\]");
        return TRUE;
    }
    return FALSE;
}

} // namespace

BOOL CExpectedOffspringField::GetReportKey(LPCTSTR key, const CStringArray& parameters)
{
    m_mode = kPhenotypes;
    m_format = kDefaultFormat;
    if (CString(key).CompareNoCase("ExpectedOffspring") != 0) return FALSE;
    m_mode = ParameterInRange(parameters, 0, kCarriedTraits, kPhenotypes);
    m_format = ParameterInRange(parameters, 1, kLastFormat, kDefaultFormat);
    return TRUE;
}

CString CExpectedOffspringField::WriteReport(CRegister& animals, int father, int mother) const
{
    const CRegisterAnimalSource sire(&animals, father), dam(&animals, mother);
    // The formats are the report's separators: 1 a line each, 2 commas, 3 semicolons.
    return GetExpectedOffspringText(dam.Get(), sire.Get(), GetExpectedOffspringReportMode(m_mode), m_format);
}

void InstallExpectedOffspringField()
{
    AddPairReportWriter(WriteExpectedOffspring);
}
