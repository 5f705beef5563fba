/*
 * Checks how CTextForm and CTextFormPrintOptions are written to text, read back, compared and
 * reset. The stored form is a list that gives the length of each entry ahead of the entries, so
 * most tests compare exact strings or feed in slightly damaged ones. The picture kind is not part
 * of that text, although equality looks at it, so it has to be carried over separately.
 */
#include "forms/text/TextForm.h"
#include "forms/text/TextFormPrintOptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The 15 is the length of the options text "a4,1,0,2,1,a80t" and the 0 after it that of the empty
// body. Within the options, 80 is the line length.
constexpr const char* kNewFormText = "a4,1,6,15,0,aa1,1,aa4,1,0,2,1,a80t";

// A stored form whose options text is `options` and whose body is "Body".
CString StoredWithOptions(const char* options)
{
    CString text;
    // The real length of the options and the 4 of "Body" go into the header, so the outer list
    // stays well formed and only the options can cause a refusal.
    text.Format("a4,1,6,%d,4,aa1,1,a%sBody", int(strlen(options)), options);
    return text;
}

TEST(TextForm, ANewFormStoresTheDefaultsAndReadsBackEqual)
{
    CTextForm form;
    EXPECT_STREQ(form.m_options.WriteText(), "a4,1,0,2,1,a80t");
    EXPECT_STREQ(form.ToText(), kNewFormText);

    CTextForm read;
    // Without this the comparison below would depend on a value that reading the text cannot
    // restore.
    read.m_nPictureKind = form.m_nPictureKind;
    read.m_strText = "left over";
    ASSERT_TRUE(read.FromText(kNewFormText));
    EXPECT_TRUE(read.IsEqual(&form));

    // Commas, a percent sign and a line break must come back unchanged, since entries are cut by
    // length and not by separator.
    form.m_options.m_strTitle = "<FullName>, 100%";
    form.m_options.m_nMaxLineLength = 0;
    form.m_options.m_nFileType = 1;
    form.m_strText = "Line one\r\nLine, two";
    ASSERT_TRUE(read.FromText(form.ToText()));
    EXPECT_TRUE(read.IsEqual(&form));
}

TEST(TextForm, TheStoredOptionsReadOnlyWhenWellFormed)
{
    // A blank before the number is accepted, but its entry is then 3 characters long. A negative
    // number, a letter in the number, an unknown last flag, another list marker or a missing entry
    // refuses the whole form. The line length of a refused case is not looked at.
    const struct
    {
        const char* options;
        bool reads;
        int lineLength;
    } cases[] = {
        {"a4,1,0,2,1,a80t", true, 80}, {"a4,1,0,1,1,a0t", true, 0},   {"a4,1,0,3,1,a 12t", true, 12},
        {"a4,1,0,2,1,a-1t", false, 0}, {"a4,1,0,2,1,ax1t", false, 0}, {"a4,1,0,2,1,a80?", false, 0},
        {"a4,1,0,2,1,b80t", false, 0}, {"a3,1,0,2,a80", false, 0},
    };
    for (const auto& c : cases) {
        CTextForm form;
        EXPECT_EQ(form.FromText(StoredWithOptions(c.options)), c.reads) << c.options;
        if (c.reads) {
            EXPECT_EQ(form.m_options.m_nMaxLineLength, c.lineLength) << c.options;
            EXPECT_STREQ(form.m_strText, "Body");
        }
    }
}

TEST(TextForm, AnyOtherOuterListIsRefused)
{
    // Each of the first three differs from a new form's text in one place: an entry too many, a
    // changed marker in the outer list, and a changed marker in the first inner list.
    for (const char* text : {"a5,1,6,15,0,0,aa1,1,aa4,1,0,2,1,a80t", "a4,1,6,15,0,ba1,1,aa4,1,0,2,1,a80t",
                             "a4,1,6,15,0,aa1,1,ba4,1,0,2,1,a80t", "", "garbage"}) {
        CTextForm form;
        EXPECT_FALSE(form.FromText(text)) << text;
    }
}

TEST(TextForm, EqualityLooksAtEveryFieldAndCloneCopiesThem)
{
    CTextForm form;
    form.m_nPictureKind = 43;
    form.m_options.m_strTitle = "Title";
    form.m_strText = "Body";
    const std::unique_ptr<CConfigObject> clone(form.Clone());
    EXPECT_TRUE(form.IsEqual(clone.get()));

    CTextForm other;
    // Assigning afresh before each change leaves exactly one field different in every comparison.
    // The text is compared with regard to case.
    other.Assign(form);
    other.m_options.m_nFileType = 1;
    EXPECT_FALSE(form.IsEqual(&other));
    other.Assign(form);
    other.m_strText = "body";
    EXPECT_FALSE(form.IsEqual(&other));
    other.Assign(form);
    other.m_nPictureKind = 9;
    EXPECT_FALSE(form.IsEqual(&other));
}

TEST(TextForm, ClearKeepsTheId)
{
    CTextForm form;
    form.m_nPictureKind = 103;
    form.m_options.m_nMaxLineLength = 12;
    form.m_strText = "Body";
    form.Clear();
    EXPECT_EQ(form.m_nPictureKind, 103);
    EXPECT_STREQ(form.ToText(), kNewFormText);
}

TEST(TextForm, WithoutAnEditorInstalledEditingIsACancel)
{
    CTextForm form;
    form.m_strText = "Body";
    EXPECT_FALSE(form.EditSettings(nullptr, "Form Properties", 0, TRUE, 1));
    EXPECT_STREQ(form.m_strText, "Body");
}

TEST(TextFormPrintOptions, TheDefaultsStoreAndBadEntriesReadAsDefaults)
{
    const CTextFormPrintOptions defaults;
    EXPECT_STREQ(defaults.WriteText(), "a4,1,16,2:1,aDefault-Portraittt");

    // The last two characters are the page number and date settings: f and i give 0 and 2, Y and n
    // give 1 and 0. One unreadable character discards the whole text, so "xt" loses the
    // configuration Landscape too.
    const struct
    {
        const char* text;
        const char* configuration;
        int pageNumbers;
        int dateTime;
    } cases[] = {
        {"a4,1,9,1,1,aLandscapefi", "Landscape", 0, 2},
        {"a4,1,9,1,1,aLandscapeYn", "Landscape", 1, 0},
        {"a4,1,9,1,1,aLandscapext", "Default-Portrait", 1, 1},
        {"a4,1,9,1,1,aLandscapefx", "Default-Portrait", 1, 1},
        {"a3,1,9,1,aLandscapef", "Default-Portrait", 1, 1},
        {"a4,1,9,1,1,bLandscapeff", "Default-Portrait", 1, 1},
    };
    for (const auto& c : cases) {
        CTextFormPrintOptions options;
        // Shows that a text that cannot be read resets the options instead of leaving the earlier
        // value in place.
        options.m_strConfiguration = "Left over";
        options.ReadText(c.text);
        EXPECT_STREQ(options.m_strConfiguration, c.configuration) << c.text;
        EXPECT_EQ(options.m_nPageNumbers, c.pageNumbers) << c.text;
        EXPECT_EQ(options.m_nDateTime, c.dateTime) << c.text;
    }
}

} // namespace
