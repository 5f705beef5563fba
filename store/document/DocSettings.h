#pragma once
// CDocSettings: what the user last did with one database (the index, data view, form and zoom of
// each record type, the layouts last used, recent print choices, the record last shown in each
// index, the inconsistency checks last chosen), kept from run to run in the registry, one key per
// database file (by its whole path), and never in the database file itself.

#include "platform/base/Array.h"
#include "platform/base/Map.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "store/registers/IndexPositions.h"
#include "persist/RecentList.h"

#include <memory>
#include <vector>

class CRegistryKey;

class CDocSettings : public CObject, public CIndexPositions
{
    DECLARE_DYNAMIC(CDocSettings)
public:
    static constexpr int kFormKinds = 3; // document, text, HTML
    static constexpr int kDefaultZoom = 20;
    // What SetZoom fills the positions below the one it sets with.
    static constexpr int kGrowZoom = 18;

    CDocSettings() = default;
    ~CDocSettings() override = default;

    virtual void Reset();
    // Reads (load) or writes every value in one fixed order; a derived class calls this first.
    virtual void Exchange(const CRegistryKey& key, BOOL load);
    // Exchanges with the key of the database at path (GetKeyPath); a save makes it when missing, a load
    // never writes. A load for a database without a key of its own yet reads the key an earlier version
    // shared among every database of that file name, when there is one, and with neither reads every
    // value as missing. Nothing happens for a path without a file name; failures are silent.
    void LoadOrSave(LPCTSTR path, BOOL load);
    // "\DocSettings\" and the key name of the database at path, made of its whole path (a relative one
    // taken from the current folder), so that no two paths share a key whatever they hold; empty for a
    // path without a file name.
    static CString GetKeyPath(LPCTSTR path);
    // The key an earlier version kept the values of every database of path's file name in:
    // "\DocSettings\" and the file name in small letters; empty for a path without a file name.
    static CString GetSharedKeyPath(LPCTSTR path);

    CString GetLastIndex(int type) const { return TextAt(m_lastIndex, type); }
    void SetLastIndex(int type, LPCTSTR name) { SetTextAt(m_lastIndex, type, name); }
    int GetDataView(int type) const { return NumberAt(m_dataView, type, 0); }
    void SetDataView(int type, int page);
    CString GetLastForm(int kind, int type) const;
    void SetLastForm(int kind, int type, LPCTSTR name);
    CString GetFormSavedAs(int kind, int type) const;
    void SetFormSavedAs(int kind, int type, LPCTSTR path);
    CString GetExportLayout(int type) const { return TextAt(m_exportData, type); }
    void SetExportLayout(int type, LPCTSTR text) { SetTextAt(m_exportData, type, text); }
    CString GetReportLayout(int type) const { return TextAt(m_reportData, type); }
    void SetReportLayout(int type, LPCTSTR text) { SetTextAt(m_reportData, type, text); }
    CString GetTextFormPrint(int type) const { return TextAt(m_textFormPrint, type); }
    void SetTextFormPrint(int type, LPCTSTR text) { SetTextAt(m_textFormPrint, type, text); }
    CString GetImportLayout(int type) const { return TextAt(m_importData, type); }
    void SetImportLayout(int type, LPCTSTR text) { SetTextAt(m_importData, type, text); }
    int GetZoom(int type) const { return NumberAt(m_zoom, type, kDefaultZoom); }
    void SetZoom(int type, int zoom);
    int GetZoomCount() const { return int(m_zoom.GetSize()); }
    // The getters grow the list array to the position with empty lists; null for a negative one.
    CRecentList* GetDocFormPrintList(int type) { return ListAt(m_docFormPrintLists, type); }
    void SetDocFormPrintList(int type, const CRecentList& list);
    CRecentList* GetTextFormPrintList(int type) { return ListAt(m_textFormPrintLists, type); }
    void SetTextFormPrintList(int type, const CRecentList& list);
    int GetDocFormPrintListCount() const { return int(m_docFormPrintLists.size()); }
    int GetIndexPosition(int type, LPCTSTR indexName) const override;
    void SetIndexPosition(int type, LPCTSTR indexName, int record) override;
    int GetIndexPositionCount() const { return int(m_indexPositions.GetCount()); }

    DWORD m_nInconsistencyChecks = 0;

private:
    using CRecentLists = std::vector<std::unique_ptr<CRecentList>>;

    static CString TextAt(const CStringArray& texts, int type);
    static void SetTextAt(CStringArray& texts, int type, LPCTSTR text);
    static int NumberAt(const CDWordArray& numbers, int type, int absent);
    static CRecentList* ListAt(CRecentLists& lists, int type);
    static void ExchangeLists(const CRegistryKey& key, BOOL load, LPCTSTR nameFormat, CRecentLists& lists);
    void ExchangeIndexPositions(const CRegistryKey& key, BOOL load);

    CStringArray m_lastIndex;
    CDWordArray m_dataView;
    CStringArray m_lastForm[kFormKinds];
    CStringArray m_formSavedAs[kFormKinds];
    CStringArray m_exportData;
    CStringArray m_reportData;
    CStringArray m_textFormPrint;
    CStringArray m_importData;
    CDWordArray m_zoom;
    CMap<CString, LPCTSTR, int, int> m_indexPositions;
    CRecentLists m_docFormPrintLists;
    CRecentLists m_textFormPrintLists;
};
