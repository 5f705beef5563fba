/*
 * Composes the text of a contact's details form for one of four styles. Each style starts with the
 * three name fields and then adds the record information with the counts, all details, the notes
 * or the user fields. The parts are gathered in a layout builder, which turns them into text at
 * the end.
 */
#include "forms/text/DefaultLayoutBuilder.h"
#include "records/contacts/ContactRecord.h"

namespace {

// The counts of the records that name the contact, under the record information.
CDefaultLayoutBuilder AdminLines()
{
    // Built as a layout of its own because two styles append it: style 0 directly and style 1 as
    // its last group.
    CDefaultLayoutBuilder admin;
    admin.AddRecordInfo();
    admin.NewGroup();
    // The second argument is the name by which the record computes the count, so it must match the
    // name in the contact's table of counts.
    admin.AddField("#~Owned~", "OwnedCount");
    admin.AddField("#~Bred~", "BredCount");
    admin.AddField("#~BoughtFrom~", "PurchasedFromCount");
    admin.AddField("#~SoldTo~", "SoldToCount");
    admin.AddField("#~VetRecords~", "VetRecordCount");
    admin.AddField("#~VaccinationRecords~", "VaccinationRecordCount");
    admin.AddField("#~AccountingRecords~", "AccountingRecordCount");
    admin.AddField("#~Appointments~/~Tasks~", "AppointmentRecordCount");
    return admin;
}

void AddAllDetails(CDefaultLayoutBuilder& layout)
{
    layout.NewGroup();
    layout.AddField("~Cattery~", "Prefixes");
    layout.AddField("~Cattery~ ~ShortNumber~", "PrefixNo");
    // Also computed by the record, not stored: the labels of all the flags that are set.
    layout.AddField("~Attributes~", "Attributes");
    layout.AddField("~SaleEnquiry~ ~Date~", "SaleEnqDate");
    layout.AddField("~StudEnquiry~ ~Date~", "StudEnqDate");
    layout.NewGroup();
    layout.AddField("~Phone~", "Phone");
    layout.AddField("~Phone~ (~ShortAlternate~)", "PhoneAlt");
    layout.AddField("~Fax~", "Fax");
    layout.AddField("~Mobile~", "Mobile");
    layout.AddLine("~Email~", "[u<Email>]", "[u<Email>]");
    layout.AddLine("~Email~ (~ShortAlternate~)", "[u<EmailAlt>]", "[u<EmailAlt>]");
    layout.AddLine("~WebSite~", "[u<Website>]", "[u<Website>]");
    layout.AddTextBlock("~Breeder~ ~Of~", "BreederOf");
    layout.AddTextBlock("~ClubSecretary~ ~Of~", "ClubSecretaryOf");
    layout.AddTextBlock("~ShowManager~ ~For~", "ShowManagerOf");
    layout.AddTextBlock("~Judge~ ~Of~", "JudgeOf");
    layout.AddTextBlock("~Member~ ~Of~", "MemberOf");
    layout.AddTextBlock("~Address~", "Address");
    layout.AddField("~Country~", "Country");
    layout.AddUserFields();
    layout.AddNotes();
    layout.NewGroup();
    layout.Append(AdminLines());
}

} // namespace

// The kind affects only the final conversion to text, not which fields are chosen.
CString CContactRecord::GetDetailsFormSpec(int kind, int styleId, LPARAM) const
{
    CDefaultLayoutBuilder layout;
    layout.AddField("~ContactTitle~", "Title");
    layout.AddField("~Forenames~/~Initials~", "Forenames");
    layout.AddField("~Surname~/~Organisation~", "Surname");
    switch (styleId) {
    case 0:
        layout.NewGroup();
        layout.Append(AdminLines());
        break;
    case 1:
        AddAllDetails(layout);
        break;
    case 2:
        layout.AddNotes();
        break;
    case 3:
        layout.AddUserFields();
        break;
    default:
        // An unknown style gives an empty text; the name fields already added are dropped.
        return CString();
    }
    return layout.GetText(kind);
}
