/*
 * Builds the list of sources a merge item can take its value from, and the labels for them.
 * MergeSourceChoices starts with fixed entries that need no field, adds the record type's own
 * fields, then walks its link fields and adds the fields of each target, one link deep.
 * AddFieldChoices serves both groups and packs field, link and merge type into the entry's data
 * word, while MergeSourceLabel unpacks the same reference to make the text. Each group is sorted
 * on its own after it is filled, so the groups keep their order.
 */
#include "merge/MergeSourceChoices.h"

#include "merge/MergeFieldRef.h"
#include "merge/MergeKinds.h"
#include "merge/RecordFieldValues.h"
#include "store/registers/Register.h"
#include "store/schema/FieldFlags.h"
#include "store/schema/RecordSchema.h"

#include <algorithm>

namespace {

// The images of the strip for the sources.
constexpr int kImageAskFlag = 106;
constexpr int kImageAskText = 107;
constexpr int kImageAskDate = 108;
constexpr int kImageAskCurrency = 109;
constexpr int kImageAskCount = 110;
constexpr int kImageCustomText = 111;
constexpr int kImageFieldFlag = 112;
constexpr int kImageFieldText = 113;
constexpr int kImageFieldMultiText = 114;
constexpr int kImageFieldDate = 115;
constexpr int kImageFieldCurrency = 116;
constexpr int kImageFieldCount = 117;
constexpr int kImageCustomFlag = 118;

CString TypeName(const CRegister* reg)
{
    return reg && reg->GetSchema() ? reg->GetSchema()->m_strTypeName : CString();
}

// Line 1 of the field's definition, its terms substituted.
CString FieldLabel(const CRegister& reg, int fieldId)
{
    return reg.GetFieldName(fieldId);
}

BOOL IsLinkField(const CRegister& reg, int fieldId)
{
    return reg.GetSchema() && reg.GetSchema()->m_linkFields.IndexOf(fieldId) >= 0;
}

// The label of a field of `reg`, with the type a link field points to.
CString LabelWithTarget(const CRegister& reg, int fieldId)
{
    CString label = FieldLabel(reg, fieldId);
    if (IsLinkField(reg, fieldId)) label += ", " + TypeName(LinkedRegisterOf(reg, fieldId));
    return label;
}

// Ids outside 1 to kFieldIdCount - 1 answer no flags instead of reading past the array, so such a
// field counts as neither hidden nor computed.
DWORD FieldFlagsOf(const CRecordSchema& schema, int fieldId)
{
    return fieldId > 0 && fieldId < kFieldIdCount ? schema.m_fieldFlags[fieldId] : 0;
}

// The flag, text, date, currency and count fields of `reg` (through `linkField` from the form's type),
// and with `withLinks` its link fields as texts.
void AddFieldChoices(const CRegister& formReg, const CRegister& reg, int linkField, BOOL withLinks,
                     std::vector<SMergeSourceChoice>& choices)
{
    const CRecordSchema* schema = reg.GetSchema();
    if (!schema) return;
    const auto add = [&](int fieldId, int mergeType, int image) {
        // The reference is relative to the form's type, so the label is made from formReg even
        // when the field belongs to another register.
        const DWORD ref = PackMergeFieldRef(fieldId, linkField);
        choices.push_back({MergeSourceLabel(formReg, ref), image, MergeSourceData(ref, mergeType)});
    };
    const auto usable = [&](int fieldId) { return (FieldFlagsOf(*schema, fieldId) & kFieldHidden) == 0; };
    for (int i = 0; i < schema->m_flagFields.GetSize(); ++i)
        if (usable(schema->m_flagFields[i])) add(schema->m_flagFields[i], kMergeFieldFlag, kImageFieldFlag);
    for (int i = 0; i < schema->m_textFields.GetSize(); ++i) {
        const int id = schema->m_textFields[i];
        const DWORD flags = FieldFlagsOf(*schema, id);
        if (!usable(id)) continue;
        // The order of these tests matters: a computed text is offered even when it carries
        // kFieldNotOnRecordDetails, and as plain text even when it carries kFieldMultiLine.
        if (flags & kFieldComputed)
            add(id, kMergeFieldText, kImageFieldText);
        else if (flags & kFieldNotOnRecordDetails)
            continue;
        else if (flags & kFieldMultiLine)
            add(id, kMergeFieldMultiText, kImageFieldMultiText);
        else
            add(id, kMergeFieldText, kImageFieldText);
    }
    for (int i = 0; i < schema->m_dateFields.GetSize(); ++i)
        if (usable(schema->m_dateFields[i])) add(schema->m_dateFields[i], kMergeFieldDate, kImageFieldDate);
    for (int i = 0; i < schema->m_currencyFields.GetSize(); ++i)
        if (usable(schema->m_currencyFields[i]))
            add(schema->m_currencyFields[i], kMergeFieldCurrency, kImageFieldCurrency);
    for (int i = 0; i < schema->m_wholeNumberFields.GetSize(); ++i)
        if (usable(schema->m_wholeNumberFields[i]))
            add(schema->m_wholeNumberFields[i], kMergeFieldCount, kImageFieldCount);
    // A linked type's own link fields are offered only as texts, the name of the record they point
    // to. Their targets are not entered, so types that link to each other cannot loop.
    if (withLinks)
        for (int i = 0; i < schema->m_linkFields.GetSize(); ++i)
            if (usable(schema->m_linkFields[i]))
                add(schema->m_linkFields[i], kMergeFieldText, kImageFieldText);
}

void SortByText(std::vector<SMergeSourceChoice>& choices, size_t from)
{
    // Only the entries from `from` on are moved; std::sort gives entries with equal text no fixed
    // order.
    std::sort(choices.begin() + std::ptrdiff_t(from), choices.end(),
              [](const SMergeSourceChoice& a, const SMergeSourceChoice& b) {
                  return a.text.CompareNoCase(b.text) < 0;
              });
}

} // namespace

// For a link field Owner that points to the type Person, a reference to Owner alone gives "Owner,
// Person", and the field Name reached through Owner gives "Owner, Name".
CString MergeSourceLabel(const CRegister& reg, DWORD fieldRef)
{
    int fieldId = 0, linkField = 0;
    UnpackMergeFieldRef(fieldRef, &fieldId, &linkField);
    if (fieldId == 0 && linkField == 0) return TypeName(&reg);
    if (linkField == 0) return LabelWithTarget(reg, fieldId);
    const CRegister* linked = LinkedRegisterOf(reg, linkField);
    CString label = FieldLabel(reg, linkField) + ", ";
    return linked ? label + LabelWithTarget(*linked, fieldId) : label;
}

std::vector<SMergeSourceChoice> MergeSourceChoices(const CRegister* reg)
{
    std::vector<SMergeSourceChoice> choices = {
        {"Ask-Text", kImageAskText, MergeSourceData(0, kMergeAskText)},
        {"Ask-Flag", kImageAskFlag, MergeSourceData(0, kMergeAskFlag)},
        {"Ask-Date", kImageAskDate, MergeSourceData(0, kMergeAskDate)},
        {"Ask-Currency", kImageAskCurrency, MergeSourceData(0, kMergeAskCurrency)},
        {"Ask-Count", kImageAskCount, MergeSourceData(0, kMergeAskCount)},
        {"Custom-Text", kImageCustomText, MergeSourceData(0, kMergeCustomText)},
        {"Custom-Flag", kImageCustomFlag, MergeSourceData(0, kMergeCustomFlag)},
    };
    const CRecordSchema* schema = reg ? reg->GetSchema() : nullptr;
    if (!schema) return choices;
    const size_t own = choices.size();
    // Reference 0 stands for the record itself, read as its name; the data word is then just the
    // merge type, 7.
    choices.push_back({MergeSourceLabel(*reg, 0), kImageFieldText, MergeSourceData(0, kMergeFieldText)});
    // Link fields are left out here because the loop below adds them together with what they
    // reach.
    AddFieldChoices(*reg, *reg, 0, FALSE, choices);
    SortByText(choices, own);
    const size_t linked = choices.size();
    for (int i = 0; i < schema->m_linkFields.GetSize(); ++i) {
        const int link = schema->m_linkFields[i];
        // Hiding a link field also leaves out the fields reached through it.
        if (FieldFlagsOf(*schema, link) & kFieldHidden) continue;
        choices.push_back({MergeSourceLabel(*reg, PackMergeFieldRef(link, 0)), kImageFieldText,
                           MergeSourceData(PackMergeFieldRef(link, 0), kMergeFieldText)});
        // Without a register for the target, only the link's own entry remains.
        if (const CRegister* target = LinkedRegisterOf(*reg, link))
            AddFieldChoices(*reg, *target, link, TRUE, choices);
    }
    SortByText(choices, linked);
    return choices;
}
