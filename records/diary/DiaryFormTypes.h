#pragma once
// The appointment/task type's form types in the order they are registered, with their stock forms,
// the display titles of the stock forms a new database lists, the letterhead of its letters and the
// text of its sample letter. Kept as data until the form subsystem turns them into objects, as the
// other record types keep theirs.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

struct CDiaryStockForm
{
    int number;
    CString name;
};

struct CDiaryFormType
{
    // The form type's class as the form subsystem will know it.
    LPCTSTR kind;
    // Its own name, or the markup its records are titled by; empty when the class names it.
    LPCTSTR name;
    std::vector<CDiaryStockForm> forms;
};
const std::vector<CDiaryFormType>& AppointmentFormTypes();

// A stock form's display text: the form type's caption, " - " and `caption`; with `makeDefault` also
// the default of the kind.
struct CDiaryFormTitle
{
    LPCTSTR kind;
    LPCTSTR entryName;
    LPCTSTR caption;
    bool makeDefault;
};
const std::vector<CDiaryFormTitle>& AppointmentFormTitles();

// The letterhead of the letter form type: the licensed user's name and address block.
CString GetAppointmentLetterhead();
// The text of the letter stock form `formNumber`: 1 the sample letter; any other number the empty
// text.
CString GetAppointmentLetterText(int formNumber);
