/*
 * Turns a kind letter into a new box. Most kinds are built directly, while the charts and the
 * merge-fields box go through a maker pointer that InstallFormBoxMaker sets and both create
 * functions read at each call, so a change of maker affects only boxes made afterwards.
 */
#include "forms/model/BoxFactory.h"

#include "forms/model/CoverSheetElement.h"
#include "forms/model/KeptBoxes.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"

namespace {

// Null is a constant initialiser, in place before any start-up code runs, so a maker installed
// from there is not overwritten.
FormBoxMaker g_circularPedigreeMaker = nullptr;
FormBoxMaker g_ancestorTreeMaker = nullptr;
FormBoxMaker g_mergeFieldsMaker = nullptr;

} // namespace

void InstallFormBoxMaker(char letter, FormBoxMaker maker)
{
    if (letter == 'c') g_circularPedigreeMaker = maker;
    if (letter == 'r') g_ancestorTreeMaker = maker;
    if (letter == 'z') g_mergeFieldsMaker = maker;
}

std::unique_ptr<CFormBox> CreateChartElement(char letter, const CChartSubject& subject)
{
    const FormBoxMaker maker = letter == 'c'   ? g_circularPedigreeMaker
                               : letter == 'r' ? g_ancestorTreeMaker
                                               : nullptr;
    // Without a maker the subject is dropped, and CreateFormBox finds the same null pointer and
    // returns the kept box.
    return maker ? maker(&subject) : CreateFormBox(letter);
}

std::unique_ptr<CFormBox> CreateFormBox(char letter)
{
    switch (letter) {
    case 't':
        return std::make_unique<CTextBox>();
    case 'c':
        if (g_circularPedigreeMaker) return g_circularPedigreeMaker(nullptr);
        return std::make_unique<CKeptCircularPedigree>();
    case 'r':
        if (g_ancestorTreeMaker) return g_ancestorTreeMaker(nullptr);
        return std::make_unique<CKeptAncestorTree>();
    case 'l':
        return std::make_unique<CLogoBox>();
    case 'p':
        return std::make_unique<CPictureBox>();
    case 'd':
        return std::make_unique<CCoverSheetElement>();
    case 's':
        return std::make_unique<CContentsBox>();
    case 'z':
        if (g_mergeFieldsMaker) return g_mergeFieldsMaker(nullptr);
        return std::make_unique<CKeptMergeFieldsBox>();
    default:
        return nullptr;
    }
}
