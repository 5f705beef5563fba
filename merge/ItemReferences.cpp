// References from one merge item's text to another item's value ("?Price") and to the output mode
// ("?$print", "?$display").

#include "merge/MergeDataSource.h"

#include "merge/MergeFieldPart.h"
#include "forms/render/InlineItems.h"

#include <cctype>

namespace {
BOOL IsIdentifier(const CString& name)
{
    for (int i = 0; i < name.GetLength(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(name[i]);
        const BOOL letter = std::isalpha(ch) || ch == '_';
        if (!(letter || (i > 0 && std::isdigit(ch)))) return FALSE;
    }
    return TRUE;
}

// The replacement of one reference; FALSE when a referred item has no value yet in the resolve phase.
// Another item's value may come from a record, so the pictures it names are marked as such.
BOOL ReplaceReference(const CString& name, BOOL dollar, const SMergeEvaluation& eval, CString& result)
{
    if (dollar) {
        if (name.CompareNoCase("print") == 0) {
            result += (eval.flags & kEvalPrint) ? "1" : "0";
            return TRUE;
        }
        if (name.CompareNoCase("display") == 0) {
            result += (eval.flags & kEvalDisplay) ? "1" : "0";
            return TRUE;
        }
    }
    CMergeItemLink* pItem = !dollar && !name.IsEmpty() && eval.pBox ? eval.pBox->FindItem(name) : nullptr;
    if (!pItem) {
        result += "?" + name;
        return TRUE;
    }
    if (eval.flags & (kEvalResolve | kEvalRememberKey)) {
        if (!pItem->IsResolved()) return FALSE;
        result += MarkRecordPictures(pItem->GetValueText());
        return TRUE;
    }
    SMergeEvaluation referred = eval;
    referred.fieldRef = pItem->GetFieldRef();
    referred.strItemId = name;
    referred.flags |= kEvalForReference;
    int flagValue = kMergeFlagNotGiven;
    CString text;
    pItem->GetDataSource().Evaluate(referred, flagValue, text);
    // Kept as the stored forms expect: a flag that is not given reads as "1", like a true one.
    if (pItem->GetRendition() == kRenditionFlagGraphic)
        result += flagValue == kMergeFlagFalse ? "0" : "1";
    else
        result += MarkRecordPictures(text);
    return TRUE;
}
} // namespace

BOOL CMergeDataSource::ExpandItemReferences(const CString& text, const SMergeEvaluation& eval,
                                            CString& result)
{
    result.Empty();
    if (text.Find('?') < 0) {
        result = text;
        return TRUE;
    }
    BOOL inReference = FALSE, dollar = FALSE;
    CString name;
    for (int i = 0; i < text.GetLength();) {
        const char ch = text[i];
        if (!inReference) {
            if (ch == '?') {
                inReference = TRUE;
                dollar = FALSE;
                name.Empty();
            } else {
                result += ch;
            }
            ++i;
            continue;
        }
        if (ch == '$' && name.IsEmpty() && !dollar) {
            dollar = TRUE;
            ++i;
            continue;
        }
        if (IsIdentifier(name + ch)) {
            name += ch;
            ++i;
            continue;
        }
        // The character ends the reference and is read again outside it.
        inReference = FALSE;
        if (!ReplaceReference(name, dollar, eval, result)) return FALSE;
    }
    if (inReference && !ReplaceReference(name, dollar, eval, result)) return FALSE;
    return TRUE;
}
