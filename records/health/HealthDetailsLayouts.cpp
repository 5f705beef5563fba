/*
 * Composes the text of the details form for vet visits and vaccinations. Both record classes call
 * one common function with their own date label, date field and a callback for the groups that
 * only they have. The lines gather in a local builder, which is turned into text for the requested
 * kind at the end.
 */
#include "forms/text/DefaultLayoutBuilder.h"
#include "records/health/VaccinationRecord.h"
#include "records/health/VetRecord.h"

namespace {

// Sets above this number would get no lines in the form.
constexpr int kVaccineSets = 8;

// The animal's title, the record's date and its summary head every style; "All Details" puts the
// type's own groups, the vet's block and the animal's details before the user fields, notes and record
// information.
CString HealthDetailsLayout(LPCTSTR dateLabel, LPCTSTR dateField, void (*ownGroups)(CDefaultLayoutBuilder&),
                            int kind, int styleId)
{
    CDefaultLayoutBuilder layout;
    layout.AddTitleLine("~Animal~", "Ravo");
    layout.AddField(dateLabel, dateField);
    layout.AddField("~Summary~", "Summary");
    switch (styleId) {
    case 0:
        layout.AddRecordInfo();
        break;
    case 1:
        // The callback runs for this style alone. Both callbacks open a group of their own before
        // adding fields, so none is opened here.
        ownGroups(layout);
        layout.NewGroup();
        layout.AddContactBlock("~Vet~", "Vet");
        layout.NewGroup();
        layout.AddField("~DateOfBirth~", "RavoDateOfBirth");
        layout.AddField("~FullBreed~", "RavoType");
        layout.AddField("~ShortRegistrationNo~", "RavoRegNo");
        layout.AddUserFields();
        layout.AddNotes();
        layout.AddRecordInfo();
        break;
    case 2:
        layout.AddNotes();
        break;
    case 3:
        layout.AddUserFields();
        break;
    default:
        // An unknown style gives the empty text; the three head lines already added are dropped
        // with the builder.
        return CString();
    }
    return layout.GetText(kind);
}

// "Type", "Type2" ... as the schema keys the sets.
CString VaccineSetKey(LPCTSTR name, int n)
{
    CString key(name);
    if (n > 1) key.AppendFormat("%d", n);
    return key;
}

void AddVaccineSets(CDefaultLayoutBuilder& layout)
{
    // Labels are numbered from the first set on, although its keys carry no digit: n = 1 puts
    // "~VaccineType~ (1)" on "Type", and n = 3 puts "~VaccineBrand~ (3)" on "VaccineBrand3".
    for (int n = 1; n <= kVaccineSets; ++n) {
        layout.NewGroup();
        const LPCTSTR fields[][2] = {{"~VaccineType~", "Type"},
                                     {"~VaccineBrand~", "VaccineBrand"},
                                     {"~VaccineBatchNos~", "BatchNumbers"}};
        for (const auto& field : fields) {
            CString label;
            label.Format("%s (%d)", field[0], n);
            layout.AddField(label, VaccineSetKey(field[1], n));
        }
    }
}

void AddVisitFee(CDefaultLayoutBuilder& layout)
{
    layout.NewGroup();
    layout.AddField("~Fee~", "Fee");
}

} // namespace

CString CVaccinationRecord::GetDetailsFormSpec(int kind, int styleId, LPARAM) const
{
    return HealthDetailsLayout("~Date~", "Date", AddVaccineSets, kind, styleId);
}

CString CVetRecord::GetDetailsFormSpec(int kind, int styleId, LPARAM) const
{
    return HealthDetailsLayout("~DateOfVisit~", "VisitDate", AddVisitFee, kind, styleId);
}
