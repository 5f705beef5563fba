/*
 * Small factories that each make one box or element on the heap, fill in its format or subject and
 * return it as a unique_ptr, so the caller owns it and can still change it before placing it. They
 * keep no state between calls and can be used in any order.
 */
#include "records/matings/MatingFormBoxes.h"

#include "forms/model/BoxFactory.h"
#include "forms/model/BoxRow.h"
#include "forms/model/CoverSheetElement.h"
#include "forms/model/PictureBoxes.h"
#include "forms/model/TextBoxes.h"
#include "pedigree/charts/PedigreeTreeElement.h"
#include "text/TermTable.h"

namespace {

constexpr int kParentsTreeGenerations = 3;

} // namespace

const LPCTSTR kSireOwnerBlock =
    "{i+}~Owner~ ~of~ ~Father~:{i-}\r\n<FatherOwnerFullName>\r\n<FatherOwnerAddress>[e,\r\n[m~Phone~]: "
    "%,[m<FatherOwnerPhone>]][e,\r\n[m~Fax~]: %,[m<FatherOwnerFax>]][e,\r\n[m~Email~]: "
    "%,[m[u<FatherOwnerEmail>]]][e,\r\n[m~Web~]: %,[m[u<FatherOwnerWebsite>]]]";

std::unique_ptr<CContentsBox> MakeContentsBox(LPCTSTR name, LPCTSTR style, LPCTSTR text, int position,
                                              bool framed)
{
    auto box = std::make_unique<CContentsBox>(name);
    box->m_format.m_styleName = style;
    // The terms are replaced here, once, so the box keeps the wording in force when it was made.
    box->m_format.m_text = SubstitutedTerms(text);
    box->m_format.m_position = position;
    box->m_format.m_justification = kJustifyLeft;
    if (framed) SetThinFrame(*box);
    return box;
}

std::unique_ptr<CTextBox> MakeBlankBox(LPCTSTR name)
{
    auto box = std::make_unique<CTextBox>();
    box->m_geometry.m_name = name;
    SetThinFrame(*box);
    return box;
}

std::unique_ptr<CPictureBox> MakeParentPicture(LPCTSTR name, LPCTSTR parentPrefix)
{
    auto picture = std::make_unique<CPictureBox>();
    picture->ResetContent();
    picture->m_geometry.m_name = name;
    picture->m_fieldPrefix = parentPrefix;
    picture->m_pictureSpec.m_label = "<ShortTitledName>";
    return picture;
}

std::unique_ptr<CCoverSheetElement> MakeDetailsBox(int kind, bool framed)
{
    auto details = std::make_unique<CCoverSheetElement>();
    // The kind goes in before ResetContent, the reverse of MakeParentPicture, where the reset
    // comes first and the prefix and label follow it.
    details->m_elementSet.m_kind = kind;
    details->ResetContent();
    if (framed) SetThinFrame(*details);
    return details;
}

std::unique_ptr<CPedigreeTreeElement> MakeParentsTree(LPCTSTR firstHalf, LPCTSTR secondHalf,
                                                      bool throughPaths)
{
    // For the pair, ("Father", "Mother", false) sets only the two caret prefixes and leaves the
    // path prefixes at their defaults. For one parent, ("Father", "Father", true) puts "Father" in
    // all four.
    CChartSubject subject;
    subject.generations = kParentsTreeGenerations;
    subject.sides.fatherCaretPrefix = firstHalf;
    subject.sides.motherCaretPrefix = secondHalf;
    if (throughPaths) {
        subject.sides.fatherPrefix = firstHalf;
        subject.sides.motherPrefix = secondHalf;
    }
    auto tree = std::make_unique<CPedigreeTreeElement>();
    tree->SetSubject(subject);
    return tree;
}
