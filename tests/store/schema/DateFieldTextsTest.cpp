/*
 * Checks how a date field value becomes text and is read back: interchange, canonical and entry
 * texts, import parsing, output options and the description of a format. TextDate builds the
 * values, and OutputWith passes its options to GetOutputText in the order given, which matters
 * because a later option can override an earlier one. Parsing runs on a prototype value whose
 * field id the parsed values take over.
 */
#include "store/schema/DateField.h"

#include "persist/ObjectOwnerArray.h"
#include "persist/PreferenceValues.h"
#include "store/schema/RecordSchema.h"
#include "values/DateFormatLists.h"

#include <gtest/gtest.h>

namespace {

CDateFieldType TextDate(int year, int month, int day)
{
    CDateFieldType value;
    value.m_nFieldId = 378;
    value.SetTriple(CPartialDate(year, month, day));
    return value;
}

CString OutputWith(const CDateFieldType& value, std::initializer_list<const char*> options, int mode = 0)
{
    CRecordSchema schema;
    CStringArray list;
    for (const char* option : options)
        list.Add(option);
    CString text;
    value.GetOutputText(text, schema, 0, list, mode);
    return text;
}

TEST(DateFieldTexts, InterchangeCanonicalAndEntryForms)
{
    CRecordSchema schema;
    CString text, extra;
    // A zero day is written as two zeros, so 2004, 6, 0 gives 20040600 and the text keeps its
    // eight digits.
    TextDate(2004, 6, 0).GetInterchangeValue(text, 0, extra);
    EXPECT_STREQ(text, "20040600");
    TextDate(2005, 3, 7).GetInterchangeValue(text, 0, extra);
    EXPECT_STREQ(text, "20050307");
    TextDate(2005, 3, 7).GetCanonicalText(text);
    EXPECT_STREQ(text, "2005/03/07");
    TextDate(2005, 3, 7).GetEntryText(text, schema);
    EXPECT_STREQ(text, "07-Mar-2005");
    TextDate(2005, 3, 7).GetInterchangeType(text, extra);
    EXPECT_STREQ(text, "date");
}

TEST(DateFieldTexts, ImportFormatTextsFallBackToThePreference)
{
    EXPECT_STREQ(GetImportDateFormat("A:yyyy-mm-dd"), "yyyy-mm-dd");
    EXPECT_STREQ(GetImportDateFormat("A:"), ImportTextDateFormat);
    // A format counts only behind the A: prefix; a bare format, like an empty rest or null, yields
    // the preference.
    EXPECT_STREQ(GetImportDateFormat("yyyy-mm-dd"), ImportTextDateFormat);
    EXPECT_STREQ(GetImportDateFormat(nullptr), ImportTextDateFormat);
    EXPECT_STREQ(MakeImportDateOptions("mm/dd/yyyy"), "A:mm/dd/yyyy");

    CRecordSchema schema;
    CObjectOwnerArray values;
    const CDateFieldType prototype = TextDate(0, 0, 0);
    ASSERT_EQ(prototype.ParseText(schema, "", "A:yyyy-mm-dd", values), 1);
    ASSERT_EQ(values.GetSize(), 1);
    EXPECT_TRUE(static_cast<CFieldType*>(values[0])->m_bEmpty);
    // The array still holds the empty value of the call before, so the date at index 0 shows that
    // ParseText replaces the contents.
    ASSERT_EQ(prototype.ParseText(schema, "2005-03-07", "A:yyyy-mm-dd", values), 1);
    EXPECT_EQ(static_cast<CDateFieldType*>(values[0])->m_date, CPartialDate(2005, 3, 7));
    EXPECT_EQ(static_cast<CDateFieldType*>(values[0])->m_nFieldId, 378);
    // Text that does not fit the format returns 0 and also leaves the array empty.
    EXPECT_EQ(prototype.ParseText(schema, "07 March", "A:yyyy-mm-dd", values), 0);
    EXPECT_EQ(values.GetSize(), 0);
}

TEST(DateFieldTexts, OutputOptionsInAnyCaseTheLaterWinning)
{
    const CDateFieldType date = TextDate(2000, 1, 31);
    EXPECT_STREQ(OutputWith(date, {}), date.m_date.Format(OutputDateFormat));
    EXPECT_STREQ(OutputWith(date, {"FMT=yyyy", "fmt=yyyy/mm"}), "2000/01");
    // An empty fmt= does not cancel the format set before it.
    EXPECT_STREQ(OutputWith(date, {"fmt=yyyy", "fmt="}), "2000");
    // 31 January less 1 January gives 30, so the start day is not counted.
    EXPECT_STREQ(OutputWith(date, {"fmt=days", "REL=01/01/2000", "relFmt=dd/mm/yyyy"}), "30");
    EXPECT_STREQ(OutputWith(date, {"fmt=yyyy"}, 2), "2000/01/31");
    EXPECT_STREQ(OutputWith(date, {"fmt=yyyy"}, 1), date.m_date.Format(ExportDateFormat));
}

TEST(DateFieldTexts, DescribeFormatNamesListedFormatsWithAnExample)
{
    BuildDateFormatLists();
    CRecordSchema schema;
    const CDateFieldType value = TextDate(0, 0, 0);
    CPartialDate today;
    today.SetToday();
    CString text;
    value.DescribeFormat(text, "A:dd-mmm-yyyy", schema);
    EXPECT_STREQ(text, "dd-mon-yyyy, e.g. " + today.Format("dd-mmm-yyyy"));
    // A format outside the lists only loses its prefix and gets no example.
    value.DescribeFormat(text, "A:yyyy~mm", schema);
    EXPECT_STREQ(text, "yyyy~mm");
}

} // namespace
