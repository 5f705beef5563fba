/*
 * Checks the form type that offers a single HTML template, and how it fills a new form. The type
 * keeps its template as text under the name "Fixed"; BuildForm reads that text into a form, guided
 * by the flags and by the wizard the user finished. Two small wizard classes stand in for the
 * dialog, one of the HTML type and one of another type.
 */
#include "forms/text/HtmlFormType.h"

#include "forms/model/HtmlFormTemplate.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A Configure Form dialog the user finished with this template.
class CChosenTemplate : public CHtmlFormTypeWizard
{
public:
    explicit CChosenTemplate(LPCTSTR name) : m_strName(name) {}
    CFormChoice GetFormChoice() const override { return {m_strName, -1}; }
    CString m_strName;
};

class CNotAnHtmlWizard : public CFormTypeWizard
{
public:
    CFormChoice GetFormChoice() const override { return {"Fixed", -1}; }
};

// The cast is to a reference, so a form of another class throws instead of giving an empty markup.
CString MarkupOf(const CConfigItem& form)
{
    return dynamic_cast<const CHtmlFormTemplate&>(form).m_strMarkup;
}

TEST(HtmlFormType, OneTemplateFixedWhichIsTheDefault)
{
    CHtmlFormType type(104);
    EXPECT_EQ(type.GetKind(), kFormKindHtml);
    EXPECT_EQ(type.GetEntryCount(), 1);
    EXPECT_EQ(type.m_defaultChoice.m_strLayoutName, "Fixed");
    EXPECT_EQ(type.m_entryImageIndexes["Fixed"], 104);
    EXPECT_EQ(type.m_entryTexts["Fixed"], CHtmlFormTemplate().ToText());
    EXPECT_EQ(type.GetWizardTitle(TRUE), "HTML Wizard");
    EXPECT_EQ(type.GetWizardTitle(FALSE), "HTML Template Wizard");
    EXPECT_EQ(type.m_nWizardDialogId, 526u);
    // The caller owns the form that CreateForm returns.
    const std::unique_ptr<CConfigItem> made(type.CreateForm());
    EXPECT_NE(dynamic_cast<CHtmlFormTemplate*>(made.get()), nullptr);
    // Without an installed dialog the type has no wizard.
    EXPECT_EQ(type.CreateWizard(nullptr, "Fixed", -1, nullptr, TRUE), nullptr);
}

TEST(HtmlFormType, ANewFormReadsTheChosenTemplateUnlessOnlyItsNumberIsAsked)
{
    CHtmlFormType type(41);
    CHtmlFormTemplate page;
    page.m_strMarkup = "\\<p><Name>\\</p>";
    // The stored text is replaced by one with its own markup, so a form that shows this markup
    // must have read the entry and not just kept the defaults of a new template.
    type.m_entryTexts["Fixed"] = page.ToText();

    struct SCase
    {
        int flags;
        const CFormTypeWizard* wizard;
        const char* markup;
    };
    const CChosenTemplate chosen("Fixed");
    const CNotAnHtmlWizard other;
    // Bit 0 gives the form the template's number only; a wizard of another type changes nothing.
    for (const SCase& c : {SCase{0, &chosen, "\\<p><Name>\\</p>"}, SCase{1, &chosen, "kept"},
                           SCase{0, nullptr, "\\<p><Name>\\</p>"}, SCase{0, &other, "kept"}}) {
        CHtmlFormTemplate form;
        // A mark that survives only if BuildForm leaves the markup alone.
        form.m_strMarkup = "kept";
        type.BuildForm(c.flags, nullptr, form, c.wizard, 0);
        EXPECT_EQ(MarkupOf(form), c.markup) << c.flags;
        // The number given to the type reaches the form even when bit 0 holds back the markup.
        // With a wizard of another type it stays at -1. No wizard at all counts as choosing the
        // fixed template.
        EXPECT_EQ(form.m_nPictureKind, c.wizard == &other ? -1 : 41) << c.flags;
    }
}

} // namespace
