// The text pedigree's Configure Form dialog: where it starts, what OK gives the form type, when
// "Importable" may be ticked, and the prompt that makes the importable pedigree's decoding format.

#include "pedigree/forms/gui/TextPedigreeConfigDlg.h"

#include "forms/text/TextForm.h"
#include "platform/gui/Dialog.h"
#include "resources/asks.h"
#include "resources/pedigree_forms.h"
#include "resources/text_forms.h"
#include "store/namedlists/DataFormat.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ModalDialogs.h"
#include "ui/asks/TextEntryDlg.h"
#include "ui/controls/gui/DialogControlsInstall.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class TextPedigreeConfigDlgTest : public ::testing::Test
{
protected:
    TextPedigreeConfigDlgTest()
    {
        InstallDialogControls();
        for (const CPedigreeStockTemplate& stock : AnimalTextPedigreeTemplates())
            m_animal.AddStockTemplate(stock);
        m_litter.AddStockTemplate({"Compact - 3 G", "3 G Compact", kColumnVariety, 0});
    }

    // The form the type makes from the dialog's answer.
    CString MadeText(const CFormTypeWizard& wizard)
    {
        CString text;
        int image = 0;
        m_animal.MakeForm(0, nullptr, &wizard, text, image, 0);
        CTextForm form;
        EXPECT_TRUE(form.FromText(text));
        return form.m_strText;
    }

    CMessageRecorder m_messages;
    CTextPedigreeFormType m_animal{kAnimalPedigree, "<FullTitledName>"};
    CTextPedigreeFormType m_litter{kLitterPedigree, "<Name>", "Text Litter Pedigree", "Text Litter Pedigree"};
};

TEST_F(TextPedigreeConfigDlgTest, UntouchedItMakesWhatTheTemplateMakesAndTheGenerationsTypedChangeIt)
{
    const CFormChoice choice{"4 G Compact, Inbreeding", -1};
    CString fromChoice;
    int image = 0;
    m_animal.MakeFormFromChoice(0, nullptr, choice, fromChoice, image, 0);
    CTextForm expected;
    ASSERT_TRUE(expected.FromText(fromChoice));

    CTextPedigreeConfigDlg untouched(m_animal, nullptr, choice.m_strLayoutName, -1, nullptr, TRUE);
    EXPECT_EQ(untouched.GetPedigreeStyle().m_nGenerations, 4);
    EXPECT_EQ(MadeText(untouched), expected.m_strText);

    bool importableEnabled = false;
    WhenDialogShows([&](CDialog* open) {
        EXPECT_STREQ(ControlText(open, IDC_PEDIGREE_GENERATIONS), "4");
        importableEnabled = open->GetDlgItem(IDC_TEXT_PEDIGREE_IMPORTABLE)->IsWindowEnabled();
        open->SetDlgItemText(IDC_PEDIGREE_GENERATIONS, "6");
        ClickButton(open, IDOK);
    });
    CTextPedigreeConfigDlg dialog(m_animal, nullptr, choice.m_strLayoutName, -1, nullptr, TRUE);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(importableEnabled);
    EXPECT_EQ(dialog.GetPedigreeStyle().m_nGenerations, 6);
    EXPECT_NE(MadeText(dialog), expected.m_strText);
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(TextPedigreeConfigDlgTest, OnlyASingleAnimalsPedigreeMayBeImportableAndResetNeedsValidGenerations)
{
    bool importableEnabled = true;
    bool resetWithText = false;
    bool resetWithNothing = true;
    WhenDialogShows([&](CDialog* open) {
        importableEnabled = open->GetDlgItem(IDC_TEXT_PEDIGREE_IMPORTABLE)->IsWindowEnabled();
        open->SetDlgItemText(IDC_PEDIGREE_GENERATIONS, "17");
        resetWithNothing = open->GetDlgItem(IDC_TEXT_PEDIGREE_RESET_STYLES)->IsWindowEnabled();
        open->SetDlgItemText(IDC_PEDIGREE_GENERATIONS, "5");
        resetWithText = open->GetDlgItem(IDC_TEXT_PEDIGREE_RESET_STYLES)->IsWindowEnabled();
        ClickButton(open, IDCANCEL);
    });
    CTextPedigreeConfigDlg dialog(m_litter, nullptr, "3 G Compact", -1, nullptr, TRUE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(importableEnabled);
    EXPECT_FALSE(resetWithNothing);
    EXPECT_TRUE(resetWithText);
}

TEST_F(TextPedigreeConfigDlgTest, TheFormatPromptRepeatsOnAKnownNameAndMakesTheDecodingFormat)
{
    CDataFormatKind formats(kTextPedigreeFormats);
    formats.SetItem("Mine", "x", CDataFormat::kDataFormatPicture);
    CTextPedigreeStyle style;
    style.SetImportable(3);

    std::vector<CString> captions, initials, refusals;
    const LPCTSTR typed[] = {"Mine", "Three Gens"};
    int shown = 0;
    WhileDialogsShow([&](CDialog* open) {
        CString caption;
        open->GetWindowText(caption);
        captions.push_back(caption);
        initials.push_back(ControlText(open, IDC_TE_EDIT));
        auto* entry = static_cast<CTextEntryDlg*>(open);
        refusals = {entry->CheckText("A/B"), entry->CheckText("")};
        EXPECT_NE(entry->m_strPrompt.Find("If you would like "), -1);
        EXPECT_EQ(entry->m_strPrompt.Find("~AppName~"), -1);
        open->SetDlgItemText(IDC_TE_EDIT, typed[shown]);
        ClickButton(open, IDOK);
        return ++shown < 2;
    });
    EXPECT_TRUE(OfferImportableFormat(formats, style, nullptr));
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_STREQ(captions[0], "Importable Text Pedigree");
    EXPECT_STREQ(initials[0], "FORMAT NAME");
    EXPECT_STREQ(initials[1], "Mine");
    EXPECT_EQ(refusals, (std::vector<CString>{"You may not use the / character here",
                                              "You must enter a non-empty string in the box"}));
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0],
              "There is already a text pedigree decoding format with the name 'Mine'.\n\n"
              "Please choose a different name.");

    CString text;
    ASSERT_TRUE(formats.m_items.Lookup("Three Gens", text));
    CDataFormat made;
    ASSERT_TRUE(made.FromText(text));
    EXPECT_EQ(made.m_strDefinition, BuildDecodingFormatText(style));
    EXPECT_EQ(formats.GetPicture("Three Gens"), CDataFormat::kDataFormatPicture);

    // Cancel makes none.
    WhenDialogShows([&](CDialog* open) {
        open->SetDlgItemText(IDC_TE_EDIT, "Never");
        ClickButton(open, IDCANCEL);
    });
    EXPECT_FALSE(OfferImportableFormat(formats, style, nullptr));
    EXPECT_EQ(formats.m_items.PLookup("Never"), nullptr);
    EXPECT_EQ(formats.GetCount(), 2);
}

} // namespace
