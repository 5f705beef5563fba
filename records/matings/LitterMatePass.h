#pragma once
// A litter-mate pass: while one lives, the litter of each mating is built once and kept for every
// numbered litter-mate code and count that asks for it again, so that a form of many "LitterMate<n>"
// codes builds each litter once. A pass lasts one rendering of a form or one building of a menu, in
// which no record changes; a database inside an update builds no litter at all. Passes nest; the kept
// litters go when the outermost one ends.

class CRecordIndex;
class CRegister;

class CLitterMatePass
{
public:
    CLitterMatePass();
    ~CLitterMatePass();
    CLitterMatePass(const CLitterMatePass&) = delete;
    CLitterMatePass& operator=(const CLitterMatePass&) = delete;

    // Whether a pass is open.
    static bool IsOpen();
    // The kept litter of mating r of the register (the whole one or the registration one); null when
    // none is kept.
    static const CRecordIndex* Find(const CRegister* matings, int r, bool registrationOnly);
    // Keeps the litter, which the pass owns from now on; nothing, and the litter deleted, without a pass.
    static const CRecordIndex* Keep(const CRegister* matings, int r, bool registrationOnly,
                                    CRecordIndex* litter);
};
