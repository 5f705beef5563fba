/*
 * Compares the stock texts for invoices and letters with what is expected of them. The long forms
 * are checked by their start, their end, and for the business invoices also by exact length and
 * one typical piece; the two headers are compared in full. The last test goes through the form
 * types and titles by position, once for each tax word, so a changed order fails as well.
 */
#include "records/accounting/AccountingStockTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The end of each business invoice. It starts with the semicolon that separates it from the income
// part and ends with the bracket that closes the one opened at the start of the text.
const std::string kExpenseNotice =
    ";{h+100%}{i+}** Expense Record Displayed - Invoice/Receipt Forms Are Only "
    "Intended For Use With Income Records **{i-}{h-}]";

TEST(AccountingStockTexts, TheBusinessFormsSelectOnTheExpenseFlagAndTheOthersAreSamplesOrBlank)
{
    // length counts characters, with each \r\n as two, so even a change outside the compared
    // pieces is noticed.
    const struct
    {
        int index;
        int length;
        const char* contains;
    } invoices[] = {
        {0, 402, "~DateReceived~:{t}<DatePaid>\r\n~Amount~:{t}<GrossIncome>"},
        {1, 446, "~VAT~ @ <VATRate>, [e0.00,,[m<VATIncome>]]"},
        {2, 361, "~Price~: <GrossIncome>\r\n\r\n\r\n\r\n{b+}~TotalDue~"},
    };
    for (const auto& c : invoices) {
        const std::string text(GetAccountingInvoiceText(c.index));
        EXPECT_EQ(int(text.size()), c.length) << c.index;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(text.rfind("[;s<IsExpense>;~Income~;", 0), 0u) << c.index;
        EXPECT_NE(text.find(c.contains), std::string::npos) << c.index;
        // The sizes are unsigned, so the subtraction below would wrap around to a huge position if
        // the text were shorter than the notice.
        ASSERT_GT(text.size(), kExpenseNotice.size());
        EXPECT_EQ(text.substr(text.size() - kExpenseNotice.size()), kExpenseNotice) << c.index;
    }
    const std::string sample(GetAccountingInvoiceText(3));
    EXPECT_EQ(sample.rfind("\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for an "
                           "invoice or receipt. You can create any number of such forms.",
                           0),
              0u);
    const std::string letter(GetAccountingLetterText(0));
    EXPECT_EQ(letter.rfind("\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for a "
                           "letter or agreement. You can create any number of such forms.",
                           0),
              0u);
    const std::string ending = "You use similar instructions when creating a letter.";
    EXPECT_EQ(letter.substr(letter.size() - ending.size()), ending);
    // An index without a text, whether 4 or negative, gives an empty string and not an error.
    for (int blank : {4, -1})
        EXPECT_TRUE(GetAccountingInvoiceText(blank).IsEmpty()) << blank;
    EXPECT_TRUE(GetAccountingLetterText(1).IsEmpty());
}

// Both headers have the same layout and differ in the prefix of their fields: LicUser for the
// invoice, Breeder for the letter. Phone, fax, email and web each sit in a bracketed group of
// their own.
TEST(AccountingStockTexts, TheHeadersNameTheUserOrTheBreeder)
{
    EXPECT_EQ(
        std::string(GetAccountingInvoiceHeader()),
        "[\r\nj<LicUserFullName>\r\n<LicUserAddress>[e,\r\n[m~Phone~]: ,[m<LicUserPhone>]][e,\r\n[m~Fax~]: "
        ",[m<LicUserFax>]][e,\r\n[m~Email~]: ,[m[u<LicUserEmail>]]][e,\r\n[m~Web~]: "
        ",[m[u<LicUserWebsite>]]]]");
    EXPECT_EQ(
        std::string(GetAccountingLetterHeader()),
        "[\r\nj<BreederFullName>\r\n<BreederAddress>[e,\r\n[m~Phone~]: ,[m<BreederPhone>]][e,\r\n[m~Fax~]: "
        ",[m<BreederFax>]][e,\r\n[m~Email~]: ,[m[u<BreederEmail>]]][e,\r\n[m~Web~]: "
        ",[m[u<BreederWebsite>]]]]");
}

// The details forms follow the tax word; the invoices keep "(Tax)" whatever it is.
TEST(AccountingStockTexts, TheFormTypesInOrderWithTheirStockForms)
{
    for (const auto& [taxIsVat, allDetails] :
         {std::pair<BOOL, const char*>{TRUE, "All Details (VAT)"}, {FALSE, "All Details (Tax)"}}) {
        const std::vector<CAccountingFormType> types = AccountingFormTypes(taxIsVat);
        // Only the kinds are gathered, so one comparison covers both the number of types and their
        // order.
        std::vector<std::string> kinds;
        for (const CAccountingFormType& type : types)
            kinds.push_back(type.kind);
        EXPECT_EQ(kinds,
                  (std::vector<std::string>{"RecordDetailsDocument", "InvoiceWizard", "LetterWizard",
                                            "DocumentWizard", "Standard", "RecordDetailsText", "Custom"}));
        // types[0] and types[5] are the document and the text version of the record details, and
        // both name their second form after the tax word.
        EXPECT_STREQ(types[0].forms[1].name, allDetails);
        EXPECT_STREQ(types[5].forms[1].name, allDetails);
        // The size is asserted before the forms are read by index.
        ASSERT_EQ(types[1].forms.size(), 5u);
        EXPECT_STREQ(types[1].forms[1].name, "Invoice (Tax)");
        EXPECT_STREQ(types[1].forms[2].name, "Invoice (Non-Tax)");
        const std::vector<CAccountingFormTitle> titles = AccountingFormTitles(taxIsVat);
        ASSERT_EQ(titles.size(), 10u);
        EXPECT_STREQ(titles[2].caption, taxIsVat ? "Record Details - All Details (Non-VAT)"
                                                 : "Record Details - All Details (Non-Tax)");
        // Of the titles, the one at index 2 must be marked as default, and its caption follows the
        // tax word too.
        EXPECT_TRUE(titles[2].makeDefault);
        EXPECT_STREQ(titles[4].caption, "Invoice - Invoice (Tax)");
    }
}

} // namespace
