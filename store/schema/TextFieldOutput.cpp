#include "store/schema/TextField.h"

#include "persist/PathParts.h"
#include "pictures/PictureFolders.h"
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
    }
    // The element options of addressed fields leave the text as it is until the database keeps data
    // formats.
}
