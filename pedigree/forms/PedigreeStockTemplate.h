#pragma once
// The stock templates of the text and HTML pedigree form types and the filing of each template's stock
// form in a record type's schema.

#include "pedigree/forms/PedigreeColumnStyles.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <functional>
#include <vector>

class CFormType;
class CRecordSchema;
struct CFormChoice;

// The column styles of the stock templates beside the plain variety style: with the inbreeding
// coefficient, and with registration numbers.
inline constexpr int kStockInbreedingStyle = kColumnVariety | kColumnInbreeding;
inline constexpr int kStockRegNoStyle = kColumnVariety | kColumnRegNos;

// One stock template: the menu name ("Compact - 4 G", "Basic Layout - 3 G"), the template's name, the
// column style (with its inbreeding and registration number bits) and the mark the record type gives it.
struct CPedigreeStockTemplate
{
    LPCTSTR menuName;
    LPCTSTR templateName;
    int columnStyle;
    int mark;
};

// The number of generations a menu name ends with ("Compact - 10 G" has 10).
int GenerationsOfMenuName(LPCTSTR menuName);

// Files the form type in the schema, then each template that `addTemplate` accepts with its stock form,
// named by the type's title, the column style's name and the menu name.
void RegisterPedigreeFormType(CRecordSchema& schema, CFormType* type,
                              const std::vector<CPedigreeStockTemplate>& templates,
                              const std::function<BOOL(const CPedigreeStockTemplate&)>& addTemplate);

// Names a pedigree form type of the pedigree kind: its image, names, and the wizard caption of its
// medium ("Text", "HTML").
void NamePedigreeFormType(CFormType& type, int pedigreeKind, int imageIndex, LPCTSTR name, LPCTSTR title,
                          LPCTSTR medium);
// The template options and column style a choice builds with: without a style of its own the choice
// takes its template's, else the preference's.
struct CPedigreeChoiceOptions
{
    CString options;
    int columnStyle;
};
CPedigreeChoiceOptions GetPedigreeChoiceOptions(const CFormType& type, const CMapStringToString& optionsTexts,
                                                const CFormChoice& choice);
