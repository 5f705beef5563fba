/*
 * Builds the catalogue of ancestor options from the static rows and answers questions about it.
 * The catalogue and the split key lists are each made on first use and then shared for the rest of
 * the program. Option sets are four 64-bit words, matched against the mask each option carries.
 * The key texts serve two purposes: selected options are turned into column keys for a list, and a
 * whole key is looked up to find its field numbers.
 */
#include "pedigree/forms/AncestorOptions.h"

#include "pedigree/forms/AncestorOptionRows.h"
#include "text/TermTable.h"
#include "values/StyleOptionTable.h"
#include "values/StyleValue.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<CStyleOptionTable> BuildAncestorCatalogue()
{
    auto built = std::make_unique<CStyleOptionTable>();
    CStyleOptionTable& catalogue = *built;
    size_t count = 0;
    const SAncestorOptionRow* rows = GetAncestorOptionRows(count);
    for (size_t i = 0; i < count; ++i) {
        const SAncestorOptionRow& row = rows[i];
        // Headings and separators become no options themselves; GatherRowGroup passes their flags
        // and labels to the option right after them. Later options of the same run therefore have
        // no group name.
        if (row.bit < 0) continue;
        CString group, subgroup;
        DWORD flags = GatherRowGroup(rows, i, group, subgroup);
        // The first option must start a group even if no heading stands before it.
        if (catalogue.GetCount() == 0) flags |= STYLE_STARTS_GROUP;
        ULONGLONG masks[4] = {0, 0, 0, 0};
        // Bit 70, for example, is bit 6 of word 1. Four words allow bits 0 to 255.
        masks[row.bit / 64] = ULONGLONG(1) << (row.bit % 64);
        // Held in a local so that the pointer placed in the extra texts stays valid through
        // AddOption. The help builder gets the raw label, as it substitutes terms in its finished
        // text.
        const CString fieldLabel = SubstitutedTerms(row.fieldLabel);
        const LPCTSTR extra[CStyleOptionTable::kExtraTexts] = {
            fieldLabel, row.markup, row.plainMarkup, row.key, row.fieldReference, nullptr};
        const CString help = BuildOptionHelpText(row.help, row.fieldLabel, row.markup);
        catalogue.AddOption(row.optionLabel, group.IsEmpty() ? nullptr : LPCTSTR(group),
                            subgroup.IsEmpty() ? nullptr : LPCTSTR(subgroup), masks, flags, extra, help);
    }
    return built;
}

struct SImportKeys
{
    int option;
    CStringArray keys;
};

// Every option's keys split once; the catalogue does not change while the program runs.
const std::vector<SImportKeys>& SplitImportKeys()
{
    static const std::vector<SImportKeys> split = [] {
        std::vector<SImportKeys> result;
        const CStyleOptionTable& catalogue = GetAncestorOptionCatalogue();
        for (int option = 0; option < catalogue.GetCount(); ++option) {
            // Options without a field label contribute no keys, the same rule
            // LookupAncestorFieldReference follows.
            if (catalogue.GetExtraText(option, kOptionFieldLabel).IsEmpty()) continue;
            SImportKeys& entry = result.emplace_back();
            entry.option = option;
            const CString& key = catalogue.GetExtraText(option, kOptionKey);
            // Cuts the key at its commas: "AB,C" gives "AB" from position 0, then "C" from
            // position 3. A key without a comma is kept whole, as one entry.
            int start = 0;
            for (;;) {
                const int comma = key.Find(',', start);
                entry.keys.Add(key.Mid(start, comma < 0 ? key.GetLength() - start : comma - start));
                if (comma < 0) break;
                start = comma + 1;
            }
        }
        return result;
    }();
    return split;
}

} // namespace

const CStyleOptionTable& GetAncestorOptionCatalogue()
{
    // Terms are substituted while the catalogue is built, so a later change of terms does not
    // reach it. The builder must not call this function, since its static would still be
    // initialising.
    static const std::unique_ptr<CStyleOptionTable> catalogue = BuildAncestorCatalogue();
    return *catalogue;
}

CString BuildOptionHelpText(LPCTSTR help, LPCTSTR fieldLabel, LPCTSTR markup)
{
    if (!help || !*help) return CString();
    // Help marked with "!" is returned as written, without the standard sentences or term
    // substitution.
    if (help[0] == '!') return CString(help + 1);
    CString phrase(help), remark;
    // The phrase ends at the first parenthesis, so "the name (if known)" gives "the name" and the
    // remark " (if known)", and both fit into different places of the sentence.
    const int paren = phrase.Find('(');
    if (paren >= 0) {
        remark = CString(" ") + phrase.Mid(paren);
        phrase = phrase.Left(paren);
        phrase.TrimLeft();
        phrase.TrimRight();
    }
    // Square brackets stand for parentheses that must not start the remark, so they are converted
    // only after the split.
    for (CString* text : {&phrase, &remark}) {
        text->Replace('[', '(');
        text->Replace(']', ')');
    }
    CString defaultPart;
    if (fieldLabel && *fieldLabel) defaultPart.Format("; by default this is '%s'", fieldLabel);
    CString advanced;
    const CString plain(markup);
    // The customisation hint appears only for markup without "[". Format escapes are undone for
    // display: "B%s%%" is shown as "B%".
    if (!plain.IsEmpty() && plain.Find('[') < 0) {
        CString same = plain;
        same.Replace("%s", "");
        same.Replace("%%", "%");
        advanced.Format(
            "\n\nAdvanced ~Customisation~ Mode: you can achieve the same effect as this option by "
            "using the following formatting instructions:\n%s",
            LPCTSTR(same));
    }
    CString text;
    text.Format("Causes %s to be included%s. If the 'Include Field Labels' option (on the General tab) is "
                "turned on, this will be displayed with a label to the left%s.\n\nClick the Advanced tab to "
                "alter the label or the positioning of this field.%s",
                LPCTSTR(phrase), LPCTSTR(remark), LPCTSTR(defaultPart), LPCTSTR(advanced));
    return SubstitutedTerms(text);
}

// One shared bit in any word selects the option. With subjectSex the sex bit is added to a local
// copy, so that option counts as selected while the caller's value stays unchanged.
BOOL IsAncestorOptionSelected(const CStyleOptionTable& catalogue, int option, const CStyleValue& options,
                              BOOL subjectSex)
{
    const ULONGLONG* masks = catalogue.GetMasks(option);
    for (int g = 0; g < 4; ++g) {
        ULONGLONG bits = options.m_masks[g];
        if (subjectSex && g == kAncestorSex / 64) bits |= ULONGLONG(1) << (kAncestorSex % 64);
        if (masks[g] & bits) return TRUE;
    }
    return FALSE;
}

void AppendImportColumnKeys(int generation, const CStyleValue& options, CString& text)
{
    const CStyleOptionTable& catalogue = GetAncestorOptionCatalogue();
    for (const SImportKeys& entry : SplitImportKeys()) {
        // The generation matters only as -1, the subject, whose sex is included even when not
        // chosen.
        if (!IsAncestorOptionSelected(catalogue, entry.option, options, generation == -1)) continue;
        // Keys "AB,C" append ", _AB-*-0-0, _C-*-0-0". Each entry brings its own leading comma, so
        // the text is meant to continue an existing list.
        for (INT_PTR i = 0; i < entry.keys.GetSize(); ++i)
            text += ", _" + entry.keys[i] + "-*-0-0";
    }
}

BOOL LookupAncestorFieldReference(LPCTSTR key, int& fieldId, int& subFieldId)
{
    const CStyleOptionTable& catalogue = GetAncestorOptionCatalogue();
    for (int option = 0; option < catalogue.GetCount(); ++option) {
        if (catalogue.GetExtraText(option, kOptionFieldLabel).IsEmpty()) continue;
        // The whole key text is compared, so an option with "AB,C" is not found by "AB". The first
        // match in catalogue order wins.
        if (catalogue.GetExtraText(option, kOptionKey) != key) continue;
        const CString& reference = catalogue.GetExtraText(option, kOptionFieldReference);
        const int colon = reference.Find(':');
        // "12:3" gives field 12 and subfield 3, and "12" alone gives subfield 0. When no key
        // matches, both outputs are left untouched.
        fieldId = atoi(reference.Left(colon < 0 ? reference.GetLength() : colon));
        subFieldId = colon < 0 ? 0 : atoi(reference.Mid(colon + 1));
        return TRUE;
    }
    return FALSE;
}
