/*
 * Keeps overrides as lists of number, name and value, moves them between a text file and memory,
 * and puts them into the sections of a configuration. Load resolves names against the sections, so
 * these must be parsed first. Save and Apply test the stored number and name again, because the
 * configuration they are given may differ from the one the entries came from. For a newly loaded
 * configuration, the installed applier runs Load and then Apply on a temporary store.
 */
#include "records/genetics/engine/GeneticsStore.h"

#include "records/genetics/engine/GeneEntry.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "records/genetics/engine/UserGenetics.h"
#include "persist/FileErrorMessage.h"
#include "persist/TextFiles.h"
#include "persist/UiServices.h"
#include "text/NumberText.h"
#include "text/Path.h"
#include "text/Split.h"

#include <cerrno>
#include <cstdio>

namespace {

constexpr const char* kAlleleDistributionWord = "alleledistribution";
constexpr const char* kPolygeneDefaultWord = "polygenedefault";
// A line of the file longer than this arrives as several lines.
constexpr int kStoreLineLength = 2038;
// Percentages are checked at 5 decimal places: 100.000001 is 100.
constexpr int kPercentPlaces = 5;

// The discrete allele of the name in the section; 0 for a range symbol or an unknown name.
UINT FindDiscreteAllele(const CGeneticsConfigParser& section, const CString& name)
{
    UINT code = 0;
    // An empty text from LookupSymbol means success, and the code is used only after that. A
    // symbol that belongs to a polygene gives 0 even though it was found.
    if (!section.LookupSymbol(name, 0, code).IsEmpty() || !IsRealAllele(code)) return 0;
    const CGeneDefinition* gene = section.GetGene(section.GetSymbolGene(code));
    return gene && !gene->IsPolygene() ? code : 0;
}

UINT FindPolygene(const CGeneticsConfigParser& section, const CString& name)
{
    const UINT gene = section.FindGene(name);
    const CGeneDefinition* definition = section.GetGene(gene);
    // The definition is tested before use, so a number without one gives 0.
    return definition && definition->IsPolygene() ? gene : 0;
}

// Whether the number names the same discrete allele (polygene) in the section as where it was read.
bool NamesAllele(const CGeneticsConfigParser& section, UINT code, const CString& name)
{
    // The range test stands first, so GetSymbolText is asked only for numbers from 1 to the symbol
    // count. Equal text is not enough: looking the name up again rejects a symbol that is no
    // discrete allele. If number 5 is "B" here but was "e" where it was read, the answer is false.
    return code > 0 && int(code) <= section.GetSymbolCount() && section.GetSymbolText(code) == name &&
           FindDiscreteAllele(section, name) == code;
}

bool NamesPolygene(const CGeneticsConfigParser& section, UINT gene, const CString& name)
{
    return gene > 0 && int(gene) <= section.GetGeneCount() && section.GetGeneName(gene) == name &&
           FindPolygene(section, name) == gene;
}

bool ReadPercent(const CString& text, double& fraction)
{
    double percent = 0.0;
    // The fraction is written only on success: 25 gives 0.25, while -1 or 101 returns false and
    // leaves it as it was.
    if (!ParseDouble(text, percent) || IsDefinitelyBelow(percent, 0.0, kPercentPlaces) ||
        IsDefinitelyAbove(percent, 100.0, kPercentPlaces))
        return false;
    fraction = percent / 100;
    return true;
}

void ReadStoreLine(const CUserGenetics& configuration, const CString& line, CGeneticsStore& store)
{
    CStringArray words;
    SplitString(line, words, " ", 0);
    if (words.GetSize() != 3) return;
    const CString& name = words[1];
    if (words[0].CompareNoCase(kAlleleDistributionWord) == 0) {
        for (int i = 0; i < configuration.GetSectionCount(); ++i) {
            const UINT code = FindDiscreteAllele(configuration.GetSection(i), name);
            if (code == 0) continue;
            double fraction = 0.0;
            if (ReadPercent(words[2], fraction)) store.SetAlleleDistribution(code, name, fraction);
            // The search ends at the first section that knows the name, even when the number was
            // bad, so the line is not tried against later sections.
            return;
        }
    } else if (words[0].CompareNoCase(kPolygeneDefaultWord) == 0) {
        for (int i = 0; i < configuration.GetSectionCount(); ++i) {
            const UINT gene = FindPolygene(configuration.GetSection(i), name);
            if (gene == 0) continue;
            double value = 0.0;
            if (ParseDouble(words[2], value)) store.SetPolygeneDefault(gene, name, value);
            return;
        }
    }
}

} // namespace

CString GetGeneticsDatPath()
{
    return JoinPath(GetGeneticsFolder(), kGeneticsStoreFileName);
}

void CGeneticsStore::Clear()
{
    m_alleles.clear();
    m_polygenes.clear();
}

const CGeneticsStore::COverride* CGeneticsStore::Find(const std::vector<COverride>& overrides, UINT id,
                                                      const CString& name)
{
    for (const COverride& entry : overrides)
        if (entry.m_nId == id && entry.m_strName == name) return &entry;
    return nullptr;
}

void CGeneticsStore::Set(std::vector<COverride>& overrides, UINT id, const CString& name, double value)
{
    // Replacing in place keeps the entry's position and stops a number and name pair from
    // occurring twice.
    for (COverride& entry : overrides) {
        if (entry.m_nId != id || entry.m_strName != name) continue;
        entry.m_dValue = value;
        return;
    }
    overrides.push_back({id, name, value});
}

int CGeneticsStore::Remove(std::vector<COverride>& overrides, UINT id, const CString& name)
{
    const COverride* entry = Find(overrides, id, name);
    if (!entry) return -1;
    // Find returns a pointer into the vector, so its distance from data() is the index to erase.
    // Removing one of three entries returns 2 and removing the last one returns 0, which is why a
    // miss needs -1.
    overrides.erase(overrides.begin() + (entry - overrides.data()));
    return int(overrides.size());
}

bool CGeneticsStore::GetAlleleDistribution(UINT allele, const CString& name, double& fraction) const
{
    const COverride* entry = Find(m_alleles, allele, name);
    if (entry) fraction = entry->m_dValue;
    return entry != nullptr;
}

void CGeneticsStore::SetAlleleDistribution(UINT allele, const CString& name, double fraction)
{
    Set(m_alleles, allele, name, fraction);
}

int CGeneticsStore::RemoveAlleleDistribution(UINT allele, const CString& name)
{
    return Remove(m_alleles, allele, name);
}

bool CGeneticsStore::GetPolygeneDefault(UINT gene, const CString& name, double& value) const
{
    const COverride* entry = Find(m_polygenes, gene, name);
    if (entry) value = entry->m_dValue;
    return entry != nullptr;
}

void CGeneticsStore::SetPolygeneDefault(UINT gene, const CString& name, double value)
{
    Set(m_polygenes, gene, name, value);
}

int CGeneticsStore::RemovePolygeneDefault(UINT gene, const CString& name)
{
    return Remove(m_polygenes, gene, name);
}

void CGeneticsStore::Load(const CUserGenetics& configuration, const CString& path)
{
    Clear();
    CStringArray lines;
    CString error;
    if (!LoadTextFileLines(lines, path, 0, kStoreLineLength, TRUE, &error)) return;
    for (const CString& line : lines) {
        if (line.IsEmpty() || line[0] == '#') continue;
        ReadStoreLine(configuration, line, *this);
    }
}

BOOL CGeneticsStore::Save(const CUserGenetics& configuration, const CString& path) const
{
    CStringArray lines;
    // Takes NamesAllele or NamesPolygene as the test; one agreeing section is enough. Entries that
    // no section knows are left out of the file but stay in the store.
    const auto known = [&](auto names, const COverride& entry) {
        for (int i = 0; i < configuration.GetSectionCount(); ++i)
            if (names(configuration.GetSection(i), entry.m_nId, entry.m_strName)) return true;
        return false;
    };
    // Shares are held as fractions and multiplied back to percentages, 0.25 to 25, the reverse of
    // ReadPercent.
    for (const COverride& entry : m_alleles)
        if (known(NamesAllele, entry))
            lines.Add(CString(kAlleleDistributionWord) + " " + entry.m_strName + " " +
                      FormatFixedPoint(entry.m_dValue * 100, 0));
    for (const COverride& entry : m_polygenes)
        if (known(NamesPolygene, entry))
            lines.Add(CString(kPolygeneDefaultWord) + " " + entry.m_strName + " " +
                      FormatFixedPoint(entry.m_dValue, 0));
    if (!lines.IsEmpty()) return SaveTextFileLines(lines, path, 0);

    // Nothing overridden: no file, so the configuration's own values hold.
    if (std::remove(InstallFolderPath(path).ToUtf8().c_str()) == 0 || errno == ENOENT) return TRUE;
    // Reached when the deletion failed for a reason other than a file that was already absent.
    ShowWarningText(GetFileErrorMessage(FileErrorDelete, path, 0));
    return FALSE;
}

void CGeneticsStore::Apply(CUserGenetics& configuration) const
{
    for (int i = 0; i < configuration.GetSectionCount(); ++i) {
        CGeneticsConfigParser& section = configuration.GetSection(i);
        // Clearing comes before setting; otherwise an override since removed from the store would
        // live on in the section. Gene numbers start at 1.
        for (UINT gene = 1; int(gene) <= section.GetGeneCount(); ++gene) {
            CGeneDefinition& definition = *section.GetGene(gene);
            if (definition.IsPolygene()) {
                definition.ClearDefaultOverride();
                continue;
            }
            for (const UINT allele : definition.GetAlleles())
                section.ClearAlleleShareOverride(allele);
        }
        for (const COverride& entry : m_alleles)
            if (NamesAllele(section, entry.m_nId, entry.m_strName))
                section.OverrideAlleleShare(entry.m_nId, entry.m_dValue);
        // NamesPolygene has already found a definition under this number, so the pointer from
        // GetGene is not null here.
        for (const COverride& entry : m_polygenes)
            if (NamesPolygene(section, entry.m_nId, entry.m_strName))
                section.GetGene(entry.m_nId)->OverrideDefault(entry.m_dValue);
    }
}

void InstallGeneticsStore()
{
    // The store lives for one call; what lasts is the overrides it sets in the configuration.
    SetGeneticsStoreApplier([](CUserGenetics& configuration, const CString& path) {
        CGeneticsStore store;
        store.Load(configuration, path);
        store.Apply(configuration);
    });
}
