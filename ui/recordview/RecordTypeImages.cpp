#include "ui/recordview/RecordTypeImages.h"

#include "resources/record_list.h"

#include <iterator>

namespace {

// By register number.
constexpr UINT kGoToRegisterIds[] = {ID_GOTO_CONTACTS,     ID_GOTO_ANIMALS,       ID_GOTO_MATINGS,
                                     ID_GOTO_VACCINATIONS, ID_GOTO_TRIAL_MATINGS, ID_GOTO_VET_RECORDS,
                                     ID_GOTO_APPOINTMENTS, ID_GOTO_ACCOUNTS,      ID_GOTO_SHOWS};
// The record types' pictures follow one another in the strip from this one on.
constexpr int kFirstRecordTypeImage = 100;

bool IsProgramRegister(int registerNumber)
{
    return registerNumber >= 0 && registerNumber < int(std::size(kGoToRegisterIds));
}

} // namespace

UINT GoToRegisterCommand(int registerNumber)
{
    return IsProgramRegister(registerNumber) ? kGoToRegisterIds[registerNumber] : 0;
}

int RegisterImageValue(int registerNumber)
{
    return IsProgramRegister(registerNumber) ? (kFirstRecordTypeImage + registerNumber) << 8 : -1;
}
