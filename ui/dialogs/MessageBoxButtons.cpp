/*
 * Translates message-box flags into buttons, a default answer, an icon and texts, using constant
 * tables. GetMessageBoxButtonSet picks a row by its set number, and the default index is worked
 * out separately from the flags, so it can point past the buttons of the chosen set. GetId turns
 * such an index into 0, which GetPromptDefaultAnswer replaces with the first button.
 */
#include "ui/dialogs/MessageBoxButtons.h"

#include "platform/base/Array.h"
#include "platform/gui/Messages.h"
#include "resources/dialogs_framework.h"
#include "text/Split.h"

namespace {

// The labels, in the order of kLabelledIds. The list is the program's one text of them; it is split
// once, the first time a label is asked for.
const char kLabels[] =
    "Cancel,OK,OK to all,&Yes,&Yes to all,&No,&No to all,&Retry,&Retry all,&Abort,&Abort all,&Ignore,"
    "&Ignore all,Print Info";
const int kLabelledIds[] = {
    IDCANCEL,          IDOK,
    IDC_MB_OK_TO_ALL,  IDYES,
    IDC_MB_YES_TO_ALL, IDNO,
    IDC_MB_NO_TO_ALL,  IDRETRY,
    IDC_MB_RETRY_ALL,  IDABORT,
    IDC_MB_ABORT_ALL,  IDIGNORE,
    IDC_MB_IGNORE_ALL, IDC_MB_PRINT_INFO,
};

const CStringArray& Labels()
{
    static CStringArray labels;
    static const bool split = [] {
        SplitStringAt(kLabels, labels, ',', 0);
        return true;
    }();
    (void)split;
    return labels;
}

// The sets of the system's button types 1 to 5 and of the extended sets 0 to 6.
const CMessageBoxButtonSet kTypeSets[] = {
    {0, {}},
    {IDCANCEL, {IDOK, IDCANCEL}},
    {0, {IDABORT, IDRETRY, IDIGNORE}},
    {IDCANCEL, {IDYES, IDNO, IDCANCEL}},
    {0, {IDYES, IDNO}},
    {IDCANCEL, {IDRETRY, IDCANCEL}},
};
// Indexed by the MBX_ set number, so the rows must keep that order. The first value is the answer
// of Esc: Cancel where the set has it, OK for the lone OK button, otherwise 0.
const CMessageBoxButtonSet kExtendedSets[] = {
    {IDOK, {IDOK}},
    {IDCANCEL, {IDOK, IDC_MB_OK_TO_ALL, IDCANCEL}},
    {0, {IDABORT, IDC_MB_ABORT_ALL, IDRETRY, IDC_MB_RETRY_ALL, IDIGNORE, IDC_MB_IGNORE_ALL}},
    {IDCANCEL, {IDYES, IDC_MB_YES_TO_ALL, IDNO, IDC_MB_NO_TO_ALL, IDCANCEL}},
    {0, {IDYES, IDC_MB_YES_TO_ALL, IDNO, IDC_MB_NO_TO_ALL}},
    {IDCANCEL, {IDRETRY, IDC_MB_RETRY_ALL, IDCANCEL}},
    {0, {IDYES, IDC_MB_YES_TO_ALL, IDNO}},
};

} // namespace

int CMessageBoxButtonSet::GetCount() const
{
    int count = 0;
    // Stopping at 8 leaves the ninth element as the closing 0 even for a full set.
    while (count < 8 && m_ids[count] != 0)
        ++count;
    return count;
}

int CMessageBoxButtonSet::GetId(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_ids[nIndex] : 0;
}

int CMessageBoxButtonSet::IndexOf(int nId) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_ids[i] == nId) return i;
    }
    return -1;
}

CMessageBoxButtonSet GetMessageBoxButtonSet(UINT nType, UINT nExtFlags)
{
    const UINT typeSet = nType & MB_TYPEMASK;
    const UINT extSet = nExtFlags & MBX_SETMASK;
    CMessageBoxButtonSet set;
    // A type set wins over an extended one: MB_YESNO with MBX_RETRY_ALL_CANCEL shows just Yes and
    // No.
    if (typeSet >= 1 && typeSet <= 5)
        set = kTypeSets[typeSet];
    else
        set = kExtendedSets[extSet <= 6 ? extSet : 0];
    if (nExtFlags & MBX_PRINTINFO) {
        // For MB_YESNO the count is 2, so Print Info becomes m_ids[2] and the zero in m_ids[3]
        // ends the list.
        const int count = set.GetCount();
        if (count < 8) set.m_ids[count] = IDC_MB_PRINT_INFO;
    }
    return set;
}

int GetMessageBoxDefaultIndex(UINT nType, UINT nExtFlags)
{
    // Any extended flag switches off the type's default bits: MBX_PRINTINFO with MB_DEFBUTTON2
    // gives index 0, not 1.
    if (nExtFlags != 0) {
        const int index = int((nExtFlags & MBX_DEFMASK) >> 8);
        return index <= 5 ? index : 0;
    }
    // MB_DEFBUTTON3 is 0x0200, which shifts down to index 2.
    const int index = int((nType & MB_DEFMASK) >> 8);
    return index >= 1 && index <= 3 ? index : 0;
}

int GetMessageBoxDefaultId(UINT nType, UINT nExtFlags)
{
    return GetMessageBoxButtonSet(nType, nExtFlags).GetId(GetMessageBoxDefaultIndex(nType, nExtFlags));
}

CString GetMessageBoxButtonLabel(int nId)
{
    const CStringArray& labels = Labels();
    for (int i = 0; i < int(std::size(kLabelledIds)); ++i) {
        // Ids and labels are matched by position, so a new button needs an entry at the same place
        // in both lists.
        if (kLabelledIds[i] == nId && i < labels.GetSize()) return labels[i];
    }
    return "???";
}

UINT GetDontShowAgainTextId(UINT nType, UINT nExtFlags)
{
    const UINT typeSet = nType & MB_TYPEMASK;
    if ((nExtFlags & MBX_SETMASK) != 0 || (typeSet >= 1 && typeSet <= 5)) return IDS_DONT_ASK_QUESTION;
    const UINT icon = nType & MB_ICONMASK;
    // Only the stop icon marks an error: the exclamation mark warns or reminds (the display size, the
    // import notice), and calling that an error would mislead.
    if (icon == MB_ICONHAND) return IDS_DONT_SHOW_ERROR;
    return IDS_DONT_SHOW_MESSAGE;
}

EMessageBoxIcon GetMessageBoxIcon(UINT nType)
{
    switch (nType & MB_ICONMASK) {
    case MB_ICONHAND:
        return EMessageBoxIcon::Stop;
    case MB_ICONQUESTION:
        return EMessageBoxIcon::Question;
    case MB_ICONEXCLAMATION:
        return EMessageBoxIcon::Exclamation;
    // Boxes without icon bits end up here too, as does MB_ICONINFORMATION.
    default:
        return EMessageBoxIcon::Information;
    }
}

int GetPromptDefaultAnswer(UINT nType, UINT nExtFlags)
{
    const CMessageBoxButtonSet set = GetMessageBoxButtonSet(nType, nExtFlags);
    const int id = set.GetId(GetMessageBoxDefaultIndex(nType, nExtFlags));
    // MB_OKCANCEL with MB_DEFBUTTON3 gives index 2 in a set of two buttons; GetId returns 0 and
    // the answer becomes IDOK.
    return id != 0 ? id : set.GetId(0);
}
