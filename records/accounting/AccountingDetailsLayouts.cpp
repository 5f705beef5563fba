/*
 * Builds the default details form of an accounting record for one of five styles, 0 to 4. Fields
 * are added to one builder in the order they are to appear: a common head first, then the part of
 * the chosen style. Styles 1 and 2 end with the same tail, kept in one helper so that they cannot
 * drift apart. The form kind matters just at the end, when the builder turns the collected fields
 * into text.
 */
#include "forms/text/DefaultLayoutBuilder.h"
#include "records/accounting/AccountingRecord.h"

namespace {

// The description and the animal the record is for, then the user fields, notes and record information.
void AddDetailsTail(CDefaultLayoutBuilder& layout)
{
    layout.NewGroup();
    layout.AddField("~Description~", "Description");
    layout.AddTitleLine("~Animal~", "Ravo");
    layout.AddField("~DateOfBirth~", "RavoDateOfBirth");
    layout.AddField("~FullBreed~", "RavoType");
    layout.AddField("~ShortRegistrationNo~", "RavoRegNo");
    layout.AddUserFields();
    layout.AddNotes();
    layout.AddRecordInfo();
}

} // namespace

CString CAccountingRecord::GetDetailsFormSpec(int kind, int styleId, LPARAM) const
{
    // The date, payment, contact, user and number head every style.
    CDefaultLayoutBuilder layout;
    layout.AddField("~Date~", "Date");
    layout.NewGroup();
    layout.AddField("~Paid~?", "Paid");
    layout.AddField("~DatePaid~", "DatePaid");
    layout.NewGroup();
    layout.AddContactBlock("~Contact~", "Contact");
    layout.NewGroup();
    layout.AddContactBlock("~User~", "LicUser");
    layout.NewGroup();
    layout.AddField("~Num~", "Num");
    layout.AddField("~Category~", "Ctgory");
    switch (styleId) {
    case 0:
        layout.AddRecordInfo();
        break;
    case 1:
        layout.NewGroup();
        layout.AddField("~Gross~ ~Expense~", "GrossExpense");
        // "Income" is no term here, as the stock layout has always written it.
        layout.AddField("~Gross~ Income", "GrossIncome");
        // The two "~VAT~" lines share a caption but not a field: the first belongs to the expense,
        // the second to the income.
        layout.AddField("~VAT~", "VATExpense");
        layout.AddField("~Net~ ~Expense~", "NetExpense");
        layout.AddField("~VAT~", "VATIncome");
        layout.AddField("~Net~ ~Income~", "NetIncome");
        layout.NewGroup();
        layout.AddField("~VAT~ ~TaxCode~", "VATCode");
        layout.AddField("~VAT~ ~TaxRate~", "VATRate");
        AddDetailsTail(layout);
        break;
    case 2:
        layout.NewGroup();
        // This shorter style shows the gross amounts under plain captions and leaves out net, VAT,
        // code and rate.
        layout.AddField("~Expense~", "GrossExpense");
        layout.AddField("~Income~", "GrossIncome");
        AddDetailsTail(layout);
        break;
    case 3:
        layout.AddNotes();
        break;
    case 4:
        layout.AddUserFields();
        break;
    default:
        // An unknown style gives an empty text; the head already built is dropped.
        return CString();
    }
    return layout.GetText(kind);
}
