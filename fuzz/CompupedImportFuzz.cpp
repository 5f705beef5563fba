// The three files of a Compuped 4 database through the Compuped 4 import's reader and the import engine
// into a saved herd (FuzzImport.h): the input is split into the contacts, notes and animals files (a
// header of two lengths and a byte saying which of the first two files exist), then every contact and
// animal is read, its values decoded, matched, linked and written, or the run cancelled part-way.

#include "fuzz/FuzzImport.h"
#include "interchange/import/compuped/CompupedImport.h"
#include "tests/interchange/import/compuped/CompupedFixtures.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

class CFuzzCompupedImport : public CFuzzImportSession
{
public:
    CFuzzCompupedImport(const std::string& animalsFile, BYTE present, size_t size)
        : CFuzzImportSession(m_options, kHerdAnimals, size), m_source(CFuzzHerd::Get().Db().GetDocument())
    {
        m_options.m_strFileName = CString::FromUtf8(animalsFile);
        m_options.m_bMergeGenes = present & 4 ? 0 : 1;
        for (int& field : m_options.m_geneFields)
            field = 2;
    }
    void CopyOptions(CImportOptions& destination, const CImportOptions& source) override
    {
        static_cast<CImportCompupedOptions&>(destination)
            .CopyFrom(static_cast<const CImportCompupedOptions&>(source));
    }
    CString OpenSource(LPCTSTR fileName) override { return m_source.Open(m_options, fileName); }
    void CloseSource(LPCTSTR) override { m_source.Close(); }
    BOOL BeginPass(int pass) override { return m_source.BeginPass(pass); }
    BOOL ReadNextRecord(BOOL& error) override { return m_source.ReadRecord(*this, error); }

private:
    CImportCompupedOptions m_options;
    CCompupedSource m_source;
};

constexpr size_t kHeaderSize = 9;
constexpr BYTE kHasContacts = 1;
constexpr BYTE kHasNotes = 2;

// The folder of the three files, removed when the process ends.
struct CFuzzFolder
{
    CFuzzFolder() : path(fs::temp_directory_path() / ("pellidor-fuzz-compuped-" + std::to_string(::getpid())))
    {
        fs::create_directories(path);
    }
    ~CFuzzFolder()
    {
        std::error_code error;
        fs::remove_all(path, error);
    }
    fs::path path;
};

uint32_t ReadLength(const BYTE* data)
{
    return uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 | uint32_t(data[3]) << 24;
}

FuzzBytes Pack(const std::string& contacts, const std::string& notes, const std::string& animals,
               BYTE present)
{
    FuzzBytes bytes;
    for (const size_t length : {contacts.size(), notes.size()})
        for (int k = 0; k < 4; ++k)
            bytes.push_back(BYTE(length >> (8 * k)));
    bytes.push_back(present);
    for (const std::string* part : {&contacts, &notes, &animals})
        bytes.insert(bytes.end(), part->begin(), part->end());
    return bytes;
}

} // namespace

void FuzzPrepare()
{
    CFuzzHerd::Get();
}

void FuzzOneInput(const BYTE* data, size_t size)
{
    static CFuzzFolder folder;
    if (size < kHeaderSize) return;
    const size_t contactsLength = std::min<size_t>(ReadLength(data), size - kHeaderSize);
    const size_t notesLength = std::min<size_t>(ReadLength(data + 4), size - kHeaderSize - contactsLength);
    const BYTE present = data[8];
    const char* bytes = reinterpret_cast<const char*>(data + kHeaderSize);
    const std::string base = (folder.path / "herd").string();
    std::error_code error;
    fs::remove(base + ".cow", error);
    fs::remove(base + ".cnt", error);
    if (present & kHasContacts)
        CCompupedFixture::WriteFile(base + ".cow", std::string(bytes, contactsLength));
    if (present & kHasNotes)
        CCompupedFixture::WriteFile(base + ".cnt", std::string(bytes + contactsLength, notesLength));
    const size_t animalsAt = contactsLength + notesLength;
    CCompupedFixture::WriteFile(base + ".crc",
                                std::string(bytes + animalsAt, size - kHeaderSize - animalsAt));
    CFuzzCompupedImport import(base + ".crc", present, size);
    CFuzzHerd::Get().Import(import);
}

std::vector<FuzzBytes> FuzzSeeds()
{
    CCompupedFixture family;
    family.titles[1] = "Ch";
    family.contacts.resize(2);
    family.contacts[0].name = "Mrs Ann Breeder";
    family.contacts[0].street1 = "1 High Street";
    family.contacts[0].town = "Mytown";
    family.contacts[0].country = "UK";
    family.contacts[0].phone = "01632 960481";
    family.contacts[1].name = "Bob Owner";
    family.animals.resize(3);
    family.animals[0] = {.name = "Rex", .sex = 'M', .breeder = 1, .owner = 2};
    family.animals[1] = {.name = "Bella", .sex = 'F', .birth = PackedDate(2001, 5, 0)};
    family.animals[2] = {.name = "Pip",
                         .title = 'B',
                         .genes = {'A', ' ', 'b', 0},
                         .father = 1,
                         .mother = 2,
                         .firstNote = 1,
                         .lastNote = 2};
    family.notes = {{"first note", 2, 3}, {"second note", 0, 3}};
    CCompupedFixture looping = family;
    looping.notes[1].next = 1;
    looping.animals[2].lastNote = 0;
    std::vector<FuzzBytes> seeds;
    for (const CCompupedFixture* f : {&family, &looping})
        seeds.push_back(
            Pack(f->ContactsBytes(), f->NotesBytes(), f->AnimalsBytes(), kHasContacts | kHasNotes));
    seeds.push_back(Pack(family.ContactsBytes(), "", family.AnimalsBytes(), kHasContacts | 4));
    return seeds;
}
