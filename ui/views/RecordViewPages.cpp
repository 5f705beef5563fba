/*
 * Registers with CRecord a callback that adds a blank page under the given title to a container.
 */
#include "ui/views/RecordViewPages.h"

#include "store/records/Record.h"
#include "ui/views/PlaceholderViews.h"
#include "ui/views/TabContainer.h"

void InstallRecordViewPages()
{
    CRecord::SetFormPageAdder([](CTabContainer& container, LPCTSTR title, CCreateContext* context) {
        container.AddPage(-1, title, RUNTIME_CLASS(CBlankPageView), context);
    });
}
