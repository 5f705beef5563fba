/*
 * Supplies the show record type's stock forms as fixed tables, together with the text of its
 * sample letter. The details variants are listed once and shared by the document and text types,
 * while the merge forms are generated by page count. The form numbers tie the parts together: the
 * details numbers are the styles of CShowRecord::GetDetailsFormSpec, and the letter numbers are
 * what GetShowLetterText takes.
 */
#include "records/shows/ShowFormTypes.h"

namespace {

// The record details forms of both the document and the text type, by variant.
const std::vector<CShowStockForm> kShowDetailsForms = {
    {0, "Admin"}, {1, "All Details"}, {2, "Results"}, {3, "Notes"}, {4, "User Defined Fields"}};

// A show record is known in form lists by its show and animal.
constexpr LPCTSTR kShowRecordLine = "<ShowDate>, <ShowName>, <RavoShortTitledName>";

// "1 page", then "2 pages" to "9 pages".
std::vector<CShowStockForm> ShowMergeForms()
{
    // The singular name is written out, because the loop's format would give "1 pages".
    std::vector<CShowStockForm> forms = {{1, "1 page"}};
    for (int pages = 2; pages <= 9; ++pages) {
        CString name;
        name.Format("%d pages", pages);
        // The form number is the page count itself: number 4 is named "4 pages".
        forms.push_back({pages, name});
    }
    return forms;
}

} // namespace

const std::vector<CShowFormType>& ShowFormTypes()
{
    // Built on the first call and kept, so the returned reference stays valid while the program
    // runs. The table copies kShowDetailsForms, which is itself set up at start-up, so the first
    // call must not come from another file's static initialiser, where that list may not exist
    // yet.
    static const std::vector<CShowFormType> types = {
        {"RecordDetailsDocument", "", kShowDetailsForms},
        {"LetterWizard", "Letter", {{1, "Sample"}, {0, "Blank"}}},
        {"DocumentWizard", "Custom Form", {{0, "FixedStyle"}}},
        {"Standard", "Merge", ShowMergeForms()},
        {"RecordDetailsText", kShowRecordLine, kShowDetailsForms},
        {"Custom", kShowRecordLine, {}},
    };
    return types;
}

const std::vector<CShowFormTitle>& ShowFormTitles()
{
    // Not every stock form has a row: "User Defined Fields" and the blank letter are left out. In
    // both details types "All Details" is the one row marked as default, and the letter has none.
    static const std::vector<CShowFormTitle> titles = {
        {"RecordDetailsDocument", "Record Details - Admin", "Admin", false},
        {"RecordDetailsDocument", "Record Details - Notes", "Notes", false},
        {"RecordDetailsDocument", "Record Details - All Details", "All Details", true},
        {"RecordDetailsDocument", "Record Details - Results", "Results", false},
        {"LetterWizard", "Letter - Sample", "Sample Letter", false},
        {"RecordDetailsText", "Record Details - Admin", "Admin", false},
        {"RecordDetailsText", "Record Details - Notes", "Notes", false},
        {"RecordDetailsText", "Record Details - All Details", "All Details", true},
        {"RecordDetailsText", "Record Details - Results", "Results", false},
    };
    return titles;
}

// Number 1 must stay the number of "Sample" in the "LetterWizard" row of ShowFormTypes.
CString GetShowLetterText(int formNumber)
{
    if (formNumber != 1) return CString();
    // The date code is left live, while the codes the letter talks about have a backslash before
    // the bracket, so that they are shown as examples instead of being replaced. Neighbouring
    // literals join with nothing between them, so each piece must carry its own space or line
    // break at the join. Words in tildes are returned as they stand; nothing is substituted here.
    return "\r\n<$Date>\r\n\r\nThis is an example of the type of form you might use for a letter or other "
           "document that is associated with show records. You can create any number of such forms, and you "
           "can ~customise~ the text of each. The text normally includes special items called 'Field Codes', "
           "which are replaced with data drawn from the selected show record. A field code is a special word "
           "enclosed in angle brackets, e.g.:\r\n\r\n  {b+}\\<JudgeFullName>{b-} is the full name of the "
           "judge.\r\nor\r\n  {b+}\\<Comments>{b-} is the judge's critique or comments.\r\nor\r\n  "
           "{b+}\\<RavoShortTitledName>{b-} is the normal titled name of the ~animal~ concerned.\r\n\r\nTo "
           "create a new form, select {b+}New Form{b-} from the {b+}Form{b-} menu.\r\nOR to ~customise~ this "
           "form, select {b+}Design Mode{b-} from the {b+}Form{b-} menu and then double-click this "
           "text.\r\nOR "
           "you might instead want to create a copy of this form and change the copy. To do this, select "
           "{b+}~Organise~ Forms...{b-} from the {b+}Form{b-} menu, click on the name of this form, and then "
           "click the {b+}Duplicate Form...{b-} button. Then edit the copy using Design Mode as "
           "above.\r\n\r\n"
           "TIP: It may be useful to look at how the sale agreement form we supply for ~aanimal~ has been "
           "set "
           "up. To do this:\r\na. Switch to the ~Animals~ records.\r\nb. Click the {b+}Display{b-} button, "
           "select {b+}Agreement{b-}, then {b+}Sale Agreement{b-}.\r\nc. Right-click over the text of the "
           "agreement and select {b+}Design Mode{b-}.\r\nd. Double-click over the text of the displayed "
           "form. "
           "This opens the window in which its text is edited.\r\ne. Look through the text to see how its "
           "field codes are used, then click {b+}Cancel{b-} to leave it unchanged.\r\n";
}
