/*
 * Checks how address parts, phone numbers and files that belong together are recognised. Country
 * spellings are folded to one name, address parts are joined into lines whose number and country
 * choose a named format, and a phone number gets the name of the first format that reads it. The
 * last test opens a file beside a chosen one and reads it in records of fixed size. The address
 * and phone tests run over tables of cases, while the file test writes its own files into a
 * temporary folder and removes them at the end.
 */
#include "interchange/import/AddressLayout.h"

#include "interchange/import/CompanionFile.h"
#include "persist/TextFiles.h"
#include "platform/base/WinIni.h"
#include "store/document/RegistersDocument.h"
#include "store/namedlists/DataFormat.h"
#include "text/RegionalSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// Case and dots do not matter for the spellings that are known, and other names come back as
// given. Scotland folds into the United Kingdom but Northern Ireland stays as it is.
TEST(AddressLayout, CountriesFoldTheirCommonSpellings)
{
    const struct
    {
        const char* given;
        const char* expected;
    } cases[] = {{"U.S.A.", "United States"},
                 {"united states of america", "United States"},
                 {"us", "United States"},
                 {"great britain", "United Kingdom"},
                 {"G.B.", "United Kingdom"},
                 {"Scotland", "United Kingdom"},
                 {"Northern Ireland", "Northern Ireland"},
                 {"Deutschland", "Deutschland"},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseCountry(c.given), c.expected) << c.given;
}

struct CLayoutCase
{
    const char* name;
    CAddressLayoutParts parts;
    BOOL includeCountry;
    const char* defaultCountry;
    const char* address;
    const char* country;
    const char* format;
};

TEST(AddressLayout, TheCountryAndLineCountChooseTheLayoutAndItsFormat)
{
    // The country, the last part, is left empty: the default country then stands in for it and is
    // what the call returns.
    const CAddressLayoutParts ukParts{"1 High St", "", "", "Mytown", "Kent", "AB1 2CD", ""};
    CAddressLayoutParts usParts = ukParts;
    usParts.country = "USA";
    CAddressLayoutParts lowerUs = ukParts;
    lowerUs.country = "usa";
    CAddressLayoutParts noRegion = ukParts;
    noRegion.region.Empty();
    CAddressLayoutParts countryOnly;
    countryOnly.country = "France";
    // A street part holding a line break counts as two lines.
    CAddressLayoutParts brokenStreet = ukParts;
    brokenStreet.street1 = "Flat 2\r\n1 High St";
    brokenStreet.street2 = "Old Village\nBy the Green";
    CAddressLayoutParts sixLines{"Apt. 124", "123 Main Street", "Myvillage", "Mytown", "Myregion", "PC",
                                 "Chile"};
    // A country equal to the default gives the domestic layout without a country line; a different
    // one, or the country asked for, gives the international layout with it. The count in a
    // format's name is that of the finished lines, so "1 High St", "Mytown", "Kent, AB1 2CD" and
    // "USA" make "International-4line". Without a region no format is named, although the lines
    // are still built. The comparison is exact, so "usa" is foreign to "USA".
    const CLayoutCase cases[] = {
        {"domestic UK", ukParts, FALSE, "United Kingdom", "1 High St\r\nMytown\r\nKent, AB1 2CD",
         "United Kingdom", "UK-3line"},
        {"domestic US", usParts, FALSE, "USA", "1 High St\r\nMytown, Kent\r\nAB1 2CD", "USA", "USA-3line"},
        {"country included", usParts, TRUE, "USA", "1 High St\r\nMytown\r\nKent, AB1 2CD\r\nUSA", "USA",
         "International-4line"},
        {"exact comparison", lowerUs, FALSE, "USA", "1 High St\r\nMytown\r\nKent, AB1 2CD\r\nusa", "usa",
         "International-4line"},
        {"no region", noRegion, FALSE, "United Kingdom", "1 High St\r\nMytown\r\nAB1 2CD", "United Kingdom",
         ""},
        {"country only", countryOnly, FALSE, "United Kingdom", "", "France", ""},
        {"line breaks in parts", brokenStreet, FALSE, "United Kingdom",
         "Flat 2\r\n1 High St\r\nOld Village\nBy the Green\r\nMytown\r\nKent, AB1 2CD", "United Kingdom", ""},
        {"six international lines", sixLines, FALSE, "United Kingdom",
         "Apt. 124\r\n123 Main Street\r\nMyvillage\r\nMytown\r\nMyregion, PC\r\nChile", "Chile",
         "International-6line"},
    };
    for (const CLayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        CString address, country, format;
        GetAddressLayoutForCountry(c.parts, c.includeCountry, c.defaultCountry, address, country, format);
        EXPECT_EQ(address, c.address);
        EXPECT_EQ(country, c.country);
        EXPECT_EQ(format, c.format);
    }

    // Five lines of a domestic address are still named; a part with line breaks that makes six is not.
    CAddressLayoutParts five = brokenStreet;
    // Now the lines are Flat 2, 1 High St, Old Village, Mytown and "Kent, AB1 2CD", five in all.
    // With "By the Green" there were six, for which the table expects no domestic name.
    five.street2 = "Old Village";
    CString address, country, format;
    GetAddressLayoutForCountry(five, FALSE, "United Kingdom", address, country, format);
    EXPECT_EQ(format, "UK-5line");
}

// A document whose phone formats are the built-in ones, less those a case takes away.
class CPhoneFormatsDocument : public CRegistersDocument
{
public:
    CPhoneFormatsDocument() : m_formats(kPhoneFormats) { m_formats.AddDefaults(0); }
    // Gives the same formats whatever field is asked for. They belong to the document, so the
    // pointer is good only as long as it lives.
    CNamedItemType* GetFieldFormats(int) override { return &m_formats; }
    CDataFormatKind m_formats;
};

TEST(AddressLayout, TheFirstPhoneFormatThatReadsTheNumberNamesIt)
{
    CPhoneFormatsDocument document;
    const struct
    {
        const char* phone;
        const char* format;
    } cases[] = {{"+44 123-456-7890", "Country Area-Exchg-Num"},
                 {"+44 123 456 7890", "Country Area Exchg Num"},
                 {"+44 1632 960481", "Country Area Num"},
                 {"123-4567", "Area-Num"},
                 // The formats are tried in their order: the three-part one comes first.
                 {"123-456-7890", "Area-Exchg-Num"},
                 {"01632 960481", "Area Num"},
                 {"no digits", ""},
                 {"", ""}};
    for (const auto& c : cases) {
        // Starts with a wrong value to show that the result is also emptied when no format fits,
        // not left as it was.
        CString format = "stale";
        DetectPhoneFormat(document, c.phone, format);
        EXPECT_EQ(format, c.format) << c.phone;
    }
    CString format = "stale";
    CPhoneFormatsDocument none;
    // With no formats left to try, even "123-4567", which the table above reads as "Area-Num",
    // gets an empty name.
    none.m_formats.m_items.RemoveAll();
    DetectPhoneFormat(none, "123-4567", format);
    EXPECT_EQ(format, "");
}

TEST(CompanionFile, TheFileBesideOpensAndRecordsReadWholeOrFail)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("pellidor-companion-" + std::to_string(::getpid()));
    // Makes a folder whose name ends in ".cow", to show below that only a file is opened as a
    // companion.
    fs::create_directories(folder / "dir.cow");
    std::ofstream((folder / "herd.cow").string(), std::ios::binary) << std::string("0123456789");
    // The program's spelling of a path in the folder.
    const auto at = [&](const char* name) { return CString::FromUtf8((folder / name).string()); };
    // The chosen file itself is never created: only its name is used to find the one beside it.
    const CString chosen = at("herd.crc");

    CString path;
    ULONGLONG size = 0;
    FILE* file = OpenCompanionFile(chosen, "cow", &path, &size);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(path, at("herd.cow"));
    EXPECT_EQ(size, 10u);
    char buffer[4] = {};
    CString error = "stale";
    // An empty result means success. Records count from 0, so record 1 of 4 bytes starts at offset
    // 4 of "0123456789" and holds "4567".
    EXPECT_EQ(ReadFixedRecord(error, file, "herd.cow", 1, buffer, 4), "");
    EXPECT_EQ(std::string(buffer, 4), "4567");
    // The third record would end past the file; a huge index is no wrapped seek.
    EXPECT_NE(ReadFixedRecord(error, file, "herd.cow", 2, buffer, 4), "");
    EXPECT_NE(error.Find("herd.cow"), -1);
    // Multiplied by 4 in 64 bits this index wraps round to 4 below the top of the range, which a
    // signed offset takes as -4. The index therefore has to be checked before it is turned into a
    // position.
    EXPECT_NE(ReadFixedRecord(error, file, "herd.cow", ~0ULL / 2, buffer, 4), "");
    CloseFileStream(file);

    // Names kept in upper case: the companions of an upper-case name are found in upper case too.
    std::ofstream((folder / "OLD.COW").string(), std::ios::binary) << std::string("abc");
    path.Empty();
    file = OpenCompanionFile(at("OLD.CRC"), "cow", &path);
    ASSERT_NE(file, nullptr);
    CloseFileStream(file);
    EXPECT_EQ(path, at("OLD.COW"));
    // The case of the chosen name's extension decides: "crc" in lower case looks for "OLD.cow",
    // and only "OLD.COW" is there.
    EXPECT_EQ(OpenCompanionFile(at("OLD.crc"), "cow"), nullptr);

    // Three ways to get no file: none with that extension, a folder of that name, and a chosen
    // name without an extension, even though "herd.cow" exists.
    EXPECT_EQ(OpenCompanionFile(chosen, "cnt"), nullptr);
    EXPECT_EQ(OpenCompanionFile(at("dir.crc"), "cow"), nullptr);
    EXPECT_EQ(OpenCompanionFile(at("herd"), "cow"), nullptr);
    fs::remove_all(folder);
}

} // namespace
