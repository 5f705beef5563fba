#pragma once
// CAnimalSexes: every animal's sex as its record holds it, kept beside the parent links for the walks
// down the generations, which take an animal's children by its sex (a female's through the mother
// link, any other's through the father link) and so would otherwise read the record of every animal
// they pass. Not stored with the links: read from the records through one cursor when first asked for,
// and kept as records are added, changed and deleted.

#include "platform/base/Types.h"

#include <vector>

class CRegister;

class CAnimalSexes
{
public:
    // An animal whose Sex field is empty, or a number beyond the animals. A set sex is female, male or
    // unknown (kAnimalSexFemale, ...), any other value of the field read as unknown.
    static constexpr int kUnset = -1;

    BOOL IsKnown() const { return m_bKnown; }
    // Reads the Sex field of every animal of the register.
    void Read(CRegister& animals);
    // Until read again.
    void Forget();
    // Record r's sex from its record (kUnset for none); nothing while the sexes are not known.
    void Update(CRegister& animals, int r);
    // A deleted animal's.
    void Clear(int r)
    {
        if (m_bKnown && r >= 0) Set(r, kUnset);
    }

    int Get(int r) const { return r >= 0 && size_t(r) < m_sexes.size() ? m_sexes[size_t(r)] : kUnset; }

private:
    void Set(int r, int sex);

    std::vector<signed char> m_sexes;
    BOOL m_bKnown = FALSE;
};
