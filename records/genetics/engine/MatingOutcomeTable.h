#pragma once
// The result of a mating prediction: every distinct offspring genotype with its probability, sex and
// descriptions, the summary rows that add up the outcomes sharing one description, and the texts made
// from them for the mating record, the genetics dialogs and report forms.

#include "records/genetics/engine/Genotype.h"
#include "platform/base/Array.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"

#include <memory>
#include <vector>

class CGeneticsConfigParser;

// The percentage with exactly `decimals` decimals, then "%", padded with spaces to 7 characters.
CString FormatPercentPadded(double fraction, int decimals);

// The text followed by the sex suffix of the loaded configuration (" (F)", " (M)" with the standard
// terms, GetGeneticsSexSuffix): female for 0, male for 1, nothing for 2.
CString AppendSexMarker(const CString& text, int sex);

// Report forms write a subject kind (1 to 7) as a code of their markup, and read it back. An unknown
// kind is written as code 1; reading an unknown code gives false.
int GetFormSubjectCode(int kind);
bool GetFormSubjectKind(int code, int& kind);

// Modes and separators of CMatingOutcomeTable::Report.
enum
{
    ReportOutcomesWithPhenotypes = 1,
    ReportPhenotypes = 2,
    ReportPhenotypesWithCarriedTraits = 3,
    ReportOutcomeGenotypes = 4,
    ReportCarriedTraits = 5,
    ReportSeparatorNewLine = 1,
    ReportSeparatorSemicolon = 3,
};

// One predicted offspring.
class CMatingOutcome : public CObject
{
public:
    CMatingOutcome() { Reset(); }
    void Reset();
    // The outcome's genotype for its line: its genes with the polygene values, less the common genes
    // whose entries its describing section assumes.
    CString GenotypeText(const std::vector<UINT>& commonGenes) const;
    // The carried traits, "~None~" when there are none.
    CString GetCarriedTraits() const;

    double m_dProbability;
    int m_nSex;
    CGenotype m_genotype;
    CGenotype m_polygeneValues; // mid-parent values; they override the genotype's entries of their genes
    const CGeneticsConfigParser* m_pSection;
    const CGeneticsConfigParser* m_pDescribingSection;
    CString m_strDescribingSection;
    CString m_strPhenotype;
    CString m_strPhenotypeWithCarriedTraits;
    CString m_strCarriedTraits;
};

// A description shared by outcomes, with their summed probability.
struct CMatingSummaryRow
{
    double m_dProbability = 0.0;
    CString m_strText;
};

class CMatingOutcomeTable : public CObject
{
public:
    enum
    {
        kPhenotypeRows = 1,
        kPhenotypeWithCarriedTraitsRows = 2,
        kCarriedTraitsRows = 3,
    };

    void Clear();

    int GetOutcomeCount() const { return int(m_outcomes.size()); }
    CMatingOutcome& GetOutcome(int index) { return *m_outcomes[size_t(index)]; }
    const CMatingOutcome& GetOutcome(int index) const { return *m_outcomes[size_t(index)]; }
    CMatingOutcome& AddOutcome();
    // The outcome of the sex whose genotype has the same entries; null when there is none.
    CMatingOutcome* FindOutcome(const CGenotype& genotype, int sex);

    // Summary rows of list 1, 2 or 3.
    const std::vector<CMatingSummaryRow>& GetSummaryRows(int list) const { return m_rows[list - 1]; }
    void AddSummaryRow(int list, const CMatingSummaryRow& row) { m_rows[list - 1].push_back(row); }
    CMatingSummaryRow* FindSummaryRow(int list, const CString& text);
    // Adds the probability to the row of the text, or a new row; then merges rows whose texts agree
    // once the sex marker is removed.
    void AddToSummaryRow(int list, const CString& text, double probability);
    void MergeSexMarkedRows(int list);
    void SortByProbability();

    const CGeneticsConfigParser* GetSection() const { return m_pSection; }
    void SetSection(const CGeneticsConfigParser* section) { m_pSection = section; }
    bool HasDifferentSections() const { return m_bDifferentSections; }
    void SetDifferentSections(bool different) { m_bDifferentSections = different; }

    // Per summary row: its percentage, a space and its text.
    void SummaryLines(int list, CStringArray& lines) const;
    // Per outcome: its percentage, its genotype and (unless genotypes only) its phenotype and its sex
    // marker; outcomes whose lines read the same are merged.
    void OutcomeLines(CStringArray& lines, bool genotypesOnly) const;
    // The lines of the mode joined with the separator; the lines go to *lines when given.
    CString Report(int mode, int separator, CStringArray* lines = nullptr) const;

private:
    std::vector<UINT> FindCommonGenes() const;

    std::vector<std::unique_ptr<CMatingOutcome>> m_outcomes;
    std::vector<CMatingSummaryRow> m_rows[3];
    const CGeneticsConfigParser* m_pSection = nullptr;
    bool m_bDifferentSections = false;
};
