#pragma once
// The standard date formats offered by the preferences, each with the label shown for it, and the
// format that suits the regional settings.

#include "platform/base/Array.h"
#include "platform/base/String.h"

class CPartialDate;

struct CDateFormatLists
{
    // Typing dates (72 formats); the export and text-import choices are equal copies of it.
    CStringArray m_entryFormats, m_entryLabels;
    CStringArray m_exportFormats, m_exportLabels;
    CStringArray m_importFormats, m_importLabels;
    // Showing and printing dates (85 formats).
    CStringArray m_displayFormats, m_displayLabels;
};

// Fills the lists once at start-up (a later call changes nothing).
void BuildDateFormatLists();
const CDateFormatLists& GetDateFormatLists();

// The default format by the regional date order ("iDate" of the [intl] settings; negative when the
// setting is absent, which counts as 1 in a VAT country and 0 elsewhere): 1 day first,
// 2 year first, any other month first. The display form of day-first shows partial dates.
CString DefaultDateFormat(BOOL display, int regionalDateOrder, BOOL vatCountry);

// A listed format as its label, ", e.g. " and `example` printed with it; any other format as itself.
CString DescribeDateFormat(LPCTSTR format, const CStringArray& formats, const CStringArray& labels,
                           const CPartialDate& example);
