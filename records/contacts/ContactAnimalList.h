#pragma once
// The animal lists of a contact's forms: the animals sold to, bought from, owned by or bred by the
// contact as a plain-text table with a count line, one row an animal, sorted by name, date of birth,
// father, mother or breed. A form asks for one through a computed field of the contact ("SoldTo"
// with the argument "Name", and so on); the contact type's animal-list stock forms are built on them.

#include "platform/base/String.h"
#include "values/PartialDate.h"

#include <vector>

class CRegister;

// Which list a field asks for.
struct CContactAnimalListSpec
{
    enum EKind
    {
        kSoldTo = 0,
        kBoughtFrom = 1,
        kOwnedBy = 2,
        kBredBy = 3,
    };
    enum ESort
    {
        kByName = 0,
        kByDateOfBirth = 1,
        kByFather = 2,
        kByMother = 3,
        kByBreed = 4,
    };
    static constexpr int kKindCount = 4;
    static constexpr int kSortCount = 5;

    int m_nKind = kBredBy;
    int m_nSort = kByName;
    // The link id by which the animals point at the contact.
    int m_nLinkId = 5;

    // TRUE for the keys "SoldTo", "BoughtFrom", "OwnedBy" and "BredBy" in any letter case, setting the
    // kind; the first argument, when it names a sort ("Name", "DateOfBirth", "Father", "Mother",
    // "Type", any case), sets the sort, else the sort is by name. FALSE for any other key.
    BOOL Parse(LPCTSTR key, LPCTSTR arguments);
};

// The field key ("SoldTo"), list name ("Sold To") and term ("~SoldTo~") of a kind, and the argument
// key ("Name"), stock-form caption and term of a sort.
LPCTSTR AnimalListKindKey(int kind);
LPCTSTR AnimalListKindName(int kind);
LPCTSTR AnimalListKindTerm(int kind);
LPCTSTR AnimalListSortKey(int sort);
LPCTSTR AnimalListSortCaption(int sort);
LPCTSTR AnimalListSortTerm(int sort);

// One animal of a list.
struct CAnimalListRow
{
    CString m_strName; // as stored
    CPartialDate m_dateOfBirth;
    CString m_strSexLetter;
    CString m_strShownName; // short title, name and suffix
    CString m_strFatherName;
    CString m_strFatherShownName;
    CString m_strMotherName;
    CString m_strMotherShownName;
    CString m_strBreed;
};

// Fills the row of animal r. The contact library reads the stored fields; the animal type installs a
// filler that adds the shown names and the sex letter, which only it knows how to make. Null puts the
// stored fields' filler back.
using CAnimalListRowFiller = void (*)(CRegister& animals, int r, CAnimalListRow& row);
void SetAnimalListRowFiller(CAnimalListRowFiller filler);
// The stored fields: the names (the shown ones as the stored ones), the date of birth and the breed.
void FillAnimalListRowFromFields(CRegister& animals, int r, CAnimalListRow& row);

// Sorts by the sort's order. By date of birth: the later year, then month, then day first, a missing
// part after the known ones, then by name; by name byte by byte; by father, mother or breed accents
// folded, an empty text last.
void SortAnimalListRows(std::vector<CAnimalListRow>& rows, int sort);
// The count line, a blank line and the table: the sort's column first, then Name, Sex, Date of
// birth, Breed, Father and Mother without the one already placed; each column as wide as its largest
// cell plus 2, brace codes left out of the cells. Lines end with line feeds.
CString FormatAnimalListTable(const std::vector<CAnimalListRow>& rows, int sort);
// The list of the contact's animals; empty for no record.
CString BuildContactAnimalList(const CContactAnimalListSpec& spec, CRegister& contacts, int contact);

// The kind and sort of stock form n of the animal-list form types; an invalid number stands for Bred By
// sorted by name.
void DecodeAnimalListFormNumber(int formNumber, int& kind, int& sort);
// The text of stock form n, titled by the markup.
CString GetAnimalListFormText(LPCTSTR titleMarkup, int formNumber);
