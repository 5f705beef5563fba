#include "store/schema/TextField.h"

#include "persist/PathParts.h"
#include "pictures/PictureFolders.h"
#include "store/schema/FormatElementOutput.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/TitleHighlightOutput.h"

namespace {

// The part after the last backslash, else after the last slash; the whole text without either.
CString FileNamePart(const CString& text)
{
    int cut = text.ReverseFind('\\');
    if (cut < 0) cut = text.ReverseFind('/');
    return cut < 0 ? text : text.Mid(cut + 1);
}

// A relative name found in a picture folder gives that path, else the name stays; backslashes become
// slashes, as a web page wants them.
CString PicturePath(const CString& name)
{
    CString path = FindFileInFolders(name, GetPictureSearchFolders());
    path.Replace('\\', '/');
    return path;
}

BOOL HasPrefixNoCase(const CString& word, const char* prefix, int length)
{
    return word.GetLength() >= length && word.Left(length).CompareNoCase(prefix) == 0;
}

// The element that the last "mask=" or "element=" word names; empty when none does.
CString RequestedElement(const CStringArray& options)
{
    constexpr char kMask[] = "mask=";
    constexpr char kElement[] = "element=";
    CString element;
    for (INT_PTR i = 0; i < options.GetSize(); ++i) {
        if (HasPrefixNoCase(options[i], kMask, int(sizeof kMask) - 1))
            element = options[i].Mid(int(sizeof kMask) - 1);
        else if (HasPrefixNoCase(options[i], kElement, int(sizeof kElement) - 1))
            element = options[i].Mid(int(sizeof kElement) - 1);
    }
    return element;
}

// Lines of a multi-line element are joined as the field's own lines are; "nosep", written in lower
// case only, runs them together.
CString ElementSeparator(const CStringArray& options, BOOL multiLine)
{
    for (INT_PTR i = 0; i < options.GetSize(); ++i)
        if (options[i] == "nosep") return CString();
    return multiLine ? CString("\r\n") : CString(" ");
}

} // namespace

void CTextFieldType::GetOutputText(CString& text, const CRecordSchema& schema, int recordNumber,
                                   const CStringArray& options, int mode) const
{
    text = m_bEmpty ? CString() : m_strText;
    if (options.IsEmpty()) return;
    const CString& first = options[0];
    if (first.CompareNoCase("filename") == 0 || first.CompareNoCase("htmlimagefilename") == 0) {
        text = FileNamePart(text);
    } else if (first.CompareNoCase("htmlimagepath") == 0) {
        text = PicturePath(text);
    } else if (first.CompareNoCase("titlehighlight") == 0) {
        text = RenderTitleHighlight(text, ETitleHighlightOutput::kMarkup);
    } else if (first.CompareNoCase("htmlcolour") == 0) {
        text = RenderTitleHighlight(text, ETitleHighlightOutput::kHtmlColour);
    } else if (first.CompareNoCase("htmleffectson") == 0) {
        text = RenderTitleHighlight(text, ETitleHighlightOutput::kHtmlEffectsOn);
    } else if (first.CompareNoCase("htmleffectsoff") == 0) {
        text = RenderTitleHighlight(text, ETitleHighlightOutput::kHtmlEffectsOff);
    } else {
        const CString element = RequestedElement(options);
        if (element.IsEmpty()) return;
        // The formats read the text with every underscore taken as a space.
        CString source = text;
        source.Replace('_', ' ');
        ReadFormatElement(schema, recordNumber, m_nFieldId, source, element,
                          ElementSeparator(options, schema.IsMultiLineField(m_nFieldId)), text);
    }
}
