/*
 * Maps list rows to allele or gene numbers, and typed text to store entries. FillRows puts the
 * numbers into m_rows, and the other row methods turn a row back into its number there, then ask
 * the section for the name and configured value and the store, by number and name together, for an
 * override. The store holds allele distributions as fractions, shown and typed as percentages,
 * while polygene values pass through unscaled. GetOverride decides in both pages whether a row
 * counts as customised.
 */
#include "records/genetics/gui/PopulationDefaultsPages.h"

#include "records/genetics/engine/GeneEntry.h"
#include "records/genetics/engine/GeneticsConfigParser.h"
#include "records/genetics/engine/GeneticsStore.h"
#include "records/genetics/engine/MatingOutcomeTable.h"
#include "resources/genetics_population.h"
#include "text/NumberText.h"

namespace {

// Typed percentages are checked at 5 decimal places, as "Genetics.Dat" is read.
constexpr int kTypedPercentPlaces = 5;
// The name column is this many average characters wide until the user drags it; the value column
// takes the rest.
constexpr int kNameColumnCharacters = 15;

// "B" with the description "Black" gives "B - Black"; without a description no dash is left
// hanging.
CString NameWithDescription(const CString& name, const CString& description)
{
    return description.IsEmpty() ? name : name + " - " + description;
}

} // namespace

CAlleleDistributionsPage::CAlleleDistributionsPage(CGeneticsStore& store,
                                                   const CGeneticsConfigParser& section)
    : CPopulationDefaultsPage(IDD_ALLELE_DISTRIBUTIONS, IDC_ALLELE_DISTRIBUTIONS_LIST, store, section)
{
}

void CAlleleDistributionsPage::FillRows()
{
    // Gene numbers start at 1 and run up to the count inclusive. Each discrete gene adds all its
    // alleles in turn, so a gene with two alleles, a polygene and a gene with three give five
    // rows, the last three belonging to gene 3.
    for (UINT gene = 1; int(gene) <= m_section.GetGeneCount(); ++gene) {
        const CGeneDefinition& definition = *m_section.GetGene(gene);
        if (definition.IsPolygene()) continue;
        m_rows.insert(m_rows.end(), definition.GetAlleles().begin(), definition.GetAlleles().end());
    }
    m_list.AddColumn("Allele", kNameColumnCharacters, 0, "AlleleDistributionsAlleleColumn");
    m_list.AddColumn("Dist%", 0, 0, "AlleleDistributionsDistColumn");
}

bool CAlleleDistributionsPage::GetOverride(int row, double& fraction) const
{
    const UINT allele = m_rows[size_t(row)];
    return m_store.GetAlleleDistribution(allele, m_section.GetSymbolText(allele), fraction);
}

CString CAlleleDistributionsPage::GetCellText(int row, int column) const
{
    const UINT allele = m_rows[size_t(row)];
    if (column == 0)
        return NameWithDescription(m_section.GetSymbolText(allele), m_section.GetSymbolDescription(allele));
    double fraction = 0.0;
    // The returned flag decides, not the value, so an override of 0 is shown as 0 and does not
    // fall back to the configured share.
    if (!GetOverride(row, fraction)) fraction = m_section.GetConfiguredShare(allele);
    return FormatPercentPadded(fraction, 2);
}

// Rejected text still makes an override, with the value 0; only ClearOverride brings the
// configured share back. So "45" is stored as 0.45 and "150" as 0, while the limits 0 and 100
// themselves are accepted. Other alleles of the same gene are left as they are.
void CAlleleDistributionsPage::SetOverride(int row, const CString& text)
{
    double percent = 0.0;
    if (!ParseDouble(text, percent) || IsDefinitelyBelow(percent, 0.0, kTypedPercentPlaces) ||
        IsDefinitelyAbove(percent, 100.0, kTypedPercentPlaces))
        percent = 0.0;
    const UINT allele = m_rows[size_t(row)];
    m_store.SetAlleleDistribution(allele, m_section.GetSymbolText(allele), percent / 100);
}

void CAlleleDistributionsPage::ClearOverride(int row)
{
    const UINT allele = m_rows[size_t(row)];
    m_store.RemoveAlleleDistribution(allele, m_section.GetSymbolText(allele));
}

CPopulationRowInfo CAlleleDistributionsPage::GetRowInfo(int row) const
{
    const UINT allele = m_rows[size_t(row)];
    CPopulationRowInfo info;
    double fraction = 0.0;
    info.m_bCustomised = GetOverride(row, fraction);
    // Filled in for an overridden row too, so the "Use default" choice can name the value it would
    // bring back.
    info.m_strDefault = FormatPercentPadded(m_section.GetConfiguredShare(allele), 2);
    if (info.m_bCustomised) info.m_strOverride = FormatPercentPadded(fraction, 2);
    const UINT gene = m_section.GetSymbolGene(allele);
    info.m_strInformation =
        "Gene " + m_section.GetGeneName(gene) + "\r\n" + m_section.GetGeneDescription(gene);
    return info;
}

CPolygeneDefaultsPage::CPolygeneDefaultsPage(CGeneticsStore& store, const CGeneticsConfigParser& section)
    : CPopulationDefaultsPage(IDD_POLYGENE_DEFAULTS, IDC_POLYGENE_DEFAULTS_LIST, store, section)
{
}

void CPolygeneDefaultsPage::FillRows()
{
    for (UINT gene = 1; int(gene) <= m_section.GetGeneCount(); ++gene)
        if (m_section.GetGene(gene)->IsPolygene()) m_rows.push_back(gene);
    m_list.AddColumn("Gene", kNameColumnCharacters, 0, "PolyGeneDefaultsGeneColumn");
    m_list.AddColumn("Value", 0, 0, "PolyGeneDefaultsDefaultColumn");
}

bool CPolygeneDefaultsPage::GetOverride(int row, double& value) const
{
    const UINT gene = m_rows[size_t(row)];
    return m_store.GetPolygeneDefault(gene, m_section.GetGeneName(gene), value);
}

CString CPolygeneDefaultsPage::GetCellText(int row, int column) const
{
    const UINT gene = m_rows[size_t(row)];
    if (column == 0)
        return NameWithDescription(m_section.GetGeneName(gene), m_section.GetGeneDescription(gene));
    double value = 0.0;
    // Only the display drops the decimals: for a typed 2.6 SetOverride hands 2.6 to the store.
    if (!GetOverride(row, value)) value = m_section.GetGene(gene)->GetDefault();
    return FormatFixedPoint(value, 0);
}

// No range is applied here, unlike for the alleles, so a negative number goes to the store as
// typed.
void CPolygeneDefaultsPage::SetOverride(int row, const CString& text)
{
    double value = 0.0;
    if (!ParseDouble(text, value)) value = 0.0;
    const UINT gene = m_rows[size_t(row)];
    m_store.SetPolygeneDefault(gene, m_section.GetGeneName(gene), value);
}

void CPolygeneDefaultsPage::ClearOverride(int row)
{
    const UINT gene = m_rows[size_t(row)];
    m_store.RemovePolygeneDefault(gene, m_section.GetGeneName(gene));
}

// The information text stays empty for polygenes, which clears that control when the row is shown.
CPopulationRowInfo CPolygeneDefaultsPage::GetRowInfo(int row) const
{
    const UINT gene = m_rows[size_t(row)];
    CPopulationRowInfo info;
    double value = 0.0;
    info.m_bCustomised = GetOverride(row, value);
    info.m_strDefault = FormatFixedPoint(m_section.GetGene(gene)->GetDefault(), 0);
    if (info.m_bCustomised) info.m_strOverride = FormatFixedPoint(value, 0);
    return info;
}
