/*
 * Hands the database document a callback that loads the genetics configuration when run.
 */
#include "records/genetics/engine/GeneticsStep.h"

#include "records/genetics/engine/LoadedGenetics.h"
#include "store/document/DatabaseDocument.h"

void InstallGeneticsStep()
{
    CDatabaseDocument::SetGeneticsStep([] { LoadGeneticsConfiguration(FALSE, FALSE); });
}
