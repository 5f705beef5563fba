#include "store/document/DatabaseDocument.h"
#include "store/document/DocumentWideFields.h"
#include "persist/PreferenceValues.h"
#include "values/Calendar.h"
#include "values/PartialDate.h"

#include <gtest/gtest.h>

namespace {

TEST(FormFields, TheVatNumberComesFromTheAccountsAndTheSharedNamesFromEveryDocument)
{
    SetTodayForTests(2026, 3, 9);
    CDatabaseDocument doc;
    const CStringArray none;
    EXPECT_STREQ(doc.ResolveFormField("VATNumber", none, 0), "") << "no VAT number set";
    doc.GetAccountsConfig().m_strVatNumber = "GB 123 4567 89";
    EXPECT_STREQ(doc.ResolveFormField("VATNumber", none, 0), "GB 123 4567 89");
    EXPECT_STREQ(doc.ResolveFormField("Date", none, 0), CPartialDate(2026, 3, 9).Format(OutputDateFormat));
    EXPECT_STREQ(doc.ResolveFormField("Today", none, 0), "");
    EXPECT_STREQ(doc.ResolveFormField("", none, 0), "");
    EXPECT_STREQ(doc.ResolveFormField(nullptr, none, 0), "");
    SetTodayForTests(0, 0, 0);
}

TEST(FormFields, TheDateTakesItsFormatOptionsAndTheExportFormatForAnExport)
{
    SetTodayForTests(2026, 3, 9);
    const CString savedExport = ExportDateFormat;
    ExportDateFormat = "yyyy-mm-dd";
    CStringArray options;
    options.Add("FMT=dd/mm/yyyy");
    options.Add("other");
    options.Add("fmt=yyyy");
    EXPECT_STREQ(ResolveCommonDocumentField("date", options, 0), "2026") << "the later format wins";
    EXPECT_STREQ(ResolveCommonDocumentField("Date", options, kExportFieldOptions), "2026-03-09");
    EXPECT_STREQ(ResolveCommonDocumentField("Dates", options, 0), "") << "only the whole name";
    ExportDateFormat = savedExport;
    SetTodayForTests(0, 0, 0);
}

} // namespace
