// The records of an operation's scope, and the scope choices offered to the user.

#include "store/indexes/RecordScope.h"

#include "resources/record_scopes.h"
#include "store/indexes/RecordIndex.h"
#include "store/records/RecordSet.h"
#include "store/records/RecordStream.h"
#include "store/registers/Register.h"
#include "store/schema/RecordSchema.h"
#include "text/TermTable.h"

namespace {

void AddScopeChoice(CRecordIterator& iterator, const CString& text, int kind)
{
    iterator.m_choiceTexts.Add(text);
    iterator.m_choiceKinds.push_back(kind);
}

} // namespace

CRecordIterator::CRecordIterator(CRecordIndex* pIndex, int r, int kind)
{
    Reset();
    m_nRecord = r;
    if (pIndex) {
        m_pIndex = pIndex;
        m_pRegister = pIndex->GetRegister();
    }
    const BOOL registerTagged = m_pRegister && m_pRegister->m_tagged.GetCount() > 0;
    const BOOL indexTagged = m_pIndex && m_pIndex->GetTaggedCount() > 0;
    if (kind == kTaggedInRegister && !registerTagged) kind = kSelectedRecord;
    if (kind == kTaggedListed && !indexTagged) kind = kSelectedRecord;
    if (kind == kAutomatic) {
        if (indexTagged)
            kind = kTaggedListed;
        else if (registerTagged)
            kind = kTaggedInRegister;
        else if (m_pIndex && m_pIndex->GetCount() > 0)
            kind = kAllListed;
        else
            kind = kAllInRegister;
    }
    if (kind == kAsSelected) kind = kSelectedRecord;
    m_nKind = kind;
}

CRecordIterator& CRecordIterator::operator=(const CRecordIterator& other)
{
    m_pRegister = other.m_pRegister;
    m_pIndex = other.m_pIndex;
    m_pSet = other.m_pSet;
    m_pList = other.m_pList;
    m_nRecord = other.m_nRecord;
    m_nKind = other.m_nKind;
    m_nIndexPosition = other.m_nIndexPosition;
    m_nCursor = other.m_nCursor;
    m_nSetCursor = other.m_nSetCursor;
    m_pCurrentSet = other.m_pCurrentSet;
    m_bBackwards = other.m_bBackwards;
    return *this;
}

void CRecordIterator::Reset()
{
    m_pRegister = nullptr;
    m_pIndex = nullptr;
    m_pSet = nullptr;
    m_pList = nullptr;
    m_nRecord = kNoRecord;
    m_nKind = kSelectedRecord;
    m_nIndexPosition = -1;
    m_nCursor = kNoRecord;
    m_nSetCursor = 0;
    m_pCurrentSet = nullptr;
    m_bBackwards = FALSE;
}

void CRecordIterator::CRecordIteratorSet(CRecordSet* pSet)
{
    Reset();
    m_nKind = kGivenSet;
    m_pSet = pSet;
}

void CRecordIterator::CRecordIteratorList(const CRecordStream3* pList)
{
    Reset();
    m_nKind = kGivenList;
    m_pList = pList;
}

int CRecordIterator::Count() const
{
    switch (m_nKind) {
    case kSelectedRecord:
        return 1;
    case kTaggedListed:
        return m_pIndex ? m_pIndex->GetTaggedCount() : 0;
    case kAllListed:
        return m_pIndex ? m_pIndex->GetCount() : 0;
    case kTaggedInRegister:
        return m_pRegister ? m_pRegister->m_tagged.GetCount() : 0;
    case kAllInRegister:
        return m_pRegister ? m_pRegister->m_allocated.GetCount() : 0;
    case kGivenSet:
        return m_pSet ? m_pSet->GetCount() : 0;
    case kGivenList:
        return m_pList ? int(m_pList->GetCount()) : 0;
    default:
        return 0;
    }
}

int CRecordIterator::First(BOOL backwards)
{
    m_bBackwards = backwards;
    switch (m_nKind) {
    case kSelectedRecord:
        return m_nRecord;
    case kTaggedInRegister:
    case kGivenList:
        m_nCursor = 0;
        return Next();
    case kAllInRegister:
        m_pCurrentSet = m_pRegister ? &m_pRegister->m_allocated : nullptr;
        m_nSetCursor = 0;
        return Next();
    case kGivenSet:
        if (m_pSet) m_pCurrentSet = m_pSet;
        m_nSetCursor = 0;
        return Next();
    case kTaggedListed:
    case kAllListed:
        m_nIndexPosition = backwards && m_pIndex ? m_pIndex->GetCount() - 1 : 0;
        return Next();
    default:
        return kNoRecord;
    }
}

int CRecordIterator::Next()
{
    switch (m_nKind) {
    case kTaggedListed: {
        if (!m_pIndex) return kNoRecord;
        const int position =
            m_bBackwards ? m_pIndex->PrevTagged(m_nIndexPosition) : m_pIndex->NextTagged(m_nIndexPosition);
        if (position < 0) return kNoRecord;
        m_nIndexPosition = m_bBackwards ? position - 1 : position + 1;
        return m_pIndex->GetAt(position);
    }
    case kAllListed:
        if (!m_pIndex || m_nIndexPosition < 0 || m_nIndexPosition >= m_pIndex->GetCount()) return kNoRecord;
        return m_pIndex->GetAt(m_bBackwards ? m_nIndexPosition-- : m_nIndexPosition++);
    case kTaggedInRegister: {
        if (!m_pRegister) return kNoRecord;
        const int r = m_pRegister->m_tagged.NextMember(m_nCursor);
        if (r != CRecordSet::kNoRecord) m_nCursor = r + 1;
        return r == CRecordSet::kNoRecord ? kNoRecord : r;
    }
    case kAllInRegister:
    case kGivenSet: {
        if (!m_pCurrentSet) return kNoRecord;
        const int r = m_pCurrentSet->NextMember(m_nSetCursor);
        if (r != CRecordSet::kNoRecord) m_nSetCursor = r + 1;
        return r == CRecordSet::kNoRecord ? kNoRecord : r;
    }
    case kGivenList:
        if (!m_pList || m_nCursor < 0 || m_nCursor >= int(m_pList->GetCount())) return kNoRecord;
        return int(m_pList->GetAt(UINT(m_nCursor++)));
    default:
        return kNoRecord;
    }
}

void FillRecordScopeChoices(CRecordIterator& iterator)
{
    CRegister* pRegister = iterator.m_pRegister;
    CRecordIndex* pIndex = iterator.m_pIndex;
    if (!pRegister || !pIndex) return;
    const CRecordSchema* pSchema = pRegister->GetSchema();
    const CString singular = pSchema ? SubstitutedTerms(pSchema->m_strSingularName) : CString();
    const CString plural = pSchema ? SubstitutedTerms(pSchema->m_strPluralName) : CString();
    // The choices go into a combo box, which shows an "&" as it is: only labels and buttons double it.
    // The user knows an index by its description, which the View box shows ("Inbreeding table"); its
    // name is a key of the program's own ("bynameplusinbreeding"), empty for the list's own index.
    const CString indexName =
        pIndex->GetDescription().IsEmpty() ? pIndex->GetName() : pIndex->GetDescription();

    CString text;
    // An empty list has no selected record to offer.
    if (iterator.m_nRecord != CRecordIterator::kNoRecord) {
        text.Format(LoadedString(IDS_SCOPE_SELECTED_RECORD), LPCTSTR(singular));
        text += " (" + pRegister->GetRecordName(iterator.m_nRecord) + ")";
        AddScopeChoice(iterator, text, CRecordIterator::kSelectedRecord);
    }
    if (pIndex->GetTaggedCount() > 0) {
        text.Format(LoadedString(IDS_SCOPE_TAGGED_LISTED), LPCTSTR(plural), LPCTSTR(indexName),
                    pIndex->GetTaggedCount());
        AddScopeChoice(iterator, text, CRecordIterator::kTaggedListed);
    }
    text.Format(LoadedString(IDS_SCOPE_ALL_LISTED), LPCTSTR(plural), LPCTSTR(indexName), pIndex->GetCount());
    AddScopeChoice(iterator, text, CRecordIterator::kAllListed);
    const int tagged = pRegister->m_tagged.GetCount();
    if (tagged > 0) {
        text.Format(LoadedString(IDS_SCOPE_TAGGED_IN_DATABASE), LPCTSTR(plural), tagged);
        AddScopeChoice(iterator, text, CRecordIterator::kTaggedInRegister);
    }
    text.Format(LoadedString(IDS_SCOPE_ALL_IN_DATABASE), LPCTSTR(plural), pRegister->m_allocated.GetCount());
    AddScopeChoice(iterator, text, CRecordIterator::kAllInRegister);
}
