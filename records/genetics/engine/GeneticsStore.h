#pragma once
// The breeder's population defaults: allele distributions and polygene defaults that override those of
// the genetics configuration without editing it, kept in "Genetics.Dat" in the genetics folder and
// applied to every section of the loaded configuration. An override is held by the allele's symbol
// number or the polygene's gene number together with the name that number has in the section it is
// from, so it reaches only the sections in which the number names the same allele or polygene: two
// independent genes sections number their alleles independently, and the same number may be
// overridden once for each name.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CUserGenetics;

// The path of "Genetics.Dat": the genetics folder joined with the name.
CString GetGeneticsDatPath();

class CGeneticsStore
{
public:
    CGeneticsStore() = default;

    void Clear();
    bool IsEmpty() const { return m_alleles.empty() && m_polygenes.empty(); }

    // Each allele and polygene is given by its number and its name in the section the number is from.
    // True and the fraction (0 to 1) when the allele is overridden.
    bool GetAlleleDistribution(UINT allele, const CString& name, double& fraction) const;
    // Replaces the allele's value, or appends the allele with it.
    void SetAlleleDistribution(UINT allele, const CString& name, double fraction);
    // The number of overridden alleles left, or -1 when the allele was not overridden.
    int RemoveAlleleDistribution(UINT allele, const CString& name);

    bool GetPolygeneDefault(UINT gene, const CString& name, double& value) const;
    void SetPolygeneDefault(UINT gene, const CString& name, double value);
    int RemovePolygeneDefault(UINT gene, const CString& name);

    // Fills the store from the file, for the configuration's sections (searched in order): lines
    // "alleledistribution NAME PERCENT" and "polygenedefault NAME VALUE", the keywords in any case;
    // every other line, and a line naming nothing it can be applied to or holding a bad number, is
    // passed over. A file that cannot be read leaves the store empty, without a message.
    void Load(const CUserGenetics& configuration, const CString& path);
    // Writes the overrides the configuration still knows, in the order they were first set, replacing
    // the file whole; deletes the file when there is none. A failure is shown to the user. Whether the
    // file is as the store says.
    BOOL Save(const CUserGenetics& configuration, const CString& path) const;
    // Clears every override of every section, then sets the store's where the number names the same
    // allele or polygene.
    void Apply(CUserGenetics& configuration) const;

private:
    struct COverride
    {
        UINT m_nId;
        CString m_strName;
        double m_dValue;
    };
    static const COverride* Find(const std::vector<COverride>& overrides, UINT id, const CString& name);
    static void Set(std::vector<COverride>& overrides, UINT id, const CString& name, double value);
    static int Remove(std::vector<COverride>& overrides, UINT id, const CString& name);

    std::vector<COverride> m_alleles;   // values are fractions of 1
    std::vector<COverride> m_polygenes; // values are the polygenes' defaults
};

// Installs the store's application to every newly loaded configuration (SetGeneticsStoreApplier).
void InstallGeneticsStore();
