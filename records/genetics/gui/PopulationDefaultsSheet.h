#pragma once
// The Population Defaults sheet: the allele distributions and polygene defaults of the loaded
// configuration's first genes section, each the configured one or the breeder's override. The sheet
// edits a store of its own; only OK saves it to "Genetics.Dat" and applies it to the configuration.

#include "records/genetics/engine/GeneticsStore.h"
#include "records/genetics/gui/PopulationDefaultsPages.h"
#include "ui/dialogs/MyPropertySheet.h"

class CUserGenetics;

class CPopulationDefaultsSheet : public CMyPropertySheet
{
public:
    // The pages list the genes section of the configuration's first section, which must have one.
    CPopulationDefaultsSheet(const CGeneticsConfigParser& section, CWnd* pParent);

    CGeneticsStore m_store;
    CAlleleDistributionsPage m_alleles;
    CPolygeneDefaultsPage m_polygenes;
};

// The genes section the sheet shows: that of the configuration's first section; null when there is
// none.
const CGeneticsConfigParser* GetPopulationDefaultsSection(const CUserGenetics& configuration);

// Runs the sheet over the store read from "Genetics.Dat"; with OK the store is saved and applied to
// every section of the configuration. Whether it was. A configuration without a genes section is
// refused with a message.
BOOL EditPopulationDefaults(CUserGenetics& configuration, CWnd* pParent);
