/*
 * Assembles a single form expression that yields either an img element or a blank, depending on
 * whether the picture field is empty.
 */
#include "pedigree/forms/HtmlPictureMarkup.h"

namespace {

// The leading space lets the result follow the tag's earlier text directly; a value of 0 or less
// gives an empty text.
CString SizeAttribute(LPCTSTR name, int value)
{
    CString attribute;
    if (value > 0) attribute.Format(" %s=\"%d\"", name, value);
    return attribute;
}

// A null pointer must not reach a %s of Format, so it becomes an empty text.
LPCTSTR OrEmpty(LPCTSTR text)
{
    return text ? text : "";
}

} // namespace

CString BuildHtmlPictureMarkup(LPCTSTR relationPrefix, LPCTSTR fieldName, BOOL useFileName,
                               LPCTSTR sourcePrefix, int width, int height, LPCTSTR trailing)
{
    const CString widthPart = SizeAttribute("width", width);
    const CString heightPart = SizeAttribute("height", height);
    // "&nbsp;" for an empty field; otherwise the element with the field's value in place of "%".
    CString cell;
    // Format turns each %% into the single % that the field's value replaces. Only this branch
    // uses sourcePrefix.
    if (useFileName)
        cell.Format("[e&nbsp;,[m\\<img src=\"%s]%%\"%s%s>[m%s],[u[m<%s%s,htmlimagefilename>]]]",
                    OrEmpty(sourcePrefix), LPCTSTR(widthPart), LPCTSTR(heightPart), OrEmpty(trailing),
                    OrEmpty(relationPrefix), OrEmpty(fieldName));
    else
        cell.Format("[e&nbsp;,[m\\<img src=\"]%%[m\"%s%s>%s],[u[m<%s%s,htmlimagepath>]]]", LPCTSTR(widthPart),
                    LPCTSTR(heightPart), OrEmpty(trailing), OrEmpty(relationPrefix), OrEmpty(fieldName));
    return cell;
}
