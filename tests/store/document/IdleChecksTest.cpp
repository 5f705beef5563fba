/*
 * Counts how often a document's idle step runs the timed checks of a record type. OnIdleStep
 * reaches RunScheduledChecks through the register attached to the document, whose schema names the
 * record class. An update lock or an open update holds the checks back, and they run again once it
 * has ended.
 */
#include "store/document/RegistersDocument.h"

#include "store/registers/Register.h"
#include "store/registers/UpdateLock.h"
#include "store/schema/RecordSchema.h"
#include "tests/store/registers/RegisterFixtures.h"

#include <gtest/gtest.h>

// A record type whose timed checks count their runs.
class CIdleCheckedRecord : public CTestRegisterRecord
{
    DECLARE_DYNCREATE(CIdleCheckedRecord)
public:
    int RunScheduledChecks(CRegister*, int) override
    {
        ++s_nRuns;
        return 0;
    }
    // Static because the test never holds the object whose checks run. It outlives a test, so the
    // test sets it to 0 before counting.
    static inline int s_nRuns = 0;
};

IMPLEMENT_DYNCREATE(CIdleCheckedRecord, CTestRegisterRecord)

namespace {

const CRecordSchema& IdleCheckedSchema()
{
    // Made on the first call and never deleted, so the reference that registers receive stays
    // valid until the process ends.
    static CRecordSchema* schema = [] {
        auto* s = new CRecordSchema;
        s->AddTextField(kTestText, 0, "Name\nName\nName\nName\n20", "");
        s->Finish();
        s->m_nRecordTag = 0x9D;
        s->m_strTypeName = "Checked";
        s->m_pRecordClass = RUNTIME_CLASS(CIdleCheckedRecord);
        return s;
    }();
    return *schema;
}

class CIdleCheckedDocument : public CRegistersDocument
{
public:
    CIdleCheckedDocument() { m_register.Attach(GetRegisterTable(), IdleCheckedSchema()); }
    CRegister m_register;
};

TEST(IdleChecks, TheIdleStepRunsTheTypesChecksOutsideUpdatesOnly)
{
    CIdleCheckedDocument doc;
    CIdleCheckedRecord::s_nRuns = 0;
    doc.OnIdleStep(0);
    EXPECT_EQ(CIdleCheckedRecord::s_nRuns, 1);
    {
        // The lock ends with this block, before BeginUpdate, so the two ways of holding the checks
        // back are tried separately. The count must still be 1 after both.
        CUpdateLock lock(&doc);
        doc.OnIdleStep(0);
    }
    doc.BeginUpdate(0);
    doc.OnIdleStep(0);
    doc.EndUpdate(FALSE);
    EXPECT_EQ(CIdleCheckedRecord::s_nRuns, 1);
    doc.OnIdleStep(0);
    EXPECT_EQ(CIdleCheckedRecord::s_nRuns, 2);
}

} // namespace
