#include "store/registers/AssociatedRecord.h"

#include "platform/base/Array.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/UpdateLock.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"

#include <memory>
#include <vector>

namespace {

CRegister* TargetRegister(const CRecord& record, int typeIndex)
{
    CRegister* owner = record.m_pRegister;
    if (!owner || !owner->GetTable()) return nullptr;
    CRegister* target = owner->GetTable()->GetAt(typeIndex);
    return target && target->GetSchema() ? target : nullptr;
}

// A preset of link `fieldId` to record r, owned by `owned`; FALSE when the field is no link.
BOOL AddLinkPreset(CRegister& target, int fieldId, int r, std::vector<std::unique_ptr<CFieldType>>& owned,
                   CObArray& presets)
{
    std::unique_ptr<CFieldType> preset(target.GetSchema()->CreateFieldItem(fieldId));
    auto* link = dynamic_cast<CReferenceFieldType*>(preset.get());
    if (!link) return FALSE;
    link->SetRecordNumber(r);
    presets.Add(link);
    owned.push_back(std::move(preset));
    return TRUE;
}

} // namespace

BOOL CanAddAssociatedRecord(const CRecord& record, int typeIndex, int linkFieldId)
{
    CRegister* target = TargetRegister(record, typeIndex);
    if (!target) return FALSE;
    std::unique_ptr<CFieldType> field(target->GetSchema()->CreateFieldItem(linkFieldId));
    return dynamic_cast<CReferenceFieldType*>(field.get()) != nullptr;
}

void AddAssociatedRecord(CRecord& record, int typeIndex, int linkFieldId, int mode, DWORD presetFlags,
                         void* pContext, int otherFieldId, int otherRecord)
{
    CRegister* target = TargetRegister(record, typeIndex);
    if (!target || record.m_nRecordNumber < 0) return;
    std::vector<std::unique_ptr<CFieldType>> owned;
    CObArray presets;
    if (!AddLinkPreset(*target, linkFieldId, record.m_nRecordNumber, owned, presets)) return;
    if (otherFieldId != 0 && otherRecord >= 0 && otherRecord != CRegister::kNoRecord)
        AddLinkPreset(*target, otherFieldId, otherRecord, owned, presets);
    std::unique_ptr<CUpdateLock> lock;
    target->AddNewRecord(nullptr, &presets, presetFlags, mode, pContext, &lock, nullptr);
    if (lock) lock->Release();
}
