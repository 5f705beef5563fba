/*
 * Builds the one schema object that describes appointment records and hands it out by reference.
 * The first call of AppointmentSchema constructs a CAppointmentType, whose constructor sets the
 * record's identity, declares the fields, adds the names reached through the animal and contact
 * links, then the layouts and the form types, and ends with Finish. Later calls return the same
 * object without building again. The field keys declared here are the shared vocabulary: the name
 * format, the summary and the layouts refer to them as text.
 */
#include "records/diary/DiarySchema.h"

#include "forms/text/DocumentFormWizard.h"
#include "forms/text/LetterFormWizard.h"
#include "forms/text/StandardFormType.h"
#include "forms/text/StandardFormTypes.h"
#include "records/animals/AnimalSchema.h"
#include "records/contacts/ContactSchema.h"
#include "records/diary/AppointmentRecord.h"
#include "records/diary/DiaryFields.h"
#include "records/diary/DiaryFormTypes.h"
#include "records/diary/DiaryStockItems.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/YesNoChoiceTables.h"
#include "text/TermTable.h"

using namespace diary_fields;

namespace {

constexpr unsigned kAppointmentIconId = 1500;
constexpr int kGoToAppointmentsCommand = 33181;
constexpr int kGoToAnimalsCommand = 33180;
constexpr int kGoToContactsCommand = 33182;
// The image of the record type's buttons.
constexpr int kAppointmentImage = 7168;
constexpr int kAnimalTarget = 1;
constexpr int kContactTarget = 0;
constexpr int kAnimalLinkId = 20;
constexpr int kContactLinkId = 21;

// Flag words of the appointment's fields.
constexpr DWORD kRequiredFlags = 0x51E;
// Equals kRequiredFlags with bit 0x10 taken away: 0x51E - 0x10 = 0x50E.
constexpr DWORD kPlainFlags = 0x50E;
constexpr DWORD kLinkFlags = 0xE;
constexpr DWORD kNotesFlags = 0x1040C;
constexpr DWORD kInternalFlags = 0x7;
// Filled with Yes in a new record and by the check and repair of older records.
constexpr DWORD kYesByDefaultFlags = 0x4050E;

// One definition text with the label on all three label lines.
CString Same(LPCTSTR label, LPCTSTR key, int width)
{
    // Same("~Date~", "Date", 10) gives five lines: "~Date~" three times, then "Date", then "10".
    // The tildes go into the definition as they are; nothing here replaces them.
    CString text;
    text.Format("%s\n%s\n%s\n%s\n%d", label, label, label, key, width);
    return text;
}

void AddYesNo(CRecordSchema& schema, int id, DWORD flags, const CString& definition)
{
    // The four yes/no fields declared by key in AddFields all come through here, so they take the
    // same choice tables.
    const CYesNoChoiceTables& yesNo = YesNoChoiceTables();
    schema.AddChoiceField(id, flags, definition, &yesNo.m_choices, &yesNo.m_choiceNames, -1, -1, -1);
}

// A key given here, such as "Date" or "Description", is also written out in texts like "<Date>,
// <Time>: <Description>" and in the layout columns. Changing a key means changing those texts as
// well.
void AddFields(CRecordSchema& schema)
{
    schema.AddTextField(kDescription, kPlainFlags, Same("~Description~", "Description", 20), nullptr);
    schema.AddUserTextFields1to3();
    schema.AddTextField(kNotes, kNotesFlags, Same("~Notes~", "Notes", 0), nullptr);
    schema.AddDateField(kDate, kRequiredFlags, Same("~Date~", "Date", 10));
    schema.AddDateField(kReminderDate, kPlainFlags, Same("~Reminder~ ~Date~", "ReminderDate", 10));
    schema.AddDateField(kAutoDeleteDate, kPlainFlags, Same("~Autodelete~ ~Date~", "AutoDeleteDate", 10));
    // Has no control on the General page. SaveMoment sets it from the appointment's moment at each
    // accepted save.
    AddYesNo(schema, kTakenPlace, kInternalFlags, Same("Taken Place", "TakenPlace", 4));
    schema.AddTimeField(kTime, kRequiredFlags, Same("~Time~", "Time", 8));
    schema.AddTimeField(kReminderTime, kPlainFlags, Same("~Reminder~ ~Time~", "ReminderTime", 8));
    schema.AddTimeField(kAutoDeleteTime, kPlainFlags, Same("~Autodelete~ ~Time~", "AutoDeleteTime", 8));
    // The key is "Ravo" although the label says animal. The linked names added in the constructor
    // use the same word as their prefix, so the two must agree.
    schema.AddLinkField(kAnimal, kLinkFlags, Same("~Animal~", "Ravo", 28), kAnimalTarget, kAnimalLinkId,
                        "~animal~", 0, kGoToAnimalsCommand);
    schema.AddLinkField(kContact, kLinkFlags, Same("~Contact~", "Contact", 20), kContactTarget,
                        kContactLinkId, "contact", 0, kGoToContactsCommand);
    schema.AddUserTextFields4to5();
    schema.AddUserDateFields();
    schema.AddUserFlagFields();
    schema.AddUserCurrencyFields();
    schema.AddUserCountFields();
    schema.AddAdminFields();
    schema.AddCountField(kRepeatCount, kPlainFlags, Same("~Repeat~ ~Count~", "RepeatCount", 8));
    // The entry sheet stores this period in minutes, whatever unit the user chose: 2 days are kept
    // as 2880.
    schema.AddCountField(kRepeatPeriod, kPlainFlags, Same("~Repeat~ ~Period~", "RepeatPeriod", 8));
    AddYesNo(schema, kDone, kPlainFlags, Same("~Done~", "Done", 4));
    AddYesNo(schema, kOnlyAutoDeleteWhenDone, kPlainFlags,
             Same("Only Autodelete When ~Done~", "OnlyAutoDeleteWhenDone", 4));
    AddYesNo(schema, kOnlyRemindWhenNotDone, kYesByDefaultFlags,
             Same("Only Remind When Not ~Done~", "OnlyRemindWhenNotDone", 4));
}

// How an appointment is summed up, the example of a new custom form.
constexpr LPCTSTR kAppointmentSummary =
    "    ~Date~: <Date>\n    ~Time~: <Time>\n    ~Contact~: <ContactFullName>\n"
    "    ~Description~: <Description>\n";

// The letters under the user's own name and address, from the appointment form types' table: their
// styles, the stock forms of each, and the titles the samples are listed by.
void AddAppointmentLetters(CRecordSchema& schema)
{
    for (const CDiaryFormType& type : AppointmentFormTypes()) {
        // Making a CString compares the characters, where two plain string pointers would be
        // compared by address.
        if (CString(type.kind) != "LetterWizard") continue;
        std::vector<SLetterStyle> styles;
        for (const CDiaryStockForm& form : type.forms)
            styles.push_back({form.number, form.name});
        // The wizard is still used for the titles after AddLetterFormType has received it, so that
        // call must leave it alive. Nothing here deletes it.
        auto* letter = new CPrimaryLetterFormWizard(type.name, GetAppointmentLetterhead(),
                                                    CLetterFormWizard::kNoPictures, GetAppointmentLetterText);
        AddLetterFormType(schema, letter, styles);
        for (const CDiaryFormTitle& title : AppointmentFormTitles())
            if (CString(title.kind) == type.kind)
                schema.SetBuiltInFormTitle(*letter, title.entryName, title.caption, title.makeDefault);
    }
}

// Wraps the schema so that its whole set-up runs in one constructor, which a local static can
// trigger on first use.
struct CAppointmentType
{
    CAppointmentType()
    {
        schema.m_nTypeIndex = kAppointmentTypeIndex;
        schema.m_nBarPictures[0] = kAppointmentImage;
        schema.m_nBarPictures[1] = kAppointmentImage;
        schema.m_strTypeName = "Appt";
        schema.m_pRecordClass = RUNTIME_CLASS(CAppointmentRecord);
        schema.m_nRecordTag = kAppointmentRecordTag;
        schema.m_nRecordVersion = kAppointmentRecordVersion;
        schema.m_nLastPlainVersion = kAppointmentLastPlainVersion;
        schema.m_nPrincipalField = kDescription;
        schema.m_nIconId = kAppointmentIconId;
        schema.m_nGotoCommand = kGoToAppointmentsCommand;
        schema.m_strSingularName = "appointment/task";
        schema.m_strPluralName = "appointments/tasks";
        AddFields(schema);
        schema.SetNameFormat("<Date>, <Time>: <Description>");
        // Describes the same three fields as the name format above, in the same order; a change to
        // one needs the matching change in the other.
        schema.m_strNameDescription = SubstitutedTerms("~Date~, ~Time~, ~Description~");
        schema.AddFieldName("Descriptive ~Repeat~ ~Period~", "PrettyRepeatPeriod", TRUE);
        // The prefixes "Ravo" and "Contact" lead the keys that other texts use, such as
        // RavoShortTitledName in the layouts and ContactFullName in the summary.
        AnimalSchema().AddLinkedFieldNames(schema, SubstitutedTerms("~Animal~"), "Ravo");
        ContactSchema().AddLinkedFieldNames(schema, SubstitutedTerms("~Contact~"), "Contact");
        // Both kinds of layout name their columns by key, including the linked ones, so they are
        // added after the fields and the linked names.
        AddAppointmentReportLayouts(schema);
        AddAppointmentExportLayouts(schema);
        RegisterStandardFormTypes(schema,
                                  {"<Date> <Time>", kAppointmentSummary, CommonDetailsStyles(),
                                   CommonDetailsStyles(), CommonDetailsSampleForms(), [](CRecordSchema& s) {
                                       AddAppointmentLetters(s);
                                       AddCustomDocumentFormType(s);
                                       AddMergeFormType(s);
                                   }});
        // Stays last, once the fields, names, layouts and form types are all in place.
        schema.Finish();
    }
    CRecordSchema schema;
};

} // namespace

const CRecordSchema& AppointmentSchema()
{
    // The object is created with new and not deleted, so references to the schema stay valid even
    // while other statics are destroyed at exit. The constructor must not lead back into this
    // function, because re-entering the initialisation of a local static is undefined.
    static CAppointmentType* type = new CAppointmentType;
    return type->schema;
}
