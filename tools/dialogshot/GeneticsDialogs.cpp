#include "tools/dialogshot/GeneticsDialogs.h"

#include "records/genetics/engine/UserGenetics.h"
#include "records/genetics/gui/PopulationDefaultsSheet.h"
#include "resources/genetics_population.h"
#include "text/Split.h"

namespace {

// Two genes with descriptions and a polygene, as a breeder's configuration declares them. The sheet
// keeps the section, so the configuration lives as long as the tool.
const CGeneticsConfigParser& SampleGenesSection()
{
    static CUserGenetics* configuration = [] {
        auto* made = new CUserGenetics;
        CStringArray lines;
        SplitLines(lines, "[genes Cavy]\n"
                          "gene E E:50%, ep:10%, e:40%\n"
                          "gene S S:60%, s:40%\n"
                          "polygene size places=1 default=10 ranges=0,Small,8,Medium,12,Large,20\n"
                          "describe gene E Extension of black pigment\n"
                          "describe gene S Self or spotted\n"
                          "describe allele e Red or yellow: no black pigment in the coat\n"
                          "describe allele ep Partial extension\n");
        std::vector<int> numbers;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            numbers.push_back(int(i) + 1);
        made->Parse(lines, numbers);
        return made;
    }();
    return configuration->GetSection(0);
}

} // namespace

std::unique_ptr<CPropertySheet> MakeGeneticsSheet(int nPageId)
{
    if (nPageId != IDD_ALLELE_DISTRIBUTIONS && nPageId != IDD_POLYGENE_DEFAULTS) return nullptr;
    const CGeneticsConfigParser& section = SampleGenesSection();
    auto sheet = std::make_unique<CPopulationDefaultsSheet>(section, nullptr);
    // One allele and the polygene overridden, so that their rows show blue below the selected first row.
    UINT e = 0;
    section.LookupSymbol("e", 0, e);
    sheet->m_store.SetAlleleDistribution(e, "e", 0.25);
    sheet->m_store.SetPolygeneDefault(section.FindGene("size"), "size", 12.5);
    sheet->SetActivePage(nPageId == IDD_ALLELE_DISTRIBUTIONS ? 0 : 1);
    return sheet;
}
