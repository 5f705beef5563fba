#pragma once
// The stock document forms of the animal, mating and trial-mating record types: ready-made stud
// cards, agreements, certificates, pedigrees and inbreeding analyses that live in the program rather
// than in a database. Each record type hands its table to its record schema, which offers the forms
// under their template names among the templates and under their form names among the forms of a new
// database, and supplies their texts when they are opened.

#include "store/schema/BuiltInItems.h"

#include <deque>
#include <vector>

// The pictures of the list picture strip the stock forms show.
enum EStockFormIcon
{
    kStockIconAgreement = 38,
    kStockIconPedigree = 41,
    kStockIconMatingCertificate = 47,
    kStockIconTrialMatingPedigree = 48,
    kStockIconInbreedingAnalysis = 81,
    kStockIconStudCard = 119,
};

// The availability of a stock form offered at every Windows level.
inline constexpr DWORD kOfferedAlways = 0;

// One stock form as the tables below list it; a null form name is the template name.
struct CStockFormRow
{
    LPCTSTR m_templateName;
    LPCTSTR m_formName;
    int m_icon;
    DWORD m_availability;
};

// An inbreeding analysis: one name, its picture, always offered.
constexpr CStockFormRow StockAnalysis(LPCTSTR name)
{
    return {name, nullptr, kStockIconInbreedingAnalysis, kOfferedAlways};
}

// A record type's stock forms, all of them document forms, in table order, with their texts.
class CStockFormTable
{
public:
    // The texts are read from the resources of the record type's folder, one per row in order.
    CStockFormTable(LPCTSTR folder, const std::vector<CStockFormRow>& rows);
    CStockFormTable(const CStockFormTable&) = delete;
    CStockFormTable& operator=(const CStockFormTable&) = delete;

    const CTemplateTableEntry* GetEntries() const { return m_entries.data(); }
    int GetCount() const { return int(m_entries.size()); }

private:
    std::deque<CString> m_texts; // the entries point at these, which never move
    std::vector<CTemplateTableEntry> m_entries;
};

// The tables, made on first use and kept for the run.
const CStockFormTable& AnimalStockForms();
const CStockFormTable& MatingStockForms();
const CStockFormTable& TrialMatingStockForms();
