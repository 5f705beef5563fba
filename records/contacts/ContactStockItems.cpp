/*
 * Supplies the contact type's ready-made items from tables held in code. Report and export layouts
 * are pushed into the schema as named texts, with the user's own terms put into column keys and
 * field lists before the text is made. Form types and sample forms are instead handed out as
 * references to lists that are built on the first call and kept for the run. The letter functions
 * return markup with field codes still in it, and the form numbers listed for LetterWizard are
 * what select a letter's text.
 */
#include "records/contacts/ContactStockItems.h"

#include "records/contacts/ContactAnimalList.h"
#include "store/registers/ExportLayout.h"
#include "store/registers/ReportLayout.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

namespace {

// One column of a report layout. The key is a plain pointer to a literal and may hold a term
// between ~ marks, so it has to go through SubstitutedTerms before it is used as a field key.
struct CLayoutColumn
{
    LPCTSTR key;
    double width;
};

// A layout before it becomes text. The table that holds these has vector members and so is built
// during static initialisation; code that runs in another file's static initialiser must not rely
// on it.
struct CContactReportLayout
{
    LPCTSTR name;
    std::vector<CLayoutColumn> columns;
    LPCTSTR configuration;
};

// The order here is the order of registration. Widths are relative to nothing in the table itself:
// the Counts columns, for example, add up to 1.5 + 8 x 0.75 = 7.5, and the User Fields columns to
// 6 on a portrait page.
const CContactReportLayout kReportLayouts[] = {
    {"Main Details",
     {{"FullName", 1.5}, {"Address", 2}, {"Phone", 1}, {"~Cattery~", 1.5}, {"Email", 2}, {"Website", 2}},
     "Default-Landscape"},
    {"Counts",
     {{"FullName", 1.5},
      {"OwnedCount", 0.75},
      {"BredCount", 0.75},
      {"PurchasedFromCount", 0.75},
      {"SoldToCount", 0.75},
      {"VetRecordCount", 0.75},
      {"VaccinationRecordCount", 0.75},
      {"AccountingRecordCount", 0.75},
      {"AppointmentRecordCount", 0.75}},
     "Default-Landscape"},
    {"Notes", {{"FullName", 1.5}, {"Notes", 7}}, "Default-Landscape"},
    {"User Fields", {{"FullName", 1.5}, {"User1", 1.5}, {"User2", 1.5}, {"User3", 1.5}}, "Default-Portrait"},
};

constexpr LPCTSTR kGroupField = "Country";
// The group's name keeps its ~ marks when it is handed to the schema, unlike the column keys,
// which LayoutText substitutes first.
constexpr LPCTSTR kGroupName = "~Country~";

// Turns one table row into layout text. Notes with grouping, for example, yields the landscape
// configuration, then the Country group column, then FullName at 1.5 and Notes at 7; without
// grouping the Country column is left out.
CString LayoutText(const CContactReportLayout& layout, bool grouped)
{
    // The keys of some columns are terms the user may have renamed.
    std::vector<CString> keys;
    for (const CLayoutColumn& column : layout.columns)
        keys.push_back(SubstitutedTerms(column.key));
    // The keys are all in place before the entries are made and outlive the call below, so an
    // entry may refer to a key's characters without their moving or being freed.
    std::vector<CReportLayout::CFieldEntry> entries;
    for (size_t n = 0; n < keys.size(); ++n)
        entries.push_back({keys[n], layout.columns[n].width});
    return MakeReportLayoutText(entries.data(), int(entries.size()), grouped ? kGroupField : nullptr,
                                layout.configuration);
}

} // namespace

void AddContactReportLayouts(CRecordSchema& schema)
{
    // Two separate passes keep all the grouped layouts ahead of the plain ones. Each layout name
    // is added once in each pass, so the group name, or null for none, is what tells the two
    // apart.
    for (const CContactReportLayout& layout : kReportLayouts)
        schema.AddGroupedByText(layout.name, kGroupName, LayoutText(layout, true), FALSE, FALSE);
    for (const CContactReportLayout& layout : kReportLayouts)
        schema.AddGroupedByText(layout.name, nullptr, LayoutText(layout, false), FALSE, FALSE);
}

void AddContactExportLayouts(CRecordSchema& schema)
{
    const LPCTSTR sampleFields[] = {"FullName", "Phone", "~Cattery~", "Email", "Website"};
    std::vector<CString> names;
    for (LPCTSTR field : sampleFields)
        names.push_back(SubstitutedTerms(field));
    // These pointers borrow the buffers of the strings in names. That list must be complete before
    // the first pointer is taken, and must stay unchanged until the layout has been made.
    std::vector<LPCTSTR> pointers;
    for (const CString& name : names)
        pointers.push_back(name);
    schema.AddNamedItem(kStandardExportLayout,
                        MakeExportLayoutFromFields(pointers.data(), int(pointers.size())), TRUE, FALSE);
    // This layout is given as markup, with each field in angle brackets and literal commas
    // between, where the one above is made from a bare list of field names.
    schema.AddNamedItem(
        "CustomSample",
        MakeExportLayoutFromString("<Title>,<Forenames>,<Surname>,<Prefixes>,<Phone>,<Email>,<Website>"),
        TRUE, TRUE);
}

namespace {

// The stock forms of an animal-list form type: each list kind with each sort, numbered 4 x sort + kind,
// printed in landscape.
std::vector<CContactStockForm> AnimalListStockForms()
{
    // The list runs through every sort of one kind before the next kind, so form numbers do not
    // rise in list order: kind 0 takes 0, then 4, while kind 2 with sort 1 is 4 x 1 + 2 = 6. Use
    // the number, not the position, to identify a form.
    std::vector<CContactStockForm> forms;
    for (int kind = 0; kind < CContactAnimalListSpec::kKindCount; ++kind)
        for (int sort = 0; sort < CContactAnimalListSpec::kSortCount; ++sort) {
            CString name;
            name.Format("%s - By %s", AnimalListKindName(kind), AnimalListSortCaption(sort));
            forms.push_back({CContactAnimalListSpec::kKindCount * sort + kind, name, "Default-Landscape"});
        }
    return forms;
}

} // namespace

const std::vector<CContactFormType>& ContactFormTypes()
{
    // Built once, on the first call, so the animal-list names keep whatever wording the kind and
    // sort functions returned at that moment. Standard and Custom have no stock forms.
    // LetterWizard lists its forms as 2, 1, 0, and those numbers must stay in step with the cases
    // of GetContactLetterText.
    static const std::vector<CContactFormType> types = {
        {"RecordDetailsDocument",
         "",
         {{0, "Admin"}, {1, "All Details"}, {2, "Notes"}, {3, "User Defined Fields"}}},
        {"Label",
         "",
         {{0, "Name & Address"}, {1, "Name & Address & Phone"}, {2, "Name & Address & Country"}}},
        {"Envelope", "", {{0, "Name & Address"}, {1, "Name & Address & Country"}}},
        {"LetterWizard", "Letter", {{2, "Change of Address"}, {1, "Sample"}, {0, "Blank"}}},
        {"DocumentWizard", "Custom Form", {{0, "FixedStyle"}}},
        {"Standard", "Merge", {}},
        {"RecordDetailsText",
         "<FullName>",
         {{0, "Admin"}, {1, "All Details"}, {2, "Notes"}, {3, "User Defined Fields"}}},
        {"Custom", "<FullName>", {}},
        {"AnimalsDocument", "", AnimalListStockForms()},
        {"AnimalsText", "<FullName>", AnimalListStockForms()},
    };
    return types;
}

const std::vector<CContactSampleForm>& ContactSampleForms()
{
    // Kinds recur because each row is one form, not one form type. At most one row of a kind
    // should set the last member, as it names that kind's default; here the All Details rows do so
    // for the document and the text kind.
    static const std::vector<CContactSampleForm> forms = {
        {"Envelope", "Envelope - Name & Address & Logo", "Sample Envelope", false},
        {"Label", "Label - Name & Address", "Sample Label", false},
        {"LetterWizard", "Letter - Change of Address", "Change of Address", false},
        {"LetterWizard", "Letter - Sample", "Sample Letter", false},
        {"RecordDetailsDocument", "Record Details - All Details", "All Details", true},
        {"RecordDetailsDocument", "Record Details - Admin", "Admin", false},
        {"RecordDetailsDocument", "Record Details - Notes", "Notes", false},
        {"RecordDetailsText", "Record Details - All Details", "All Details", true},
        {"RecordDetailsText", "Record Details - Admin", "Admin", false},
        {"RecordDetailsText", "Record Details - Notes", "Notes", false},
        {"AnimalsDocument", "~Animals~ - Owned By - By Name", "~Animals~ Owned By", false},
        {"AnimalsDocument", "~Animals~ - Bred By - By Name", "~Animals~ Bred By", false},
        {"AnimalsText", "~Animals~ - Owned By - By Name", "~Animals~ Owned By", false},
        {"AnimalsText", "~Animals~ - Bred By - By Name", "~Animals~ Bred By", false},
    };
    return forms;
}

CString GetContactLetterhead()
{
    return "[\r\nj<$LicencedUserFullName>\r\n<$LicencedUserAddress>[e,\r\n[m~Phone~]: "
           ",[m<$LicencedUserPhone>]][e,"
           "\r\n[m~Fax~]: ,[m<$LicencedUserFax>]][e,\r\n[m~Email~]: "
           ",[m[u<$LicencedUserEmail>]]][e,\r\n[m~Web~]: "
           ",[m[u<$LicencedUserWebsite>]]]]";
}

// Number 0, the Blank letter, has no case of its own and gets the empty text from the default
// branch, as does any unknown number.
CString GetContactLetterText(int formNumber)
{
    switch (formNumber) {
    case 1:
        // Adjacent literals are joined with nothing between them, so the space that ends a
        // fragment is what separates two words; keep it when rewrapping. The backslash before
        // <FullName> and <Address> makes the letter show these codes as examples instead of the
        // contact's data.
        return "\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for a letter or "
               "other "
               "document. You can create any number of such forms. You can ~customise~ the text of the "
               "form's "
               "contents. Normally this would include special items called 'Field Codes' that are replaced "
               "with "
               "actual data drawn from the selected record. A field consists of a special word enclosed in "
               "angle "
               "brackets, e.g.:\r\n\r\n  {b+}\\<FullName>{b-} is the full name of the contact.\r\nor\r\n  "
               "{b+}\\<Address>{b-} is the postal address of the contact.\r\n\r\nFull details of the "
               "available "
               "fields are given in the Reference Manual.\r\n\r\nTo create a new form, select {b+}New "
               "Form{b-} "
               "from the {b+}Form{b-} menu.\r\nOR to ~customise~ this form, please select {b+}Design "
               "Mode{b-} "
               "from the {b+}Form{b-} menu and then double-click this text.\r\nOR you might instead want to "
               "create a copy of this form, and then change the copy. To do this, select {b+}~Organise~ "
               "Forms...{b-} from the {b+}Form{b-} menu, click on the name of this form, and then click the "
               "{b+}Duplicate Form...{b-} button. Then edit it using Design Mode as above.\r\n\r\nTIP: It "
               "may be "
               "useful for you to take a look at how the 'Change of Address' letter we supply has been set "
               "up. To "
               "do this:\r\na. Switch to that form: click the {b+}Display{b-} button, select {b+}Letter{b-}, "
               "then "
               "{b+}Change of Address{b-}.\r\nb. Right-click over the text of the letter and select "
               "{b+}Design "
               "Mode{b-}.\r\nc. Double-click over the text of the displayed form. This will open the "
               "{b+}Text Box "
               "Details{b-} window. Here you can view the formatting instructions that were used to create "
               "this "
               "form.";
    case 2:
        // <FullName> is drawn from the contact the letter goes to, while the codes beginning with
        // $LicencedUser give the sender's own details. The sender's address appears twice, once as
        // the heading and once in the body.
        return "\r\n<FullName>\r\n[e*** Address Not Given "
               "***,,[m<$LicencedUserAddress>]]\r\n\r\n\r\n\r\n<$Date>"
               "\r\n\r\n\r\nWe have moved! Please note our new address and contact details, which "
               "are:\r\n[e*** "
               "Address Not Given ***,,[m<$LicencedUserAddress>]]\r\n[e,[m~Phone~]: "
               "%\r\n,[m<$LicencedUserPhone>]]"
               "[e,[m~Fax~]: %\r\n,[m<$LicencedUserFax>]][e,[m~Email~]: %\r\n,[m[u<$LicencedUserEmail>]]][e,"
               "[m~Web~]: %\r\n,[m[u<$LicencedUserWebsite>]]]\r\n\r\n\r\n\r\n\r\nYours "
               "sincerely,\r\n\r\n\r\n\r\n"
               "\r\n<$LicencedUserFullName>\r\n\r\n";
    default:
        return CString();
    }
}
