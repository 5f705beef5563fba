/*
 * Moves settings between their variables, the profile and the fields of dialogs. Group callbacks
 * collect in one fixed table, which ExchangeAllSettings walks with a null context. The exchange
 * helpers hand their profile reads and writes as lambdas to one template, which picks the branch
 * from the direction and from whether a dialog value is given. Values coming back from a dialog
 * pass through the Set functions, which can raise SettingsChanged; ConfirmSaveSettings tests that
 * flag, saves the groups and clears it. A load covers the groups in the table at that moment, so
 * groups have to be registered first.
 */
#include "persist/SettingsGroups.h"

#include "persist/UserPrompts.h"
#include "platform/base/AppProfile.h"
#include "platform/base/Registry.h"

BOOL SettingsChanged = FALSE;

namespace {

// Slots 0 to m_nCount - 1 are in use, in order of registration. m_nLoaded counts the leading slots
// already loaded and never exceeds m_nCount.
struct CSettingsGroupTable
{
    SettingsGroupCallback m_callbacks[kMaxSettingsGroups] = {};
    int m_nCount = 0;
    int m_nLoaded = 0;
};

CSettingsGroupTable& Groups()
{
    // Built on the first call, so registering from another file's static initialiser does not
    // depend on the order of initialisation.
    static CSettingsGroupTable table;
    return table;
}

// The rule every exchange helper follows; `load` and `save` move the value between the setting and
// the profile, `set` is the kind's Set helper.
template <class T, class Load, class Save, class Set>
void Exchange(int* changed, int direction, LPCTSTR entry, T& setting, T* dialogValue, Load load, Save save,
              Set set)
{
    // Here the profile is the other side. Neither `changed` nor SettingsChanged is touched,
    // because a value just loaded from the profile needs no saving.
    if (!dialogValue) {
        if (direction)
            load();
        else
            save();
        return;
    }
    if (direction) {
        *dialogValue = setting;
        return;
    }
    // set comes first in the condition so that the setting is updated even when the caller passes
    // no `changed`. Its third argument is the mark: with a null or empty entry the variable still
    // takes the value and *changed becomes 1, but SettingsChanged stays as it was.
    if (set(setting, *dialogValue, entry != nullptr && *entry != '\0') && changed) *changed = 1;
}

} // namespace

BOOL RegisterSettingsGroup(SettingsGroupCallback callback)
{
    CSettingsGroupTable& table = Groups();
    // With the limit at 31, the 32nd registration is refused. A null callback is accepted and uses
    // up a slot, which ExchangeAllSettings passes over; a callback registered twice runs twice.
    if (table.m_nCount >= kMaxSettingsGroups) return FALSE;
    table.m_callbacks[table.m_nCount++] = callback;
    return TRUE;
}

void ExchangeAllSettings(int direction)
{
    CSettingsGroupTable& table = Groups();
    // One replacement of the settings file for all groups.
    CRegistryBatch batch;
    if (direction) {
        // The count is fixed before the loop, so a group registered by a running callback waits
        // for the next load. Example: with 5 groups loaded and 2 added later, the next load runs
        // slots 5 and 6 and leaves m_nLoaded at 7; the first 5 are not read again over values
        // changed since.
        const int count = table.m_nCount;
        for (int i = table.m_nLoaded; i < count; ++i) {
            if (table.m_callbacks[i]) table.m_callbacks[i](nullptr, 1);
        }
        table.m_nLoaded = count;
        return;
    }
    // Saving ignores m_nLoaded: each registered group writes what its variables hold now.
    for (int i = 0; i < table.m_nCount; ++i) {
        if (table.m_callbacks[i]) table.m_callbacks[i](nullptr, 0);
    }
}

BOOL ConfirmSaveSettings(BOOL ask)
{
    if (!SettingsChanged) return TRUE;
    const int answer = ask ? UserAskYesNoCancel("PromptSaveSettings",
                                                "Settings have been changed.\n\n"
                                                "Do you want to save the new settings "
                                                "permanently?",
                                                EAnswer::yes)
                           : kAnswerYes;
    if (answer == kAnswerYes) {
        ExchangeAllSettings(0);
        // Cleared only after the groups have run, so an exception thrown out of the save leaves
        // the changes marked as unsaved.
        SettingsChanged = FALSE;
        return TRUE;
    }
    // No also returns TRUE, but it leaves SettingsChanged set and the variables with their new
    // values, so a later call asks again.
    return answer != kAnswerCancel;
}

BOOL SetIntSetting(int& setting, int value, BOOL mark)
{
    // An equal value returns before the flag is touched, so confirming a dialog without edits
    // causes no save prompt. The result reports a change whatever mark says.
    if (setting == value) return FALSE;
    setting = value;
    if (mark) SettingsChanged = TRUE;
    return TRUE;
}

BOOL SetIntSetting(DWORD& setting, DWORD value, BOOL mark)
{
    if (setting == value) return FALSE;
    setting = value;
    if (mark) SettingsChanged = TRUE;
    return TRUE;
}

BOOL SetTextSetting(CString& setting, LPCTSTR text, BOOL mark)
{
    if (setting == CString(text)) return FALSE;
    setting = CString(text);
    if (mark) SettingsChanged = TRUE;
    return TRUE;
}

BOOL SetStringListSetting(CStringArray& setting, const CStringArray& list, BOOL mark)
{
    // Order counts: the same strings in another order are a change. The sizes are compared first,
    // which keeps setting[i] within range in the loop.
    bool equal = setting.GetSize() == list.GetSize();
    for (INT_PTR i = 0; equal && i < list.GetSize(); ++i)
        equal = setting[i] == list[i];
    if (equal) return FALSE;
    CopyStringArray(setting, list);
    if (mark) SettingsChanged = TRUE;
    return TRUE;
}

BOOL SetMapSetting(CNameValueMap& setting, const CNameValueMap& map, BOOL mark)
{
    // Equal counts make the one-way check sufficient, since names are unique within a map.
    // Example: a setting {a=1, b=2} against {a=1} fails on the count, and against {a=1, c=2} it
    // fails on looking up c.
    bool equal = setting.GetCount() == map.GetCount();
    for (POSITION pos = map.GetStartPosition(); equal && pos;) {
        CString name;
        int value, current;
        map.GetNextAssoc(pos, name, value);
        equal = setting.Lookup(name, current) && current == value;
    }
    if (equal) return FALSE;
    setting = map;
    if (mark) SettingsChanged = TRUE;
    return TRUE;
}

void ExchangeBoolSetting(int* changed, int direction, LPCTSTR section, LPCTSTR entry, int defaultValue,
                         int& setting, int* dialogValue)
{
    // The value is stored and compared as a plain int and is not reduced to 0 or 1, so going from
    // 1 to 2 counts as a change.
    Exchange(
        changed, direction, entry, setting, dialogValue,
        [&] { setting = AfxGetAppProfile().GetProfileInt(section, entry, defaultValue); },
        [&] { AfxGetAppProfile().WriteProfileInt(section, entry, setting); },
        [](int& s, int v, BOOL mark) { return SetIntSetting(s, v, mark); });
}

void ExchangeNumberSetting(int* changed, int direction, LPCTSTR section, LPCTSTR entry, DWORD defaultValue,
                           DWORD& setting, DWORD* dialogValue)
{
    Exchange(
        changed, direction, entry, setting, dialogValue,
        [&] { setting = GetProfileNumber(section, entry, defaultValue); },
        [&] { WriteProfileNumber(section, entry, setting); },
        [](DWORD& s, DWORD v, BOOL mark) { return SetIntSetting(s, v, mark); });
}

void ProfileColour(int* changed, int direction, LPCTSTR section, LPCTSTR entry, COLORREF defaultValue,
                   COLORREF& setting, COLORREF* dialogValue)
{
    ExchangeNumberSetting(changed, direction, section, entry, defaultValue, setting, dialogValue);
}

void ExchangeTextSetting(int* changed, int direction, LPCTSTR section, LPCTSTR entry, LPCTSTR defaultText,
                         CString& setting, CString* dialogValue)
{
    Exchange(
        changed, direction, entry, setting, dialogValue,
        [&] { setting = AfxGetAppProfile().GetProfileString(section, entry, defaultText); },
        [&] { AfxGetAppProfile().WriteProfileString(section, entry, setting); },
        [](CString& s, const CString& v, BOOL mark) { return SetTextSetting(s, v, mark); });
}

void ExchangeStringListSetting(int* changed, int direction, LPCTSTR section, LPCTSTR entry,
                               const CStringArray* defaultList, CStringArray& setting,
                               CStringArray* dialogValue, ProfileTextTransform writeTransform,
                               ProfileTextTransform readTransform)
{
    // The transforms apply only on the way to and from the profile; the setting and the dialog
    // both hold the untransformed list.
    Exchange(
        changed, direction, entry, setting, dialogValue,
        [&] { GetProfileStringList(section, entry, defaultList, setting, readTransform); },
        [&] { WriteProfileStringList(section, entry, setting, writeTransform); },
        [](CStringArray& s, const CStringArray& v, BOOL mark) { return SetStringListSetting(s, v, mark); });
}

void ExchangeMapSetting(int* changed, int direction, LPCTSTR section, LPCTSTR entry,
                        const CNameValueMap* defaultMap, CNameValueMap& setting, CNameValueMap* dialogValue)
{
    Exchange(
        changed, direction, entry, setting, dialogValue,
        [&] { GetProfileNameValueMap(section, entry, defaultMap, setting); },
        [&] { WriteProfileNameValueMap(section, entry, setting); },
        [](CNameValueMap& s, const CNameValueMap& v, BOOL mark) { return SetMapSetting(s, v, mark); });
}

int CSettingsExchanger::Exchange(CObject* context, int direction)
{
    return m_pfnCallback ? m_pfnCallback(context, direction) : 0;
}

void ResetSettingsGroupsForTests()
{
    // A fresh table also puts m_nLoaded back to 0, so groups registered afterwards are loaded from
    // slot 0 again.
    Groups() = CSettingsGroupTable();
    SettingsChanged = FALSE;
}
