/*
 * Supplies the record class and schema that fill the vaccinations' place in the test table without
 * any fields.
 */
#include "tests/records/matings/MatingTestDatabase.h"

namespace {

class CStandInRecord : public CRecord
{
    DECLARE_DYNCREATE(CStandInRecord)
public:
    CStandInRecord()
    {
        m_pSchema = &VaccinationStandIn();
        SizeValueArrays();
    }
    CRecord* Clone() const override { return new CStandInRecord; }
};

IMPLEMENT_DYNCREATE(CStandInRecord, CRecord)

} // namespace

const CRecordSchema& VaccinationStandIn()
{
    static CRecordSchema* schema = [] {
        auto* s = new CRecordSchema;
        s->m_strTypeName = "JabRec";
        s->m_pRecordClass = RUNTIME_CLASS(CStandInRecord);
        s->Finish();
        return s;
    }();
    return *schema;
}
