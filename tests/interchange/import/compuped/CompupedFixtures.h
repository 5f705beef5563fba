#pragma once
// A small writer of the three files of a Compuped 4 database (animals "crc", contacts "cow", notes
// "cnt") from lists of records, for the import's tests, fuzz seeds and benchmark. Record n of each list
// is record n + 1 of its file; the files' headers are zero bytes but for the animals' title table.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

struct CFixtureAnimal
{
    std::string name, regNo, variety;
    std::array<std::string, 3> user;
    char title = 0, sex = 0, tag = 0, userLetter = 0;
    std::array<char, 4> genes{};
    uint32_t birth = 0, death = 0, userDate = 0;
    uint32_t father = 0, mother = 0, breeder = 0, owner = 0, firstNote = 0, lastNote = 0;
    bool inUse = true;
};

struct CFixtureContact
{
    std::string name, street1, street2, town, region, country, postcode, phone, mobile, fax;
    std::array<std::string, 5> user;
    std::string notes1, notes2;
    bool inUse = true;
};

struct CFixtureNote
{
    std::string text;
    uint32_t next = 0, animal = 0;
    bool inUse = true;
};

// The packed date: the day in the low byte, the month in the next, the year in the high 16 bits.
inline uint32_t PackedDate(uint32_t year, uint32_t month, uint32_t day)
{
    return year << 16 | month << 8 | day;
}

class CCompupedFixture
{
public:
    std::vector<std::string> titles = std::vector<std::string>(52);
    std::vector<CFixtureAnimal> animals;
    std::vector<CFixtureContact> contacts;
    std::vector<CFixtureNote> notes;

    std::string AnimalsBytes() const
    {
        std::string bytes(1024 + 256 * animals.size(), '\0');
        for (size_t n = 0; n < titles.size() && n < 52; ++n)
            Put(bytes, 452 + n * 11, titles[n], 11);
        for (size_t n = 0; n < animals.size(); ++n) {
            const CFixtureAnimal& a = animals[n];
            const size_t at = 1024 + 256 * n;
            Put(bytes, at, a.name, 41);
            Put(bytes, at + 41, a.regNo, 19);
            Put(bytes, at + 60, a.variety, 19);
            Put(bytes, at + 79, a.user[0], 11);
            Put(bytes, at + 90, a.user[1], 19);
            Put(bytes, at + 109, a.user[2], 19);
            bytes[at + 128] = a.title;
            bytes[at + 129] = a.sex;
            bytes[at + 130] = a.tag;
            bytes[at + 131] = a.userLetter;
            std::memcpy(&bytes[at + 132], a.genes.data(), 4);
            PutNumber(bytes, at + 136, a.birth);
            PutNumber(bytes, at + 140, a.death);
            PutNumber(bytes, at + 144, a.userDate);
            PutNumber(bytes, at + 148, a.father);
            PutNumber(bytes, at + 156, a.mother);
            PutNumber(bytes, at + 178, a.breeder);
            PutNumber(bytes, at + 186, a.owner);
            PutNumber(bytes, at + 198, a.firstNote);
            PutNumber(bytes, at + 202, a.lastNote);
            bytes[at + 233] = a.inUse ? 0 : 1;
            bytes[at + 243] = a.inUse ? 0 : 1;
        }
        return bytes;
    }

    std::string ContactsBytes() const
    {
        std::string bytes(512 + 512 * contacts.size(), '\0');
        for (size_t n = 0; n < contacts.size(); ++n) {
            const CFixtureContact& c = contacts[n];
            const size_t at = 512 + 512 * n;
            Put(bytes, at, c.name, 43);
            Put(bytes, at + 43, c.street1, 43);
            Put(bytes, at + 86, c.street2, 43);
            Put(bytes, at + 129, c.town, 19);
            Put(bytes, at + 148, c.region, 13);
            Put(bytes, at + 161, c.country, 19);
            Put(bytes, at + 180, c.postcode, 13);
            Put(bytes, at + 198, c.phone, 15);
            Put(bytes, at + 213, c.mobile, 15);
            Put(bytes, at + 228, c.fax, 15);
            const size_t userAt[] = {243, 262, 275, 426, 444}, userWidth[] = {19, 13, 15, 18, 15};
            for (size_t k = 0; k < 5; ++k)
                Put(bytes, at + userAt[k], c.user[k], userWidth[k]);
            Put(bytes, at + 290, c.notes1, 68);
            Put(bytes, at + 358, c.notes2, 68);
            bytes[at + 496] = c.inUse ? 0 : 1;
            bytes[at + 497] = c.inUse ? 0 : 1;
        }
        return bytes;
    }

    std::string NotesBytes() const
    {
        std::string bytes(100 + 100 * notes.size(), '\0');
        for (size_t n = 0; n < notes.size(); ++n) {
            const CFixtureNote& note = notes[n];
            const size_t at = 100 + 100 * n;
            Put(bytes, at, note.text, 79);
            PutNumber(bytes, at + 84, note.next);
            PutNumber(bytes, at + 92, note.animal);
            bytes[at + 96] = note.inUse ? 0 : 1;
            bytes[at + 97] = note.inUse ? 0 : 1;
        }
        return bytes;
    }

    // Writes base + ".crc", ".cow" and ".cnt"; a file left out is not written.
    void Write(const std::string& base, bool withContacts = true, bool withNotes = true) const
    {
        WriteFile(base + ".crc", AnimalsBytes());
        if (withContacts) WriteFile(base + ".cow", ContactsBytes());
        if (withNotes) WriteFile(base + ".cnt", NotesBytes());
    }

    static void WriteFile(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), std::streamsize(bytes.size()));
    }

private:
    static void Put(std::string& bytes, size_t at, const std::string& text, size_t width)
    {
        std::memcpy(&bytes[at], text.data(), std::min(text.size(), width));
    }
    static void PutNumber(std::string& bytes, size_t at, uint32_t value)
    {
        for (int k = 0; k < 4; ++k)
            bytes[at + size_t(k)] = char(value >> (8 * k) & 0xFF);
    }
};
