/*
 * Checks how the genetics configuration is found, read and kept as the one loaded configuration.
 * The fixture aims the breeder's folder and the shipped folder at two scratch folders; a case
 * writes files there, usually forces a load through Reload, and then looks at the error text and
 * at GetGeneticsConfiguration. Folders, loaded configuration, store applier and document step are
 * state shared beyond a single case, so they are put back afterwards. The last case needs no
 * loaded configuration and calls the line reader directly.
 */
#include "records/genetics/engine/GeneticsConfigText.h"
#include "records/genetics/engine/GeneticsStep.h"
#include "records/genetics/engine/LoadedGenetics.h"
#include "store/document/DatabaseDocument.h"
#include "tests/persist/RecordingUi.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFolders.h"
#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The genetics folder is a scratch folder of the test's own; nothing stays loaded after it.
struct LoadedGenetics : ::testing::Test
{
    LoadedGenetics()
    {
        SetGeneticsFolder(folder.Path());
        // Nothing shipped unless a case ships it.
        SetStandardGeneticsFolder(shipped.Path());
    }
    ~LoadedGenetics() override
    {
        // The scratch folders are members and are destroyed only after this body, so the
        // configuration is dropped and both paths are cleared while the folders still exist.
        UnloadGeneticsConfiguration();
        SetGeneticsFolder(CString());
        SetStandardGeneticsFolder(CString());
    }

    // Loads afresh and gives the error text (empty on success).
    CString Reload()
    {
        CString error;
        const BOOL loaded = LoadGeneticsConfiguration(TRUE, FALSE, &error);
        // Success and an empty error text must go together, which lets the cases judge a load by
        // the returned text alone.
        EXPECT_EQ(loaded != FALSE, error.IsEmpty()) << error;
        return error;
    }

    void CopyStandardConfiguration() const
    {
        // copy_file throws when the target already exists, so this works once per folder.
        std::filesystem::copy_file(TestFolder("PELLIDOR_STANDARD_GENETICS"),
                                   std::filesystem::path(folder.Path().ToUtf8()) / kStandardGeneticsFileName);
    }

    CScratchFolder folder;
    CScratchFolder shipped;
};

} // namespace

TEST_F(LoadedGenetics, MissingFileFailsUntilAReload)
{
    CString path, name;
    int kind = 0;
    GetGeneticsFileNames(&path, &name, &kind);
    EXPECT_EQ(name, "Genetics.Txt");
    EXPECT_EQ(kind, kGeneticsTextFileKind);
    // With neither file in the folder the text file is the one named, so its path stands in the
    // error.
    EXPECT_EQ(Reload(), "Cannot access text file " + path + ". ");
    EXPECT_EQ(CheckGeneticsAvailable(), kGeneticsUnavailableMessage);

    // A failed load is not tried again without a reload, even when the file has come.
    folder.Write("Genetics.Txt", "[genes Main]\ngene E E, e\n");
    EXPECT_FALSE(LoadGeneticsConfiguration(FALSE, FALSE));
    EXPECT_EQ(Reload(), "");
    EXPECT_EQ(CheckGeneticsAvailable(), "");
    // Section names are found without regard to case: "main" gives the section written "Main".
    EXPECT_EQ(GetGeneticsConfiguration()->FindSection("main")->GetName(), "Main");

    // Messages go to the breeder as warnings when asked for.
    std::filesystem::remove(path.ToUtf8());
    CRecordingUi ui;
    EXPECT_FALSE(LoadGeneticsConfiguration(TRUE, TRUE));
    ASSERT_EQ(ui.m_messages.size(), 1u);
    EXPECT_EQ(ui.m_messages[0].m_text, ("Cannot access text file " + path + ".").GetString());
    // The failed reload has also dropped the configuration that was loaded before it.
    EXPECT_EQ(GetGeneticsConfiguration(), nullptr);
}

TEST_F(LoadedGenetics, StandardConfigurationUntilATextOneExists)
{
    CopyStandardConfiguration();
    CString name;
    GetGeneticsFileNames(nullptr, &name, nullptr);
    EXPECT_EQ(name, "Genetics.Gen");
    ASSERT_EQ(Reload(), "");
    // Refers to the loaded configuration itself, which the failing Reload further down takes away,
    // so it is read only before that.
    const CUserGenetics& standard = *GetGeneticsConfiguration();
    EXPECT_EQ(standard.GetSectionCount(), 2);
    EXPECT_EQ(standard.GetVersion(), "1.0");
    EXPECT_NE(standard.GetNotes().Find("Extension: Extension of black pigment."), -1) << standard.GetNotes();

    folder.Write("Genetics.Txt",
                 std::string(37, '\n') + "[genes Main]\ngene E E, e\n[rules main]\nbaseon Main\n");
    GetGeneticsFileNames(nullptr, &name, nullptr);
    EXPECT_EQ(name, "Genetics.Txt");
    EXPECT_EQ(Reload(), "Error in Genetics.Txt, duplicate section near line 40");
    // The sealed file is still in the folder, but a faulty text file does not make the load fall
    // back to it.
    EXPECT_EQ(GetGeneticsConfiguration(), nullptr);
}

// A breeder without a configuration starts on the one the program ships; with a choice of several, a
// faulty one or a configuration of the breeder's own, nothing is put in place.
TEST_F(LoadedGenetics, TheSoleShippedConfigurationIsSelectedWhenThereIsNone)
{
    shipped.Write("Broken.Txt", "[genes G]\ngene\n");
    EXPECT_NE(Reload(), "");
    EXPECT_FALSE(std::filesystem::exists(folder.Path("Genetics.Txt").ToUtf8()));
    std::filesystem::remove(shipped.Path("Broken.Txt").ToUtf8());

    const std::string sealed = ReadBytes(CString::FromUtf8(TestFolder("PELLIDOR_STANDARD_GENETICS")));
    shipped.Write("Cavies.gen", sealed);
    shipped.Write("Other.Txt", "[genes Main]\ngene E E, e\n");
    EXPECT_NE(Reload(), "") << "two shipped: the breeder chooses";
    EXPECT_FALSE(std::filesystem::exists(folder.Path(kStandardGeneticsFileName).ToUtf8()));

    std::filesystem::remove(shipped.Path("Other.Txt").ToUtf8());
    ASSERT_EQ(Reload(), "");
    // The shipped Cavies.gen arrives byte for byte, but under the standard file name.
    EXPECT_EQ(ReadBytes(folder.Path(kStandardGeneticsFileName)), sealed);
    EXPECT_EQ(GetGeneticsConfiguration()->GetVersion(), "1.0");

    // The breeder's own editable configuration stays the one read.
    std::filesystem::remove(folder.Path(kStandardGeneticsFileName).ToUtf8());
    folder.Write("Genetics.Txt", "[genes Main]\ngene E E, e\n");
    ASSERT_EQ(Reload(), "");
    // One section tells the text file from the shipped configuration, which has two. Cavies.gen is
    // still on offer here and must not be copied.
    EXPECT_EQ(GetGeneticsConfiguration()->GetSectionCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.Path(kStandardGeneticsFileName).ToUtf8()));
}

TEST_F(LoadedGenetics, MergesTheExtensionFileAndAppliesTheStore)
{
    folder.Write("Genetics.Txt", "[genes Main]\n#$own\ngene E E, e\n");
    folder.Write("UserGenetics.Txt", "#$own\r\ngene A A, a\r\n");
    CString storePath;
    const GeneticsStoreApplier previous =
        SetGeneticsStoreApplier([&](CUserGenetics& configuration, const CString& path) {
            // The applier runs when the new configuration is already the loaded one.
            EXPECT_EQ(&configuration, GetGeneticsConfiguration());
            storePath = path;
        });
    // Only an EXPECT, so that a failure still reaches the next line: the applier refers to local
    // variables and must not stay set after the test.
    EXPECT_EQ(Reload(), "");
    SetGeneticsStoreApplier(previous);
    EXPECT_EQ(storePath, folder.Path("Genetics.Dat"));
    // Genetics.Txt defines E alone, so finding A shows that the lines under the matching #$own
    // marker were merged in.
    EXPECT_EQ(GetGeneticsConfiguration()->GetSection(0).FindGene("A"), 1u);
}

TEST_F(LoadedGenetics, DocumentStepLoadsOnceWithoutMessages)
{
    folder.Write("Genetics.Txt", "[genes Main]\ngene E E, e\n");
    Reload();
    // Nothing is loaded from here on, so a configuration found after step() is one the step has
    // loaded.
    UnloadGeneticsConfiguration();
    InstallGeneticsStep();
    // Setting no step hands back the installed one, for the test to call itself, and leaves the
    // document class without any.
    const CDatabaseDocument::PreparationStep step = CDatabaseDocument::SetGeneticsStep(nullptr);
    ASSERT_TRUE(step);
    step();
    ASSERT_NE(GetGeneticsConfiguration(), nullptr);
    const CUserGenetics* loaded = GetGeneticsConfiguration();
    step(); // New and Open again keep the loaded configuration
    EXPECT_EQ(GetGeneticsConfiguration(), loaded);
}

TEST_F(LoadedGenetics, SexLettersFollowTheTermsAtEveryRequest)
{
    AddTerm("MaleLetter", "M", 0);
    AddTerm("FemaleLetter", "F", 0);
    // The folder is empty and the result is ignored: a request that loads nothing still refreshes
    // the letters from the terms.
    LoadGeneticsConfiguration(FALSE, FALSE);
    EXPECT_EQ(GetGeneticsSexLetter(kSexMale), "M");
    EXPECT_EQ(GetGeneticsSexSuffix(kSexFemale), " (F)");
    AddTerm("MaleLetter", "B", 0);
    LoadGeneticsConfiguration(FALSE, FALSE);
    EXPECT_EQ(GetGeneticsSexSuffix(kSexMale), " (B)");
}

TEST(GeneticsConfigText, SealedFileMustBeIntact)
{
    CScratchFolder folder;
    std::string sealed = ReadBytes(CString::FromUtf8(TestFolder("PELLIDOR_STANDARD_GENETICS")));
    CStringArray lines;
    CString error;
    ASSERT_TRUE(ReadGeneticsConfigText(folder.Write("Good.Gen", sealed), kStandardGeneticsFileKind, lines,
                                       FALSE, &error));
    EXPECT_EQ(lines[0],
              "# The standard genetics configuration for cavies, shipped sealed as \"Genetics.Gen\".");

    // Flips a single bit in the middle of the file, which is enough for the whole read to fail.
    sealed[sealed.size() / 2] ^= 0x20;
    const CString broken = folder.Write("Broken.Gen", sealed);
    EXPECT_FALSE(ReadGeneticsConfigText(broken, kStandardGeneticsFileKind, lines, FALSE, &error));
    EXPECT_EQ(error, "Failed to read from file " + broken + ". ");

    // A text line longer than the reader's buffer arrives in parts.
    const CString longLine = folder.Write("Long.Txt", std::string(3000, 'x') + "\n");
    ASSERT_TRUE(ReadGeneticsConfigText(longLine, kGeneticsTextFileKind, lines, FALSE, &error));
    // The 3000 characters need more than one part but fit in two. The array was used for the
    // earlier reads, so the count also shows that old lines do not stay in it.
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines[0].GetLength(), kGeneticsLineLength - 1);
}
