#pragma once
// CVetHook: the vet register's hook. For every vet record added or changed by the user it runs the
// visit's follow-ups in order: the usual-vet offer for an animal without one, the offer of an accounting
// record for the vet fee (asked again only when the fee changes) and the offer of a follow-up
// appointment in the diary. A record without an animal, a vet or a dated visit gets none. Updates of
// mode 1 (imports, the show records wizard) bring none.

#include "store/registers/FollowUpHook.h"

class CVetHook : public CFollowUpHook
{
    DECLARE_DYNAMIC(CVetHook)
public:
    // Watches the fee.
    explicit CVetHook(CRegister* pRegister);

protected:
    void ProcessFollowUps(const CFollowUpItem& item) override;
};
