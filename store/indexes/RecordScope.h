#pragma once
// CRecordIterator: the records an operation on many records acts on, as the user chose them in the
// operation's scope combo box (the selected record, the tagged or all records listed in the current
// index, the tagged or all records of the database), or a given record set or list of numbers. It
// counts the records of its scope and hands out their numbers one by one.

#include "platform/base/Array.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CRecordIndex;
class CRecordSet;
class CRecordStream3;
class CRegister;

class CRecordIterator
{
public:
    static constexpr int kNoRecord = 1048576;
    enum EKind
    {
        kAsSelected = 0,
        kAutomatic = 1,
        kSelectedRecord = 2,
        kTaggedListed = 3,
        kAllListed = 4,
        kTaggedInRegister = 5,
        kAllInRegister = 6,
        kGivenSet = 7,
        kGivenList = 8,
    };

    CRecordIterator() { Reset(); }
    // Over the index's register, the kind settled by what is tagged and listed: a scope of tagged
    // records with none tagged falls back to the selected record, and kAutomatic picks the narrowest
    // scope that holds records.
    CRecordIterator(CRecordIndex* pIndex, int r, int kind);
    CRecordIterator(const CRecordIterator& other) { *this = other; }
    // The scope and the walk; never the choice texts and kinds.
    CRecordIterator& operator=(const CRecordIterator& other);

    void Reset();
    void CRecordIteratorSet(CRecordSet* pSet);
    void CRecordIteratorList(const CRecordStream3* pList);

    int Count() const;
    // The first record of the scope, or kNoRecord; `backwards` walks an index from its end.
    int First(BOOL backwards);
    // The next record, or kNoRecord at the end.
    int Next();

    CRegister* m_pRegister;
    CRecordIndex* m_pIndex;
    CRecordSet* m_pSet;
    const CRecordStream3* m_pList;
    int m_nRecord;
    int m_nKind;
    int m_nIndexPosition;
    int m_nCursor;
    int m_nSetCursor;
    CRecordSet* m_pCurrentSet;
    BOOL m_bBackwards;
    CStringArray m_choiceTexts;
    std::vector<int> m_choiceKinds;
};

// The scope choices the iterator's index and register offer, with their counts, in the order of the
// scope kinds; the tagged scopes only when something is tagged.
void FillRecordScopeChoices(CRecordIterator& iterator);
