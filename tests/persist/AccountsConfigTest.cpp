#include "persist/AccountsConfig.h"

#include "persist/FileFormatException.h"
#include "tests/persist/ArchiveHex.h"

#include <gtest/gtest.h>

using namespace archive_hex;

TEST(AccountsConfig, StoresItsFieldsByteForByte)
{
    CAccountsConfig config;
    EXPECT_EQ(Stored([&](CArchive& ar) { config.Serialize(ar); }), WithoutSpaces("0000 01 01000000 00 00"));

    config.m_bAutoInvoiceNumbers = FALSE;
    config.m_nNextInvoiceNumber = 0x01020304;
    config.m_bVatEnabled = TRUE;
    config.m_strVatNumber = "GB123";
    const std::string stored = Stored([&](CArchive& ar) { config.Serialize(ar); });
    EXPECT_EQ(stored, WithoutSpaces("0000 00 04030201 01 05 4742313233"));

    CAccountsConfig loaded;
    Loaded(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_TRUE(loaded.IsEqual(config));
    EXPECT_EQ(Stored([&](CArchive& ar) { loaded.Serialize(ar); }), stored);
}

TEST(AccountsConfig, AFailedLoadLeavesTheDefaults)
{
    CAccountsConfig config;
    config.m_nNextInvoiceNumber = 77;
    try {
        Loaded("0100 00 04030201 01 00", [&](CArchive& ar) { config.Serialize(ar); });
        FAIL() << "an unknown version must be refused";
    } catch (const CFileFormatException& e) {
        EXPECT_EQ(e.GetMessageText(""), "Corrupt file (unsupported accounting config data format) (1)");
    }
    EXPECT_TRUE(config.IsEqual(CAccountsConfig()));

    config.m_bVatEnabled = TRUE;
    EXPECT_THROW(Loaded("0000 00 040302", [&](CArchive& ar) { config.Serialize(ar); }), CArchiveException);
    EXPECT_TRUE(config.IsEqual(CAccountsConfig()));
}

TEST(AccountsConfig, ComparesFlagsAsTruthAndTakesInvoiceNumbers)
{
    CAccountsConfig a, b;
    a.m_bAutoInvoiceNumbers = 1;
    b.m_bAutoInvoiceNumbers = 255;
    EXPECT_TRUE(a.IsEqual(b));
    b.m_strVatNumber = "gb1";
    a.m_strVatNumber = "GB1";
    EXPECT_FALSE(a.IsEqual(b));
    a.CopyFrom(b);
    EXPECT_TRUE(a.IsEqual(b));

    a.m_nNextInvoiceNumber = 41;
    EXPECT_EQ(a.TakeNextInvoiceNumber(), "41");
    EXPECT_EQ(a.m_nNextInvoiceNumber, 42u);
    a.m_nNextInvoiceNumber = 3000000000u;
    EXPECT_EQ(a.TakeNextInvoiceNumber(), "3000000000");
}

// Only the number taken last goes back: one handed out before it may be on an invoice kept since.
TEST(AccountsConfig, OnlyTheNumberTakenLastIsGivenBack)
{
    CAccountsConfig config;
    const CString first = config.TakeNextInvoiceNumber();
    const CString second = config.TakeNextInvoiceNumber();
    EXPECT_FALSE(config.GiveBackInvoiceNumber(first));
    EXPECT_FALSE(config.GiveBackInvoiceNumber(""));
    EXPECT_FALSE(config.GiveBackInvoiceNumber("A7"));
    EXPECT_EQ(config.m_nNextInvoiceNumber, 3u);
    EXPECT_TRUE(config.GiveBackInvoiceNumber(second));
    EXPECT_TRUE(config.GiveBackInvoiceNumber(first));
    EXPECT_EQ(config.m_nNextInvoiceNumber, 1u);
    EXPECT_EQ(config.TakeNextInvoiceNumber(), "1");
}
