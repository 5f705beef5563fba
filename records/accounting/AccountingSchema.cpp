// The fields of an accounting record in the order they are registered, which is also the order of
// each kind's stored values.

#include "records/accounting/AccountingSchema.h"

#include "forms/text/DocumentFormWizard.h"
#include "forms/text/StandardFormType.h"
#include "forms/text/StandardFormTypes.h"
#include "persist/PreferenceValues.h"
#include "records/accounting/AccountingFields.h"
#include "records/accounting/AccountingLayouts.h"
#include "records/accounting/AccountingRecord.h"
#include "records/accounting/AccountingStockTexts.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/YesNoChoiceTables.h"
#include "text/TermTable.h"

using namespace accounting_fields;

namespace {

// The accounting entry-window icon and the commands that switch the main window to a record type.
constexpr unsigned kAccountingIconId = 1550;
constexpr int kGoToAccountsCommand = 35224;
constexpr int kGoToAnimalsCommand = 33180;
constexpr int kGoToContactsCommand = 33182;

// Flag words of the accounting record's own fields.
constexpr DWORD kRequiredFlags = 0x51E;
// This differs from kRequiredFlags by the bit 0x10 alone, the same single bit that separates
// kRequiredLinkFlags from kLinkFlags, so a field becomes required or optional by changing that bit
// and nothing else.
constexpr DWORD kPlainFlags = 0x50E;
constexpr DWORD kMultiLineFlags = 0x1040C;
constexpr DWORD kDerivedFlagFlags = 0x7;
constexpr DWORD kStampFlags = 0x10E;
constexpr DWORD kRequiredLinkFlags = 0x1E;
constexpr DWORD kLinkFlags = 0xE;

// One definition text: the label on all three label lines.
CString SameLabel(LPCTSTR label, LPCTSTR key, int width)
{
    CString text;
    // The five parts are separated by newlines, so neither a label nor a key may contain one.
    // SameLabel("~Date~", "Date", 10) gives "~Date~\n~Date~\n~Date~\nDate\n10".
    text.Format("%s\n%s\n%s\n%s\n%d", label, label, label, key, width);
    return text;
}

// An amount's definition: its short label names the side with the short word.
CString AmountLabel(LPCTSTR amount, LPCTSTR side, LPCTSTR key)
{
    CString text;
    // With "Gross", "Expense" and "GrossExpense" the first two lines read "~Gross~ ~Expense~", the
    // third "~Gross~ ~ShortExpense~", then come the key and the fixed width 8. The side is pasted
    // into a term name, so it needs both a plain term and one that starts with Short.
    text.Format("~%s~ ~%s~\n~%s~ ~%s~\n~%s~ ~Short%s~\n%s\n8", amount, side, amount, side, amount, side, key);
    return text;
}

// The income/expense choice texts, in the terms in force when the type is defined.
const CStringArray& IncomeExpenseChoices()
{
    // Allocated once and never deleted, so the address handed to AddChoiceField stays good for the
    // whole run. The terms are substituted on the first call only; a later change of terms does
    // not reach these texts.
    static const CStringArray* choices = [] {
        auto* texts = new CStringArray;
        // The order carries the meaning: position 0 is income and position 1 is expense, which
        // matches a flag named IsExpense being off or on.
        texts->Add(SubstitutedTerms("~Income~"));
        texts->Add(SubstitutedTerms("~Expense~"));
        return texts;
    }();
    return *choices;
}

// Moving a call among others of the same kind changes which stored value belongs to which field,
// so an existing order has to stay. The older layouts are listed separately by field id in
// AccountingVersions.cpp and do not follow a change made here.
void AddFields(CRecordSchema& schema)
{
    const CYesNoChoiceTables& yesNo = YesNoChoiceTables();
    schema.AddDateField(kDate, kRequiredFlags, SameLabel("~Date~", "Date", 10));
    schema.AddTextField(kCategory, kRequiredFlags, SameLabel("~Category~", "Ctgory", 15), nullptr);
    schema.AddTextField(kDescription, kPlainFlags, SameLabel("~Description~", "Description", 20), nullptr);
    schema.AddTextField(kNum, kPlainFlags, SameLabel("~Num~", "Num", 0), nullptr);
    schema.AddTextField(kVatCode, kPlainFlags, SameLabel("~VAT~ ~TaxCode~", "VATCode", 0), nullptr);
    schema.AddTextField(kVatRate, kPlainFlags, SameLabel("~VAT~ ~TaxRate~", "VATRate", 0), nullptr);
    schema.AddUserTextFields1to3();
    schema.AddTextField(kNotes, kMultiLineFlags, SameLabel("~Notes~", "Notes", 0), nullptr);
    // The three amounts of the expense side come first, then the same three of the income side. A
    // record made from an animal transfer starts with just the net amount of one side, set before
    // DefaultVatCodeLookup runs on it.
    schema.AddCurrencyField(kGrossExpense, kPlainFlags, AmountLabel("Gross", "Expense", "GrossExpense"));
    schema.AddCurrencyField(kNetExpense, kPlainFlags, AmountLabel("Net", "Expense", "NetExpense"));
    schema.AddCurrencyField(kVatExpense, kPlainFlags, AmountLabel("VAT", "Expense", "VATExpense"));
    schema.AddCurrencyField(kGrossIncome, kPlainFlags, AmountLabel("Gross", "Income", "GrossIncome"));
    schema.AddCurrencyField(kNetIncome, kPlainFlags, AmountLabel("Net", "Income", "NetIncome"));
    schema.AddCurrencyField(kVatIncome, kPlainFlags, AmountLabel("VAT", "Income", "VATIncome"));
    // The definition is written out because its third line uses the short term, which SameLabel
    // cannot express. The choice texts are Income and Expense rather than yes and no, and the
    // invoice texts test this field against ~Income~, so the two must keep the same term.
    schema.AddChoiceField(kIsExpense, kDerivedFlagFlags,
                          "~Expense~?\n~Expense~?\n~ShortExpense~?\nIsExpense\n4", &IncomeExpenseChoices(),
                          &yesNo.m_choiceNames, -1, -1, -1);
    schema.AddChoiceField(kPaid, kDerivedFlagFlags, SameLabel("~Paid~?", "Paid", 4), &yesNo.m_choices,
                          &yesNo.m_choiceNames, -1, -1, -1);
    schema.AddDateField(kDatePaid, kPlainFlags, SameLabel("~DatePaid~", "DatePaid", 10));
    schema.AddDateField(kDateEntered, kStampFlags, SameLabel("~DateEntered~", "DateEntered", 10));
    schema.AddTimeField(kTimeEntered, kStampFlags, SameLabel("~TimeEntered~", "TimeEntered", 8));
    schema.AddLinkField(kContact, kRequiredLinkFlags, SameLabel("~Contact~", "Contact", 20),
                        kContactTypeIndex, kContactLink, "contact", 0, kGoToContactsCommand);
    // The keys of the three links, "Contact", "Ravo" and "LicUser", are also the prefixes passed
    // in AddLinkedNames. A key changed in one place only would leave the link and its linked names
    // under different words.
    schema.AddLinkField(kAnimal, kLinkFlags, SameLabel("~Animal~", "Ravo", 18), kAnimalTypeIndex, kAnimalLink,
                        "~animal~", 0, kGoToAnimalsCommand);
    // This link points to the same register as kContact, so the two are told apart by their field
    // id, link id and key, not by the record type.
    schema.AddLinkField(kUserContact, kLinkFlags, SameLabel("~User~", "LicUser", 20), kContactTypeIndex,
                        kUserContactLink, "user", 0, kGoToContactsCommand);
    schema.AddUserTextFields4to5();
    schema.AddUserDateFields();
    schema.AddUserFlagFields();
    schema.AddUserCurrencyFields();
    schema.AddUserCountFields();
    schema.AddAdminFields();
}

// The linked records' names under each link's key prefix: RavoRegNo, ContactFullName, LicUserPhone.
void AddLinkedNames(CRecordSchema& schema)
{
    // This runs while the static in AccountingSchema() is still being initialised. The animal and
    // contact schemas must therefore not call AccountingSchema() during their own set-up, because
    // re-entering the initialisation of a local static is undefined behaviour.
    AnimalSchema().AddLinkedFieldNames(schema, SubstitutedTerms("~Animal~"), "Ravo");
    ContactSchema().AddLinkedFieldNames(schema, SubstitutedTerms("~Contact~"), "Contact");
    ContactSchema().AddLinkedFieldNames(schema, SubstitutedTerms("~User~"), "LicUser");
}

// Date, contact, then the category and each net amount after its caption, each only where present.
constexpr const char* kTitleFormat =
    "<Date>, <ContactFullName>, [:e:%, :[m<Ctgory>]]"
    "[e,[m~net~ ~expense~] ,[m<NetExpense>]] [e,[m~net~ ~income~] ,[m<NetIncome>]]";

// How an accounting record is summed up, the example of a new custom form.
constexpr LPCTSTR kAccountingSummary =
    "    ~Date~: <Date>\n    ~Contact~: <ContactFullName>\n    ~Description~: <Description>\n";

// Fills the schema in its constructor, so that the static in AccountingSchema() never exposes a
// half-built one. Fields go in first, then the identity and naming, the linked names, the layouts
// and the form types; Finish closes the set-up, so a new addition belongs before it.
struct CAccountingType
{
    CAccountingType()
    {
        schema.m_nTypeIndex = kAccountingTypeIndex;
        schema.m_strTypeName = "Acct";
        schema.m_pRecordClass = RUNTIME_CLASS(CAccountingRecord);
        // The current version is 3, and AccountingVersions.cpp lists versions 0 to 2. Raising it
        // to 4 means adding the layout of version 3 there and raising kAccountingOlderVersionCount
        // to match.
        schema.m_nRecordVersion = kAccountingRecordVersion;
        schema.m_nLastPlainVersion = kAccountingLastPlainVersion;
        AddFields(schema);
        schema.m_nPrincipalField = kCategory;
        schema.m_nIconId = kAccountingIconId;
        schema.m_nGotoCommand = kGoToAccountsCommand;
        schema.m_strSingularName = "accounting record";
        schema.m_strPluralName = "accounting records";
        schema.m_nRecordTag = kAccountingRecordTag;
        schema.SetNameFormat(kTitleFormat);
        // The terms are substituted here, once, whereas the title format above is passed with its
        // term marks still in it.
        schema.m_strNameDescription = SubstitutedTerms("~Date~, ~Contact~, ~Category~, ~Amount~");
        AddLinkedNames(schema);
        AddAccountingReportLayouts(schema);
        AddAccountingExportLayouts(schema);
        // TaxIsVAT is read only while the schema is built, so it has to be set before the first
        // call of AccountingSchema(). The numbers and names repeat DetailsForms in
        // AccountingStockTexts.cpp entry by entry; change both together.
        const std::vector<CDetailsFormStyle> styles = {
            {0, "Admin"},
            {1, TaxIsVAT ? "All Details (VAT)" : "All Details (Tax)"},
            {2, TaxIsVAT ? "All Details (Non-VAT)" : "All Details (Non-Tax)"},
            {3, "Notes"},
            {4, "User Defined Fields"}};
        // The title format serves twice, as the name format of a record above and again for the
        // standard forms, so an edit to it shows in both. The same style list is passed for two of
        // the arguments.
        RegisterStandardFormTypes(schema, {kTitleFormat, kAccountingSummary, styles, styles, {}});
        AddAccountingLetterFormTypes(schema, TaxIsVAT);
        AddCustomDocumentFormType(schema);
        AddMergeFormType(schema);
        schema.Finish();
    }
    CRecordSchema schema;
};

} // namespace

const CRecordSchema& AccountingSchema()
{
    // The object is deliberately left undeleted, so references to the schema remain valid even in
    // destructors that run at program exit.
    static CAccountingType* type = new CAccountingType;
    return type->schema;
}
