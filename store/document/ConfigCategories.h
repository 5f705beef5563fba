#pragma once
// The configuration-data categories: every collection of configured items a database holds (the
// document's named lists, each register's layouts, form templates and forms) addressed by a code
// from 0 to 127, through which a category is reset to its defaults or imported from another
// database. A code is a leaf, naming one collection, or a group of other codes. Codes 0 to 28 are
// the document-wide categories; 29 to 127 are nine blocks of eleven, one block per record type.

#include "platform/base/String.h"

#include <vector>

class CNamedItemType;
class CRegistersDocument;

inline constexpr int kConfigCategoryCount = 128;
inline constexpr int kAllConfigData = 0;
inline constexpr int kAllFormTemplates = 1;
inline constexpr int kLabelSheetTypesCategory = 12;
inline constexpr int kFirstBlockCategory = 29;
inline constexpr int kCategoryBlockSize = 11;

// The kinds within a record type's block, as offsets from the block's first code.
enum EConfigBlockKind
{
    kExportLayoutsKind,
    kImportLayoutsKind,
    kReportLayoutsKind,
    kAllTemplatesKind,
    kDocumentTemplatesKind,
    kTextTemplatesKind,
    kHtmlTemplatesKind,
    kAllFormsKind,
    kDocumentFormsKind,
    kTextFormsKind,
    kHtmlFormsKind,
};

// The display name with its terms substituted; empty outside 0 to 127.
CString GetConfigCategoryName(int code);

// The leaves the code stands for, in the order they are reached: a group is replaced by its
// members appended at the end, the HTML categories of record types without HTML forms are dropped.
// hasTemplates, when given, says whether a form template category is among them.
std::vector<int> ExpandConfigCategory(int code, BOOL* hasTemplates = nullptr);

// Whether the category stands for any collection, which enables its reset and import commands.
BOOL CanResetConfigData(int code);
BOOL CanImportConfigData(int code);

// Whether a leaf is a form template category, whose entries with a text are the user's own.
BOOL IsTemplateCategory(int code);

// The collection of a leaf in the document; null for a group, a void code, or a collection the
// document does not hold (a document made without its named lists, a missing register).
CNamedItemType* GetConfigCollection(CRegistersDocument& document, int code);
