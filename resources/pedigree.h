#pragma once
// Ids of the pedigree analysis texts (pedigree.rc2).

#define IDS_PEDIGREE_BUILDING_LINKAGE 10400
#define IDS_PEDIGREE_CIRCULARITY_HEADING 10401
#define IDS_PEDIGREE_TOO_MANY_ANCESTORS 10402
