/*
 * Turns a help request into the path of an HTML page. FindHelpFolder picks the folder, which the
 * caller hands to HelpPagePath; that maps the id through the topic table and checks that the page
 * exists.
 */
#include "app/HelpTopics.h"

#include "persist/FileStatus.h"
#include "text/Path.h"

#include <iterator>

namespace {

struct CHelpTopicRow
{
    UINT nContext;
    UINT nTopic;
};

// Dialog contexts whose help is a page shared with others, sorted by context.
constexpr CHelpTopicRow kHelpTopics[] = {
#include "app/HelpTopicTable.inc"
};

} // namespace

UINT MapHelpTopic(UINT id)
{
    for (const CHelpTopicRow& row : kHelpTopics) {
        // The first matching row wins; an id without a row is its own topic, so only contexts that
        // share a page need one.
        if (row.nContext == id) return row.nTopic;
    }
    return id;
}

CString FindHelpFolder(LPCTSTR programFolder, LPCTSTR baseName, BOOL americanEnglish)
{
    const LPCTSTR spellings[2] = {americanEnglish ? "AmericanEnglish" : "BritishEnglish",
                                  americanEnglish ? "BritishEnglish" : "AmericanEnglish"};
    CString candidate;
    // Spelling is the outer loop, so the user's own spelling without "-Extended" is still tried
    // before the other spelling with it.
    for (const LPCTSTR spelling : spellings) {
        for (const LPCTSTR extended : {"-Extended", ""}) {
            candidate = JoinPath(programFolder, CString(baseName) + "-Help-" + spelling + extended);
            if (FolderExists(candidate)) return candidate;
        }
    }
    return candidate;
}

CString HelpPagePath(LPCTSTR helpFolder, UINT id, UINT request)
{
    const CString first = JoinPath(helpFolder, "index.html");
    if (request == kHelpFinder) return first;
    if (request != kHelpContext) return CString();
    CString name;
    name.Format("%u.html", MapHelpTopic(id));
    const CString page = JoinPath(helpFolder, name);
    // Falling back to the index keeps a topic without a page from opening a file that does not
    // exist.
    return FileExists(page) ? page : first;
}
