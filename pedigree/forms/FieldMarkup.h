#pragma once
// The form markup of one ancestor in a pedigree: its name line and its details, for the tree boxes,
// circular pedigrees, text trees, text pedigrees and importable text pedigrees. It reads no record:
// the ancestor is named by the prefix put in front of every field name ("Father", "MotherFather"...,
// empty for the subject) and the form expands the markup later.

#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "values/StyleValue.h"

// Where the details go; each has its own wrapping of the fields.
enum EAncestorFieldsTarget
{
    kFieldsTreeBoxInner = 0,
    kFieldsTreeBoxOuter = 1,
    kFieldsCircularInner = 2,
    kFieldsCircularOuter = 3,
    kFieldsTextTree = 4,
    kFieldsTextPedigree = 5,
    kFieldsImportable = 6,
    kFieldsHtmlCell = 7, // a line each, after a line break tag
};

// Flags of BuildNameMarkup.
enum : DWORD
{
    kNameMissingWrapper = 0x1, // what stands for a missing ancestor
    kNameHighlightTitles = 0x2,
    kNameHtml = 0x4,
    kNameBackground = 0x800,
    kNameLinkedPicture = 0x1000, // an HTML picture's source is the file name after an address
    kNameFullTitles = 0x2000,
    kNameAdditionalTitles = 0x4000,
    kNameStripOwnPrefix = 0x8000,
};

// The details the option set selects, in the user's order, then in catalogue order; empty when none
// is selected or the target is unknown. `generation` -1 is the subject, which always shows its sex
// in the importable target. With `filter` only fields of the wanted alignment are written (tree boxes).
CString BuildAncestorFieldsMarkup(const CStyleValue& options, int target, BOOL filter, int wantedAlign,
                                  LPCTSTR prefix, LPCTSTR linePrefix, int generation);

// The name line of an ancestor: titled name, additional titles, the user's own prefix left out, a
// picture above the name and the background and highlight codes, as the option set and flags say.
// In HTML the picture is an img element above the name (BuildHtmlPictureMarkup): these are its size and
// its source, the file name after `imageBase` when linked, else the picture's path.
struct CHtmlNamePicture
{
    int width = 0;
    int height = 0;
    BOOL linked = FALSE;
    CString imageBase;
};
CString BuildAncestorNameMarkup(const CStyleValue& options, DWORD flags, LPCTSTR prefix,
                                LPCTSTR missingPrefix, const CHtmlNamePicture& picture = {});
CString BuildNameMarkup(DWORD flags, LPCTSTR prefix, LPCTSTR missingPrefix, LPCTSTR pictureField,
                        const CHtmlNamePicture& picture = {});
// The option set with its first picture shown above the name.
CStyleValue SetFirstPictureAboveName(CStyleValue options);

// Subject kinds of pedigree layouts.
enum ESubjectKind
{
    kSubjectAnimal = 1,
    kSubjectLitter = 2, // father, mother and the mating
    kSubjectTrialMating = 4,
};
// The subject kind of a layout code: a litter for 6 to 10, a trial mating for 11 to 13.
int GetPedigreeSubjectKind(int layout);
// The subject's name line: its title options are those of the layout's subject kind, with no
// picture and no background codes.
CString BuildSubjectNameMarkup(const CStyleValue& options, int layout, DWORD flags, LPCTSTR prefix,
                               LPCTSTR missingPrefix);
// Whether the option set puts the heading (such as "Pedigree of") before the subject's name.
BOOL SubjectHeadingWanted(const CStyleValue& options, int layout);

// The markup with the prefix in place of every "%s" and "%" in place of "%%".
CString FormatOptionMarkup(LPCTSTR markup, LPCTSTR prefix);
