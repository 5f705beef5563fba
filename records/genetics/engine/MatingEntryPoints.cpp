/*
 * Turns two parents into an offspring prediction and its field text. CheckMatingGeneticRules
 * derives a genotype for each parent, requires both to fall under the same genes section and lets
 * PredictOffspring fill the table; GetExpectedOffspringText reports that table. Errors travel as
 * text, an empty string meaning success. The configuration must have been loaded beforehand, as
 * nothing here loads it.
 */
#include "records/genetics/engine/MatingEntryPoints.h"

#include "records/genetics/engine/AnimalGenotype.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/engine/MatingOutcomeTable.h"
#include "records/genetics/engine/MatingPrediction.h"
#include "text/TermTable.h"

CString CheckMatingGeneticRules(const CGeneticsFieldSource* mother, const CGeneticsFieldSource* father,
                                CMatingOutcomeTable& table)
{
    // Must come first: the configuration pointer is dereferenced below without another test. The
    // table is handed on only in the last step, so an earlier failure leaves it untouched.
    const CString unavailable = CheckGeneticsAvailable();
    if (!unavailable.IsEmpty()) return unavailable;
    if (!mother) return SubstitutedTerms("~mother~ not defined");
    if (!father) return SubstitutedTerms("~father~ not defined");
    const CUserGenetics& config = *GetGeneticsConfiguration();
    // Parents without genotype text are predicted from their assumed alleles.
    constexpr int options = GenotypeNameRole | GenotypeAddAssumed | GenotypeWithoutText;
    CAnimalGenotype maternal, paternal;
    CString error;
    if (!PredictGenotype(config, *mother, kSexFemale, options, maternal, error)) return error;
    if (!PredictGenotype(config, *father, kSexMale, options, paternal, error)) return error;
    // Sections are compared by address. Once they are equal, testing the maternal one for null
    // covers both.
    if (maternal.m_pGenesSection != paternal.m_pGenesSection || !maternal.m_pGenesSection)
        return SubstitutedTerms("~mother~ and ~father~ use different genetic rules");
    return PredictOffspring(*maternal.m_pGenesSection, table, maternal.m_assumed, paternal.m_assumed);
}

CString GetExpectedOffspringText(const CGeneticsFieldSource* mother, const CGeneticsFieldSource* father,
                                 int mode, int separator)
{
    CMatingOutcomeTable table;
    const CString reason = CheckMatingGeneticRules(mother, father, table);
    if (!reason.IsEmpty()) return "unavailable - " + reason;
    return table.Report(mode, separator);
}

int GetExpectedOffspringReportMode(int fieldMode)
{
    // Field mode 1 becomes report mode 4 and 4 becomes 1; other values pass through, so 2 still
    // lists phenotypes.
    if (fieldMode == 1) return ReportOutcomeGenotypes;
    if (fieldMode == 4) return ReportOutcomesWithPhenotypes;
    return fieldMode;
}
