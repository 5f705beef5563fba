/*
 * Turns two tables of date format texts into parallel arrays of formats and labels, kept in one
 * process-wide object. BuildDateFormatLists fills that object and has to run first: until then
 * GetDateFormatLists returns empty lists. A format and its label share an index, and
 * DescribeDateFormat relies on that to turn a format into its label with an example.
 * DefaultDateFormat does not read the lists, but each text it returns is also an entry of the
 * table it is meant for, so a default can be found among the choices.
 */
#include "values/DateFormatLists.h"

#include "values/PartialDate.h"

#include <cstring>

namespace {

// Each text is the format, ";" and its label, or the format alone when both are the same.
constexpr const char* kEntryFormats[] = {
    "dd/mm/yyyy",
    "dd-mm-yyyy",
    "dd.mm.yyyy",
    "dd mm yyyy",
    "ddmmyyyy",
    "dd/mmm/yy;dd/mon/yy",
    "dd-mmm-yy;dd-mon-yy",
    "dd.mmm.yy;dd.mon.yy",
    "dd mmm yy;dd mon yy",
    "dd/mm/yy",
    "dd-mm-yy",
    "dd.mm.yy",
    "dd mm yy",
    "ddmmyy",
    "dd/mmm/yyyy;dd/mon/yyyy",
    "dd-mmm-yyyy;dd-mon-yyyy",
    "dd.mmm.yyyy;dd.mon.yyyy",
    "dd mmm yyyy;dd mon yyyy",
    "mm/dd/yy",
    "mm-dd-yy",
    "mm.dd.yy",
    "mm dd yy",
    "mmddyy",
    "mmm/dd/yy;mon/dd/yy",
    "mmm-dd-yy;mon-dd-yy",
    "mmm.dd.yy;mon.dd.yy",
    "mmm dd yy;mon dd yy",
    "mm/dd/yyyy",
    "mm-dd-yyyy",
    "mm.dd.yyyy",
    "mm dd yyyy",
    "mmddyyyy",
    "mmm/dd/yyyy;mon/dd/yyyy",
    "mmm-dd-yyyy;mon-dd-yyyy",
    "mmm.dd.yyyy;mon.dd.yyyy",
    "mmm dd yyyy;mon dd yyyy",
    "yyyy/dd/mm",
    "yyyy-dd-mm",
    "yyyy.dd.mm",
    "yyyy dd mm",
    "yyyyddmm",
    "yy/dd/mmm;yy/dd/mon",
    "yy-dd-mmm;yy-dd-mon",
    "yy.dd.mmm;yy.dd.mon",
    "yy dd mmm;yy dd mon",
    "yy/dd/mm",
    "yy-dd-mm",
    "yy.dd.mm",
    "yy dd mm",
    "yyddmm",
    "yyyy/dd/mmm;yyyy/dd/mon",
    "yyyy-dd-mmm;yyyy-dd-mon",
    "yyyy.dd.mmm;yyyy.dd.mon",
    "yyyy dd mmm;yyyy dd mon",
    "yy/mm/dd",
    "yy-mm-dd",
    "yy.mm.dd",
    "yy mm dd",
    "yymmdd",
    "yy/mmm/dd;yy/mon/dd",
    "yy-mmm-dd;yy-mon-dd",
    "yy.mmm.dd;yy.mon.dd",
    "yy mmm dd;yy mon dd",
    "yyyy/mm/dd",
    "yyyy-mm-dd",
    "yyyy.mm.dd",
    "yyyy mm dd",
    "yyyymmdd",
    "yyyy/mmm/dd;yyyy/mon/dd",
    "yyyy-mmm-dd;yyyy-mon-dd",
    "yyyy.mmm.dd;yyyy.mon.dd",
    "yyyy mmm dd;yyyy mon dd",
};

// The "(" marks belong to the format only; the label after ";" leaves them out, so the user reads
// "dd/mm/yy" for "(dd(/mm/yy". Entries such as "ddmmyy;ddmmyy" give the same result as the format
// alone would.
constexpr const char* kDisplayFormats[] = {
    "(dd(/mm/yy;dd/mm/yy",
    "(dd( mm yy;dd mm yy",
    "(dd(-mm-yy;dd-mm-yy",
    "(dd(.mm.yy;dd.mm.yy",
    "(dd(/mmm/yy;dd/mon/yy",
    "(dd( mmm yy;dd mon yy",
    "(dd(-mmm-yy;dd-mon-yy",
    "(dd(.mmm.yy;dd.mon.yy",
    "(dd(/mm/yyyy;dd/mm/yyyy",
    "(dd( mm yyyy;dd mm yyyy",
    "(dd(-mm-yyyy;dd-mm-yyyy",
    "(dd(.mm.yyyy;dd.mm.yyyy",
    "(dd(/mmm/yyyy;dd/mon/yyyy",
    "(dd( mmm yyyy;dd mon yyyy",
    "(dd(-mmm-yyyy;dd-mon-yyyy",
    "(dd(.mmm.yyyy;dd.mon.yyyy",
    "ddmmyy;ddmmyy",
    "ddmmyyyy;ddmmyyyy",
    "mm/dd/yy;mm/dd/yy",
    "mm dd yy;mm dd yy",
    "mmddyy;mmddyy",
    "mm-dd-yy;mm-dd-yy",
    "mm.dd.yy;mm.dd.yy",
    "mmm/dd/yy;mon/dd/yy",
    "mmm dd yy;mon dd yy",
    "mmm-dd-yy;mon-dd-yy",
    "mmm.dd.yy;mon.dd.yy",
    "mm/dd/yyyy;mm/dd/yyyy",
    "mm dd yyyy;mm dd yyyy",
    "mmddyyyy;mmddyyyy",
    "mm-dd-yyyy;mm-dd-yyyy",
    "mm.dd.yyyy;mm.dd.yyyy",
    "mmm/dd/yyyy;mon/dd/yyyy",
    "mmm dd yyyy;mon dd yyyy",
    "mmm-dd-yyyy;mon-dd-yyyy",
    "mmm.dd.yyyy;mon.dd.yyyy",
    "yy/dd/mm",
    "yy-dd-mm",
    "yy.dd.mm",
    "yy dd mm",
    "yyddmm",
    "yy/dd/mmm;yy/dd/mon",
    "yy-dd-mmm;yy-dd-mon",
    "yy.dd.mmm;yy.dd.mon",
    "yy dd mmm;yy dd mon",
    "yyyy/dd/mm",
    "yyyy-dd-mm",
    "yyyy.dd.mm",
    "yyyy dd mm",
    "yyyyddmm",
    "yyyy/dd/mmm;yyyy/dd/mon",
    "yyyy-dd-mmm;yyyy-dd-mon",
    "yyyy.dd.mmm;yyyy.dd.mon",
    "yyyy dd mmm;yyyy dd mon",
    "yy/mm/dd",
    "yy-mm-dd",
    "yy.mm.dd",
    "yy mm dd",
    "yymmdd",
    "yy/mmm/dd;yy/mon/dd",
    "yy-mmm-dd;yy-mon-dd",
    "yy.mmm.dd;yy.mon.dd",
    "yy mmm dd;yy mon dd",
    "yyyy/mm/dd",
    "yyyy-mm-dd",
    "yyyy.mm.dd",
    "yyyy mm dd",
    "yyyymmdd",
    "yyyy/mmm/dd;yyyy/mon/dd",
    "yyyy-mmm-dd;yyyy-mon-dd",
    "yyyy.mmm.dd;yyyy.mon.dd",
    "yyyy mmm dd;yyyy mon dd",
    "(dddd( d( mmmm yyyy;weekday day month yyyy",
    "(ddd( dd( mmm yyyy;wday dd mon yyyy",
    "days;age in days",
    "months;age in months",
    "years;age in years",
    "andmonths;age in months not including years",
    "dd",
    "ddd;wday",
    "dddd;weekday",
    "mm",
    "mmm;mon",
    "yy",
    "yyyy",
};

// The object is built on the first call. This access is writable and stays inside this namespace;
// other code gets the lists as const.
CDateFormatLists& DateLists()
{
    static CDateFormatLists lists;
    return lists;
}

// Adds exactly one format and one label for each text, which keeps the two arrays equally long and
// their indices matched. N is deduced from the table, so a new entry needs no count to be changed.
template <size_t N>
void FillFormatsAndLabels(const char* const (&texts)[N], CStringArray& formats, CStringArray& labels)
{
    formats.RemoveAll();
    labels.RemoveAll();
    for (const char* text : texts) {
        const char* semicolon = std::strchr(text, ';');
        // For "dd/mmm/yy;dd/mon/yy" the ";" is at offset 9, so the format is the first 9
        // characters and the label is what follows the ";". Without a ";" both arrays receive the
        // whole text.
        formats.Add(semicolon ? CString(text, int(semicolon - text)) : CString(text));
        labels.Add(semicolon ? CString(semicolon + 1) : CString(text));
    }
}

} // namespace

void BuildDateFormatLists()
{
    CDateFormatLists& lists = DateLists();
    // The entry formats stand for all the lists here: their table is not empty, so after the first
    // fill this test ends every later call.
    if (!lists.m_entryFormats.IsEmpty()) return;
    FillFormatsAndLabels(kEntryFormats, lists.m_entryFormats, lists.m_entryLabels);
    // These copies must come after the entry lists are filled, or they would be empty. They are
    // separate arrays, so changing one leaves the others alone.
    lists.m_exportFormats.Copy(lists.m_entryFormats);
    lists.m_exportLabels.Copy(lists.m_entryLabels);
    lists.m_importFormats.Copy(lists.m_entryFormats);
    lists.m_importLabels.Copy(lists.m_entryLabels);
    FillFormatsAndLabels(kDisplayFormats, lists.m_displayFormats, lists.m_displayLabels);
}

const CDateFormatLists& GetDateFormatLists()
{
    return DateLists();
}

// Only a negative order consults vatCountry. For example, -1 with vatCountry TRUE becomes 1 and
// gives a day-first format, while an order of 0 stays month first even in a VAT country.
CString DefaultDateFormat(BOOL display, int regionalDateOrder, BOOL vatCountry)
{
    const int order = regionalDateOrder >= 0 ? regionalDateOrder : vatCountry ? 1 : 0;
    // Day first is the one case where display matters, since the "(" form is listed for display
    // but not for entry. The other two defaults appear in both tables.
    if (order == 1) return display ? "(dd(/mm/yyyy" : "dd/mm/yyyy";
    if (order == 2) return "yyyy/mm/dd";
    return "mm/dd/yyyy";
}

// Searches for the exact format text, letter case included, and takes the label at the same index.
// With the entry lists, "dd/mmm/yy" gives "dd/mon/yy, e.g. " followed by the example date, which
// is printed with the format and not with the label.
CString DescribeDateFormat(LPCTSTR format, const CStringArray& formats, const CStringArray& labels,
                           const CPartialDate& example)
{
    // A null format counts as the empty text, which matches none of the standard formats and is
    // returned as it is.
    const CString text(format ? format : "");
    for (INT_PTR i = 0; i < formats.GetSize() && i < labels.GetSize(); ++i) {
        if (formats[i] == text) return labels[i] + ", e.g. " + example.Format(text);
    }
    return text;
}
