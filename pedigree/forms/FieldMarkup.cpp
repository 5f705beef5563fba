/*
 * Turns option sets into form markup for an ancestor's details and name; the form expands that
 * markup later. For the details, BuildAncestorFieldsMarkup collects the selected catalogue
 * options, sorts them into the user's order and wraps them as the target asks, while
 * FormatOptionMarkup puts the ancestor's prefix into each markup. For the names,
 * BuildAncestorNameMarkup and BuildSubjectNameMarkup translate option bits into flag bits, and
 * BuildNameMarkup writes the text from those flags alone. No function keeps anything from one call
 * to the next.
 */
#include "pedigree/forms/FieldMarkup.h"

#include "forms/render/HtmlMarkupWriter.h"
#include "values/StyleFlags.h"
#include "pedigree/forms/AncestorOptions.h"
#include "pedigree/forms/HtmlPictureMarkup.h"
#include "values/StyleOptionTable.h"
#include "values/StyleValue.h"

#include <vector>

namespace {

struct SField
{
    int option;
    CString label;
    CString markup;
    BOOL showEmpty;
    // The option's first bit in the catalogue, by which the user's parameters name the option when
    // they give the order.
    int bit;
};

// Indexed by target, 0 to 5. The text tree's entry is empty because that target returns before the
// table is read, as targets 6 and 7 do.
const LPCTSTR kOpenings[] = {"[\r\nj", "[j", "[\r\nj", "[j", "", "[j"};

// A line a field under the name in an HTML cell, its label italic and a size smaller; unless shown empty
// a line goes with its value.
CString WriteHtmlCellLines(const std::vector<SField>& fields, BOOL labels)
{
    CStyleFlags labelStyle;
    labelStyle.m_flags = CStyleFlags::kSmaller | CStyleFlags::kItalic;
    // The tags pass the field expansion as tags, not as the start of a field.
    CString opening = labelStyle.GetHtmlFontTags(TRUE);
    CString closing = labelStyle.GetHtmlFontTags(FALSE);
    opening.Replace("<", "\\<");
    closing.Replace("<", "\\<");
    CHtmlMarkupWriter writer;
    for (const SField& field : fields)
        writer.WriteLabelledLine(opening, closing, labels ? LPCTSTR(field.label) : nullptr, field.markup,
                                 field.showEmpty);
    return writer.GetText();
}

} // namespace

// Each pair is consumed whole and the prefix is not scanned again, so "%%s" gives "%s". With the
// prefix Father, "%sSex%%" gives "FatherSex%". A "%" before any other character is copied as it
// is, and a null markup gives an empty text.
CString FormatOptionMarkup(LPCTSTR markup, LPCTSTR prefix)
{
    CString text;
    for (LPCTSTR p = markup; p && *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            text += prefix;
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            text += '%';
            ++p;
        } else {
            text += *p;
        }
    }
    return text;
}

CString BuildAncestorFieldsMarkup(const CStyleValue& options, int target, BOOL filter, int wantedAlign,
                                  LPCTSTR prefix, LPCTSTR linePrefix, int generation)
{
    if (target < kFieldsTreeBoxInner || target > kFieldsHtmlCell) return CString();
    const CStyleOptionTable& catalogue = GetAncestorOptionCatalogue();
    const BOOL labels = options.IsBitSet(kAncestorIncludeLabels);
    const BOOL subjectSex = target == kFieldsImportable && generation == -1;
    // Alignment divides the fields between the tree boxes only; the other targets take fields of
    // every alignment even when `filter` is on.
    const BOOL byAlignment = filter && target <= kFieldsTreeBoxOuter;

    std::vector<SField> collected;
    for (int option = 0; option < catalogue.GetCount(); ++option) {
        const CString& fieldLabel = catalogue.GetExtraText(option, kOptionFieldLabel);
        // An option without a field label writes no detail, even when its bit is set.
        if (fieldLabel.IsEmpty() || !IsAncestorOptionSelected(catalogue, option, options, subjectSex))
            continue;
        CStyleOptionParam setting;
        // The set's own alignment goes in first, as the fallback for an option whose parameters
        // give none.
        setting.m_nAlign = options.m_nAlign;
        catalogue.FindParam(option, options.m_params, setting);
        if (byAlignment && setting.m_nAlign != wantedAlign) continue;
        SField field;
        field.option = option;
        // The user's label replaces the catalogue's even when it is empty; labelPart then leaves
        // out the colon too.
        field.label = setting.m_nUseLabel == 1 ? setting.m_strLabel : fieldLabel;
        field.markup = FormatOptionMarkup(
            catalogue.GetExtraText(option, target == kFieldsImportable ? kOptionPlainMarkup : kOptionMarkup),
            prefix);
        field.showEmpty = setting.m_nShowEmpty == 1;
        field.bit = catalogue.FirstBit(option);
        collected.push_back(field);
    }
    if (collected.empty()) return CString();

    // The fields the user ordered come first, in the user's order.
    std::vector<SField> ordered;
    // If bits 0, 8 and 44 were collected and the parameters name 44 and then 0, the order becomes
    // 44, 0, 8. A parameter whose option was not collected is passed over.
    for (INT_PTR i = 0; i < options.m_params.GetSize(); ++i) {
        CStyleOptionParam setting;
        if (!setting.FromText(options.m_params[i])) continue;
        for (auto it = collected.begin(); it != collected.end(); ++it) {
            if (it->bit != setting.m_nBit) continue;
            ordered.push_back(*it);
            // Taking the field out keeps it from being written again with the rest. The erase
            // invalidates the iterator, so the loop has to end here.
            collected.erase(it);
            break;
        }
    }
    ordered.insert(ordered.end(), collected.begin(), collected.end());

    auto labelPart = [&](const SField& field) {
        return labels && !field.label.IsEmpty() ? field.label + ": " : CString();
    };
    CString text;
    if (target == kFieldsHtmlCell) return WriteHtmlCellLines(ordered, labels);
    // The show-empty setting plays no part in this target. Semicolons separate the parts of the
    // outer bracket, as the list of fields has commas of its own.
    if (target == kFieldsImportable) {
        text = "[;%!e;[m";
        for (size_t i = 0; i < ordered.size(); ++i) {
            if (i > 0) text += ", ";
            text += labelPart(ordered[i]) + ordered[i].markup;
        }
        text += CString("];[m<") + prefix + "Name>]]";
        return text;
    }
    if (target == kFieldsTextTree) {
        for (const SField& field : ordered) {
            // The line prefix and the label share the bracket with the value, so a detail that is
            // left out leaves no bare line start behind.
            if (!field.showEmpty) text += "[e,[m";
            text += CString(linePrefix) + labelPart(field);
            text += field.showEmpty ? field.markup : "],[m" + field.markup + "]]";
        }
        return text;
    }
    // Only targets 0 to 3 and 5 come this far. The bracket opened here is closed after the loop.
    text = kOpenings[target];
    for (const SField& field : ordered) {
        if (!field.showEmpty) text += "[e,[m";
        text += labelPart(field);
        text += field.showEmpty ? field.markup + "\r\n" : "]%\r\n,[m" + field.markup + "]]";
    }
    text += "]";
    // The layout shows "_" as a blank, so the boxes' texts do not break at their blanks.
    if (target != kFieldsTextPedigree) text.Replace(' ', '_');
    return text;
}

// The codes nest: the missing-ancestor wrapper is outermost, and inside it come the picture and
// then the background codes around the highlighted name. Each closing code depends on the same
// flag as its opening one and comes in reverse order, so a new code must keep to that pairing. The
// additional titles have highlight codes of their own, inside the background.
CString BuildNameMarkup(DWORD flags, LPCTSTR prefix, LPCTSTR missingPrefix, LPCTSTR pictureField,
                        const CHtmlNamePicture& picture)
{
    const CString p(prefix);
    const BOOL html = (flags & kNameHtml) != 0;
    const CString name = "<" + p + ((flags & kNameFullTitles) ? "FullTitledName>" : "ShortTitledName>");
    CString text;
    if (flags & kNameMissingWrapper)
        text += "[s[m" + name + "],,[m<" + CString(missingPrefix) + "ShowMissingAncestorsAs>],[m";
    if (pictureField && *pictureField) {
        if (html)
            text += BuildHtmlPictureMarkup(p, pictureField, (flags & kNameLinkedPicture) != 0,
                                           picture.imageBase, picture.width, picture.height, "\\<br>");
        else
            text += "[e,{p%|||s}\r\n,[u[m<" + p + pictureField + ">]]]";
    }
    if (flags & kNameBackground)
        text += html ? "<" + p + "AncestorBkHTMLOn>" : "{k+}<" + p + "AncestorBkEscape>";
    const BOOL highlight = (flags & kNameHighlightTitles) != 0;
    if (highlight)
        text += html ? "<" + p + "TitleHighlightStyle,htmleffectson>" : "{k+}<" + p + "TitleHighlightStyle>";
    if (flags & kNameStripOwnPrefix)
        text += "[xs,[m" + name + "],[m<$LicencedUserFullName>] ]";
    else
        text += name;
    if (highlight) text += html ? "<" + p + "TitleHighlightStyle,htmleffectsoff>" : CString("{k-}");
    if (flags & kNameAdditionalTitles) {
        text += "[e, ";
        if (highlight)
            text += html ? "<" + p + "AdditionalTitlesHighlightStyle,htmleffectson>"
                         : "{k+}<" + p + "AdditionalTitlesHighlightStyle>";
        text += "%";
        if (highlight)
            text += html ? "<" + p + "AdditionalTitlesHighlightStyle,htmleffectsoff>" : CString("{k-}");
        text += ",[m[j<" + p + "AdditionalTitles>]]]";
    }
    if (flags & kNameBackground) text += html ? "<" + p + "AncestorBkHTMLOff>" : CString("{k-}");
    if (flags & kNameMissingWrapper) text += "]]";
    return text;
}

CString BuildAncestorNameMarkup(const CStyleValue& options, DWORD flags, LPCTSTR prefix,
                                LPCTSTR missingPrefix, const CHtmlNamePicture& picture)
{
    // Only the low byte of the caller's flags counts. The higher flags come from the option set
    // and the picture, so a caller's kNameFullTitles (0x2000) is dropped here.
    DWORD word = (flags & 0xFF) | kNameBackground;
    if (picture.linked) word |= kNameLinkedPicture;
    if (options.IsBitSet(kAncestorFullTitles)) word |= kNameFullTitles;
    if (options.IsBitSet(kAncestorAdditionalTitles)) word |= kNameAdditionalTitles;
    if (options.IsBitSet(kAncestorStripPrefix)) word |= kNameStripOwnPrefix;
    static const LPCTSTR kPictures[] = {"PictureFileName1", "PictureFileName2", "PictureFileName3",
                                        "PictureFileName4"};
    LPCTSTR pictureField = nullptr;
    // The lowest selected picture wins: with bits 227 and 229 set, the second picture is shown and
    // the fourth is not.
    for (int i = 0; i < 4 && !pictureField; ++i) {
        if (options.IsBitSet(kAncestorPicture1 + i)) pictureField = kPictures[i];
    }
    return BuildNameMarkup(word, prefix, missingPrefix, pictureField, picture);
}

// Bit 226 is the first that BuildAncestorNameMarkup tries, so this picture takes precedence over
// any other selected. The set is passed by value, and the caller's own stays as it was.
CStyleValue SetFirstPictureAboveName(CStyleValue options)
{
    options.SetBit(kAncestorPicture1, TRUE);
    return options;
}

int GetPedigreeSubjectKind(int layout)
{
    if (layout >= 6 && layout <= 10) return kSubjectLitter;
    if (layout >= 11 && layout <= 13) return kSubjectTrialMating;
    return kSubjectAnimal;
}

CString BuildSubjectNameMarkup(const CStyleValue& options, int layout, DWORD flags, LPCTSTR prefix,
                               LPCTSTR missingPrefix)
{
    // The subject catalogues number their title options by the subject kind.
    const BOOL litter = GetPedigreeSubjectKind(layout) == kSubjectLitter;
    DWORD word = flags & 0xFF;
    // A litter has the same title bits as an ancestor, while a trial mating shares the animal's:
    // layout 7 reads bit 232 for full titles, layout 12 reads bit 224.
    if (options.IsBitSet(litter ? 232 : 224)) word |= kNameFullTitles;
    if (options.IsBitSet(litter ? 231 : 223)) word |= kNameAdditionalTitles;
    if (options.IsBitSet(litter ? 230 : 222)) word |= kNameStripOwnPrefix;
    return BuildNameMarkup(word, prefix, missingPrefix, nullptr);
}

BOOL SubjectHeadingWanted(const CStyleValue& options, int layout)
{
    return options.IsBitSet(GetPedigreeSubjectKind(layout) == kSubjectLitter ? 200 : 206);
}
