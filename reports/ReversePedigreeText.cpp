/*
 * Draws the tree by recursion from top to bottom: an entry's upper children, its own line, then
 * its lower children, with the subject's line between the two halves of its own children. Children
 * are fetched one generation at a time as the recursion reaches them, and each line is appended to
 * one shared text. The node count, the cut flag and the printed flags also carry over between
 * branches, so a writer serves a single Draw.
 */
#include "reports/ReversePedigreeText.h"

#include "reports/DescendantDetails.h"
#include "records/animals/OffspringWalks.h"
#include "store/registers/Register.h"
#include "text/TermTable.h"
#include "text/Trim.h"

#include <unordered_map>

namespace {

enum ETreeLine
{
    kTreeLineAbove = 0x1,
    kTreeLineBelow = 0x2,
    // The outermost of its siblings, or the subject: a corner connector.
    kTreeLineCorner = 0x4,
};

// Both columns are seven characters wide, which keeps the bar of column k exactly under the
// connectors of depth k.
constexpr LPCTSTR kBarColumn = "  |    ";
constexpr LPCTSTR kBlankColumn = "       ";

bool Bit(unsigned mask, int bit)
{
    return (mask >> bit) & 1u;
}

class CReversePedigreeWriter
{
public:
    CReversePedigreeWriter(CRegister& animals, std::vector<CDescendantTally>& descendants,
                           const CReversePedigreeOptions& options)
        : m_animals(animals), m_descendants(descendants), m_options(options), m_loader(animals),
          m_details(animals, options.lineTemplate)
    {
        // Maps a record to its place in the collected descendants; only the deduplicated tree
        // looks it up.
        if (m_options.deduplicated)
            for (size_t i = 0; i < m_descendants.size(); ++i)
                m_descendantAt.emplace(m_descendants[i].m_counts.record, i);
    }

    CString Draw(const std::vector<CDescendantTally>& children, const CString& title)
    {
        std::vector<CDescendantTally> upper, lower;
        SplitDescendants(children, upper, lower);
        // Bit 0 of the first argument says that this half lies above the subject.
        DrawBranch(1u, 0u, 0, upper);
        DrawLine(kTreeLineCorner, " ", "   |", title);
        DrawBranch(0u, 0u, 0, lower);
        // The last line's continuation line holds nothing but blanks.
        m_text.TrimRight();
        if (m_bCut) {
            CString note;
            note.Format("\n\nThe tree is cut here: it stops after %zu animals.", m_options.maxNodes);
            m_text += note;
        }
        return m_text;
    }

private:
    // Whether the entry is drawn without its children, as a reference to its drawing elsewhere.
    bool IsDuplicate(const CDescendantTally& entry, int depth)
    {
        // Without deduplication nothing is a reference, and repeated animals are expanded each
        // time.
        if (!m_options.deduplicated) return false;
        const auto at = m_descendantAt.find(entry.m_counts.record);
        if (at == m_descendantAt.end()) return true;
        CDescendantTally& collected = m_descendants[at->second];
        // The children are generation 1 in the collected counts, depth 0 here.
        if (collected.m_counts.lowestGeneration != depth + 1 || collected.m_bPrinted) return true;
        // Set before the caller descends, so later drawings, those inside its own subtree
        // included, become references.
        collected.m_bPrinted = TRUE;
        return false;
    }

    std::vector<CDescendantTally> ChildrenOf(int animal)
    {
        CDescendantList entries;
        CDescendantMap map;
        CollectDescendants(m_animals, animal, 1, 1, entries, map);
        std::vector<CDescendantTally> children = MakeDescendantTallies(entries);
        m_loader.Load(children);
        SortDescendants(children, m_options.sortCode);
        return children;
    }

    // Bit k of `up` means the branch at depth k lies above its parent; bit k of `inner` means the
    // entry at depth k is not the outermost sibling. One bit per depth means that the generations
    // must stay below the width of unsigned.
    void DrawBranch(unsigned up, unsigned inner, int depth, const std::vector<CDescendantTally>& entries)
    {
        if (depth >= m_options.generations) return;
        const bool above = Bit(up, depth);
        const size_t count = entries.size();
        for (size_t i = 0; i < count; ++i) {
            // Checked before an entry is counted, so a tree of exactly maxNodes gets no note.
            // Entries already counted still get their line while the recursion unwinds.
            if (m_nodes >= m_options.maxNodes) {
                m_bCut = true;
                return;
            }
            ++m_nodes;
            const CDescendantTally& entry = entries[i];
            // The outermost sibling is the first one above the parent and the last one below it.
            const bool outer = above ? i == 0 : i + 1 == count;
            if (outer)
                inner &= ~(1u << depth);
            else
                inner |= 1u << depth;
            const bool duplicate = IsDuplicate(entry, depth);
            // The last generation's children would not be drawn, so they are not fetched.
            const bool expand = !duplicate && depth + 1 < m_options.generations;
            std::vector<CDescendantTally> upper, lower;
            if (expand) SplitDescendants(ChildrenOf(entry.m_counts.record), upper, lower);
            DrawBranch(up | (1u << (depth + 1)), inner, depth + 1, upper);

            CString prefix = " ";
            // Column k needs a bar where the line runs between the ancestor at depth k and its
            // parent, or where that ancestor has siblings further out. For an outermost child
            // above the subject, its lower child has up = 1 and gets a bar in column 0; its upper
            // child has up = 3 and gets blanks.
            for (int k = 0; k < depth; ++k)
                prefix += Bit(up, k) != Bit(up, k + 1) || Bit(inner, k) ? kBarColumn : kBlankColumn;
            // Below the node, its own column goes blank only for the last entry of a lower half,
            // as nothing further down is left to join.
            CString continuation = prefix + (!above && outer ? kBlankColumn : kBarColumn);
            prefix += "  ";
            continuation += "  ";
            // Starts the bar that leads down to the first lower child.
            if (!lower.empty()) continuation += "|";
            const int line = (above ? kTreeLineAbove : kTreeLineBelow) | (outer ? kTreeLineCorner : 0);
            DrawNode(line, prefix, continuation, entry, duplicate);

            DrawBranch(up, inner, depth + 1, lower);
        }
    }

    void DrawNode(int line, const CString& prefix, const CString& continuation, const CDescendantTally& entry,
                  bool duplicate)
    {
        const CDescendantDetails details = m_details.Read(entry.m_counts.record);
        // The details are held by value, so the register's clusters can be released after each
        // node.
        m_animals.ReleaseLoadedClusters(FALSE);
        CString node = entry.m_strTitledName + " " + details.m_strSexLetter;
        if (duplicate) node += "*";
        CString inbreeding;
        if (!details.m_strInbreeding.IsEmpty())
            inbreeding = details.m_strInbreeding + " " + SubstitutedTerms("~InbreedPercent~") + "%";
        CString joined;
        for (const CString* part : std::initializer_list<const CString*>{
                 &details.m_strDateOfBirth, &inbreeding, &details.m_strGenotype, &details.m_strFullBreed,
                 &details.m_strTemplate}) {
            if (part->IsEmpty()) continue;
            if (!joined.IsEmpty()) joined += ", ";
            joined += *part;
        }
        // In the spaced form the details take a second line, which repeats the continuation so
        // that the bars run through it.
        if (!joined.IsEmpty())
            node += m_options.compact ? ", " + joined : "\n" + continuation + "    " + joined;
        DrawLine(line, prefix, continuation, node);
    }

    void DrawLine(int line, const CString& prefix, const CString& continuation, const CString& node)
    {
        // The line break goes before each line but the first, so the text never opens with an
        // empty line.
        if (!m_text.IsEmpty()) m_text += "\n";
        m_text += prefix + ((line & kTreeLineCorner) ? "+-- " : "|-- ") + node;
        if (!m_options.compact) m_text += "\n" + continuation;
    }

    CRegister& m_animals;
    std::vector<CDescendantTally>& m_descendants;
    const CReversePedigreeOptions& m_options;
    CDescendantTallyLoader m_loader;
    CDescendantDetailsReader m_details;
    std::unordered_map<int, size_t> m_descendantAt;
    CString m_text;
    size_t m_nodes = 0;
    bool m_bCut = false;
};

} // namespace

CString BuildReversePedigree(CRegister& animals, const std::vector<CDescendantTally>& children,
                             std::vector<CDescendantTally>& descendants, const CString& title,
                             const CReversePedigreeOptions& options)
{
    return CReversePedigreeWriter(animals, descendants, options).Draw(children, title);
}
