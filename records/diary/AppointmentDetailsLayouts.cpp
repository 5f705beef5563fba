/*
 * Composes the layout text for an appointment's details. A head common to the styles goes into one
 * builder, the style number chooses what is added after it, and the builder turns the whole into
 * text last. The kind asked for matters only in that last step.
 */
#include "forms/text/DefaultLayoutBuilder.h"
#include "records/diary/AppointmentRecord.h"

CString CAppointmentRecord::GetDetailsFormSpec(int kind, int styleId, LPARAM) const
{
    // The moment, its repeats, whether it is done, what it is and with whom head every style.
    CDefaultLayoutBuilder layout;
    layout.AddField("~Date~", "Date");
    layout.AddField("~Time~", "Time");
    layout.AddField("~Repeat~ ~Count~", "RepeatCount");
    layout.AddField("~Repeat~ ~Period~", "PrettyRepeatPeriod");
    layout.NewGroup();
    layout.AddField("~Done~", "Done");
    layout.NewGroup();
    layout.AddField("~Description~", "Description");
    layout.NewGroup();
    layout.AddContactBlock("~Contact~", "Contact");
    switch (styleId) {
    case 0:
        layout.AddRecordInfo();
        break;
    // The fullest style: it has what styles 0, 2 and 3 each add, and also the animal, reminder and
    // deletion groups.
    case 1:
        layout.NewGroup();
        layout.AddTitleLine("~Animal~", "Ravo");
        layout.AddField("~DateOfBirth~", "RavoDateOfBirth");
        layout.AddField("~FullBreed~", "RavoType");
        layout.AddField("~ShortRegistrationNo~", "RavoRegNo");
        layout.NewGroup();
        layout.AddField("~Reminder~ ~Date~", "ReminderDate");
        layout.AddField("~Reminder~ ~Time~", "ReminderTime");
        layout.AddField("Only Remind When Not ~Done~", "OnlyRemindWhenNotDone");
        layout.NewGroup();
        layout.AddField("~Autodelete~ ~Date~", "AutoDeleteDate");
        layout.AddField("~Autodelete~ ~Time~", "AutoDeleteTime");
        layout.AddField("Only Autodelete When ~Done~", "OnlyAutoDeleteWhenDone");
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
    // An unknown style gives an empty string; the head already in the builder is dropped.
    default:
        return CString();
    }
    return layout.GetText(kind);
}
