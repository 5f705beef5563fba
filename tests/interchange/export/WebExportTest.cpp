// The web database export's files byte by byte: the animals numbered by name, parents renumbered,
// the offsets of the index files on both platforms, breedings and keywords, values that could break a
// line, the custom string and its renumbering, the file names, and what a failed or cancelled run
// leaves; and the remembered choices.

#include "interchange/export/WebExport.h"

#include "interchange/export/WebExportSettings.h"
#include "persist/CommaText.h"
#include "persist/PreferenceValues.h"
#include "records/animals/AnimalFields.h"
#include "store/indexes/RecordScope.h"
#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/RegisterLinks.h"
#include "tests/interchange/export/ExportTestFiles.h"
#include "tests/persist/RecordingUi.h"
#include "tools/dbgen/HerdDatabase.h"
#include "values/PartialDate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class WebExport : public ::testing::Test
{
protected:
    WebExport() : links(db.GetDocument().GetRegisterTable())
    {
        SetLinkedRecords(&links);
        folder = fs::temp_directory_path() / ("pellidor-web-export-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        settings.m_strFile = CString::FromUtf8((folder / "herd.dbw").string());
        // Templates whose texts do not hang on the preferences: the name and the sex code, and the
        // parents, which the line always holds.
        for (CString* empty :
             {&settings.m_strDobTemplate, &settings.m_strTitleTemplate, &settings.m_strRegTemplate,
              &settings.m_strBreedTemplate, &settings.m_strAwardsTemplate, &settings.m_strEmailTemplate,
              &settings.m_strWebTemplate})
            empty->Empty();
        settings.m_nUrlField = CWebExportSettings::kNoUrl;
        settings.m_nPlatform = CWebExportSettings::kUnix;
        db.GetDocument().BeginUpdate(0);
    }
    ~WebExport() override
    {
        SetLinkedRecords(nullptr);
        fs::remove_all(folder);
    }

    CRegister& Animals() { return db.GetRegister(kHerdAnimals); }

    // An animal: its sex 'm', 'f' or none (' '), born on the date (a year of 0: no date).
    int Add(LPCTSTR name, char sex, CPartialDate born = CPartialDate(), int father = -1, int mother = -1)
    {
        CRecord* record = Animals().CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldText(kHerdAnimalName, name);
        if (sex != ' ') record->SetFieldFlag(kHerdAnimalMale, sex == 'm');
        if (!born.IsEmpty()) record->SetFieldDate(kHerdAnimalBorn, born);
        if (father >= 0) record->SetFieldLink(kHerdAnimalFather, father);
        if (mother >= 0) record->SetFieldLink(kHerdAnimalMother, mother);
        const int r = record->m_nRecordNumber;
        Animals().CommitNewRecord(record);
        return r;
    }

    EWebExportOutcome Export()
    {
        CRecordIterator scope;
        scope.CRecordIteratorSet(&Animals().m_allocated);
        scope.m_pRegister = &Animals();
        return RunWebExport(settings, scope, nullptr);
    }

    std::string File(const char* extension)
    {
        return ReadExportFile(folder / (std::string("herd.") + extension));
    }

    CRecordingUi ui;
    CHerdDatabase db;
    CRegisterLinks links;
    fs::path folder;
    CWebExportSettings settings;
};

TEST_F(WebExport, AnimalsNumberedByNameWithParentsRenumberedAndOffsetsOnBothPlatforms)
{
    const int rex = Add("Rex", 'm');
    const int bella = Add("Bella", 'f');
    const int outsider = Add("Nobody's", ' ');
    Add("Crocus", 'm', CPartialDate(2020, 3, 1), rex, bella);
    Add("bramble", 'f', CPartialDate(), outsider, bella);
    Add("  ", 'f');
    settings.m_bBreedings = FALSE;
    settings.m_bKeywords = FALSE;

    struct
    {
        int platform;
        const char* lineEnd;
    } platforms[] = {{CWebExportSettings::kUnix, "\n"}, {CWebExportSettings::kWindows, "\r\n"}};
    for (const auto& p : platforms) {
        settings.m_nPlatform = p.platform;
        ui.m_messages.clear();
        ASSERT_EQ(EWebExportOutcome::kDone, Export());
        const std::string end = p.lineEnd;
        // Bramble's sire is not exported; nor is the animal without a sex, nor the one without a name.
        const std::vector<std::string> lines = {"0|Bella||-1|-1|||||F|||", "1|bramble||-1|0|||||F|||",
                                                "2|Crocus||3|0|||||M|||", "3|Rex||-1|-1|||||M|||"};
        std::string main, index;
        size_t offset = 0;
        for (size_t n = 0; n < lines.size(); ++n) {
            main += lines[n] + end;
            index += std::to_string(n) + "|" + std::to_string(offset) + end;
            offset += lines[n].size() + end.size();
        }
        EXPECT_EQ(main, File("dbw"));
        EXPECT_EQ(index, File("ixw"));
        EXPECT_EQ(2u, CountExportFiles(folder)) << "no breedings or keywords asked, nothing left beside";
        ASSERT_EQ(1u, ui.m_messages.size());
        EXPECT_EQ("1 record(s) ignored because the sex was not set.", ui.m_messages[0].m_text);
        EXPECT_TRUE(ui.m_progress.back()->m_bClosed);
    }
}

TEST_F(WebExport, BreedingsJoinParentsAndMatchingDatesByKeysOfTheirOwn)
{
    const int sire = Add("Sire", 'm');
    const int dam = Add("Dam", 'f');
    const int stranger = Add("Stranger", ' ');
    Add("A 2020", 'm', CPartialDate(2020, 5, 10), sire, dam);
    Add("B 2020", 'f', CPartialDate(2020, 5, 10), sire, dam);
    Add("C 2020 year only", 'f', CPartialDate(2020, 0, 0), sire, dam);
    Add("D 2021", 'f', CPartialDate(2021, 5, 10), sire, dam);
    Add("E dam only", 'f', CPartialDate(2021, 5, 10), stranger, dam);
    Add("F unborn", 'f', CPartialDate(), sire, dam);
    settings.m_bKeywords = FALSE;
    // Numbers by name: A 0, B 1, C 2, D 3, Dam 4, E 5, F 6, Sire 7.
    ASSERT_EQ(EWebExportOutcome::kDone, Export());
    const std::vector<std::string> lines = {"7|1110000000,1110000001", "4|1110000000,1110000001",
                                            "1110000000|7|4|0,1,2", "1110000001|7|4|3"};
    std::string brw, bxw;
    size_t offset = 0;
    for (const std::string& line : lines) {
        brw += line + "\n";
        bxw += line.substr(0, line.find('|')) + "|" + std::to_string(offset) + "\n";
        offset += line.size() + 1;
    }
    EXPECT_EQ(brw, File("brw"));
    EXPECT_EQ(bxw, File("bxw"));

    settings.m_bMissingParents = TRUE;
    ASSERT_EQ(EWebExportOutcome::kDone, Export());
    // By dam, the breeding without a sire comes first.
    EXPECT_EQ("7|1110000000,1110000001\n4|1110000002,1110000000,1110000001\n1110000002|-1|4|5\n"
              "1110000000|7|4|0,1,2\n1110000001|7|4|3\n",
              File("brw"));
}

TEST_F(WebExport, KeywordsSplitOutsideBracketsInLowerCaseWithAccentedAndPlainSpellingsMeeting)
{
    Add("Amber (Gold Star) Rose", 'f');
    Add("Ch\xE9ri amber", 'f');
    Add("CHERI", 'm');
    settings.m_bBreedings = FALSE;
    ASSERT_EQ(EWebExportOutcome::kDone, Export());
    // Numbers: Amber (Gold Star) Rose 0, CHERI 1, Chéri amber 2.
    EXPECT_EQ("(gold star)|0\namber|0,2\ncheri|1,2\nrose|0\n", File("kxw"));

    // Kept accents still meet the plain spelling, which was merged first.
    settings.m_bRemoveAccentsKeywords = FALSE;
    ASSERT_EQ(EWebExportOutcome::kDone, Export());
    EXPECT_EQ("(gold star)|0\namber|0,2\ncheri|1,2\nrose|0\n", File("kxw"));
}

TEST_F(WebExport, ValuesNeverBreakALineOrAddAField)
{
    Add("A<b & c|d\r\nsecond line\x01", 'm');
    Add("Plain", 'f');
    settings.m_bBreedings = FALSE;
    settings.m_strExtraTemplate = "x|<Name>";
    // A web address without its scheme is given one.
    settings.m_strWebTemplate = "www.cavies.example";
    ASSERT_EQ(EWebExportOutcome::kDone, Export());
    EXPECT_EQ("0|Ab  cdsecond line||-1|-1|||||M|||http://www.cavies.example|xAb  cdsecond line\n"
              "1|Plain||-1|-1|||||F|||http://www.cavies.example|xPlain\n",
              File("dbw"));
    EXPECT_EQ("ab|0\ncdsecond|0\nline|0\nplain|1\n", File("kxw"));

    settings.m_bUseCustomString = TRUE;
    settings.m_strCustomString = "<RecordID>|<Name>|[e-1,,<FatherRecordID>]|x|y|<Name>";
    ASSERT_EQ(EWebExportOutcome::kDone, Export());
    // The sire and dam fields, "x" and "y", name no animal.
    EXPECT_EQ("0|Ab  cdsecond line|-1|-1|-1|Ab  cdsecond line\n1|Plain|-1|-1|-1|Plain\n", File("dbw"));
}

TEST_F(WebExport, ACustomStringRenumbersItsIdsAndAnInvalidOneLeavesNoFiles)
{
    const int rex = Add("Rex", 'm');
    Add("Pip", 'm', CPartialDate(), rex);
    settings.m_bBreedings = FALSE;
    settings.m_bKeywords = FALSE;
    settings.m_bUseCustomString = TRUE;
    settings.m_strCustomString = "<RecordID>|<Name>|born|<FatherRecordID>|<MotherRecordID>|end";
    ASSERT_EQ(EWebExportOutcome::kDone, Export());
    EXPECT_EQ("0|Pip|born|1||end\n1|Rex|born|||end\n", File("dbw"));

    // A line that names no exported animal ends the run before any file takes its target's place.
    settings.m_strCustomString = "<Name>|x|y|z|w|v";
    ui.m_messages.clear();
    EXPECT_EQ(EWebExportOutcome::kFailed, Export());
    ASSERT_EQ(1u, ui.m_messages.size());
    EXPECT_EQ("Invalid record ID 'Pip' seen - probably you have an invalid custom string set.",
              ui.m_messages[0].m_text);
    EXPECT_EQ("0|Pip|born|1||end\n1|Rex|born|||end\n", File("dbw"));
    EXPECT_EQ(2u, CountExportFiles(folder));

    settings.m_strCustomString = ("<RecordID>|n|d| 00" + std::to_string(rex) + "||v").c_str();
    ui.m_messages.clear();
    EXPECT_EQ(EWebExportOutcome::kFailed, Export());
    ASSERT_EQ(1u, ui.m_messages.size());
    EXPECT_EQ(0u, ui.m_messages[0].m_text.find("Invalid sire ID '00"));
}

TEST_F(WebExport, CancelLeavesTheEarlierExportAndNothingBeside)
{
    Add("Rex", 'm');
    ASSERT_EQ(EWebExportOutcome::kDone, Export());
    const std::string before = File("dbw");
    const size_t files = CountExportFiles(folder);
    Add("Bella", 'f');
    // One step per animal for the breedings, the keywords and the main file: Cancel after its first line.
    ui.m_nCancelAfterPumps = 4;
    EXPECT_EQ(EWebExportOutcome::kCancelled, Export());
    EXPECT_EQ(before, File("dbw"));
    EXPECT_EQ(files, CountExportFiles(folder));
}

TEST_F(WebExport, PicturesGoOutAsCopiesBesideTheFilesNeverAsPathsOfThisDisk)
{
    // The picture folder, and a picture elsewhere on the disk of the same name.
    const fs::path pictures = folder / "My Pictures";
    fs::create_directories(pictures / "sub");
    fs::create_directories(folder / "elsewhere");
    std::ofstream(pictures / "rex.jpg", std::ios::binary) << "rex's bytes";
    std::ofstream(pictures / "sub" / "Bella & Co.JPG", std::ios::binary) << "bella's bytes";
    std::ofstream(folder / "elsewhere" / "REX.jpg", std::ios::binary) << "another rex";
    ASSERT_EQ(0, ::mkfifo((pictures / "pipe.jpg").c_str(), 0600));
    const CString savedFolder = DefaultPictureFolder;
    DefaultPictureFolder = CString::FromUtf8(pictures.string());
    const auto pictured = [&](LPCTSTR name, char sex, const std::string& picture) {
        const int r = Add(name, sex);
        CRecordPtr(&Animals(), r)->SetFieldText(animal_fields::kPictureFileName2, CString::FromUtf8(picture));
    };
    pictured("Bella", 'f', "sub\\Bella & Co.JPG");
    pictured("Crocus", 'm', (folder / "elsewhere" / "REX.jpg").string());
    pictured("Dandy", 'm', "rex.jpg");
    pictured("Elf", 'f', "missing.jpg");
    pictured("Fern", 'f', "https://cavies.example/fern.jpg");
    pictured("Gus", 'm', "pipe.jpg");
    pictured("Rex", 'm', "rex.jpg");
    settings.m_bBreedings = FALSE;
    settings.m_bKeywords = FALSE;
    settings.m_nUrlField = CWebExportSettings::kPictureUrl;
    settings.m_nPictureNumber = 2;
    ASSERT_EQ(EWebExportOutcome::kDone, Export());
    DefaultPictureFolder = savedFolder;

    // One copy per picture, under a name a web server takes as it is; a picture that is no file goes
    // out as no address.
    EXPECT_EQ("0|Bella||-1|-1|herd_pictures/Bella___Co.JPG||||F|||\n"
              "1|Crocus||-1|-1|herd_pictures/REX.jpg||||M|||\n"
              "2|Dandy||-1|-1|herd_pictures/rex_2.jpg||||M|||\n"
              "3|Elf||-1|-1|||||F|||\n"
              "4|Fern||-1|-1|https://cavies.example/fern.jpg||||F|||\n"
              "5|Gus||-1|-1|||||M|||\n"
              "6|Rex||-1|-1|herd_pictures/rex_2.jpg||||M|||\n",
              File("dbw"));
    EXPECT_EQ(3u, CountExportFiles(folder / "herd_pictures"));
    EXPECT_EQ("bella's bytes", ReadExportFile(folder / "herd_pictures" / "Bella___Co.JPG"));
    EXPECT_EQ("another rex", ReadExportFile(folder / "herd_pictures" / "REX.jpg"));
    EXPECT_EQ("rex's bytes", ReadExportFile(folder / "herd_pictures" / "rex_2.jpg"));

    // With a prefix, the breeder's site holds the pictures: the prefix and the picture's own name,
    // nothing copied.
    fs::remove_all(folder / "herd_pictures");
    DefaultPictureFolder = CString::FromUtf8(pictures.string());
    settings.m_bUrlPrefix = TRUE;
    settings.m_strUrlPrefix = "https://cavies.example/p/";
    ASSERT_EQ(EWebExportOutcome::kDone, Export());
    DefaultPictureFolder = savedFolder;
    EXPECT_EQ("0|Bella||-1|-1|https://cavies.example/p/Bella  Co.JPG||||F|||\n",
              File("dbw").substr(0, File("dbw").find('\n') + 1));
    EXPECT_FALSE(fs::exists(folder / "herd_pictures"));
}

// The pictures' folder holds the breeder's own files beside the export's copies: a copy never takes
// their names and the line names the copy made; a file holding exactly a picture's bytes is its copy,
// so that an export made again names the same copies and adds none.
TEST_F(WebExport, ACopyNeverTakesTheNameOfTheBreedersFileAndAnUnchangedCopyIsNamedAgain)
{
    const fs::path pictures = folder / "My Pictures";
    const fs::path published = folder / "herd_pictures";
    fs::create_directories(pictures);
    fs::create_directories(published);
    std::ofstream(pictures / "Rex_1.jpg", std::ios::binary) << "rex's bytes";
    std::ofstream(pictures / "pip.jpg", std::ios::binary) << "pip";
    std::ofstream(published / "Rex_1.jpg", std::ios::binary) << "the breeder's own";
    const CString savedFolder = DefaultPictureFolder;
    DefaultPictureFolder = CString::FromUtf8(pictures.string());
    CRecordPtr(&Animals(), Add("Rex", 'm'))->SetFieldText(animal_fields::kPictureFileName1, "Rex_1.jpg");
    CRecordPtr(&Animals(), Add("Pip", 'm'))->SetFieldText(animal_fields::kPictureFileName1, "pip.jpg");
    settings.m_bBreedings = FALSE;
    settings.m_bKeywords = FALSE;
    settings.m_nUrlField = CWebExportSettings::kPictureUrl;
    // The main file's lines, naming the copies of Pip's and Rex's pictures.
    const auto naming = [](const char* pip, const char* rex) {
        return std::string("0|Pip||-1|-1|herd_pictures/") + pip + "||||M|||\n1|Rex||-1|-1|herd_pictures/" +
               rex + "||||M|||\n";
    };
    // The folder's files, each with its inode, which any file written anew under the name changes.
    const auto files = [&] {
        std::vector<std::pair<std::string, ino_t>> all;
        for (const auto& entry : fs::directory_iterator(published)) {
            struct stat info;
            EXPECT_EQ(0, ::lstat(entry.path().c_str(), &info));
            all.emplace_back(entry.path().filename().string(), info.st_ino);
        }
        std::sort(all.begin(), all.end());
        return all;
    };

    ASSERT_EQ(EWebExportOutcome::kDone, Export());
    EXPECT_EQ(naming("pip.jpg", "Rex_1_2.jpg"), File("dbw"));
    EXPECT_EQ("the breeder's own", ReadExportFile(published / "Rex_1.jpg"));
    EXPECT_EQ("rex's bytes", ReadExportFile(published / "Rex_1_2.jpg"));
    EXPECT_EQ("pip", ReadExportFile(published / "pip.jpg"));
    const auto first = files();
    ASSERT_EQ(3u, first.size()); // the copies and the breeder's file, nothing hidden beside them

    // Again, nothing changed: the same copies named, and nothing written into the folder.
    ASSERT_EQ(EWebExportOutcome::kDone, Export());
    EXPECT_EQ(naming("pip.jpg", "Rex_1_2.jpg"), File("dbw"));
    EXPECT_EQ(first, files());

    // Rex's picture changed: a new copy under a new number, and the first copy stays.
    std::ofstream(pictures / "Rex_1.jpg", std::ios::binary) << "new rex";
    ASSERT_EQ(EWebExportOutcome::kDone, Export());
    DefaultPictureFolder = savedFolder;
    EXPECT_EQ(naming("pip.jpg", "Rex_1_3.jpg"), File("dbw"));
    EXPECT_EQ("new rex", ReadExportFile(published / "Rex_1_3.jpg"));
    EXPECT_EQ("rex's bytes", ReadExportFile(published / "Rex_1_2.jpg"));
    EXPECT_EQ("the breeder's own", ReadExportFile(published / "Rex_1.jpg"));
    auto third = files();
    ASSERT_EQ(4u, third.size());
    std::erase_if(third, [](const auto& file) { return file.first == "Rex_1_3.jpg"; });
    EXPECT_EQ(first, third);
}

// Only a regular file of the copy's very name, holding exactly the picture's bytes, is taken for its
// copy; whatever else has the name stays as it is, and the copy is numbered apart.
TEST_F(WebExport, OnlyAPlainFileOfThePicturesVeryBytesIsTakenForItsCopy)
{
    const fs::path pictures = folder / "My Pictures";
    const fs::path published = folder / "herd_pictures";
    fs::create_directories(pictures);
    std::ofstream(pictures / "pip.jpg", std::ios::binary) << "pip's bytes";
    const CString savedFolder = DefaultPictureFolder;
    DefaultPictureFolder = CString::FromUtf8(pictures.string());
    CRecordPtr(&Animals(), Add("Pip", 'm'))->SetFieldText(animal_fields::kPictureFileName1, "pip.jpg");
    settings.m_bBreedings = FALSE;
    settings.m_bKeywords = FALSE;
    settings.m_nUrlField = CWebExportSettings::kPictureUrl;

    enum EKind
    {
        kFile,
        kLinkToPicture,
        kFolder
    };
    const struct
    {
        const char* name;
        EKind kind;
        const char* bytes;
        const char* copy; // the copy the line names
    } cases[] = {
        {"pip.jpg", kFile, "pip's bytes", "pip.jpg"},      // the copy already
        {"pip.jpg", kFile, "pip's bytez", "pip_2.jpg"},    // as long, other bytes
        {"pip.jpg", kFile, "pip's bytes!", "pip_2.jpg"},   // the picture's bytes and more
        {"pip.jpg", kFile, "pip's", "pip_2.jpg"},          // the start of them
        {"PIP.jpg", kFile, "pip's bytes", "pip_2.jpg"},    // the bytes, under a name of another case
        {"pip.jpg", kLinkToPicture, nullptr, "pip_2.jpg"}, // the picture itself, through a link
        {"pip.jpg", kFolder, nullptr, "pip_2.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        fs::remove_all(published);
        fs::create_directories(published);
        const fs::path there = published / c.name;
        if (c.kind == kFile) std::ofstream(there, std::ios::binary) << c.bytes;
        if (c.kind == kLinkToPicture) fs::create_symlink(pictures / "pip.jpg", there);
        if (c.kind == kFolder) fs::create_directory(there);
        ASSERT_EQ(EWebExportOutcome::kDone, Export());
        EXPECT_EQ(std::string("0|Pip||-1|-1|herd_pictures/") + c.copy + "||||M|||\n", File("dbw"));
        EXPECT_EQ("pip's bytes", ReadExportFile(published / c.copy));
        if (c.kind == kFile) EXPECT_EQ(c.bytes, ReadExportFile(there));
        EXPECT_EQ(c.kind == kLinkToPicture, fs::is_symlink(there));
        EXPECT_EQ(c.kind == kFolder, fs::is_directory(fs::symlink_status(there)));
        EXPECT_EQ(std::string(c.copy) == c.name ? 1u : 2u, CountExportFiles(published));
    }
    DefaultPictureFolder = savedFolder;
}

TEST_F(WebExport, APictureOrAFileThatCannotBeWrittenLeavesTheEarlierExport)
{
    Add("Rex", 'm');
    ASSERT_EQ(EWebExportOutcome::kDone, Export());
    const std::string before = File("dbw");
    std::ofstream(folder / "rex.jpg", std::ios::binary) << "rex's bytes";
    CRecordPtr(&Animals(), Add("Pip", 'm'))
        ->SetFieldText(animal_fields::kPictureFileName1, CString::FromUtf8((folder / "rex.jpg").string()));
    settings.m_nUrlField = CWebExportSettings::kPictureUrl;
    // A file where the pictures' folder would go.
    std::ofstream(folder / "herd_pictures") << "not a folder";
    ui.m_messages.clear();
    EXPECT_EQ(EWebExportOutcome::kFailed, Export());
    ASSERT_EQ(1u, ui.m_messages.size());
    EXPECT_EQ("Failed to create folder " + CString::FromUtf8((folder / "herd_pictures").string()).Str() + ".",
              ui.m_messages[0].m_text);
    EXPECT_EQ(before, File("dbw"));

    // A main file that is a pipe is refused before a byte is written, and says why.
    const fs::path pipe = folder / "pipe.dbw";
    ASSERT_EQ(0, ::mkfifo(pipe.c_str(), 0600));
    settings.m_strFile = CString::FromUtf8(pipe.string());
    settings.m_nUrlField = CWebExportSettings::kNoUrl;
    ui.m_messages.clear();
    EXPECT_EQ(EWebExportOutcome::kFailed, Export());
    ASSERT_EQ(1u, ui.m_messages.size());
    const std::string spelt = CString::FromUtf8(pipe.string()).Str();
    EXPECT_EQ("Failed to open file " + spelt + " for write access. " + spelt +
                  " is not a file: it is a folder, a device or a pipe.",
              ui.m_messages[0].m_text);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_FALSE(fs::exists(folder / "pipe.ixw"));
}

TEST(WebExportFiles, TheOtherFilesAreNamedFromTheFileNameOnlyNeverFromADottedFolder)
{
    const CWebExportFiles files("/home/breeder/web.site/herd.dbw");
    EXPECT_EQ("/home/breeder/web.site/herd.ixw", files.m_strIndex);
    EXPECT_EQ("/home/breeder/web.site/herd.brw", files.m_strBreedings);
    EXPECT_EQ("/home/breeder/web.site/herd.bxw", files.m_strBreedingIndex);
    EXPECT_EQ("/home/breeder/web.site/herd.kxw", files.m_strKeywords);
    EXPECT_EQ("/home/breeder/web.site/herd.ixw", CWebExportFiles("/home/breeder/web.site/herd").m_strIndex);
}

TEST(WebExportSettings, StoredAsTwentyFourTextsAndOlderOrBrokenTextsReadAsTheyMay)
{
    CWebExportSettings settings;
    settings.m_strFile = "/srv/herd.dbw";
    settings.m_nPlatform = CWebExportSettings::kWindows;
    settings.m_nUrlField = CWebExportSettings::kOtherUrl;
    settings.m_nPictureNumber = 3;
    settings.m_bRemoveAccentsMain = TRUE;
    settings.m_bRemoveAccentsKeywords = FALSE;
    CStringArray stored;
    ASSERT_TRUE(DecodeStringList(settings.ToText(), stored));
    ASSERT_EQ(24, stored.GetSize());
    EXPECT_EQ("d", stored[0]);
    EXPECT_EQ("0", stored[4]);
    EXPECT_EQ("2", stored[8]);
    EXPECT_EQ("3", stored[9]);
    EXPECT_EQ(CWebExportSettings::kDefaultCustomString, stored[7]);
    CWebExportSettings read;
    read.FromText(settings.ToText());
    EXPECT_EQ(settings.ToText(), read.ToText());

    // The older form has no accent choices: they keep their defaults.
    stored.SetSize(22);
    stored[0] = "c";
    read.FromText(EncodeStringList(stored));
    EXPECT_EQ("/srv/herd.dbw", read.m_strFile);
    EXPECT_EQ(3, read.m_nPictureNumber);
    EXPECT_FALSE(read.m_bRemoveAccentsMain);
    EXPECT_TRUE(read.m_bRemoveAccentsKeywords);

    struct
    {
        int position;
        LPCTSTR text;
    } broken[] = {{8, "3"}, {8, "-1"}, {9, "0"}, {9, "5"}, {9, "2x"}, {4, "2"}, {2, "x"}, {0, "e"}};
    for (const auto& b : broken) {
        CStringArray texts;
        DecodeStringList(settings.ToText(), texts);
        texts[b.position] = b.text;
        read.FromText(EncodeStringList(texts));
        EXPECT_EQ(CWebExportSettings().ToText(), read.ToText()) << b.position << " " << b.text;
    }
    read.FromText(EncodedList({"d", "too", "short"}));
    EXPECT_EQ(CWebExportSettings().ToText(), read.ToText());
}

} // namespace
