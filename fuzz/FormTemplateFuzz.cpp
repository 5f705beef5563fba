// Whole form template texts (the print settings and every kind of box, the kept kinds among them), the
// picture and logo settings, text forms and their print options: a text that reads must write a text
// that reads to an equal form, and write the same text again.

#include "forms/model/BoxFactory.h"
#include "forms/model/DocForm.h"
#include "forms/model/PictureBoxes.h"
#include "forms/text/TextForm.h"
#include "forms/text/TextFormPrintOptions.h"
#include "fuzz/FuzzText.h"

#include <cstdlib>

namespace {

void Require(bool holds)
{
    if (!holds) std::abort();
}

void CheckDocForm(const CString& text)
{
    CDocForm form;
    if (!form.FromText(text)) return;
    const CString written = form.ToText();
    CDocForm again;
    Require(again.FromText(written) && again.IsEqual(&form) && again.ToText() == written);
}

void CheckPrintSettings(const CString& text)
{
    CPrintSettings settings;
    if (!settings.ReadText(text)) return;
    CPrintSettings again;
    Require(again.ReadText(settings.WriteText()) && again.IsEqual(settings));
}

void CheckPictureSpec(const CString& text)
{
    CBoxPictureSpec spec;
    if (!spec.ReadText(text)) return;
    CBoxPictureSpec again;
    Require(again.ReadText(spec.WriteText()) && again.m_subjectCode == spec.m_subjectCode &&
            again.m_pictureNumber == spec.m_pictureNumber && again.m_label == spec.m_label);
    CTextAreas areas;
    spec.BuildAreaTexts(areas, "Father");
}

void CheckLogoSpec(const CString& text)
{
    CLogoSpec spec;
    if (!spec.ReadText(text)) return;
    CLogoSpec again;
    Require(again.ReadText(spec.WriteText()) && again.IsEqual(spec));
    CTextAreas areas;
    spec.BuildAreaTexts(areas);
}

void CheckTextForm(const CString& text)
{
    CTextForm form;
    if (!form.FromText(text)) return;
    Require(form.m_options.m_nMaxLineLength >= 0);
    const CString written = form.ToText();
    CTextForm again;
    Require(again.FromText(written) && again.IsEqual(&form) && again.ToText() == written);
}

// Any text reads, to the defaults when it is no options text.
void CheckTextFormPrintOptions(const CString& text)
{
    CTextFormPrintOptions options;
    options.ReadText(text);
    const CString written = options.WriteText();
    CTextFormPrintOptions again;
    again.ReadText(written);
    Require(again.WriteText() == written);
}

} // namespace

void FuzzOneInput(const BYTE* data, size_t size)
{
    const CString text = FuzzText(data, size);
    CheckDocForm(text);
    CheckPrintSettings(text);
    CheckPictureSpec(text);
    CheckLogoSpec(text);
    CheckTextForm(text);
    CheckTextFormPrintOptions(text);
}

namespace {

CString TextFormSeed()
{
    CTextForm form;
    form.m_options.m_strTitle = "<FullName>";
    form.m_options.m_nMaxLineLength = 72;
    form.m_strText = "[e,[m[9rPhone:]] %\r\n,[m<Phone>]]";
    return form.ToText();
}

} // namespace

std::vector<FuzzBytes> FuzzSeeds()
{
    CDocForm form;
    form.m_settings.m_watermarkFile = "Logos\\crest.pdf";
    form.m_settings.m_pageBorder.SetSimple(0.02, 0.1, RGB(0, 0, 128));
    for (char letter : {'t', 's', 'l', 'p', 'd', 'c', 'r', 'z'})
        form.AddBox(CreateFormBox(letter));
    form.GetBox(1)->m_geometry.m_x.Set(kAnchorAfterBox, CBoxSizeSpec(), 1);
    auto* picture = static_cast<CPictureBox*>(form.GetBox(3));
    picture->m_pictureSpec.m_label = "Sire: <ShortTitledName>";
    picture->m_fieldPrefix = "Father";
    auto* logo = static_cast<CLogoBox*>(form.GetBox(2));
    logo->m_logoSpec.m_logoMode = CLogoSpec::kOtherPicture;
    logo->m_logoSpec.m_picturePath = "logos\\club.jpg";
    return {FuzzTextBytes(form.ToText()),
            FuzzTextBytes(CDocForm().ToText()),
            FuzzTextBytes(form.m_settings.WriteText()),
            FuzzTextBytes(picture->m_pictureSpec.WriteText()),
            FuzzTextBytes(logo->m_logoSpec.WriteText()),
            FuzzTextBytes(TextFormSeed()),
            FuzzTextBytes(CTextFormPrintOptions().WriteText())};
}
