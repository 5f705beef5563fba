/*
 * Keeps an ordered list of copy targets and, for a chosen lookup record, writes its field texts
 * into the targets' records and returns the texts meant for controls. Apply touches no control
 * itself, so its caller has to put the returned texts in place. The other functions are plain
 * calculations for a multi-line edit and for the size of the dropped list.
 */
#include "lookupfiles/SelectorTargets.h"

#include "store/records/Record.h"
#include "store/registers/RecordPtr.h"
#include "store/registers/Register.h"
#include "store/schema/FieldType.h"

#include <algorithm>

namespace {

// The dialog font height the list's width is measured for.
constexpr int kStandardFontHeight = 14;

} // namespace

void CSelectorTargets::Add(const SelectorTarget& target)
{
    if (target.controlId != 0)
        std::erase_if(m_targets, [&](const SelectorTarget& t) { return t.controlId == target.controlId; });
    m_targets.push_back(target);
}

std::vector<SelectorControlText> CSelectorTargets::Apply(CRegister& lookup, int r) const
{
    std::vector<SelectorControlText> texts;
    if (!lookup.HasRecord(r)) return texts;
    CRecordPtr chosen(&lookup, r);
    if (!chosen.Get()) return texts;
    for (const SelectorTarget& target : m_targets) {
        const CString text = chosen->GetFieldText(target.fieldId, CFieldType::kCurrentValues);
        if (text.IsEmpty() && !target.fillWhenEmpty) continue;
        // A kept value skips the control as well as the record, so the page is not given a text
        // the record did not take.
        if (target.record && !target.overwrite &&
            !target.record->IsFieldEmpty(target.fieldId, CFieldType::kCurrentValues))
            continue;
        if (target.record) target.record->SetFieldText(target.fieldId, text);
        if (target.controlId != 0) texts.push_back({target.controlId, text});
    }
    return texts;
}

CString AppendSelectorLine(const CString& current, const CString& text)
{
    CString joined = current;
    // Carriage returns go first, since the last replacement would otherwise turn an existing
    // "\r\n" into "\r\r\n".
    joined.Remove('\r');
    joined.Trim();
    if (!joined.IsEmpty()) joined += '\n';
    joined += text;
    joined.Replace("\n", "\r\n");
    return joined;
}

int SelectorListWidth(int buttonWidth, int dialogFontHeight)
{
    if (dialogFontHeight <= kStandardFontHeight) return buttonWidth;
    // Adding 13 rounds up: width 100 at font height 16 gives 1613 / 14 = 115.
    return (buttonWidth * dialogFontHeight + kStandardFontHeight - 1) / kStandardFontHeight;
}

int SelectorListHeight(int screenHeight, int anchorY, int workAreaBottom)
{
    return std::min(screenHeight / 2, workAreaBottom - anchorY);
}
