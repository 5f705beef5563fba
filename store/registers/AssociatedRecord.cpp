#include "store/registers/AssociatedRecord.h"

#include "platform/base/Array.h"
#include "store/records/Record.h"
#include "store/registers/Register.h"
#include "store/registers/RegisterTable.h"
#include "store/registers/UpdateLock.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"

#include <memory>

void AddAssociatedRecord(CRecord& record, int typeIndex, int linkFieldId, int mode, DWORD presetFlags,
                         void* pContext)
{
    CRegister* owner = record.m_pRegister;
    if (!owner || !owner->GetTable() || record.m_nRecordNumber < 0) return;
    CRegister* target = owner->GetTable()->GetAt(typeIndex);
    if (!target || !target->GetSchema()) return;
    std::unique_ptr<CFieldType> preset(target->GetSchema()->CreateFieldItem(linkFieldId));
    auto* link = dynamic_cast<CReferenceFieldType*>(preset.get());
    if (!link) return;
    link->SetRecordNumber(record.m_nRecordNumber);
    CObArray presets;
    presets.Add(link);
    std::unique_ptr<CUpdateLock> lock;
    target->AddNewRecord(nullptr, &presets, presetFlags, mode, pContext, &lock, nullptr);
    if (lock) lock->Release();
}
