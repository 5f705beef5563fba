/*
 * Holds the wording of the accounting record's stock forms and registers the invoice and letter
 * form types built from it. AccountingFormTypes says which forms each type has, the text functions
 * turn a form's number into its markup, and AccountingFormTitles gives the second names.
 * AddAccountingLetterFormTypes joins them: it picks the invoice and letter entries, hands each new
 * type its header and text function, adds its forms and then sets their titles. The form numbers
 * and the kind strings are the links between these tables, so they must agree across them.
 */
#include "records/accounting/AccountingStockTexts.h"

#include "forms/text/LetterFormWizard.h"
#include "records/accounting/InvoiceOffer.h"
#include "store/schema/FormType.h"
#include "store/schema/RecordSchema.h"

namespace {

// The classes of the invoice and letter form types as AccountingFormTypes names them.
constexpr LPCTSTR kInvoiceFormsKind = "InvoiceWizard";
// AccountingFormTitles spells these kinds out as literals instead of using the constants, so a
// changed value here must be changed there too, or the forms lose their second names.
constexpr LPCTSTR kLetterFormsKind = "LetterWizard";
// The letter head of the invoice forms.
constexpr LPCTSTR kInvoiceLayout = "Logo & Address boxes";

// What an invoice or receipt shows for an expense record in place of the form.
#define EXPENSE_NOTICE                                                                                       \
    "{h+100%}{i+}** Expense Record Displayed - Invoice/Receipt Forms Are Only Intended For Use With "        \
    "Income Records **{i-}{h-}"

// The outer bracket compares IsExpense with ~Income~ and chooses between the receipt and the
// notice. Semicolons separate its parts, so the body, which is full of commas and colons, contains
// none of its own. The same frame encloses both invoices below.
constexpr const char kReceipt[] =
    "[;s<IsExpense>;~Income~;\r\n{h+100%}{i+}~Receipt~{i-}{h-}\r\n\r\n{T20}~ReceivedFrom~:{t}<"
    "ContactFullName>"
    "[:e:, :[j<ContactAddress>]]\r\n~DateReceived~:{t}<DatePaid>\r\n~Amount~:{t}<GrossIncome>\r\n"
    "~InRespectOf~:{t}<Description>\r\n\r\n\r\n\r\n~Signed~:{t}........................\r\n\r\n~Date~:{t}"
    "<$Date>;" EXPENSE_NOTICE "]";

// Nothing is added up in the form. Price, VAT and total are the stored net, VAT and gross amounts,
// so they agree on paper only as far as they agree in the record.
constexpr const char kTaxInvoice[] =
    "[;s<IsExpense>;~Income~;<ContactFullName>\r\n<ContactAddress>\r\n\r\n{h+100%}{i+}~Invoice~{i-}{h-}\r\n"
    "\r\n{T30}~TaxInvoiceDate~:{t}<Date>\r\n~VAT~ ~TaxNumber~:{t}<$VATNumber>\r\n~InvoiceNumber~:{t}<Num>\r\n"
    "\r\n\r\n<Ctgory>\r\n<Description>\r\n\r\n~Price~: <NetIncome>\r\n\r\n~VAT~ @ <VATRate>, "
    "[e0.00,,[m<VATIncome>]]\r\n\r\n{b+}~TotalDue~: <GrossIncome>{b-};" EXPENSE_NOTICE "]";

// Price and total both show the gross amount and there is no VAT line. A record with net 100.00,
// VAT 20.00 and gross 120.00 prints 120.00 twice, so the customer never sees a price that differs
// from the total without a reason.
constexpr const char kNonTaxInvoice[] =
    "[;s<IsExpense>;~Income~;<ContactFullName>\r\n<ContactAddress>\r\n\r\n{h+100%}{i+}~Invoice~{i-}{h-}\r\n"
    "\r\n{T30}~Date~:{t}<Date>\r\n~InvoiceNumber~:{t}<Num>\r\n\r\n\r\n<Ctgory>\r\n<Description>\r\n\r\n"
    "~Price~: <GrossIncome>\r\n\r\n\r\n\r\n{b+}~TotalDue~: <GrossIncome>{b-};" EXPENSE_NOTICE "]";

#undef EXPENSE_NOTICE

// How to make and change forms, which both samples explain alike.
#define MAKING_FORMS                                                                                         \
    "To create a new form, select {b+}New Form{b-} from the {b+}Form{b-} menu.\r\nOR to ~customise~ this "   \
    "form, select {b+}Design Mode{b-} from the {b+}Form{b-} menu and then double-click this text.\r\nOR "    \
    "you might instead want to create a copy of this form and change the copy. To do this, select "          \
    "{b+}~Organise~ Forms...{b-} from the {b+}Form{b-} menu, click on the name of this form, and then "      \
    "click the {b+}Duplicate Form...{b-} button. Then edit it using Design Mode as above.\r\n\r\nTIP: It "   \
    "may help to look at how the standard invoice we supply has been set up. To do this:\r\na. Switch to "   \
    "that form: click the {b+}Display{b-} button, select {b+}Invoice{b-}, then {b+}Invoice{b-}.\r\nb. "      \
    "Right-click over the text of the invoice and select {b+}Design Mode{b-}.\r\nc. Double-click over the "  \
    "text of the displayed form. This opens the {b+}Text Box Details{b-} window, where you can see the "     \
    "formatting instructions that were used to create this form."

// The doubled backslash leaves one backslash before the bracket, so \<Date> is shown as the code
// itself, while <$Date> at the top is replaced by a value. The shared advice is a macro because
// only string literals can be joined at compile time.
constexpr const char kSampleInvoice[] =
    "\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for an invoice or receipt. You "
    "can create any number of such forms. You can ~customise~ the text of each. The text normally "
    "includes special items called 'Field Codes', which are replaced with data drawn from the selected "
    "accounting record. A field code is a special word enclosed in angle brackets, e.g.:\r\n\r\n  "
    "{b+}\\<Date>{b-} is the transaction date.\r\nor\r\n  {b+}\\<ContactAddress>{b-} is the postal address "
    "of the other party to the transaction.\r\n\r\nFull details of the available fields are given in the "
    "Reference Manual.\r\n\r\n" MAKING_FORMS;

// The closing sentence starts with a space because the shared advice ends directly after its full
// stop.
constexpr const char kSampleLetter[] =
    "\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for a letter or agreement. You "
    "can create any number of such forms. You can ~customise~ the text of each. The text normally "
    "includes special items called 'Field Codes', which are replaced with data drawn from the selected "
    "accounting record. A field code is a special word enclosed in angle brackets, e.g.:\r\n\r\n  "
    "{b+}\\<ContactFullName>{b-} is the full name of the other party to the transaction.\r\nor\r\n  "
    "{b+}\\<Description>{b-} is the description of the transaction.\r\n\r\nFull details of the available "
    "fields are given in the Reference Manual.\r\n\r\n" MAKING_FORMS
    " You use similar instructions when creating a letter.";

#undef MAKING_FORMS

// The name and address block of one linked contact, with its phone, fax, e-mail and web lines when set.
CString IssuerBlock(const CString& prefix)
{
    // Each optional line keeps its line break inside its own bracket, so a contact without a fax
    // number leaves no blank line in the block.
    CString block = "[\r\nj<@FullName>\r\n<@Address>[e,\r\n[m~Phone~]: ,[m<@Phone>]][e,\r\n[m~Fax~]: ,"
                    "[m<@Fax>]][e,\r\n[m~Email~]: ,[m[u<@Email>]]][e,\r\n[m~Web~]: ,[m[u<@Website>]]]]";
    // Every @ is replaced, so the template may use that character only as the place of the prefix.
    // With "LicUser", <@Phone> becomes <LicUserPhone>.
    block.Replace("@", prefix);
    return block;
}

// Used for both the document and the text kind of record details, so the two offer the same five
// forms under the same numbers.
std::vector<CAccountingStockForm> DetailsForms(BOOL taxIsVat)
{
    return {{0, "Admin"},
            {1, taxIsVat ? "All Details (VAT)" : "All Details (Tax)"},
            {2, taxIsVat ? "All Details (Non-VAT)" : "All Details (Non-Tax)"},
            {3, "Notes"},
            {4, "User Defined Fields"}};
}

} // namespace

// A form is identified by its number, not by its place in the list: Blank is 4 yet stands before
// Sample, which is 3. The numbers of the invoice and letter forms are the indexes that
// GetAccountingInvoiceText and GetAccountingLetterText accept.
std::vector<CAccountingFormType> AccountingFormTypes(BOOL taxIsVat)
{
    return {
        {"RecordDetailsDocument", "", DetailsForms(taxIsVat)},
        {kInvoiceFormsKind,
         "Invoice",
         {{0, kReceiptFormName},
          {1, kTaxInvoiceFormName},
          {2, kNonTaxInvoiceFormName},
          {4, "Blank"},
          {3, "Sample"}}},
        {kLetterFormsKind, "Letter", {{1, "Blank"}, {0, "Sample"}}},
        {"DocumentWizard", "Custom Form", {{0, "FixedStyle"}}},
        {"Standard", "Merge", {}},
        {"RecordDetailsText", "", DetailsForms(taxIsVat)},
        {"Custom", "", {}},
    };
}

// Each caption is the form type's title, " - " and the form's name, so renaming a form in
// AccountingFormTypes means changing its caption here. The blank forms have no entry. Only the
// non-VAT details form is marked as a default, and its second name drops the suffix.
std::vector<CAccountingFormTitle> AccountingFormTitles(BOOL taxIsVat)
{
    // Held as a CString so that + joins text; two plain character pointers cannot be added.
    const CString invoice = "Invoice - ";
    return {
        {"RecordDetailsDocument", "Record Details - Admin", "Admin", false},
        {"RecordDetailsDocument", "Record Details - Notes", "Notes", false},
        {"RecordDetailsDocument",
         taxIsVat ? "Record Details - All Details (Non-VAT)" : "Record Details - All Details (Non-Tax)",
         "All Details", true},
        {"InvoiceWizard", invoice + kNonTaxInvoiceFormName, kNonTaxInvoiceFormName, false},
        {"InvoiceWizard", invoice + kTaxInvoiceFormName, kTaxInvoiceFormName, false},
        {"InvoiceWizard", invoice + kReceiptFormName, kReceiptFormName, false},
        {"InvoiceWizard", "Invoice - Sample", "Sample Invoice", false},
        {"LetterWizard", "Letter - Sample", "Sample Letter", false},
        {"RecordDetailsText", "Record Details - Admin", "Admin", false},
        {"RecordDetailsText", "Record Details - Notes", "Notes", false},
    };
}

// Passed as a function to CPrimaryLetterFormWizard, so its signature must stay as that constructor
// expects. A form added to the invoice list without a case here starts out empty, as Blank does.
CString GetAccountingInvoiceText(int index)
{
    switch (index) {
    case 0:
        return kReceipt;
    case 1:
        return kTaxInvoice;
    case 2:
        return kNonTaxInvoice;
    case 3:
        return kSampleInvoice;
    default:
        return CString();
    }
}

CString GetAccountingLetterText(int index)
{
    return index == 0 ? CString(kSampleLetter) : CString();
}

CString GetAccountingInvoiceHeader()
{
    // The prefix must be one under which linked contact names are registered; AddLinkedNames in
    // AccountingSchema.cpp registers this one.
    return IssuerBlock("LicUser");
}

CString GetAccountingLetterHeader()
{
    return IssuerBlock("Breeder");
}

void AddAccountingLetterFormTypes(CRecordSchema& schema, BOOL taxIsVat)
{
    for (const CAccountingFormType& formType : AccountingFormTypes(taxIsVat)) {
        // Turning the kind into a CString compares the characters. Comparing the two pointers
        // would depend on whether equal literals happen to share one address.
        const bool invoices = CString(formType.kind) == kInvoiceFormsKind;
        // The other kinds in the table are passed over here; AccountingSchema.cpp registers
        // standard, custom and merge forms through calls of its own.
        if (!invoices && CString(formType.kind) != kLetterFormsKind) continue;
        CLetterFormWizard* type = nullptr;
        if (invoices) {
            // The invoice type gets the user's own block and the invoice texts, the letter type
            // below gets the breeder's block and the letter texts. Swapping the text functions
            // would still compile, since both take an index and return a CString.
            type = new CPrimaryLetterFormWizard(formType.name, GetAccountingInvoiceHeader(),
                                                CLetterFormWizard::kNoPictures, GetAccountingInvoiceText);
            // An invoice or receipt names who issues it: the issuer's name and address beside the logo.
            type->m_defaultChoice.m_strLayoutName = kInvoiceLayout;
        } else
            type = new CSecondaryLetterFormWizard(formType.name, GetAccountingLetterHeader(),
                                                  CLetterFormWizard::kNoPictures, GetAccountingLetterText);
        std::vector<SLetterStyle> styles;
        for (const CAccountingStockForm& form : formType.forms)
            styles.push_back({form.number, form.name});
        // The type is still used after this call to set the titles, so it must remain alive once
        // it has been handed over.
        AddLetterFormType(schema, type, styles);
        // Titles come after the forms they name have been added. For the invoice type four entries
        // match, for the letter type one, and none of these five is marked as a default.
        for (const CAccountingFormTitle& title : AccountingFormTitles(taxIsVat))
            if (CString(title.kind) == formType.kind)
                schema.SetBuiltInFormTitle(*type, title.caption, title.entryName, title.makeDefault);
    }
}
