#include "store/registers/RecordChoice.h"

namespace {

CRecordChooser g_recordChooser = nullptr;

} // namespace

CRecordChooser SetRecordChooser(CRecordChooser chooser)
{
    CRecordChooser previous = g_recordChooser;
    g_recordChooser = chooser;
    return previous;
}

BOOL ChooseRecord(CRegister& reg, const CRecordChoiceRequest& request, int& chosen)
{
    return g_recordChooser ? g_recordChooser(reg, request, chosen) : FALSE;
}
