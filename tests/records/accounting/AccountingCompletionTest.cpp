/*
 * Checks how DefaultVatCodeLookup fills in an accounting record once its net income or net expense
 * is set: the VAT code and rate, the VAT and gross amounts, the flags and, for an income, the
 * invoice number. The fixture's settings point at its own config and code list, so a test that
 * changes either one changes what the lookup sees, and the next invoice number is written back to
 * that config. Warnings are read from the recording UI.
 */
#include "persist/AccountsConfig.h"
#include "records/accounting/AccountingCompletion.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingRecord.h"
#include "store/namedlists/VatCodeKind.h"
#include "tests/persist/RecordingUi.h"
#include "values/CurrencyAmount.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace af = accounting_fields;

// Packs the whole units into the low 24 bits and the hundredths into the top byte, so whole must
// stay below 16,777,216; Amount(25) holds 25.00.
CCurrencyAmount Amount(DWORD whole, DWORD hundredths = 0)
{
    CCurrencyAmount amount;
    amount.m_nValue = whole | (hundredths << 24);
    amount.m_bHasValue = TRUE;
    return amount;
}

std::string AmountText(CRecord& record, int fieldId)
{
    // An empty amount is told apart from a stored zero: the expense without VAT expects "empty",
    // the prize money "0.00".
    if (record.IsFieldEmpty(fieldId, 0)) return "empty";
    return std::string(record.GetFieldPair(fieldId, 0).Format("X.Y", "-X.Y", CCurrencySettings()));
}

// The database's settings: numbering on at 41, VAT on, the four built-in codes ("Standard" at 17.5%).
struct AccountingCompletion : ::testing::Test
{
    AccountingCompletion()
    {
        vatCodes.AddDefaults(0);
        config.m_bAutoInvoiceNumbers = TRUE;
        config.m_nNextInvoiceNumber = 41;
        config.m_bVatEnabled = TRUE;
        settings.accounts = &config;
        settings.vatCodes = &vatCodes;
    }

    CVatCodeKind vatCodes;
    CAccountsConfig config;
    CAccountingSettings settings;
    CRecordingUi ui;
};

TEST_F(AccountingCompletion, TheNetAmountCompletesItsSide)
{
    // Rounding shows in the expense case: 17.5% of 25.00 is 4.375, which becomes 4.38 and makes
    // the gross 29.38.
    struct
    {
        const char* name;
        BOOL income;
        CCurrencyAmount net;
        DWORD flags;
        BOOL vat;
        const char *number, *code, *rate, *vatAmount, *gross;
        DWORD nextNumber;
    } cases[] = {
        {"income", TRUE, Amount(100), 0, TRUE, "41", "S", "17.5%", "17.50", "117.50", 42},
        {"income, no number", TRUE, Amount(100), kCompletionNoInvoiceNumber, TRUE, "", "S", "17.5%", "17.50",
         "117.50", 41},
        {"prize money", TRUE, Amount(100), kCompletionNoInvoiceNumber | kCompletionNotRegistered, TRUE, "",
         "N", "0%", "0.00", "100.00", 41},
        {"expense", FALSE, Amount(25), 0, TRUE, "", "S", "17.5%", "4.38", "29.38", 41},
        {"expense without VAT", FALSE, Amount(25), 0, FALSE, "", "N", "0%", "empty", "25.00", 41},
        {"no amount", FALSE, CCurrencyAmount(), 0, TRUE, "", "", "", "empty", "empty", 41},
    };
    for (const auto& c : cases) {
        // The config outlives each case, and the first one moves the number on to 42, so it is put
        // back to 41.
        config.m_nNextInvoiceNumber = 41;
        config.m_bVatEnabled = c.vat;
        CAccountingRecord record;
        record.SetFieldCurrency(c.income ? af::kNetIncome : af::kNetExpense, c.net);
        // Gross and VAT start at a stale 1.00, so a case passes only if the lookup overwrites or
        // clears them; with no net amount both must end up empty.
        record.SetFieldCurrency(c.income ? af::kGrossIncome : af::kGrossExpense, Amount(1));
        record.SetFieldCurrency(c.income ? af::kVatIncome : af::kVatExpense, Amount(1));
        EXPECT_TRUE(DefaultVatCodeLookup(record, c.flags, settings)) << c.name;
        const int vatField = c.income ? af::kVatIncome : af::kVatExpense;
        const int grossField = c.income ? af::kGrossIncome : af::kGrossExpense;
        EXPECT_EQ(record.GetFieldInt(af::kIsExpense, -1, 0), !c.income) << c.name;
        EXPECT_EQ(record.GetFieldText(af::kNum, 0), c.number) << c.name;
        EXPECT_EQ(record.GetFieldText(af::kVatCode, 0), c.code) << c.name;
        EXPECT_EQ(record.GetFieldText(af::kVatRate, 0), c.rate) << c.name;
        EXPECT_EQ(AmountText(record, vatField), c.vatAmount) << c.name;
        EXPECT_EQ(AmountText(record, grossField), c.gross) << c.name;
        EXPECT_EQ(config.m_nNextInvoiceNumber, c.nextNumber) << c.name;
        EXPECT_EQ(record.GetFieldInt(af::kPaid, -1, 0), 0) << c.name;
    }
    EXPECT_TRUE(ui.m_messages.empty());
}

TEST_F(AccountingCompletion, AMissingDefaultCodeWarnsAndKeepsGrossAtNet)
{
    vatCodes.m_items.RemoveKey("Standard");
    CAccountingRecord record;
    record.SetFieldCurrency(af::kNetExpense, Amount(25));
    EXPECT_TRUE(DefaultVatCodeLookup(record, 0, settings));
    ASSERT_EQ(ui.m_messages.size(), 1u);
    // With position 0, rfind matches only at the start, so the message may go on after this text.
    EXPECT_EQ(ui.m_messages[0].m_text.rfind("Cannot find default vat code - please check your vat codes", 0),
              0u);
    EXPECT_EQ(AmountText(record, af::kGrossExpense), "25.00");
    EXPECT_EQ(AmountText(record, af::kVatExpense), "empty");
}

TEST_F(AccountingCompletion, AGrossBeyondAnAmountIsRefusedNotClipped)
{
    CAccountingRecord record;
    // The net itself fits, but 17.5% adds 1,749,825.00, and the gross of 11,748,825.00 passes the
    // largest amount, 9,999,999.99.
    record.SetFieldCurrency(af::kNetExpense, Amount(9999000));
    EXPECT_FALSE(DefaultVatCodeLookup(record, 0, settings));
    EXPECT_TRUE(record.IsFieldEmpty(af::kGrossExpense, 0));
}

} // namespace
