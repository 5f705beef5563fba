#pragma once
// CVaccinationHook: the vaccination register's hook. For every vaccination record added or changed by
// the user it offers the usual vet for an animal without one, then a vet record of the visit (the same
// animal, vet and date, summarised by the vaccinations given), warning when one was added before. A
// record without an animal, a vet or a dated visit gets neither. Updates of mode 1 (imports, the show
// records wizard) bring none.

#include "store/registers/FollowUpHook.h"

class CVaccinationHook : public CFollowUpHook
{
    DECLARE_DYNAMIC(CVaccinationHook)
public:
    // Watches no value: every change offers the vet record again.
    explicit CVaccinationHook(CRegister* pRegister) : CFollowUpHook(pRegister, nullptr) {}

protected:
    void ProcessFollowUps(const CFollowUpItem& item) override;
};
