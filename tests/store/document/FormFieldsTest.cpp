/*
 * Checks the text that a field name on a form resolves to, both through a document's
 * ResolveFormField and through ResolveCommonDocumentField, which needs no document. The tests set
 * today's date and global preferences, so those that change a preference save it first and put it
 * back at the end for the tests that follow.
 */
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
    // An unknown name, an empty one and a null one all resolve to empty text instead of failing.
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
    // The option's key matches in either case and "other" is passed over. Of the two formats the
    // last one counts, giving "2026" and not "09/03/2026".
    options.Add("FMT=dd/mm/yyyy");
    options.Add("other");
    options.Add("fmt=yyyy");
    EXPECT_STREQ(ResolveCommonDocumentField("date", options, 0), "2026") << "the later format wins";
    // The same options are passed, but the export flag puts ExportDateFormat before them.
    EXPECT_STREQ(ResolveCommonDocumentField("Date", options, kExportFieldOptions), "2026-03-09");
    EXPECT_STREQ(ResolveCommonDocumentField("Dates", options, 0), "") << "only the whole name";
    ExportDateFormat = savedExport;
    SetTodayForTests(0, 0, 0);
}

TEST(FormFields, TheTimeIsTwoDigitHoursAndMinutes)
{
    // The time comes from the running clock, so only its form and range can be checked, not its
    // value.
    const CString time = ResolveCommonDocumentField("TIME", CStringArray(), 0);
    // Stops the test on a wrong length, because the lines below index characters 0 to 4.
    ASSERT_EQ(5, time.GetLength()) << LPCTSTR(time);
    EXPECT_EQ(':', time[2]);
    const int hours = (time[0] - '0') * 10 + (time[1] - '0'),
              minutes = (time[3] - '0') * 10 + (time[4] - '0');
    EXPECT_TRUE(hours >= 0 && hours < 24 && minutes >= 0 && minutes < 60) << LPCTSTR(time);
}

TEST(FormFields, TheLogoIsItsPictureOrItsText)
{
    const CString savedText = DefaultLogoText, savedPath = DefaultLogoPath;
    const BOOL savedIsPath = DefaultLogoIsPath;
    DefaultLogoText = "[b]Rosehill Cavies";
    DefaultLogoPath = "/home/breeder/logo.png";
    const CStringArray none;
    DefaultLogoIsPath = TRUE;
    // With the flag set, the logo is the path wrapped in a picture code; with it cleared, it is
    // the text with its markup untouched.
    EXPECT_STREQ(ResolveCommonDocumentField("logo", none, 0), "{p/home/breeder/logo.png}");
    DefaultLogoIsPath = FALSE;
    EXPECT_STREQ(ResolveCommonDocumentField("Logo", none, 0), "[b]Rosehill Cavies");
    EXPECT_STREQ(ResolveCommonDocumentField("LogoText", none, 0), "[b]Rosehill Cavies");
    // The path is given even while the flag selects the text: LogoText and LogoPath each name one
    // setting directly.
    EXPECT_STREQ(ResolveCommonDocumentField("LOGOPATH", none, 0), "/home/breeder/logo.png");
    EXPECT_STREQ(ResolveCommonDocumentField("LogoTextX", none, 0), "");
    DefaultLogoText = savedText;
    DefaultLogoPath = savedPath;
    DefaultLogoIsPath = savedIsPath;
}

} // namespace
