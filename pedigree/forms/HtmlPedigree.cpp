/*
 * Writes a pedigree as an HTML page in form markup: a title row, the subject's details with
 * optional pictures, and a table of ancestors. ApplyHtmlPedigreeOptions first adapts a copy of a
 * style to a short option text, and BuildHtmlPedigreeText then writes the page from a style. The
 * writer class sends every piece through one CHtmlMarkupWriter, whose open tags must be closed in
 * reverse order. Names, details and pictures come from the shared markup builders as fields still
 * to be expanded, while the terms between tildes are replaced once, over the finished page.
 */
#include "pedigree/forms/HtmlPedigree.h"

#include "forms/render/HtmlMarkupWriter.h"
#include "pedigree/forms/FieldMarkup.h"
#include "pedigree/forms/HtmlPictureMarkup.h"
#include "pedigree/forms/SubjectDetails.h"
#include "pedigree/forms/TextPedigree.h"
#include "persist/RelationNames.h"
#include "text/ColourText.h"
#include "text/TermTable.h"

#include <cctype>
#include <cstdlib>

namespace {

constexpr DWORD kWhite = 0xFFFFFF;
constexpr LPCTSTR kFullWidthTable = "border=\"0\" width=\"100%\"";

CString BackgroundAttribute(DWORD colour)
{
    return "bgcolor=\"#" + ColourToHex(colour) + "\"";
}

// The opening and closing tags of a font; the face is the user's text, escaped as any attribute value.
struct CHtmlFont
{
    // Format replaces the whole text, so it has to come before the bold and italic tags are
    // appended. The closing tags run in reverse: italic, bold, font.
    CHtmlFont(DWORD colour, const CString& face, int size, BOOL bold, BOOL italic)
    {
        opening.Format("\\<font color=\"#%s\" face=\"%s\" size=\"%d\">", LPCTSTR(ColourToHex(colour)),
                       LPCTSTR(EscapeHtmlFieldValue(face)), size);
        if (bold) opening += "\\<b>";
        if (italic) opening += "\\<i>";
        if (italic) closing += "\\</i>";
        if (bold) closing += "\\</b>";
        closing += "\\</font>";
    }
    CString opening, closing;
};

BOOL IsTwoParentKind(int pedigreeKind)
{
    return pedigreeKind == kLitterPedigree || pedigreeKind == kTrialMatingPedigree;
}

// Any id other than 89 to 91 falls back to the first picture, so the result is never null.
LPCTSTR PictureFieldKey(int fieldId)
{
    switch (fieldId) {
    case 89:
        return "PictureFileName2";
    case 90:
        return "PictureFileName3";
    case 91:
        return "PictureFileName4";
    default:
        return "PictureFileName1";
    }
}

// Good for one page: Write appends to m_writer and nothing empties it. The style is held by
// reference and must outlive the writer.
class CHtmlPedigreeWriter
{
public:
    // The address is escaped once here, and both the subject's and the ancestors' pictures use the
    // escaped copy.
    CHtmlPedigreeWriter(const CHtmlPedigreeStyle& style, int pedigreeKind)
        : m_style(style), m_nKind(pedigreeKind), m_imageBase(EscapeHtmlFieldValue(style.m_strUrlPrefix))
    {
    }

    CString Write()
    {
        m_writer.OpenTag("html");
        m_writer.OpenTag("head");
        m_writer.OpenTag("title");
        m_writer.Append(m_nKind == kLitterPedigree        ? "~AppName~ HTML ~LitterPedigree~"
                        : m_nKind == kTrialMatingPedigree ? "~AppName~ HTML ~TrialMatingPedigree~"
                                                          : "~AppName~ HTML ~Pedigree~");
        m_writer.CloseTag();
        m_writer.CloseTag();
        m_writer.OpenTag("body");
        m_writer.OpenTag("table", "border=\"2\" width=\"100%\"");
        WriteTitleRow();
        WriteMainRow();
        m_writer.CloseTag(); // table
        WriteAncestorTable();
        m_writer.CloseTag(); // body
        m_writer.CloseTag(); // html
        // Substituting at the end covers the terms in the title, headings and captions in one
        // pass.
        return SubstitutedTerms(m_writer.GetText());
    }

private:
    void WriteTitleRow()
    {
        const CHtmlFont font(m_style.m_titleTextColour, m_style.m_strTitleFace, m_style.m_nTitleSize,
                             m_style.m_bTitleBold, m_style.m_bTitleItalic);
        m_writer.OpenTag("tr");
        m_writer.OpenTag("td", BackgroundAttribute(m_style.m_titleBackground));
        m_writer.Append(font.opening);
        // A litter or trial mating has no name of its own to show, so the title joins the father's
        // and the mother's.
        if (IsTwoParentKind(m_nKind)) {
            m_writer.Append(m_nKind == kLitterPedigree ? "~LitterPedigree~ ~Of~ "
                                                       : "~TrialMatingPedigree~ ~Of~ ");
            // The "^" has no effect with these flags: BuildNameMarkup reads the missing prefix
            // only when kNameMissingWrapper is set.
            m_writer.Append(
                BuildSubjectNameMarkup(m_style.m_headingStyle, m_nKind, kNameHtml, "Father", "^"));
            m_writer.Append("&nbsp;x&nbsp;");
            m_writer.Append(
                BuildSubjectNameMarkup(m_style.m_headingStyle, m_nKind, kNameHtml, "Mother", "^"));
        } else {
            m_writer.Append("~Pedigree~ ~Of~ ");
            m_writer.Append(BuildSubjectNameMarkup(m_style.m_headingStyle, m_nKind, kNameHtml, "", "^"));
        }
        m_writer.Append(font.closing);
        m_writer.CloseTag();
        m_writer.CloseTag();
    }

    void WriteMainRow()
    {
        const CString background = BackgroundAttribute(m_style.m_mainBackground);
        const CHtmlFont font(m_style.m_mainTextColour, m_style.m_strMainFace, m_style.m_nMainSize,
                             m_style.m_bMainBold, m_style.m_bMainItalic);
        m_writer.OpenTag("tr");
        m_writer.OpenTag("td", background);
        // With a picture, the details table goes into the first cell of an inner table and the
        // pictures into the cells after it. The tags opened here are closed under the same
        // condition below, so the two blocks must change together.
        if (m_style.m_bShowPicture) {
            m_writer.OpenTag("table", kFullWidthTable);
            m_writer.OpenTag("tr");
            m_writer.OpenTag("td", background + " valign=\"top\"");
        }
        m_writer.OpenTag("table", kFullWidthTable);
        CHtmlDetailsFrame frame;
        frame.labelWidth = 20;
        // The font is opened outside the strong tag, so the suffix closes strong first.
        frame.labelPrefix = font.opening + "\\<strong>";
        frame.labelSuffix = "\\</strong>" + font.closing;
        frame.valuePrefix = font.opening;
        frame.valueSuffix = font.closing;
        m_writer.Append(
            BuildSubjectDetailsMarkup(0, m_nKind, m_style.m_headingStyle, kDetailsHtml, FALSE, 0, frame));
        m_writer.CloseTag(); // details table
        if (m_style.m_bShowPicture) {
            m_writer.CloseTag(); // details cell
            // Two parents give two picture cells, each with its parent's name below; an animal
            // gives one.
            if (IsTwoParentKind(m_nKind)) {
                WritePictureCell(background, "Father", "\\<br>\\<i>~Father~: <FatherShortTitledName>\\</i>");
                WritePictureCell(background, "Mother", "\\<br>\\<i>~Mother~: <MotherShortTitledName>\\</i>");
            } else {
                WritePictureCell(background, "", "\\<br>\\<i><Name>\\</i>");
            }
            m_writer.CloseTag(); // tr
            m_writer.CloseTag(); // table
        }
        m_writer.CloseTag(); // td
        m_writer.CloseTag(); // tr
    }

    void WritePictureCell(const CString& background, LPCTSTR prefix, LPCTSTR caption)
    {
        m_writer.OpenTag("td", background + " align=\"center\"");
        m_writer.Append(BuildHtmlPictureMarkup(prefix, PictureFieldKey(m_style.m_nPictureField),
                                               m_style.m_bUseUrlPrefix, m_imageBase, m_style.m_nPictureWidth,
                                               m_style.m_nPictureHeight, caption));
        m_writer.CloseTag();
    }

    void WriteAncestorTable()
    {
        m_writer.OpenTag("table", "border=\"2\" width=\"100%\" bgcolor=\"#FFFFFF\"");
        if (m_style.m_nGenerationLabels) WriteLabelRow();
        // No row is open yet: the father's cell opens the first one. With no generations both
        // calls return at once and the table stays empty.
        m_bRowOpen = FALSE;
        WriteAncestorCells(0, 0, "");
        WriteAncestorCells(0, 1, "");
        m_writer.CloseTag();
    }

    void WriteLabelRow()
    {
        CHtmlFont font(m_style.m_labelTextColour, m_style.m_strAncestorFace, 3, m_style.m_bAncestorBold,
                       m_style.m_bAncestorItalic);
        m_writer.OpenTag("tr");
        // One cell for each generation, in the same order and with the same widths as the ancestor
        // cells below, so that the labels stand over their columns.
        for (int i = 0; i < m_style.m_nGenerations; ++i) {
            CString attributes;
            attributes.Format("width=\"%s\" align=\"center\" %s",
                              LPCTSTR(m_style.m_widths[i].FormatPercent()),
                              LPCTSTR(BackgroundAttribute(m_style.m_labelBackground)));
            m_writer.OpenTag("td", attributes);
            m_writer.OpenTag("strong");
            m_writer.Append(font.opening);
            m_writer.Append(GetAncestorName(i, TRUE));
            m_writer.Append(font.closing);
            m_writer.CloseTag();
            m_writer.CloseTag();
        }
        m_writer.CloseTag();
    }

    // Generation b's cell of ancestor d (even d male, d below 2^b on the father's side), then its
    // parents' cells: each row begins with the cells whose spans start there.
    void WriteAncestorCells(int b, int d, const CString& parentPath)
    {
        // Ends the recursion. With three generations the father spans 4 rows, his father 2, and
        // that one's father closes the first row. The next cell, for the mother of the father's
        // father, opens the second row. Each cell of the last generation ends one row, which makes
        // 8 in all.
        if (b >= m_style.m_nGenerations) return;
        const BOOL male = (d % 2) == 0;
        const DWORD background = !m_style.m_nGenderCoded ? m_style.m_ancestorBackground
                                 : male                  ? m_style.m_maleBackground
                                                         : m_style.m_femaleBackground;
        // The path doubles as the field prefix. Ancestor 2 of generation 1 is even, hence male,
        // and its parent cell is 1, the mother, so the path is MotherFather.
        const CString path = parentPath + (male ? "Father" : "Mother");
        CString missingPrefix;
        // Generation b has 2^(b+1) ancestors, the first half of them on the father's side. In
        // generation 1 these are 0 and 1, while 2 and 3 belong to the mother.
        if (IsTwoParentKind(m_nKind)) missingPrefix = d < (1 << b) ? "^Father" : "^Mother";
        const CHtmlFont font(m_style.m_ancestorTextColour, m_style.m_strAncestorFace,
                             GetHtmlAncestorFontSize(m_style, b), m_style.m_bAncestorBold,
                             m_style.m_bAncestorItalic);
        // The row may already have been opened by a cell of an earlier generation, which this cell
        // then continues.
        if (!m_bRowOpen) {
            m_writer.OpenTag("tr");
            m_bRowOpen = TRUE;
        }
        const BOOL last = b == m_style.m_nGenerations - 1;
        CString attributes;
        attributes.Format("align=\"center\" width=\"%s\" %s", LPCTSTR(m_style.m_widths[b].FormatPercent()),
                          LPCTSTR(BackgroundAttribute(background)));
        // A cell spans as many rows as it has descending cells in the last generation: 1 << (4 - 0
        // - 1) = 8 for a parent in a table of four. The last generation needs no span.
        if (!last) attributes.AppendFormat(" rowspan=\"%d\"", 1 << (m_style.m_nGenerations - b - 1));
        m_writer.OpenTag("td", attributes);
        const CStyleValue& options = m_style.m_styles[b];
        CHtmlNamePicture picture;
        picture.width = m_style.m_nAncestorPictureWidth;
        picture.height = m_style.m_nAncestorPictureHeight;
        picture.linked = m_style.m_bUseUrlPrefix;
        picture.imageBase = m_imageBase;
        const DWORD nameFlags = kNameMissingWrapper | kNameHtml |
                                (m_style.m_bAnimalTitleHighlighting ? DWORD(kNameHighlightTitles) : 0u);
        // "&nbsp;" when the ancestor shows nothing, else its name and details in the generation's font.
        m_writer.Append("[,!e&nbsp;,[m" + font.opening + "]![m" + font.closing + "],[m");
        m_writer.Append(BuildAncestorNameMarkup(options, nameFlags, path, missingPrefix, picture));
        // With the filter off the alignment 6 is not read, and the HTML target makes no use of the
        // line prefix.
        m_writer.Append(BuildAncestorFieldsMarkup(options, kFieldsHtmlCell, FALSE, 6, path, "", b));
        m_writer.Append("]]");
        m_writer.CloseTag();
        // Clearing the flag makes the next cell, of whatever generation, open a new row.
        if (last) {
            m_writer.CloseTag();
            m_bRowOpen = FALSE;
        }
        // The father's whole branch is written before the mother's, because its rows stand above
        // hers. Doubling the number keeps fathers even and mothers odd.
        WriteAncestorCells(b + 1, 2 * d, path);
        WriteAncestorCells(b + 1, 2 * d + 1, path);
    }

    const CHtmlPedigreeStyle& m_style;
    int m_nKind;
    CString m_imageBase;
    CHtmlMarkupWriter m_writer;
    BOOL m_bRowOpen = FALSE;
};

} // namespace

// The option text is letters followed by a number. "ap4" asks for ancestor pictures and the
// subject's picture, and then for four generations with default widths and the column style's
// options. A null text counts as empty, and the style passed in is not changed.
CHtmlPedigreeStyle ApplyHtmlPedigreeOptions(const CHtmlPedigreeStyle& style, int pedigreeKind,
                                            LPCTSTR options, int columnStyle)
{
    CHtmlPedigreeStyle copy = style;
    const CString text = options ? options : "";
    int at = 0;
    BOOL ancestorPictures = FALSE;
    // Letters other than a, g and p, capitals included, are skipped. The cast is needed because
    // isalpha is undefined for negative characters.
    for (; at < text.GetLength() && isalpha(static_cast<unsigned char>(text[at])); ++at) {
        switch (text[at]) {
        case 'a':
            ancestorPictures = TRUE;
            break;
        case 'g':
            copy.m_nGenderCoded = 1;
            break;
        case 'p':
            copy.m_bShowPicture = TRUE;
            copy.m_mainBackground = kWhite;
            break;
        default:
            break;
        }
    }
    const int generations = atoi(LPCTSTR(text) + at);
    // A missing number reads as 0. That, like any number outside 1 to 6, leaves the style's own
    // generations, widths and option sets in place.
    if (generations >= 1 && generations <= 6) {
        copy.m_nGenerations = generations;
        // A stock form's columns share the page as the number of generations does.
        copy.SetDefaultWidths();
        copy.ApplyStyleCode(columnStyle, pedigreeKind);
    }
    // Done last, so that the pictures reach every generation of the final number. The white
    // background shows only without gender coding, since coded cells take the male or female
    // colour.
    if (ancestorPictures) {
        for (int i = 0; i < copy.m_nGenerations; ++i)
            copy.m_styles[i] = SetFirstPictureAboveName(copy.m_styles[i]);
        copy.m_ancestorBackground = kWhite;
    }
    return copy;
}

// The writer lives only for this call, so its reference to the style cannot outlast the style. The
// text returned still holds form fields to expand.
CString BuildHtmlPedigreeText(const CHtmlPedigreeStyle& style, int pedigreeKind)
{
    return CHtmlPedigreeWriter(style, pedigreeKind).Write();
}
