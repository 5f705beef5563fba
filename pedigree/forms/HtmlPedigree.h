#pragma once
// The HTML pedigree page: a title row, a row of the subject's details (and picture), then a table of
// ancestors in which each generation is a column and each ancestor a cell spanning the rows of its own
// ancestors. It is written as the markup of an HTML form: field references that the form fills from
// the record when shown, with every value escaped, so that nothing a record holds becomes HTML.

#include "pedigree/forms/HtmlPedigreeStyle.h"
#include "platform/base/String.h"

// The style a stock form's options text makes of the type's style: letters "a" (ancestors' pictures on
// white), "g" (gender-coded cells), "p" (the subject's picture on white), then a number of generations
// from 1 to 6, which applies the column style; another number is ignored.
CHtmlPedigreeStyle ApplyHtmlPedigreeOptions(const CHtmlPedigreeStyle& style, int pedigreeKind,
                                            LPCTSTR options, int columnStyle);

// The whole page for the pedigree kind (kAnimalPedigree, kLitterPedigree, kTrialMatingPedigree), its
// terms substituted.
CString BuildHtmlPedigreeText(const CHtmlPedigreeStyle& style, int pedigreeKind);
