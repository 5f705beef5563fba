/*
 * Checks the store of overrides for allele shares and polygene defaults: reading and writing its
 * file, changing values and applying them to a configuration. Sections number their symbols
 * separately, so an override is kept under a number and a name, and both must fit before it
 * reaches a section. The file holds allele shares as percentages and the store holds them as
 * fractions, so 25 in a line becomes 0.25. The tests share a configuration with clashing numbers,
 * parsed again for each test, and a scratch folder for the file.
 */
#include "records/genetics/engine/GeneticsStore.h"

#include "records/genetics/engine/LoadedGenetics.h"
#include "platform/base/File.h"
#include "tests/records/genetics/engine/ConfigTestHelpers.h"
#include "tests/persist/RecordingUi.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

// Two independent genes sections, each numbering its own symbols from 1, and a rules section on the
// first that inherits its numbers: E is symbol 1 in Cavy and Rules, A is symbol 1 in Other.
constexpr const char* kTwoSections = "[genes Cavy]\n"
                                     "gene E E:50%, e:50%\n"
                                     "gene B B:70%, b:30%\n"
                                     "polygene size places=1 default=10 ranges=0,Small,8,Large,20\n"
                                     "[genes Other]\n"
                                     "gene A A:40%, a:60%\n"
                                     "polygene weight places=0 default=900\n"
                                     "[rules Rules]\n"
                                     "baseon Cavy\n";

struct GeneticsStoreTest : ::testing::Test
{
    GeneticsStoreTest() { EXPECT_EQ(ParseConfig(config, kTwoSections), ""); }

    // Dereferences the search result directly, so the name must be one of the sections in
    // kTwoSections.
    CGeneticsConfigParser& Section(const char* name) { return *config.FindSection(name); }
    UINT Symbol(const char* section, const char* name)
    {
        UINT code = 0;
        EXPECT_EQ(Section(section).LookupSymbol(name, 0, code), "");
        return code;
    }
    // The store read from a file of the lines.
    CGeneticsStore Loaded(const std::string& lines)
    {
        CGeneticsStore store;
        // A line holds just a name, so the configuration is needed to find the number that goes
        // with it.
        store.Load(config, folder.Write("Genetics.Dat", lines));
        return store;
    }
    // The override of the allele of the section; -1 when there is none.
    double Distribution(const CGeneticsStore& store, const char* section, const char* name)
    {
        double fraction = -1;
        // -1 works as the mark for no override because the reader refuses a share that low.
        return store.GetAlleleDistribution(Symbol(section, name), name, fraction) ? fraction : -1;
    }

    CUserGenetics config;
    CScratchFolder folder;
};

TEST_F(GeneticsStoreTest, ReadsTheLinesItCanApplyAndPassesOverTheRest)
{
    // Keywords ignore case and extra spaces, but a line needs exactly a name and a number. The
    // range has a little slack at both ends: 100.000001 and -0.000001 are accepted and kept
    // unclamped as 1.00000001 and -0.00000001, while 101 and -1 are refused.
    const struct
    {
        const char* m_line;
        double m_fraction; // -1: ignored
    } cases[] = {
        {"alleledistribution E 25", 0.25},
        {"AlleleDistribution E 25", 0.25},
        {"  ALLELEDISTRIBUTION   E   25  ", 0.25},
        {"alleledistribution E 25 more", -1},
        {"alleledistribution E", -1},
        {"alleledistribution E 101", -1},
        {"alleledistribution E -1", -1},
        {"alleledistribution E 100.000001", 1.00000001},
        {"alleledistribution E -0.000001", -0.00000001},
        {"alleledistribution E many", -1},
        {"# alleledistribution E 25", -1},
        {"allele E 25", -1},
    };
    for (const auto& c : cases) {
        const CGeneticsStore store = Loaded(std::string(c.m_line) + "\n");
        EXPECT_DOUBLE_EQ(Distribution(store, "Cavy", "E"), c.m_fraction) << c.m_line;
    }

    // A range symbol is no allele, and a polygene line wants a polygene's name.
    EXPECT_TRUE(Loaded("alleledistribution Small 25\npolygenedefault E 3\n").IsEmpty());
    // The "x" is no number, so that line is dropped, yet reading goes on and the line for a still
    // gives 0.1.
    const CGeneticsStore store = Loaded("polygenedefault size 12.5\npolygenedefault weight x\n"
                                        "alleledistribution a 10\n");
    double value = 0;
    ASSERT_TRUE(store.GetPolygeneDefault(Section("Cavy").FindGene("size"), "size", value));
    // A polygene default is a plain value and is not divided by 100 as a share is.
    EXPECT_EQ(value, 12.5);
    EXPECT_FALSE(store.GetPolygeneDefault(Section("Other").FindGene("weight"), "weight", value));
    EXPECT_DOUBLE_EQ(Distribution(store, "Other", "a"), 0.1);

    // A missing file leaves the store empty, silently.
    CRecordingUi ui;
    // Starts as a copy of a filled store, so the test also shows that loading drops the old
    // contents even when there is no file.
    CGeneticsStore missing = store;
    missing.Load(config, folder.Path("none.dat"));
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_TRUE(ui.m_messages.empty());
}

TEST_F(GeneticsStoreTest, KeepsOneValuePerIdInTheOrderFirstSet)
{
    // E of Cavy and A of Other share their number, and each keeps its own value.
    CGeneticsStore store;
    store.SetAlleleDistribution(Symbol("Cavy", "B"), "B", 0.5);
    store.SetAlleleDistribution(Symbol("Cavy", "E"), "E", 0.25);
    store.SetAlleleDistribution(Symbol("Other", "A"), "A", 0.1);
    // Setting B again replaces its value instead of adding a second entry.
    store.SetAlleleDistribution(Symbol("Cavy", "B"), "B", 0.75);
    EXPECT_EQ(Distribution(store, "Cavy", "B"), 0.75);
    EXPECT_EQ(Distribution(store, "Cavy", "E"), 0.25);
    // E and A are both number 1. Keyed by number alone, this 0.1 would have overwritten the 0.25
    // of E.
    EXPECT_EQ(Distribution(store, "Other", "A"), 0.1);
    // The allele b of Cavy is known to the configuration but has no override, and removal answers
    // -1 for that.
    EXPECT_EQ(store.RemoveAlleleDistribution(Symbol("Cavy", "b"), "b"), -1);
    EXPECT_EQ(store.RemoveAlleleDistribution(Symbol("Cavy", "B"), "B"), 2);
    EXPECT_EQ(Distribution(store, "Cavy", "B"), -1);
    store.Clear();
    EXPECT_TRUE(store.IsEmpty());
}

TEST_F(GeneticsStoreTest, SavesPercentTextsWithoutTrailingZerosAndDeletesAnEmptyFile)
{
    CGeneticsStore store;
    store.SetPolygeneDefault(Section("Cavy").FindGene("size"), "size", 12.5);
    store.SetAlleleDistribution(Symbol("Cavy", "E"), "E", 0.125);
    store.SetAlleleDistribution(Symbol("Other", "A"), "A", 0.25);
    // A number no section names any longer as it did gives no line.
    store.SetAlleleDistribution(Symbol("Cavy", "b"), "gone", 0.5);
    const CString path = folder.Path("Genetics.Dat");
    ASSERT_TRUE(store.Save(config, path));
    // Shares are written times 100, 0.125 as 12.5 and 0.25 as 25. Allele lines come before
    // polygene lines although the polygene was set first, and "gone" is left out because Cavy
    // calls that number b.
    EXPECT_EQ(ReadBytes(path), "alleledistribution E 12.5\r\nalleledistribution A 25\r\n"
                               "polygenedefault size 12.5\r\n");

    CGeneticsStore loaded;
    loaded.Load(config, path);
    // 0.125 and 0.25 are exact in binary, so the trip through percent text can be compared without
    // a tolerance.
    EXPECT_EQ(Distribution(loaded, "Cavy", "E"), 0.125);
    EXPECT_EQ(Distribution(loaded, "Other", "A"), 0.25);

    // Saving an empty store removes the file rather than leaving one with no lines. Doing it again
    // with no file there still counts as success.
    ASSERT_TRUE(CGeneticsStore().Save(config, path));
    EXPECT_FALSE(PathExists(path));
    EXPECT_TRUE(CGeneticsStore().Save(config, path)) << "nothing to delete";
}

TEST_F(GeneticsStoreTest, AFailedSaveIsShownAndLeavesTheOldFile)
{
    const std::string old = "alleledistribution E 10\r\n";
    const CString path = folder.Write("Genetics.Dat", old);
    CGeneticsStore store;
    store.SetAlleleDistribution(Symbol("Cavy", "E"), "E", 0.125);
    CRecordingUi ui;
    {
        // The fault lasts for this block only, so the file is read back below with normal file
        // access.
        CFileFaultScope fault(CFileFault::write, 1);
        EXPECT_FALSE(store.Save(config, path));
    }
    EXPECT_EQ(ReadBytes(path), old);
    // The folder holds nothing but the old file, so the failed save leaves no partial or temporary
    // file beside it.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"Genetics.Dat"}));
    ASSERT_EQ(ui.m_messages.size(), 1u);
    EXPECT_EQ(ui.m_messages[0].m_nStyle, kMessageBoxWarning);
}

TEST_F(GeneticsStoreTest, ApplyReachesOnlyTheSectionsWhereTheNumberNamesTheSameAllele)
{
    const UINT e = Symbol("Cavy", "E");
    ASSERT_EQ(e, Symbol("Other", "A")) << "the fault needs two sections sharing a number";
    const UINT size = Section("Cavy").FindGene("size");
    CGeneticsStore stale;
    // Applied first to leave 0.9 on b. The second store says nothing of b, so the 0.3 expected
    // below shows that Apply clears earlier overrides before setting its own.
    stale.SetAlleleDistribution(Symbol("Cavy", "b"), "b", 0.9);
    stale.Apply(config);

    const CGeneticsStore store = Loaded("alleledistribution E 25\npolygenedefault size 12.5\n");
    store.Apply(config);
    // Rules is based on Cavy and inherits its numbers and names, so the same override fits both
    // sections.
    for (const char* name : {"Cavy", "Rules"}) {
        const CGeneticsConfigParser& section = Section(name);
        EXPECT_EQ(section.GetAlleleShare(e), 0.25) << name;
        EXPECT_EQ(section.GetAlleleShare(Symbol(name, "b")), 0.3) << "cleared first, " << name;
        EXPECT_EQ(section.GetGene(size)->GetEffectiveDefault(), 12.5) << name;
        // The description shows the shares in force. Overriding E does not rescale e, so the two
        // add up to 75% here.
        EXPECT_EQ(section.GetGene(section.FindGene("E"))->Describe(section), "E=25.00%  e=50.00% ");
        EXPECT_EQ(section.GetGene(size)->Describe(section), "12.5");
    }
    const CGeneticsConfigParser& other = Section("Other");
    // A has the same number as E but another name, so it keeps its configured 40%.
    EXPECT_EQ(other.GetAlleleShare(Symbol("Other", "A")), 0.4);
    EXPECT_EQ(other.GetGene(other.FindGene("weight"))->GetEffectiveDefault(), 900);

    // Applying an empty store brings back the configured values, 0.5 for E and 10 for size.
    CGeneticsStore().Apply(config);
    EXPECT_EQ(Section("Cavy").GetAlleleShare(e), 0.5);
    EXPECT_EQ(Section("Cavy").GetGene(size)->GetEffectiveDefault(), 10);
}

TEST_F(GeneticsStoreTest, TheInstalledApplierReadsTheStoreIntoEveryLoadedConfiguration)
{
    SetGeneticsFolder(folder.Path());
    EXPECT_EQ(GetGeneticsDatPath(), folder.Path("Genetics.Dat"));
    folder.Write("Genetics.Txt", kTwoSections);
    folder.Write("Genetics.Dat", "alleledistribution e 12.5\n");
    // Must come before loading, because the store is applied as part of loading the configuration.
    InstallGeneticsStore();
    ASSERT_TRUE(LoadGeneticsConfiguration(TRUE, FALSE));
    // The overrides are already in the loaded sections, so the applier can go now; left installed,
    // it would also act on later loads.
    SetGeneticsStoreApplier(nullptr);
    const CGeneticsConfigParser& section = GetGeneticsConfiguration()->GetSection(0);
    UINT e = 0;
    ASSERT_EQ(section.LookupSymbol("e", 0, e), "");
    EXPECT_EQ(section.GetAlleleShare(e), 0.125);
    // The section above is a reference into the loaded configuration, so unloading has to wait
    // until the last check on it.
    UnloadGeneticsConfiguration();
    SetGeneticsFolder("");
}

} // namespace
