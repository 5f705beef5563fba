/*
 * Edits the population defaults on a store that belongs to the sheet and is shared by both pages.
 * The order is load, dialog, save, apply; leaving the dialog without OK returns before the last
 * two, so the edits are dropped with the sheet.
 */
#include "records/genetics/gui/PopulationDefaultsSheet.h"

#include "records/genetics/engine/UserGenetics.h"
#include "resources/genetics_population.h"
#include "ui/dialogs/MessageHelpers.h"

CPopulationDefaultsSheet::CPopulationDefaultsSheet(const CGeneticsConfigParser& section, CWnd* pParent)
    : CMyPropertySheet(IDS_POPULATION_DEFAULTS, pParent), m_alleles(m_store, section),
      m_polygenes(m_store, section)
{
    AddPage(&m_alleles);
    AddPage(&m_polygenes);
}

const CGeneticsConfigParser* GetPopulationDefaultsSection(const CUserGenetics& configuration)
{
    return configuration.GetSectionCount() > 0 ? configuration.GetSection(0).GetGenesSection() : nullptr;
}

BOOL EditPopulationDefaults(CUserGenetics& configuration, CWnd* pParent)
{
    const CGeneticsConfigParser* section = GetPopulationDefaultsSection(configuration);
    if (!section) {
        ShowWarningMsg(nullptr, 0, "%s",
                       "The genetics configuration has no genes to set population defaults for.");
        return FALSE;
    }
    CPopulationDefaultsSheet sheet(*section, pParent);
    // Loaded before DoModal, because the pages read their overrides from the store as soon as they
    // are shown.
    sheet.m_store.Load(configuration, GetGeneticsDatPath());
    if (sheet.DoModal() != IDOK) return FALSE;
    sheet.m_store.Save(configuration, GetGeneticsDatPath());
    sheet.m_store.Apply(configuration);
    return TRUE;
}
