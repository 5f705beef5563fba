// The invoice and letter forms as document forms: each stock form made from its text under the issuer's
// block, and what the invoices and the receipt show for an income and an expense record.

#include "forms/model/DocForm.h"
#include "forms/model/FormLayout.h"
#include "forms/model/TextBoxes.h"
#include "forms/text/TextFormOutput.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingMoney.h"
#include "records/accounting/AccountingSchema.h"
#include "records/accounting/AccountingStockTexts.h"
#include "records/contacts/ContactFields.h"
#include "records/contacts/ContactSchema.h"
#include "store/records/Record.h"
#include "store/registers/FormListType.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/TableTransaction.h"
#include "store/schema/BuiltInItems.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace af = accounting_fields;

// The whole rendered text must equal this, so an invoice that printed the notice and then its
// usual fields as well would fail the comparison.
const std::string kExpenseNoticeShown =
    "** Expense Record Displayed - Invoice/Receipt Forms Are Only Intended For Use With Income Records **";

// Contacts and accounting records share one table, so an accounting record can link to a contact
// by its number and the forms can print that contact's name. The registers are declared after the
// table and so are destroyed before it.
struct AccountingInvoiceForms : ::testing::Test
{
    AccountingInvoiceForms()
    {
        contacts.Attach(table, ContactSchema());
        reg.Attach(table, AccountingSchema());
    }

    // Takes hundredths, so 11750 is 117.50; a value too large for an amount fails the test here
    // and not later in a form's text.
    static CCurrencyAmount Money(int hundredths)
    {
        CCurrencyAmount amount;
        EXPECT_TRUE(AmountFromHundredths(hundredths, amount));
        return amount;
    }

    // Commits a record with one net amount, on the side given by its field id, and returns its
    // number. The VAT and gross amounts are left unset and only the rate is stored, which the zero
    // VAT test relies on; a test that wants them opens the record again with BeginUpdate.
    int Add(int side, int hundredths)
    {
        BeginTableTransaction(table, 0);
        CRecord* record = reg.CreateRecord(nullptr, nullptr, 0, nullptr);
        record->SetFieldCurrency(side, Money(hundredths));
        record->SetFieldText(af::kVatRate, "17.5%");
        record->SetFieldText(af::kDescription, "Sale of Rosie");
        const int r = record->m_nRecordNumber;
        reg.CommitNewRecord(record);
        EndTableTransaction(table, TRUE, 0, FALSE);
        return r;
    }

    // The stock form of the name as a new database gets it, its "Text" box expanded for record r.
    std::string Render(LPCTSTR name, int r)
    {
        // The stock text is parsed into a form, and the markup of its text box is then expanded
        // against the record. Other boxes, such as the logo or the address, play no part in the
        // result.
        const auto& forms = static_cast<CFormListType&>(reg.GetFormListType(kFormKindDocument));
        int image = -1;
        CString text;
        EXPECT_TRUE(forms.MakeStockFormByName(0, name, image, text)) << name;
        CDocForm form;
        EXPECT_TRUE(form.FromText(text)) << name;
        const CFormBox* box = form.FindTextBox();
        const auto* contents = dynamic_cast<const CContentsBox*>(box);
        // The cast gives null both when the form has no text box and when that box is of another
        // kind; the phrase returned then shows up in the failing comparison.
        if (!contents) return "(no text box)";
        return std::string(ExpandTextFormMarkup(reg, r, contents->m_format.m_text));
    }

    CRegisterTable table;
    CRegister contacts;
    CRegister reg;
};

TEST_F(AccountingInvoiceForms, AnExpenseRecordShowsOnlyTheNoticeInEveryInvoiceAndTheReceipt)
{
    const int expense = Add(af::kNetExpense, 2500);
    for (const LPCTSTR name : {"Invoice - Receipt", "Invoice - Invoice (Tax)", "Invoice - Invoice (Non-Tax)"})
        EXPECT_EQ(Render(name, expense), kExpenseNoticeShown) << name;
}

TEST_F(AccountingInvoiceForms, TheTaxInvoiceOfAnIncomeWithoutVatShowsZeroAfterTheRate)
{
    const int income = Add(af::kNetIncome, 10000);
    const std::string invoice = Render("Invoice - Invoice (Tax)", income);
    // The record has a rate but no VAT amount, so the form must print 0.00 after the rate and not
    // leave a gap.
    EXPECT_NE(invoice.find("@ 17.5%, 0.00"), std::string::npos) << invoice;
    EXPECT_NE(invoice.find("Sale of Rosie"), std::string::npos) << invoice;
    EXPECT_EQ(invoice.find("Expense Record Displayed"), std::string::npos);
    // The blank form's text box prints nothing of its own, so even a record with an amount and a
    // description renders as an empty string.
    EXPECT_EQ(Render("Invoice - Blank", income), "");
}

// The receipt and the invoices take the other party, the dates, the number and the amounts from the
// record they are printed for.
TEST_F(AccountingInvoiceForms, TheReceiptAndInvoicesAreFilledFromThePaidIncome)
{
    // The buyer is committed first, in a transaction of its own, because the income stores a link
    // to the buyer's record number.
    BeginTableTransaction(table, 0);
    CRecord* buyer = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
    buyer->SetFieldText(contact_fields::kForenames, "Ann");
    buyer->SetFieldText(contact_fields::kSurname, "Dutton");
    const int contact = buyer->m_nRecordNumber;
    contacts.CommitNewRecord(buyer);
    EndTableTransaction(table, TRUE, 0, FALSE);

    const int income = Add(af::kNetIncome, 10000);
    BeginTableTransaction(table, 0);
    CRecord* record = reg.BeginUpdate(income);
    ASSERT_NE(record, nullptr);
    record->SetFieldLink(af::kContact, contact);
    record->SetFieldText(af::kNum, "41");
    record->SetFieldDate(af::kDatePaid, CPartialDate(2026, 3, 14));
    // Add stored only the net of 100.00; the update supplies the rest of the sale, where 17.5% is
    // 17.50 of VAT and the gross is 117.50.
    record->SetFieldCurrency(af::kGrossIncome, Money(11750));
    record->SetFieldCurrency(af::kVatIncome, Money(1750));
    reg.CommitUpdate(record);
    EndTableTransaction(table, TRUE, 0, FALSE);

    const std::string receipt = Render("Invoice - Receipt", income);
    EXPECT_NE(receipt.find("Ann Dutton"), std::string::npos) << receipt;
    EXPECT_NE(receipt.find("117.50"), std::string::npos) << receipt;
    EXPECT_NE(receipt.find("Sale of Rosie"), std::string::npos) << receipt;
    // Fields are written in the markup as names in angle brackets, so a < in the output would be a
    // field that was not expanded.
    EXPECT_EQ(receipt.find('<'), std::string::npos) << "no field left unfilled: " << receipt;
    const std::string tax = Render("Invoice - Invoice (Tax)", income);
    // The pound sign ends its own literal so that the digits after it are not read as part of the
    // hex escape.
    for (const char* shown : {"Ann Dutton", "41", "100.00",
                              "@ 17.5%, \xA3"
                              "17.50",
                              "117.50"})
        EXPECT_NE(tax.find(shown), std::string::npos) << shown << " in " << tax;
    const std::string plain = Render("Invoice - Invoice (Non-Tax)", income);
    EXPECT_NE(plain.find("117.50"), std::string::npos) << plain;
}

// The invoices and the receipt name who issues them: the seller's name and address beside the logo.
TEST_F(AccountingInvoiceForms, TheInvoicesAndTheReceiptNameTheIssuerBesideTheLogo)
{
    BeginTableTransaction(table, 0);
    CRecord* seller = contacts.CreateRecord(nullptr, nullptr, 0, nullptr);
    seller->SetFieldText(contact_fields::kForenames, "Mary");
    seller->SetFieldText(contact_fields::kSurname, "Parker");
    seller->SetFieldText(contact_fields::kAddress, "2 Mill Lane\r\nAshford");
    const int issuer = seller->m_nRecordNumber;
    contacts.CommitNewRecord(seller);
    EndTableTransaction(table, TRUE, 0, FALSE);
    const int income = Add(af::kNetIncome, 4500);
    BeginTableTransaction(table, 0);
    CRecord* record = reg.BeginUpdate(income);
    ASSERT_NE(record, nullptr);
    // The issuer is linked through kUserContact, while kContact, the link to the other party, is
    // never set here; a form that took the name from the wrong link would not show the seller.
    record->SetFieldLink(af::kUserContact, issuer);
    reg.CommitUpdate(record);
    EndTableTransaction(table, TRUE, 0, FALSE);

    const auto& forms = static_cast<CFormListType&>(reg.GetFormListType(kFormKindDocument));
    for (const LPCTSTR name :
         {"Invoice - Receipt", "Invoice - Invoice (Tax)", "Invoice - Invoice (Non-Tax)"}) {
        int image = -1;
        CString text;
        ASSERT_TRUE(forms.MakeStockFormByName(0, name, image, text)) << name;
        CDocForm form;
        ASSERT_TRUE(form.FromText(text)) << name;
        ASSERT_NE(form.FindBox("Logo"), nullptr) << name;
        const auto* address = dynamic_cast<const CContentsBox*>(form.FindBox("Name & Address"));
        ASSERT_NE(address, nullptr) << name;
        // The address sits in a box of its own, which Render does not reach, so its markup is
        // expanded here directly.
        const std::string shown = std::string(ExpandTextFormMarkup(reg, income, address->m_format.m_text));
        EXPECT_NE(shown.find("Mary Parker"), std::string::npos) << name << ": " << shown;
        EXPECT_NE(shown.find("2 Mill Lane"), std::string::npos) << name << ": " << shown;
    }
}

TEST_F(AccountingInvoiceForms, TheStockFormsListByTheirSecondNamesAndTheIssuersBlockHeadsTheAddressLayouts)
{
    const CRecordSchema& schema = AccountingSchema();
    for (const auto& [name, title] :
         {std::pair<const char*, const char*>{"Invoice - Receipt", "Invoice - Receipt"},
          {"Invoice - Invoice (Tax)", "Invoice - Invoice (Tax)"},
          {"Invoice - Sample", "Invoice - Sample Invoice"},
          {"Letter - Sample", "Letter - Sample Letter"},
          {"Letter - Blank", ""}}) {
        // The lookup goes by the form's name; the title is a separate text that may be the same,
        // longer or, as for "Letter - Blank", empty.
        const CBuiltInForm* form = schema.FindBuiltInForm(kFormKindDocument, name);
        ASSERT_NE(form, nullptr) << name;
        EXPECT_STREQ(form->m_strTitle, title) << name;
    }
    const auto& forms = static_cast<CFormListType&>(reg.GetFormListType(kFormKindDocument));
    int image = -1;
    CString text;
    ASSERT_TRUE(forms.MakeStockFormByName(0, "Letter - Sample", image, text));
    CDocForm form;
    ASSERT_TRUE(form.FromText(text));
    // The stock forms take the default layout, the logo across the top with the text right below it.
    ASSERT_EQ(form.GetBoxCount(), 2);
    // The logo is the first box, known by its kind letter, and the text box is the only other one.
    EXPECT_EQ(form.GetBox(0)->GetKindLetter(), 'l');
    // The device is made from a resolution of 600 by 600 alone, so the layout is worked out
    // without a printer or a window.
    CResolutionOnlyDevice device(600, 600);
    constexpr int width = 4000, height = 6000;
    // Layout is what places the boxes, so their rectangles are read only after it has succeeded.
    ASSERT_TRUE(form.Layout(0, device, width, height, 0));
    const CRect& top = form.GetBox(0)->m_layoutRect;
    const CRect& body = form.FindTextBox()->m_layoutRect;
    EXPECT_EQ(top.top, form.m_layout.margins.top);
    // The text starts exactly where the logo ends, with neither gap nor overlap, and the equal
    // widths show that the two are stacked and not side by side.
    EXPECT_EQ(body.top, top.bottom);
    EXPECT_EQ(top.Width(), body.Width());

    // The issuer's block is in the layouts that have a name-and-address box.
    const CFormType* letters = schema.FindFormType(kFormKindDocument, "Letter");
    ASSERT_NE(letters, nullptr);
    CString withAddress;
    // A layout is looked up by its entry name within the form type, and its text is parsed in the
    // same way as a stock form's.
    ASSERT_TRUE(letters->m_entryTexts.Lookup("Logo & Address boxes", withAddress));
    CDocForm addressed;
    ASSERT_TRUE(addressed.FromText(withAddress));
    const auto* address = dynamic_cast<const CContentsBox*>(addressed.FindBox("Name & Address"));
    ASSERT_NE(address, nullptr);
    // Position 0 limits rfind to the start, so the address markup must open with the issuer's name
    // while the rest of it is free to differ.
    EXPECT_EQ(std::string(address->m_format.m_text).rfind("[\r\nj<BreederFullName>", 0), 0u);
}

} // namespace
