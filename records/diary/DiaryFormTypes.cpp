/*
 * Supplies the appointment forms as fixed data: the form types with their numbered stock forms,
 * the titles of some of those forms, and the markup of the letters. The tables are built on the
 * first call and shared by reference afterwards. Types and titles are tied together only by the
 * text of their kind, and the sample letter only by its form number, so a change to one of these
 * must be made on both sides.
 */
#include "records/diary/DiaryFormTypes.h"

namespace {

// The record details forms of both the document and the text type.
const std::vector<CDiaryStockForm> kDiaryDetailsForms = {
    {0, "Admin"}, {1, "All Details"}, {2, "Notes"}, {3, "User Defined Fields"}};

// An appointment is known in form lists by its moment.
constexpr LPCTSTR kDiaryRecordTitle = "<Date> <Time>";

// "1 page", then "2 pages" to "9 pages".
std::vector<CDiaryStockForm> DiaryMergeForms()
{
    // Form numbers start at 0 while pages start at 1, so a form's number is its page count less
    // one: "1 page" is 0, "2 pages" is 1 and "9 pages" is 8, nine forms in all. The first stands
    // apart for its singular name.
    std::vector<CDiaryStockForm> forms = {{0, "1 page"}};
    for (int pages = 2; pages <= 9; ++pages) {
        CString name;
        name.Format("%d pages", pages);
        forms.push_back({pages - 1, name});
    }
    return forms;
}

} // namespace

const std::vector<CDiaryFormType>& AppointmentFormTypes()
{
    // The table copies the details forms defined above, which must already be constructed, so the
    // first call belongs after static initialisation. The order of the rows is the order of
    // registration.
    static const std::vector<CDiaryFormType> types = {
        {"RecordDetailsDocument", "", kDiaryDetailsForms},
        {"LetterWizard", "Letter", {{0, "Blank"}, {1, "Sample"}}},
        {"DocumentWizard", "Custom Form", {{0, "FixedStyle"}}},
        {"Standard", "Merge", DiaryMergeForms()},
        {"RecordDetailsText", kDiaryRecordTitle, kDiaryDetailsForms},
        {"Custom", kDiaryRecordTitle, {}},
    };
    return types;
}

const std::vector<CDiaryFormTitle>& AppointmentFormTitles()
{
    // Each kind repeats the spelling used in the form types. The two details kinds each have one
    // default, "All Details". Forms such as "User Defined Fields", the blank letter and the merge
    // pages have no row here.
    static const std::vector<CDiaryFormTitle> titles = {
        {"RecordDetailsDocument", "Record Details - Admin", "Admin", false},
        {"RecordDetailsDocument", "Record Details - All Details", "All Details", true},
        {"RecordDetailsDocument", "Record Details - Notes", "Notes", false},
        {"LetterWizard", "Letter - Sample", "Sample Letter", false},
        {"RecordDetailsText", "Record Details - Admin", "Admin", false},
        {"RecordDetailsText", "Record Details - All Details", "All Details", true},
        {"RecordDetailsText", "Record Details - Notes", "Notes", false},
    };
    return titles;
}

CString GetAppointmentLetterhead()
{
    // One outer bracket encloses the whole block, and phone, fax, email and web each have a nested
    // group holding a label and its value. The brackets must stay balanced: the last four close
    // the underline, the value, the web group and the block.
    return "[\r\nj<$LicencedUserFullName>\r\n<$LicencedUserAddress>[e,\r\n[m~Phone~]: "
           ",[m<$LicencedUserPhone>]]"
           "[e,\r\n[m~Fax~]: ,[m<$LicencedUserFax>]][e,\r\n[m~Email~]: ,[m[u<$LicencedUserEmail>]]][e,\r\n"
           "[m~Web~]: ,[m[u<$LicencedUserWebsite>]]]]";
}

CString GetAppointmentLetterText(int formNumber)
{
    // Number 1 is "Sample" in the letter type's stock forms; number 0, "Blank", gets the empty
    // text here.
    if (formNumber != 1) return CString();
    // The pieces are joined by the compiler without a separator, so the space ending a piece is
    // part of the text. Codes shown as examples carry a backslash before the angle bracket,
    // written doubled in the source, while the date at the top has none; keep that difference when
    // editing.
    return "\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for a letter or other "
           "document "
           "that is associated with appointment/task records. You can create any number of such forms, and "
           "you "
           "can ~customise~ the text of each. The text normally includes special items called 'Field Codes', "
           "which are replaced with data drawn from the selected appointment/task. A field code is a special "
           "word enclosed in angle brackets, e.g.:\r\n\r\n  {b+}\\<ContactFullName>{b-} is the full name of "
           "the "
           "contact concerned.\r\nor\r\n  {b+}\\<Description>{b-} is the description of the "
           "appointment/task.\r\nor\r\n  {b+}\\<RavoFullTitledName>{b-} is the ~fulltitledname~ of the "
           "~animal~ "
           "concerned.\r\n\r\nTo create a new form, select {b+}New Form{b-} from the {b+}Form{b-} "
           "menu.\r\nOR "
           "to ~customise~ this form, select {b+}Design Mode{b-} from the {b+}Form{b-} menu and then "
           "double-click this text.\r\nOR you might instead want to create a copy of this form and change "
           "the "
           "copy. To do this, select {b+}~Organise~ Forms...{b-} from the {b+}Form{b-} menu, click on the "
           "name "
           "of this form, and then click the {b+}Duplicate Form...{b-} button. Then edit the copy using "
           "Design "
           "Mode as above.\r\n\r\nTIP: It may be useful to look at how the sale agreement form we supply for "
           "~aanimal~ has been set up. To do this:\r\na. Switch to the ~Animals~ records.\r\nb. Click the "
           "{b+}Display{b-} button, select {b+}Agreement{b-}, then {b+}Sale Agreement{b-}.\r\nc. Right-click "
           "over the text of the agreement and select {b+}Design Mode{b-}.\r\nd. Double-click over the text "
           "of "
           "the displayed form. This opens the window in which its text is edited.\r\ne. Look through the "
           "text to see how its field codes are used, then click {b+}Cancel{b-} to leave it unchanged.\r\n";
}
