/*
 * Lays a pedigree out as lines of text in one recursive walk and fills them through a callback.
 * CTreeWalk decides order, indents and bars; its three users differ in the text they return for a
 * node, so the printed tree, the decoding format and the verify text list their nodes in the same
 * order. BuildTextPedigreeText first settles the style from the options text, then joins heading,
 * details and tree, and substitutes terms last.
 */
#include "pedigree/forms/TextPedigree.h"

#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/FieldMarkup.h"
#include "pedigree/forms/PedigreeColumnStyles.h"
#include "pedigree/forms/SubjectDetails.h"
#include "text/TermTable.h"

#include <cctype>
#include <cstdlib>

#include <functional>

namespace {

// Flags of a tree line.
enum : int
{
    kTreeCompact = 0x01,
    kTreeBottommost = 0x02,
    kTreeFather = 0x04,
    kTreeMother = 0x08,
    kTreeTopmost = 0x10,
    kTreeTrialMating = 0x20,
    kTreeLitter = 0x40,
};

constexpr LPCTSTR kCentreIndent = " ";
constexpr LPCTSTR kCentreContinuation = "   |";

// One node of the tree.
struct STreeNode
{
    CString path;    // "FatherMother"; empty for the subject
    CString letters; // the same in letters and "_": "SD_"; "_" for the subject
    int generation;  // -1 the subject
    CString indent;
    CString continuation; // what starts the node's spacer and detail lines
};
using NodeText = std::function<CString(const STreeNode& node)>;

// Holds the style by reference, so the style must outlive the walk. Walk appends to m_text without
// clearing it, so an object serves a single call.
class CTreeWalk
{
public:
    CTreeWalk(const CTextPedigreeStyle& style, int treeFlags, NodeText nodeText)
        : m_style(style), m_nTreeFlags(treeFlags), m_nodeText(std::move(nodeText))
    {
    }

    CString Walk(LPCTSTR centreText)
    {
        WriteSide(1, 0);
        // A centre text replaces the subject's line altogether: nodeText is then not called for
        // generation -1.
        if (centreText)
            WriteLine(m_nTreeFlags, kCentreIndent, kCentreContinuation, centreText);
        else
            WriteLine(m_nTreeFlags, kCentreIndent, kCentreContinuation,
                      m_nodeText({"", "_", -1, kCentreIndent, kCentreContinuation}));
        WriteSide(0, 0);
        return m_text;
    }

private:
    static BOOL Bit(ULONGLONG bits, int k) { return (bits >> k) & 1; }

    // Bit k of bits is set when the ancestor at depth k is a father. Recursing to the father
    // before writing the line and to the mother after it gives the order from top to bottom: with
    // two generations FatherFather, Father, FatherMother, then the centre, MotherFather, Mother,
    // MotherMother. Bits 1 at depth 1 is FatherMother, SD_.
    void WriteSide(ULONGLONG bits, int depth)
    {
        if (depth >= m_style.m_nGenerations || depth >= CGenerationTextTable::kMaxGenerations) return;
        WriteSide(bits | (ULONGLONG(1) << (depth + 1)), depth + 1);
        CString levels;
        // A column needs a bar when the next generation turns the other way, because the node then
        // lies between the ancestor at k and that ancestor's child. FatherMother turns at k = 0,
        // so the father's bar runs past it; FatherFather lies above that bar and gets blanks.
        for (int k = 0; k < depth; ++k)
            levels += Bit(bits, k) == Bit(bits, k + 1) ? "       " : "  |    ";
        const CString indent = " " + levels + "  ";
        const BOOL last = depth == m_style.m_nGenerations - 1;
        // Below a father the bar runs on down to the child; a mother's child is above her, so she
        // gets blanks. Levels are 7 wide: at depth d this bar stands in column 7d + 3, counted
        // from 0, under the node's plus sign, and the one added for further generations in 7d +
        // 10, where its parents' plus signs stand.
        CString continuation = " " + levels + (Bit(bits, depth) ? "  |    " : "       ") + "  ";
        if (!last) continuation += "|";
        int flags = m_nTreeFlags + (Bit(bits, depth) ? kTreeFather : kTreeMother);
        // Ones for generations 0 to depth: 7 at depth 2. In the last generation, all fathers make
        // the tree's first line and all mothers its last.
        const ULONGLONG upToDepth = (ULONGLONG(2) << depth) - 1;
        if (last && (bits & upToDepth) == upToDepth)
            flags += kTreeTopmost;
        else if (last && (bits & upToDepth) == 0)
            flags += kTreeBottommost;
        CString path, letters;
        for (int k = 0; k <= depth; ++k) {
            path += Bit(bits, k) ? "Father" : "Mother";
            letters += Bit(bits, k) ? 'S' : 'D';
        }
        WriteLine(flags, indent, continuation,
                  m_nodeText({path, letters + "_", depth, indent, continuation}));
        WriteSide(bits, depth + 1);
    }

    // The break comes before a line, not after it, so dropping it from the topmost line and the
    // spacer from the bottommost leaves no blank line at either end.
    void WriteLine(int flags, LPCTSTR indent, LPCTSTR continuation, const CString& text)
    {
        const CString spacer = (flags & kTreeCompact) ? CString() : CString(continuation);
        if (!(flags & kTreeTopmost)) m_text += "\r\n";
        m_text += CString(indent) + "+-- " + text;
        if (!(flags & kTreeBottommost) && !spacer.IsEmpty()) m_text += "\r\n" + spacer;
    }

    const CTextPedigreeStyle& m_style;
    int m_nTreeFlags;
    NodeText m_nodeText;
    CString m_text;
};

// The options of a node's generation; the subject shows what the parents show.
const CStyleValue& GenerationOptions(const CTextPedigreeStyle& style, int generation)
{
    return style.m_styles[generation < 0 ? 0 : generation];
}

// Every field reference of the name made the node's: "<" gets the path, "<^" loses its caret only.
CString PutPathInFields(const CString& name, const CString& path)
{
    // With the path FatherMother, the field ShortTitledName becomes FatherMotherShortTitledName,
    // but ^FatherName becomes just FatherName. An empty path only drops the carets.
    CString text;
    for (int i = 0; i < name.GetLength(); ++i) {
        text += name[i];
        if (name[i] != '<') continue;
        if (i + 1 < name.GetLength() && name[i + 1] == '^')
            ++i;
        else
            text += path;
    }
    return text;
}

} // namespace

CTextPedigreeStyle::CTextPedigreeStyle()
{
    m_nGenerations = 2;
}

void CTextPedigreeStyle::ApplyStyleCode(int columnStyle, int pedigreeKind)
{
    ApplyToColumns(columnStyle);
    SetDefaultSubjectOptions(pedigreeKind, columnStyle, m_headingStyle);
}

void CTextPedigreeStyle::SetImportable(int generations)
{
    m_nCompact = 1;
    m_nImportable = 1;
    m_nGenerations = generations;
    ApplyStyleCode(kColumnImportable, kAnimalPedigree);
}

CString BuildTextPedigreeTree(const CTextPedigreeStyle& style, int pedigreeKind)
{
    // Importable implies compact here, even when an options text such as "is" has cleared
    // m_nCompact.
    int treeFlags = (style.m_nCompact || style.m_nImportable) ? kTreeCompact : 0;
    if (pedigreeKind == kTrialMatingPedigree) treeFlags += kTreeTrialMating;
    if (pedigreeKind == kLitterPedigree) treeFlags += kTreeLitter;
    // Litter and trial-mating pedigrees say which parent's line an ancestor is missing from.
    const BOOL parentSides = pedigreeKind >= 6 && pedigreeKind <= 13;
    auto nodeText = [&](const STreeNode& node) {
        const CStyleValue& options = GenerationOptions(style, node.generation);
        CString name;
        // The subject must be dealt with before the last branch, which reads the path's first
        // letter: the subject's path is empty.
        if (style.m_nImportable)
            name = "<ShortTitledName>";
        else if (node.generation < 0)
            name =
                BuildSubjectNameMarkup(style.m_headingStyle, pedigreeKind, kNameMissingWrapper, nullptr, "^");
        else
            name = BuildAncestorNameMarkup(options, kNameMissingWrapper, nullptr,
                                           !parentSides          ? ""
                                           : node.path[0] == 'F' ? "^Father"
                                                                 : "^Mother");
        CString text = PutPathInFields(name, node.path);
        if (treeFlags & kTreeCompact) {
            const int target = style.m_nImportable ? kFieldsImportable : kFieldsTextPedigree;
            return text + "[:e:, :" +
                   BuildAncestorFieldsMarkup(options, target, FALSE, 0, node.path, "", node.generation) + "]";
        }
        // Detail lines start with the continuation so that the bars go on through them. For an
        // ancestor it is at least 7 longer than the indent, hence the clamp to 0; the subject gets
        // 1 - 4 + 4 = 1.
        const int pad = node.indent.GetLength() - node.continuation.GetLength() + 4;
        const CString linePrefix = "\r\n" + node.continuation + CString(' ', pad > 0 ? pad : 0) + "    ";
        return text + BuildAncestorFieldsMarkup(options, kFieldsTextTree, FALSE, 0, node.path, linePrefix,
                                                node.generation);
    };
    CTreeWalk walk(style, treeFlags, nodeText);
    if (pedigreeKind == kTrialMatingPedigree) return walk.Walk("~TrialMating~");
    if (pedigreeKind == kLitterPedigree) return walk.Walk("~Mating~");
    return walk.Walk(nullptr);
}

CString BuildDecodingFormatText(const CTextPedigreeStyle& style)
{
    // The underscore holds the place of the node's letters: for the father's mother, _TitledName
    // becomes SD_TitledName. Replace changes every underscore, so a column key can't use one for
    // anything else.
    CTreeWalk walk(style, kTreeCompact, [&](const STreeNode& node) {
        CString items = "_TitledName-*-1-0";
        AppendImportColumnKeys(node.generation, GenerationOptions(style, node.generation), items);
        items.Replace("_", node.letters);
        return items;
    });
    return walk.Walk(nullptr);
}

CString BuildVerifyText(const CTextPedigreeStyle& style, const std::map<CString, CString>& values)
{
    // The closing underscore keeps a node from taking its ancestors' values: S_ doesn't match
    // SD_RegNo. Details follow the map's key order, and a node without a name stays blank even
    // when it has details.
    CTreeWalk walk(style, kTreeCompact, [&](const STreeNode& node) {
        CString name, details;
        const int prefixLength = node.letters.GetLength();
        for (const auto& [key, value] : values) {
            if (value.IsEmpty() || key.Left(prefixLength) != node.letters) continue;
            const CString item = key.Mid(prefixLength);
            if (item == "Name" || item == "TitledName")
                name = value;
            else
                details += ", " + item + ":" + value;
        }
        return name.IsEmpty() ? CString() : name + details;
    });
    return walk.Walk(nullptr);
}

CTextPedigreeStyle ApplyTextPedigreeOptions(const CTextPedigreeStyle& style, int pedigreeKind,
                                            LPCTSTR options, int columnStyle)
{
    CTextPedigreeStyle used = style;
    LPCTSTR p = options ? options : "";
    // Letters apply in order and later ones override, so "cs" ends spaced; unknown letters are
    // passed over.
    for (; isalpha(static_cast<unsigned char>(*p)); ++p) {
        if (*p == 'c') used.m_nCompact = 1;
        if (*p == 's') used.m_nCompact = 0;
        if (*p == 'i') used.m_nCompact = used.m_nImportable = 1;
    }
    if (isdigit(static_cast<unsigned char>(*p))) {
        const long generations = strtol(p, nullptr, 10);
        // Without a number in range, as in "c" or "c17", the style keeps its generations and
        // columns, and columnStyle goes unused.
        if (generations >= 1 && generations <= 16) {
            used.m_nGenerations = int(generations);
            used.ApplyStyleCode(columnStyle, pedigreeKind);
        }
    }
    return used;
}

CString BuildTextPedigreeText(const CTextPedigreeStyle& style, int pedigreeKind, LPCTSTR options,
                              int columnStyle)
{
    const CTextPedigreeStyle used = ApplyTextPedigreeOptions(style, pedigreeKind, options, columnStyle);
    auto name = [&](LPCTSTR prefix) {
        return BuildSubjectNameMarkup(used.m_headingStyle, pedigreeKind, 0, prefix, "^");
    };
    CString text;
    if (pedigreeKind == kLitterPedigree || pedigreeKind == kTrialMatingPedigree) {
        text = pedigreeKind == kLitterPedigree ? "~LitterPedigree~ ~Of~: " : "~TrialMatingPedigree~ ~Of~: ";
        text += name("Father") + " x " + name("Mother");
    } else {
        text = "~Pedigree~ ~Of~ " + name(nullptr);
    }
    text += "\r\n\r\n";
    text += BuildSubjectDetailsMarkup(0, pedigreeKind, used.m_headingStyle, kDetailsTextPedigree, FALSE, 0);
    text += "\r\n\r\n";
    text += BuildTextPedigreeTree(used, pedigreeKind);
    return SubstitutedTerms(text);
}
