#pragma once
// Files a record type's pedigree cover sheet form type in its schema: the layouts each overall style
// offers, and the ready-made cover sheets listed in the record type's forms.

#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <vector>

class CCoverSheetFormType;
class CRecordSchema;

struct CCoverSheetStyle
{
    int code;        // a column style code
    CString name;    // its name in the style lists
    BOOL allLayouts; // offers every layout marked for all styles
};

struct CCoverSheetReadyForm
{
    int columnStyle;
    LPCTSTR layoutName;  // one of the form type's stock layouts
    LPCTSTR displayName; // shown after the form type's title and " - "
    BOOL makeDefault;
};

// The schema owns the form type from now on. A style offers a layout when both are marked for all,
// or when a ready-made form of that style has that layout.
void RegisterCoverSheetForms(CRecordSchema& schema, CCoverSheetFormType* type,
                             const std::vector<CCoverSheetStyle>& styles,
                             const std::vector<CCoverSheetReadyForm>& readyForms);
