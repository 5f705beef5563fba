#include "store/registers/FieldReferences.h"

#include "store/registers/FieldValueRef.h"
#include "store/registers/Register.h"
#include "store/schema/FieldType.h"
#include "store/records/Record.h"
#include "store/schema/RecordSchema.h"
#include "store/schema/ReferenceField.h"
#include "text/AnsiChars.h"

namespace {

DocumentFieldResolver g_pDocumentFieldResolver = nullptr;
NameMarkupExpander g_pNameMarkupExpander = nullptr;

BOOL BeginsWithKey(const CString& text, const CString& key)
{
    const int length = key.GetLength();
    if (length == 0 || text.GetLength() < length) return FALSE;
    for (int i = 0; i < length; ++i)
        if (AnsiToUpper(BYTE(text[i])) != AnsiToUpper(BYTE(key[i]))) return FALSE;
    return TRUE;
}

// The record a link field of record r points to; none when the link is empty or r has no record.
int LinkedRecord(CRegister& reg, int r, int linkField)
{
    const CFieldValueRef link(reg, r, linkField, CFieldType::kCurrentValues);
    const auto* pValue = DynamicDowncast<CReferenceFieldType>(link.Get());
    return pValue && !pValue->m_bEmpty ? pValue->m_nRecord : CRegister::kNoRecord;
}

// How deep angle fields are open inside each other.
int g_nFieldNesting = 0;

} // namespace

int FindLinkKey(const CRecordSchema& schema, const CString& text)
{
    // Finish ordered the keys by length, shortest first.
    for (INT_PTR k = schema.m_linkKeys.GetSize() - 1; k >= 0; --k)
        if (BeginsWithKey(text, schema.m_linkKeys[k])) return int(k);
    return -1;
}

BOOL FollowsWithDots(const CString& text, int at)
{
    return text.GetLength() >= at + 2 && text[at] == '.' && text[at + 1] == '.';
}

CRegister* GetLinkTarget(CRegister& reg, int linkField)
{
    const CRecordSchema& schema = *reg.GetSchema();
    const int linkId = schema.m_linkIdByField[linkField];
    if (linkId < 0 || linkId >= CRecordSchema::kLinkIdCount) return nullptr;
    return reg.GetSiblingRegister(schema.m_targetByLinkId[linkId]);
}

CFieldNestingGuard::CFieldNestingGuard()
{
    ++g_nFieldNesting;
}

CFieldNestingGuard::~CFieldNestingGuard()
{
    --g_nFieldNesting;
}

BOOL CFieldNestingGuard::IsAtLimit()
{
    return g_nFieldNesting >= CRegister::kMaxFieldNesting;
}

BOOL StepLinkPrefix(CRegister& reg, int r, CString& text, CRegister*& pNextRegister, int& nextRecord)
{
    const CRecordSchema& schema = *reg.GetSchema();
    const int k = FindLinkKey(schema, text);
    if (k < 0) return FALSE;
    const int keyLength = schema.m_linkKeys[k].GetLength();
    if (FollowsWithDots(text, keyLength)) {
        pNextRegister = &reg;
        nextRecord = r;
        text = text.Mid(keyLength + 2);
        return TRUE;
    }
    const int linkField = int(schema.m_linkFieldsByKey[k]);
    const int linked = LinkedRecord(reg, r, linkField);
    CRegister* pTarget = GetLinkTarget(reg, linkField);
    // A link from a file may name a number without a record: it reads as an empty link.
    if (linked == CRegister::kNoRecord || !pTarget || !pTarget->HasRecord(linked)) return FALSE;
    pNextRegister = pTarget;
    nextRecord = linked;
    text = text.Mid(keyLength);
    return TRUE;
}

BOOL ResolveLinkPath(LPCTSTR path, CRegister* reg, int r, CRegister** pReached, int* pReachedRecord)
{
    if (!path || !*path || !reg || r < 0 || r >= CRegister::kNoRecord || !reg->HasRecord(r)) return FALSE;
    // Every step takes a key off the path, so the walk ends.
    CString rest(path);
    while (!rest.IsEmpty()) {
        CRegister* next = nullptr;
        int nextRecord = CRegister::kNoRecord;
        if (!StepLinkPrefix(*reg, r, rest, next, nextRecord)) return FALSE;
        reg = next;
        r = nextRecord;
    }
    if (pReached) *pReached = reg;
    if (pReachedRecord) *pReachedRecord = r;
    return TRUE;
}

void ResolveFieldText(CString& out, CRegister& reg, int r, LPCTSTR text, int options)
{
    out.Empty();
    if (!text || !*text) return;
    // Every step takes a key or a prefix off the text, so the walk ends; a link from a file may name a
    // number without a record, which reads as empty.
    CRegister* pRegister = &reg;
    int record = r;
    CString rest(text);
    for (;;) {
        const CRecordSchema& schema = *pRegister->GetSchema();
        const int k = FindLinkKey(schema, rest);
        if (k < 0) {
            CRegister* pLinked = nullptr;
            int linked = CRegister::kNoRecord;
            const int length = rest.GetLength();
            if (!pRegister->GetPrototype()->ResolveIndexedLink(record, rest, linked, pLinked)) break;
            // A prefix that names no record reads as empty, and one that took nothing off would loop.
            if (linked == CRegister::kNoRecord || !pLinked || rest.GetLength() >= length) return;
            pRegister = pLinked;
            record = linked;
            continue;
        }
        const int keyLength = schema.m_linkKeys[k].GetLength();
        if (FollowsWithDots(rest, keyLength)) {
            rest = rest.Mid(keyLength + 2);
            continue;
        }
        const int linkField = int(schema.m_linkFieldsByKey[k]);
        int next = CRegister::kNoRecord;
        if (record != CRegister::kNoRecord) {
            if (!pRegister->HasRecord(record)) return;
            next = LinkedRecord(*pRegister, record, linkField);
            if (next == CRegister::kNoRecord) return;
        }
        CRegister* pTarget = GetLinkTarget(*pRegister, linkField);
        if (!pTarget) return;
        pRegister = pTarget;
        record = next;
        rest = rest.Mid(keyLength);
    }
    out = pRegister->ResolveFieldReference(record, rest, options);
}

void SetDocumentFieldResolver(DocumentFieldResolver resolver)
{
    g_pDocumentFieldResolver = resolver;
}

CString ResolveDocumentField(const CRegister* pRegister, LPCTSTR name, const CStringArray& arguments,
                             int options)
{
    return g_pDocumentFieldResolver ? g_pDocumentFieldResolver(pRegister, name, arguments, options)
                                    : CString();
}

void SetNameMarkupExpander(NameMarkupExpander expander)
{
    g_pNameMarkupExpander = expander;
}

CString ExpandNameMarkup(const CString& text)
{
    if (!g_pNameMarkupExpander || text.Find('[') < 0) return text;
    return g_pNameMarkupExpander(text);
}
