/*
 * Keeps one shared set of tables that is filled by the first call and rewritten in place by a
 * refill, so references handed out earlier see the new words. The order of the entries is the
 * meaning of a choice, so it has to stay the same in Fill.
 */
#include "records/animals/AnimalChoiceTables.h"

#include "text/TermTable.h"

namespace {

void AddChoice(CStringArray& choices, CStringArray& names, LPCTSTR word, LPCTSTR letter)
{
    const CString text = SubstitutedTerms(word);
    choices.Add(text);
    names.Add(text + "," + SubstitutedTerms(letter));
}

void Fill(CAnimalChoiceTables& tables)
{
    // Fill also runs on tables already in use; without emptying them the new words would be
    // appended after the old.
    tables.m_sexChoices.RemoveAll();
    tables.m_sexNames.RemoveAll();
    tables.m_statusChoices.RemoveAll();
    tables.m_statusNames.RemoveAll();
    AddChoice(tables.m_sexChoices, tables.m_sexNames, "~FemaleAnimal~", "~FemaleAnimalLetter~");
    AddChoice(tables.m_sexChoices, tables.m_sexNames, "~MaleAnimal~", "~MaleAnimalLetter~");
    // The third entry stands for a sex not known; it has no name of its own.
    tables.m_sexChoices.Add(SubstitutedTerms("~Unknown~"));
    AddChoice(tables.m_statusChoices, tables.m_statusNames, "~Neuter~", "~NeuterLetter~");
    AddChoice(tables.m_statusChoices, tables.m_statusNames, "~Entire~", "~EntireLetter~");
    // A status not known shows as nothing.
    tables.m_statusChoices.Add(CString());
}

} // namespace

CAnimalChoiceTables& AnimalChoiceTables()
{
    // Made once and not deleted, so the reference stays valid until the process ends.
    static CAnimalChoiceTables* tables = [] {
        auto* made = new CAnimalChoiceTables;
        Fill(*made);
        return made;
    }();
    return *tables;
}

void RefillAnimalChoiceTables()
{
    Fill(AnimalChoiceTables());
}
