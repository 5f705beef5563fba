#pragma once
// Test helper: links whose records are animals of the linking record's own type (fathers, say); no
// linked record is ever read, for tests of setting up keys and conditions on a link.

#include "store/schema/LinkedRecords.h"
#include "store/schema/RecordSchema.h"

#include <memory>

class CSelfLinkedAnimals : public CLinkedRecords
{
public:
    const CRecordSchema* GetLinkedSchema(const CRecordSchema& schema, int) override { return &schema; }
    std::unique_ptr<CLinkedFieldValue> ReadLinkedValue(const CRecordSchema&, int, int, int, int) override
    {
        return nullptr;
    }
    CString GetLinkedRecordName(const CRecordSchema&, int, int) override { return {}; }
};
