#pragma once
// The two long help texts of a category of sample forms, as printf formats: the first takes the
// plural name in lower case, again, the plural name, again, and in lower case; the second the
// singular in lower case, the plural in lower case, the singular in lower case, the singular, the
// plural in lower case and the singular in lower case twice. Both hold term placeholders, substituted
// when the text is shown.

extern const char kFormCategoryHelpMerge[];
extern const char kFormCategoryHelpCopy[];
