// The population defaults file "Genetics.Dat", read for a configuration of two independent genes
// sections and a rules section on the first, then applied to it and written back.

#include "fuzz/FuzzInputFile.h"
#include "records/genetics/engine/GeneticsStore.h"
#include "records/genetics/engine/UserGenetics.h"
#include "text/Split.h"

#include <fstream>
#include <iterator>
#include <string>

namespace {

// One configuration, parsed on the first call and kept until the process ends, serves every input
// and the seeds, so the parsing is paid for once.
CUserGenetics& StoreConfiguration()
{
    static CUserGenetics* configuration = [] {
        auto* made = new CUserGenetics;
        CStringArray lines;
        SplitLines(lines, "[genes Cavy]\ngene E E:50%, e:50%\npolygene size places=1 default=10 "
                          "ranges=0,Small,8,Large,20\n[genes Other]\ngene A A, a\npolygene weight\n"
                          "[rules Rules]\nbaseon Cavy\n");
        // Parse takes a number for each line, counted from 1: index 0 gets 1, index 1 gets 2.
        std::vector<int> numbers;
        for (INT_PTR i = 0; i < lines.GetSize(); ++i)
            numbers.push_back(int(i) + 1);
        made->Parse(lines, numbers);
        return made;
    }();
    return *configuration;
}

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    // Static, so each path is made once and its file rewritten for every input; two names keep the
    // bytes loaded apart from those saved.
    static const CFuzzInputFile input("genetics-dat");
    static const CFuzzInputFile output("genetics-dat-saved");
    CGeneticsStore store;
    store.Load(StoreConfiguration(), input.Write(data, size));
    store.Apply(StoreConfiguration());
    // Writing no bytes empties the file left by the previous input and gives the path to save to.
    store.Save(StoreConfiguration(), output.Write(nullptr, 0));
}

std::vector<FuzzBytes> FuzzSeeds()
{
    // The store's own writing of every kind of line.
    CGeneticsStore store;
    const CGeneticsConfigParser& cavy = *StoreConfiguration().FindSection("Cavy");
    UINT e = 0;
    // Fills e with the number of the allele E, by which the store is then given its share.
    cavy.LookupSymbol("E", 0, e);
    store.SetAlleleDistribution(e, "E", 0.125);
    store.SetPolygeneDefault(cavy.FindGene("size"), "size", 12.5);
    static const CFuzzInputFile seed("genetics-dat-seed");
    const CString path = seed.Write(nullptr, 0);
    store.Save(StoreConfiguration(), path);
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    FuzzBytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Lines added by hand to what Save wrote: a comment, an empty line, keywords in capitals and
    // in small letters, a value just over 100 and a negative one.
    const std::string more = "# comment\n\nALLELEDISTRIBUTION a 100.000001\npolygenedefault weight -3\n";
    bytes.insert(bytes.end(), more.begin(), more.end());
    return {bytes};
}
