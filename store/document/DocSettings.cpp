#include "store/document/DocSettings.h"

#include "persist/CommaText.h"
#include "persist/PathSpelling.h"
#include "persist/RegistryKey.h"
#include "platform/base/Registry.h"
#include "platform/base/SettingsFile.h"

#include <cctype>

IMPLEMENT_DYNAMIC(CDocSettings, CObject)

namespace {

// Zoom positions of settings written before "Schema" existed, in the zoom list of today; any other
// old position becomes 18.
constexpr int kOldZoomPositions[] = {0, 1, 5, 6, 8, 10, 12, 14, 15, 16, 17, 18, 19, 20};
constexpr int kUnknownOldZoom = 18;
constexpr DWORD kSettingsSchema = 1;
// Below the registry root: one key of values per database.
constexpr const char* kSettingsRoot = "\\DocSettings\\";
// In a key name made of a path: the escape, followed by the small letter of a capital, by itself, or
// by this for a backslash.
constexpr char kKeyEscape = '^';
constexpr char kEscapedBackslash = '|';

CString FileNameOf(const CString& path)
{
    return path.Mid(path.ReverseFind('/') + 1);
}

void ExchangeStringArray(const CRegistryKey& key, BOOL load, LPCTSTR name, CStringArray& texts)
{
    if (!load) {
        key.WriteText(name, EncodeStringList(texts));
        return;
    }
    CString text;
    if (!key.ReadText(name, text) || !DecodeStringList(text, texts)) texts.RemoveAll();
}

void ExchangeNumberArray(const CRegistryKey& key, BOOL load, LPCTSTR name, CDWordArray& numbers)
{
    if (!load) {
        key.WriteText(name, EncodeIntList(numbers));
        return;
    }
    CString text;
    if (!key.ReadText(name, text) || !DecodeIntList(text, numbers)) numbers.RemoveAll();
}

// Spaces, an optional minus sign, at least one digit, then nothing but spaces.
BOOL ParseRecordNumberText(const CString& text, int& number)
{
    const char* p = text;
    while (*p == ' ')
        ++p;
    const bool negative = *p == '-';
    if (negative) ++p;
    if (!std::isdigit(static_cast<unsigned char>(*p))) return FALSE;
    long long value = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        value = value * 10 + (*p++ - '0');
        if (value > 0x7FFFFFFF) return FALSE;
    }
    while (*p == ' ')
        ++p;
    if (*p) return FALSE;
    number = int(negative ? -value : value);
    return TRUE;
}

void CopyRecentList(CRecentList* entry, const CRecentList& list)
{
    if (!entry) return;
    entry->m_nMode = list.m_nMode;
    entry->m_items.Copy(list.m_items);
    entry->m_nMax = list.m_nMax;
}

CString IndexPositionKey(int type, LPCTSTR indexName)
{
    CString key;
    key.Format("%d_%s", type, indexName);
    return key;
}

} // namespace

void CDocSettings::Reset()
{
    m_lastIndex.RemoveAll();
    m_dataView.RemoveAll();
    for (int kind = 0; kind < kFormKinds; ++kind) {
        m_lastForm[kind].RemoveAll();
        m_formSavedAs[kind].RemoveAll();
    }
    m_exportData.RemoveAll();
    m_reportData.RemoveAll();
    m_textFormPrint.RemoveAll();
    m_importData.RemoveAll();
    m_zoom.RemoveAll();
    m_indexPositions.RemoveAll();
    m_docFormPrintLists.clear();
    m_textFormPrintLists.clear();
    m_nInconsistencyChecks = 0;
}

void CDocSettings::Exchange(const CRegistryKey& key, BOOL load)
{
    DWORD schema = 0;
    if (load) {
        if (!key.ReadDword("Schema", schema)) schema = 0;
    } else {
        key.WriteDword("Schema", kSettingsSchema);
    }
    ExchangeStringArray(key, load, "Indexes", m_lastIndex);
    ExchangeNumberArray(key, load, "DataViews", m_dataView);
    for (int kind = 0; kind < kFormKinds; ++kind) {
        CString name;
        name.Format("Form_%d", kind);
        ExchangeStringArray(key, load, name, m_lastForm[kind]);
        name.Format("FormSavedAs_%d", kind);
        ExchangeStringArray(key, load, name, m_formSavedAs[kind]);
    }
    ExchangeStringArray(key, load, "ExportData", m_exportData);
    ExchangeStringArray(key, load, "ReportData", m_reportData);
    ExchangeStringArray(key, load, "TextFormPrintData", m_textFormPrint);
    ExchangeStringArray(key, load, "ImportTextData", m_importData);
    ExchangeNumberArray(key, load, "Zooms", m_zoom);
    if (load && schema < kSettingsSchema) {
        for (INT_PTR n = 0; n < m_zoom.GetSize(); ++n) {
            const DWORD old = m_zoom[n];
            m_zoom[n] = old < std::size(kOldZoomPositions) ? DWORD(kOldZoomPositions[old]) : kUnknownOldZoom;
        }
    }
    ExchangeLists(key, load, "MRUDocFormPrint_%d", m_docFormPrintLists);
    ExchangeLists(key, load, "MRUTextFormPrint_%d", m_textFormPrintLists);
    ExchangeIndexPositions(key, load);
    if (load) {
        if (!key.ReadDword("InconsistencyChecks", m_nInconsistencyChecks)) m_nInconsistencyChecks = 0;
    } else {
        key.WriteDword("InconsistencyChecks", m_nInconsistencyChecks);
    }
}

void CDocSettings::ExchangeLists(const CRegistryKey& key, BOOL load, LPCTSTR nameFormat, CRecentLists& lists)
{
    CString name;
    if (!load) {
        for (size_t n = 0; n < lists.size(); ++n) {
            name.Format(nameFormat, int(n));
            key.WriteText(name, lists[n]->ToText());
        }
        return;
    }
    lists.clear();
    for (int n = 0;; ++n) {
        name.Format(nameFormat, n);
        CString text;
        auto list = std::make_unique<CRecentList>();
        if (!key.ReadText(name, text) || !list->FromText(text)) break;
        lists.push_back(std::move(list));
    }
}

void CDocSettings::ExchangeIndexPositions(const CRegistryKey& key, BOOL load)
{
    CStringArray pairs;
    if (!load) {
        CString name;
        int record = 0;
        for (POSITION pos = m_indexPositions.GetStartPosition(); pos;) {
            m_indexPositions.GetNextAssoc(pos, name, record);
            pairs.Add(name);
            pairs.Add(IntToText(record));
        }
        key.WriteText("IndexPositions", EncodeStringList(pairs));
        return;
    }
    m_indexPositions.RemoveAll();
    CString text;
    if (!key.ReadText("IndexPositions", text) || !DecodeStringList(text, pairs)) return;
    if (pairs.GetSize() % 2 != 0) return;
    for (INT_PTR n = 0; n < pairs.GetSize(); n += 2) {
        int record = 0;
        if (ParseRecordNumberText(pairs[n + 1], record)) m_indexPositions.SetAt(pairs[n], record);
    }
}

CString CDocSettings::GetKeyPath(LPCTSTR path)
{
    CString fullPath = path ? path : "";
    if (FileNameOf(fullPath).IsEmpty()) return CString();
    if (fullPath[0] != '/') {
        CString folder;
        if (!GetCurrentFolderPath(&folder)) return CString();
        fullPath = folder + "/" + fullPath;
    }
    // Key names match ignoring the case of ASCII letters and a backslash divides them, while a path may
    // hold both: capitals and backslashes are spelled with an escape, so that two paths never meet in
    // one key. The escape is spelled likewise; every other byte stands for itself.
    CString name;
    for (int i = 0; i < fullPath.GetLength(); ++i) {
        const char c = fullPath[i];
        if (c >= 'A' && c <= 'Z') {
            name += kKeyEscape;
            name += char(c - 'A' + 'a');
        } else if (c == '\\') {
            name += kKeyEscape;
            name += kEscapedBackslash;
        } else if (c == kKeyEscape) {
            name += kKeyEscape;
            name += kKeyEscape;
        } else {
            name += c;
        }
    }
    // A key name holds at most 255 characters: a long path goes down as many levels as it needs. The
    // name has no backslash of its own, so the levels joined give it back whole. It begins with the
    // path's "/", which no file name holds, so it is never the key of a file name alone.
    CString keyPath = kSettingsRoot;
    for (int start = 0; start < name.GetLength(); start += kMaxSettingsKeyNameLength)
        keyPath += (start > 0 ? "\\" : "") + name.Mid(start, kMaxSettingsKeyNameLength);
    return keyPath;
}

CString CDocSettings::GetSharedKeyPath(LPCTSTR path)
{
    CString fileName = FileNameOf(path ? path : "");
    fileName.MakeLower();
    return fileName.IsEmpty() ? CString() : kSettingsRoot + fileName;
}

void CDocSettings::LoadOrSave(LPCTSTR path, BOOL load)
{
    const CString keyPath = GetKeyPath(path);
    if (keyPath.IsEmpty()) return;
    CRegistryKey key;
    if (load) {
        // A database without values of its own yet takes those an earlier version kept for every
        // database of its file name, so that nothing stored then is lost; its own are written from then
        // on. With neither key, every value reads as missing from the unopened key: an open writes
        // nothing to the settings file, and keeps no value of the database open before.
        if (!CRegistryKey::Open(keyPath, key, TRUE, KEY_READ))
            CRegistryKey::Open(GetSharedKeyPath(path), key, TRUE, KEY_READ);
        Exchange(key, TRUE);
        return;
    }
    // One replacement of the settings file for the key and every value that changed, not one for each.
    CRegistryBatch batch;
    if (CRegistryKey::Open(keyPath, key, FALSE, KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE))
        Exchange(key, FALSE);
}

void CDocSettings::SetDataView(int type, int page)
{
    if (type >= 0) m_dataView.SetAtGrow(type, DWORD(page));
}

CString CDocSettings::GetLastForm(int kind, int type) const
{
    return kind >= 0 && kind < kFormKinds ? TextAt(m_lastForm[kind], type) : CString();
}

void CDocSettings::SetLastForm(int kind, int type, LPCTSTR name)
{
    if (kind >= 0 && kind < kFormKinds) SetTextAt(m_lastForm[kind], type, name);
}

CString CDocSettings::GetFormSavedAs(int kind, int type) const
{
    return kind >= 0 && kind < kFormKinds ? TextAt(m_formSavedAs[kind], type) : CString();
}

void CDocSettings::SetFormSavedAs(int kind, int type, LPCTSTR path)
{
    if (kind >= 0 && kind < kFormKinds) SetTextAt(m_formSavedAs[kind], type, path);
}

void CDocSettings::SetZoom(int type, int zoom)
{
    if (type < 0) return;
    while (m_zoom.GetSize() <= type)
        m_zoom.Add(kGrowZoom);
    m_zoom[type] = DWORD(zoom);
}

void CDocSettings::SetDocFormPrintList(int type, const CRecentList& list)
{
    CopyRecentList(GetDocFormPrintList(type), list);
}

void CDocSettings::SetTextFormPrintList(int type, const CRecentList& list)
{
    CopyRecentList(GetTextFormPrintList(type), list);
}

int CDocSettings::GetIndexPosition(int type, LPCTSTR indexName) const
{
    int record = kNoIndexPosition;
    return m_indexPositions.Lookup(IndexPositionKey(type, indexName), record) ? record : kNoIndexPosition;
}

void CDocSettings::SetIndexPosition(int type, LPCTSTR indexName, int record)
{
    m_indexPositions.SetAt(IndexPositionKey(type, indexName), record);
}

CString CDocSettings::TextAt(const CStringArray& texts, int type)
{
    return type >= 0 && type < texts.GetSize() ? texts[type] : CString();
}

void CDocSettings::SetTextAt(CStringArray& texts, int type, LPCTSTR text)
{
    if (type >= 0) texts.SetAtGrow(type, text);
}

int CDocSettings::NumberAt(const CDWordArray& numbers, int type, int absent)
{
    return type >= 0 && type < numbers.GetSize() ? int(numbers[type]) : absent;
}

CRecentList* CDocSettings::ListAt(CRecentLists& lists, int type)
{
    if (type < 0) return nullptr;
    while (lists.size() <= size_t(type))
        lists.push_back(std::make_unique<CRecentList>());
    return lists[size_t(type)].get();
}
