/*
 * Turns the fields selected in an option set into one markup text for a pedigree's details block.
 * BuildSubjectDetailsMarkup settles the parts and the catalogue for the layout and hands over to
 * LayoutSubjectDetails, which fills a CDetailsLayout and then has it write the result. Collecting
 * comes first: the passes for father, mother and mating append to one shared entry list, so their
 * sequence is the default row order. Writing then reorders that list by the user's settings and
 * wraps the entries in row markup for the chosen target. An unknown target or an empty list gives
 * an empty string.
 */
#include "pedigree/forms/SubjectDetails.h"

#include "forms/render/HtmlMarkupWriter.h"
#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/FieldMarkup.h"
#include "pedigree/forms/SubjectOptions.h"
#include "text/TermTable.h"
#include "values/StyleOptionTable.h"
#include "values/StyleValue.h"

#include <algorithm>
#include <vector>

namespace {

// One details row, or two when the field is a pair of contacts. The strings are the entry's own
// copies, so a parent's prefix and term can be written into them while the catalogue stays as it
// is for the other parent's pass.
struct SEntry
{
    CString label, markup, plainMarkup;
    CString secondLabel, secondMarkup, secondPlainMarkup;
    CString combinedLabel;
    BOOL showEmpty = FALSE;
    int bit = -1;

    BOOL IsPair() const { return !secondMarkup.IsEmpty(); }
};

class CDetailsLayout
{
public:
    CDetailsLayout(const CStyleValue& options, BOOL labelsOn, const CStyleOptionTable& catalogue, BOOL filter,
                   int wantedAlign)
        : m_options(options), m_bLabels(labelsOn), m_catalogue(catalogue), m_bFilter(filter),
          m_nWantedAlign(wantedAlign)
    {
    }

    // One parent's rows: those whose markup names the parent, formatted with its prefix.
    void CollectParent(LPCTSTR prefix, LPCTSTR term, BOOL withTerm)
    {
        const CString termText = SubstitutedTerms(term);
        // The lambda edits the entry in place before Collect stores it. With the prefix "Father",
        // markup such as "<%sStatus>" becomes "<FatherStatus>". Markup without "%s" is refused, or
        // a field of the mating would appear once for each parent.
        Collect([&](SEntry& entry) {
            if (entry.markup.Find("%s") < 0) return FALSE;
            entry.markup = FormatOptionMarkup(entry.markup, prefix);
            entry.plainMarkup = FormatOptionMarkup(entry.plainMarkup, prefix);
            if (withTerm) entry.label = termText + " " + entry.label;
            if (entry.IsPair()) {
                entry.secondMarkup = FormatOptionMarkup(entry.secondMarkup, prefix);
                entry.secondPlainMarkup = FormatOptionMarkup(entry.secondPlainMarkup, prefix);
                if (withTerm) {
                    entry.secondLabel = termText + " " + entry.secondLabel;
                    entry.combinedLabel = termText + " " + entry.combinedLabel;
                }
            }
            return TRUE;
        });
    }

    // The mating's own rows, which name no parent.
    void CollectMating()
    {
        Collect([](SEntry& entry) { return entry.markup.Find("%s") < 0; });
    }

    void CollectAll()
    {
        Collect([](SEntry&) { return TRUE; });
    }

    // A row each entry; a pair of contacts shows once when both are the same.
    CString WriteHtml(const CHtmlDetailsFrame& f)
    {
        if (m_entries.empty()) return CString();
        Order();
        CHtmlMarkupWriter writer;
        for (const SEntry& entry : m_entries) {
            if (m_bLabels)
                writer.WriteSwitchedLabelledRow(
                    f.labelPrefix, f.labelSuffix, f.valuePrefix, f.valueSuffix, f.labelWidth, entry.label,
                    entry.markup, entry.plainMarkup, entry.secondLabel, entry.secondMarkup,
                    entry.secondPlainMarkup, entry.combinedLabel, entry.showEmpty);
            else
                writer.WriteSwitchedValueRow(f.valuePrefix, f.valueSuffix, entry.markup, entry.plainMarkup,
                                             entry.secondMarkup, entry.secondPlainMarkup);
        }
        return writer.GetText();
    }

    // Builds one outer group with a member for each entry. For the cover sheet with labels on, a
    // field labelled "Sex" with the markup "<Sex>" becomes "[m[e,[mSex: ]%", a line break and
    // ",[m<Sex>]]]", before the blanks are replaced at the end.
    CString Write(int target)
    {
        if (m_entries.empty()) return CString();
        Order();
        // The widest label sets the label column.
        int widest = 0;
        for (const SEntry& entry : m_entries)
            for (const CString* label : {&entry.label, &entry.secondLabel, &entry.combinedLabel})
                widest = std::max(widest, label->GetLength());
        if (!m_bLabels) widest = 0;
        // Multiplying before dividing keeps the extra fifth in whole numbers: a widest label of 13
        // characters gives 13 * 12 / 10 = 15, and adding 4 makes a tab of 19.
        const int tabWidth = widest * 12 / 10 + 4;

        CString text;
        if (target == kDetailsCoverSheetTabbed && m_bLabels) text.Format("{T%d}", tabWidth);
        text += target == kDetailsList ? "[, j" : "[\r\nj";
        auto row = [&](const CString& label, const CString& markup, BOOL showEmpty) {
            const CString labelPart = m_bLabels && !label.IsEmpty() ? label + ": " : CString();
            CString line;
            switch (target) {
            case kDetailsCoverSheet:
                return "[e,[m" + labelPart + "]%\r\n,[m" + markup + "]]";
            case kDetailsCoverSheetTabbed: {
                CString indent, reset;
                if (m_bLabels) {
                    indent.Format("{L%d}", tabWidth);
                    reset = "{L0}";
                }
                if (!showEmpty) line += "[e,[m";
                line += indent + labelPart;
                if (m_bLabels) line += "{t}";
                line += showEmpty ? markup + reset + "\r\n" : "]%" + reset + "\r\n,[m" + markup + "]]";
                return line;
            }
            case kDetailsTextPedigree:
                if (!showEmpty) line += "[e,[m";
                if (m_bLabels) {
                    // Both branches fill widest + 2 characters, so the values start in one column.
                    // With a widest label of 13, "Sex" takes 3 characters, a colon and 11 blanks,
                    // which is 15, the same as a row without a label.
                    if (label.IsEmpty())
                        line += CString(' ', widest + 2);
                    else
                        line += label + ":" + CString(' ', widest - label.GetLength() + 1);
                }
                line += showEmpty ? markup + "\r\n" : "]%\r\n,[m" + markup + "]]";
                return line;
            default:
                if (!showEmpty) line += "[e,[m";
                line += labelPart;
                line += showEmpty ? markup + "\r\n" : "]%\r\n,[m" + markup + "]]";
                return line;
            }
        };
        for (const SEntry& entry : m_entries) {
            if (!entry.IsPair()) {
                text += "[m" + row(entry.label, entry.markup, entry.showEmpty) + "]";
                continue;
            }
            // Equal contacts show once under the combined label, others on a row each.
            text += "[s[m" + entry.plainMarkup + "],[m" + entry.secondPlainMarkup + "],[m" +
                    row(entry.combinedLabel, entry.markup, entry.showEmpty) + "],[m" +
                    row(entry.label, entry.markup, entry.showEmpty) +
                    row(entry.secondLabel, entry.secondMarkup, entry.showEmpty) + "]]";
        }
        text += "]";
        // The layout shows "_" as a blank, so the boxes' texts do not break at their blanks.
        if (target != kDetailsTextPedigree) text.Replace(' ', '_');
        return text;
    }

private:
    // The pass over the catalogue that the public collectors share. Options without a field label,
    // such as separators and plain switches, never become rows. `keep` receives the finished entry
    // by reference and may rewrite it before it accepts or refuses it.
    template <class Keep> void Collect(Keep keep)
    {
        for (int option = 0; option < m_catalogue.GetCount(); ++option) {
            if (m_catalogue.GetExtraText(option, kSubjectFieldLabel).IsEmpty() ||
                !IsAncestorOptionSelected(m_catalogue, option, m_options, FALSE))
                continue;
            CStyleOptionParam setting;
            // The set's own alignment goes in before the lookup, so an option without a setting of
            // its own is filtered by the alignment of the whole set.
            setting.m_nAlign = m_options.m_nAlign;
            m_catalogue.FindParam(option, m_options.m_params, setting);
            if (m_bFilter && setting.m_nAlign != m_nWantedAlign) continue;
            SEntry entry;
            entry.label = m_catalogue.GetExtraText(option, kSubjectFieldLabel);
            entry.markup = m_catalogue.GetExtraText(option, kSubjectMarkup);
            entry.plainMarkup = m_catalogue.GetExtraText(option, kSubjectPlainMarkup);
            entry.secondLabel = m_catalogue.GetExtraText(option, kSubjectSecondFieldLabel);
            entry.secondMarkup = m_catalogue.GetExtraText(option, kSubjectSecondMarkup);
            entry.secondPlainMarkup = m_catalogue.GetExtraText(option, kSubjectSecondPlainMarkup);
            // A user's label replaces the catalogue's. For a pair it is split at the first comma:
            // "Bred by,Owned by" gives "Bred by" and "Owned by", and the combined label built
            // below becomes "Bred by/Owned by".
            if (setting.m_nUseLabel == 1) {
                entry.label = setting.m_strLabel;
                entry.secondLabel.Empty();
                const int comma = setting.m_strLabel.Find(',');
                if (entry.IsPair() && comma >= 0) {
                    entry.label = setting.m_strLabel.Left(comma);
                    entry.secondLabel = setting.m_strLabel.Mid(comma + 1);
                }
            }
            entry.combinedLabel = entry.IsPair() ? entry.label + "/" + entry.secondLabel : CString();
            entry.showEmpty = setting.m_nShowEmpty == 1;
            entry.bit = m_catalogue.FirstBit(option);
            if (keep(entry)) m_entries.push_back(entry);
        }
    }

    // The entries the user ordered first, in the user's order (a litter's father before its mother).
    void Order()
    {
        // A setting claims at most one entry, the first one left with its bit, and the erase keeps
        // a later setting from claiming that entry again. Settings that cannot be read or that
        // match no entry are passed over. What remains is appended in the order it was collected.
        std::vector<SEntry> ordered;
        for (INT_PTR i = 0; i < m_options.m_params.GetSize(); ++i) {
            CStyleOptionParam setting;
            if (!setting.FromText(m_options.m_params[i])) continue;
            auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                   [&](const SEntry& entry) { return entry.bit == setting.m_nBit; });
            if (it == m_entries.end()) continue;
            ordered.push_back(*it);
            m_entries.erase(it);
        }
        ordered.insert(ordered.end(), m_entries.begin(), m_entries.end());
        m_entries.swap(ordered);
    }

    // The options and the catalogue are held by reference, so both must outlive the layout.
    // LayoutSubjectDetails meets this by using the layout as a local object within one call.
    const CStyleValue& m_options;
    BOOL m_bLabels;
    const CStyleOptionTable& m_catalogue;
    BOOL m_bFilter;
    int m_nWantedAlign;
    std::vector<SEntry> m_entries;
};

} // namespace

CString GetFirstSubjectPrefix(int layout)
{
    return GetPedigreeSubjectKind(layout) == kSubjectAnimal ? CString() : CString("Father");
}

CString LayoutSubjectDetails(int selection, const CStyleValue& options, BOOL labelsOn,
                             const CStyleOptionTable& catalogue, int target, BOOL filter, int wantedAlign,
                             const CHtmlDetailsFrame& frame)
{
    if (target < kDetailsCoverSheet || target > kDetailsHtml) return CString();
    // Alignment filtering applies to targets 0 to 2. Circular, text and HTML output takes the
    // selected fields of any alignment, whatever `filter` says.
    const BOOL byAlignment = filter && target <= kDetailsList;
    CDetailsLayout layout(options, labelsOn, catalogue, byAlignment, wantedAlign);
    if (selection == 0) {
        layout.CollectAll();
    } else {
        // Either father bit leads to the same single pass, so setting both does not double the
        // rows, and the term then wins. The mother's bits work alike.
        if (selection & (kDetailsFatherWithTerm | kDetailsFatherPlain))
            layout.CollectParent("Father", "~Father~", (selection & kDetailsFatherWithTerm) != 0);
        if (selection & (kDetailsMotherWithTerm | kDetailsMotherPlain))
            layout.CollectParent("Mother", "~Mother~", (selection & kDetailsMotherWithTerm) != 0);
        if (selection & kDetailsMating) layout.CollectMating();
    }
    return target == kDetailsHtml ? layout.WriteHtml(frame) : layout.Write(target);
}

CString BuildSubjectDetailsMarkup(int selection, int layout, const CStyleValue& options, int target,
                                  BOOL filter, int wantedAlign, const CHtmlDetailsFrame& frame)
{
    // For two subjects a zero mask becomes 0x01 | 0x04 | 0x10 = 0x15. Left at zero it would reach
    // CollectAll, which fills in no parent's prefix and would leave "%s" in the markup.
    if (selection == 0 && GetPedigreeSubjectKind(layout) != kSubjectAnimal)
        selection = kDetailsFatherWithTerm | kDetailsMotherWithTerm | kDetailsMating;
    return LayoutSubjectDetails(selection, options, options.IsBitSet(kAncestorIncludeLabels),
                                GetSubjectOptionCatalogue(layout), target, filter, wantedAlign, frame);
}
