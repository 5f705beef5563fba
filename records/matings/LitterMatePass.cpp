/*
 * Keeps built litters in one state shared by the whole program while at least one pass object
 * lives. A caller asks Find first and, on null, builds the litter and hands it to Keep. The
 * pointers both return stay owned by that state and must not be deleted or used after the
 * outermost pass ends.
 */
#include "records/matings/LitterMatePass.h"

#include "store/indexes/RecordIndex.h"

#include <map>
#include <memory>
#include <tuple>

namespace {

using CLitterKey = std::tuple<const CRegister*, int, bool>;

// The map holds entries only while depth is above zero: Keep refuses without a pass, and the last
// destructor clears it.
struct CLitterPassState
{
    int depth = 0;
    std::map<CLitterKey, std::unique_ptr<CRecordIndex>> litters;
};

CLitterPassState& LitterPassState()
{
    static CLitterPassState state;
    return state;
}

} // namespace

CLitterMatePass::CLitterMatePass()
{
    ++LitterPassState().depth;
}

CLitterMatePass::~CLitterMatePass()
{
    CLitterPassState& state = LitterPassState();
    // With two nested passes the inner end takes depth from 2 to 1 and keeps the litters; the
    // outer end reaches 0 and frees them.
    if (--state.depth == 0) state.litters.clear();
}

bool CLitterMatePass::IsOpen()
{
    return LitterPassState().depth > 0;
}

const CRecordIndex* CLitterMatePass::Find(const CRegister* matings, int r, bool registrationOnly)
{
    const auto& litters = LitterPassState().litters;
    const auto found = litters.find({matings, r, registrationOnly});
    return found == litters.end() ? nullptr : found->second.get();
}

const CRecordIndex* CLitterMatePass::Keep(const CRegister* matings, int r, bool registrationOnly,
                                          CRecordIndex* litter)
{
    // Ownership is taken before the test, so the early return deletes the litter. After a null
    // result the caller must not touch the pointer it passed.
    std::unique_ptr<CRecordIndex> owned(litter);
    if (!IsOpen() || !litter) return nullptr;
    auto& kept = LitterPassState().litters[{matings, r, registrationOnly}];
    // A second litter under the same key destroys the first, and with it any pointer handed out
    // for that key.
    kept = std::move(owned);
    return kept.get();
}
