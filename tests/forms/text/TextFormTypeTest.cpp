/*
 * Checks how form types turn a chosen style into a new form. A type keeps its entries as stored
 * text with a picture number beside each; building a form reads the entry named by the wizard's
 * choice, then lays the wizard's options over it. Small wizard classes with fixed answers take the
 * place of dialogs, so nothing is shown. The later tests cover the record details types and the
 * custom type, whose texts are generated.
 */
#include "forms/model/DocForm.h"
#include "forms/text/CustomFormType.h"
#include "forms/text/RecordDetailsFormTypes.h"
#include "forms/text/TextForm.h"
#include "forms/text/TextFormType.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A Configure Form dialog the user finished with these choices.
class CFinishedWizard : public CTextFormTypeWizard
{
public:
    CFinishedWizard(LPCTSTR style, const CTextFormOptions& options) : m_strStyle(style), m_options(options) {}
    CFormChoice GetFormChoice() const override { return {m_strStyle, -1}; }
    CTextFormOptions GetOptions() const override { return m_options; }

    CString m_strStyle;
    CTextFormOptions m_options;
};

// Makes a valid choice but is no CTextFormTypeWizard, so it has no text options to offer.
class COtherWizard : public CFormTypeWizard
{
public:
    CFormChoice GetFormChoice() const override { return {"Fixed", -1}; }
};

TEST(TextFormType, MadeWithATitleItHasTheOneEntryFixed)
{
    CTextFormType type(9, "<Name>");
    EXPECT_EQ(type.GetEntryCount(), 1);
    ASSERT_TRUE(type.HasEntry("Fixed"));
    EXPECT_STREQ(type.m_defaultChoice.m_strLayoutName, "Fixed");
    EXPECT_EQ(type.m_entryImageIndexes["Fixed"], 9);
    EXPECT_EQ(type.GetKind(), kFormKindText);

    CTextForm fixed;
    // The entry is the stored text of a complete form, so it is read back to see that the title
    // went in and the body stayed empty.
    ASSERT_TRUE(fixed.FromText(type.m_entryTexts["Fixed"]));
    EXPECT_STREQ(fixed.m_options.m_strTitle, "<Name>");
    EXPECT_EQ(fixed.m_options.m_nMaxLineLength, 80);
    EXPECT_EQ(fixed.m_options.m_nFileType, 16);
    EXPECT_TRUE(fixed.m_strText.IsEmpty());

    const CTextFormOptions options = type.GetEntryOptions("Fixed");
    EXPECT_STREQ(options.m_strTitle, "<Name>");
    EXPECT_EQ(options.m_nMaxLineLength, 80);
    // An unknown entry name gives default options and no failure.
    EXPECT_TRUE(type.GetEntryOptions("Unknown") == CTextFormOptions());
    EXPECT_STREQ(type.GetWizardTitle(TRUE), "Form Wizard");
    EXPECT_STREQ(type.GetWizardTitle(FALSE), "Template Wizard");
}

TEST(TextFormType, ANewFormTakesTheStyleAndTheDialogsOptionsUnlessOnlyItsNumberIsAsked)
{
    CTextFormType type(9, "<Name>");
    // Gives the style a body of its own and default options, so the body found later can only come
    // from the style and the title only from the wizard.
    type.m_entryTexts["Fixed"] = [] {
        CTextForm styled;
        styled.m_strText = "Body of the style";
        return styled.ToText();
    }();
    CTextFormOptions chosen;
    chosen.m_strTitle = "Chosen";
    chosen.m_nMaxLineLength = 40;
    const CFinishedWizard wizard("Fixed", chosen);

    CTextForm made;
    type.BuildForm(0, nullptr, made, &wizard, 0);
    EXPECT_EQ(made.m_nPictureKind, 9);
    EXPECT_TRUE(made.m_options == chosen);
    EXPECT_STREQ(made.m_strText, "Body of the style");

    CTextForm numberOnly;
    // With 1 as the first argument only the picture number is filled in. The options and the body
    // keep the values of a new form, though the wizard holds others.
    type.BuildForm(1, nullptr, numberOnly, &wizard, 0);
    EXPECT_EQ(numberOnly.m_nPictureKind, 9);
    EXPECT_TRUE(numberOnly.m_options == CTextFormOptions());
    EXPECT_TRUE(numberOnly.m_strText.IsEmpty());

    CTextForm untouched;
    const COtherWizard other;
    type.BuildForm(0, nullptr, untouched, &other, 0);
    // The wizard of another class leaves the form as constructed, even its picture number of -1.
    EXPECT_EQ(untouched.m_nPictureKind, -1);
    EXPECT_TRUE(untouched.m_strText.IsEmpty());

    CString text;
    int imageIndex = 0;
    // Takes the same wizard but delivers stored text. The picture number comes back through its
    // own argument, because the text does not contain it.
    type.MakeForm(0, nullptr, &wizard, text, imageIndex, 0);
    CTextForm stored;
    ASSERT_TRUE(stored.FromText(text));
    EXPECT_STREQ(stored.m_options.m_strTitle, "Chosen");
    EXPECT_EQ(imageIndex, 9);
}

TEST(RecordDetailsFormTypes, NamesNumbersAndTheirFixedEntries)
{
    CRecordDetailsDocFormType document;
    EXPECT_STREQ(document.m_strName, "Record Details");
    EXPECT_STREQ(document.m_strTitle, "Record Details");
    EXPECT_EQ(document.m_nWizardDialogId, 464u);
    EXPECT_EQ(document.GetEntryCount(), 1);
    EXPECT_EQ(document.m_entryImageIndexes["Fixed"], 43);
    EXPECT_STREQ(document.GetWizardTitle(TRUE), "Record Details Wizard");
    EXPECT_STREQ(document.GetWizardTitle(FALSE), "Record Details Template Wizard");
    // The document kind stores its entry as a CDocForm, unlike the text kind, whose entries are
    // read as CTextForm.
    CDocForm fixed;
    ASSERT_TRUE(fixed.FromText(document.m_entryTexts["Fixed"]));
    ASSERT_EQ(fixed.GetBoxCount(), 1);
    ASSERT_NE(fixed.FindTextBox(), nullptr);

    CRecordDetailsTextFormType text("<FullName>");
    // Both kinds share the name "Record Details", so the name alone does not identify a type; the
    // title tells them apart.
    EXPECT_STREQ(text.m_strName, "Record Details");
    EXPECT_STREQ(text.m_strTitle, "Record Details - Text Forms");
    EXPECT_EQ(text.m_nWizardDialogId, 638u);
    EXPECT_STREQ(text.GetEntryOptions("Fixed").m_strTitle, "<FullName>");
    EXPECT_EQ(text.m_entryImageIndexes["Fixed"], 43);
    EXPECT_STREQ(text.GetWizardTitle(FALSE), "Record Details Template Wizard");

    // Without a record type to ask, the layout is empty.
    CTextForm made;
    // The old body shows that AdjustForm replaces the text and does not merely leave an empty one
    // empty.
    made.m_strText = "old";
    text.AdjustForm(nullptr, made, 1, 0);
    EXPECT_TRUE(made.m_strText.IsEmpty());
}

TEST(CustomFormType, TheExplanationShowsTheSummaryEscapedThenRawWithCrLf)
{
    // Only the opening bracket gets a backslash, which keeps the field name readable in the
    // finished form. A summary without fields looks the same both times, and an empty one leaves
    // an empty line.
    const struct
    {
        const char* summary;
        const char* escaped;
    } cases[] = {
        {"<Name>, <Born>", "\\<Name>, \\<Born>"},
        {"No fields", "No fields"},
        {"", ""},
    };
    for (const auto& c : cases) {
        CCustomFormType type("<Name>", c.summary);
        // This type has no wizard, so the form is made straight from the default choice.
        EXPECT_EQ(type.CreateWizard(nullptr, "Fixed", -1, nullptr, TRUE), nullptr);
        CString text;
        int imageIndex = 0;
        type.MakeFormFromChoice(0, nullptr, type.m_defaultChoice, text, imageIndex, 0);
        CTextForm form;
        ASSERT_TRUE(form.FromText(text)) << c.summary;
        EXPECT_EQ(imageIndex, 103);
        EXPECT_STREQ(form.m_options.m_strTitle, "<Name>");
        CString expected =
            "The content of a form such as this is defined by text containing placeholders for "
            "fields taken from the database. E.g. if your form were to include the lines:\r\n";
        expected += c.escaped;
        expected += "\r\nThen with the current record they would be replaced with:\r\n";
        expected += c.summary;
        expected += "\r\nYou can also do";
        // Only the start, with both copies of the summary, and the last 22 characters are
        // compared; the wording between them is free to change.
        EXPECT_EQ(form.m_strText.Left(expected.GetLength()), expected) << c.summary;
        EXPECT_EQ(form.m_strText.Right(22), "automatically wrapped.") << c.summary;
        // Once all CR LF pairs are removed, a remaining line feed would be one without its
        // carriage return.
        CString bareLineFeeds = form.m_strText;
        bareLineFeeds.Replace("\r\n", "");
        EXPECT_EQ(bareLineFeeds.Find('\n'), -1);
    }
    CCustomFormType type("", "");
    EXPECT_STREQ(type.m_strName, "Custom Form");
    EXPECT_STREQ(type.m_strTitle, "Custom Forms");
}

} // namespace
