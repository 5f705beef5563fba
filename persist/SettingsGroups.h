#pragma once
// The application's settings live in ordinary variables and are persisted in groups: one callback
// per profile section that moves all of its settings in one direction, between the profile and the
// variables, or between the variables and the fields of a dialog that edits them. The groups are
// registered at start-up and all loaded; changed settings are saved when the main window closes.
//
// Direction 1 loads (profile to variables, or variables to the dialog); 0 saves (variables to the
// profile, or the dialog to the variables).

#include "persist/NameValueMap.h"
#include "persist/ProfileValues.h"
#include "platform/base/Array.h"
#include "platform/base/Object.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"

// A group: a null context means the profile; otherwise it is the dialog, sheet or page that shows the
// settings, and the result is nonzero when a setting changed.
typedef int (*SettingsGroupCallback)(CObject* context, int direction);

inline constexpr int kMaxSettingsGroups = 31;

// Appends a group to the table; FALSE (and nothing registered) when the table is full.
BOOL RegisterSettingsGroup(SettingsGroupCallback callback);
// Load: every group not loaded yet, in order, with no context. Save: every group, in order.
void ExchangeAllSettings(int direction);

// Set when a persisted setting gets a new value; cleared when all groups have been saved.
extern BOOL SettingsChanged;

// TRUE at once when nothing changed. Otherwise asks through the prompt "PromptSaveSettings" (when
// ask is set) or takes Yes: Yes saves all groups, No saves nothing; FALSE only for Cancel.
BOOL ConfirmSaveSettings(BOOL ask);

// TRUE when the value differs from the setting: the setting takes it and, with mark, the settings
// count as changed.
BOOL SetIntSetting(int& setting, int value, BOOL mark);
BOOL SetIntSetting(DWORD& setting, DWORD value, BOOL mark);
// Texts compare case-sensitively; a null text is empty.
BOOL SetTextSetting(CString& setting, LPCTSTR text, BOOL mark);
BOOL SetStringListSetting(CStringArray& setting, const CStringArray& list, BOOL mark);
// Equal: as many entries, and every name of the map in the setting with the same number.
BOOL SetMapSetting(CNameValueMap& setting, const CNameValueMap& map, BOOL mark);

// The exchange helpers a group is written with. Without a dialog value: load sets the setting from
// (section, entry), or to the default when the profile has no value; save writes it there. With a
// dialog value: load copies the setting into it; save gives the setting the dialog's value, marking
// the settings changed only when an entry name is given (a setting without one is not persisted).
// A change sets *changed to 1 when given; it is never cleared.
void ExchangeBoolSetting(int* changed, int direction, LPCTSTR section, LPCTSTR entry, int defaultValue,
                         int& setting, int* dialogValue);
// Kept as decimal text, so that all 32 bits survive.
void ExchangeNumberSetting(int* changed, int direction, LPCTSTR section, LPCTSTR entry, DWORD defaultValue,
                           DWORD& setting, DWORD* dialogValue);
void ProfileColour(int* changed, int direction, LPCTSTR section, LPCTSTR entry, COLORREF defaultValue,
                   COLORREF& setting, COLORREF* dialogValue);
void ExchangeTextSetting(int* changed, int direction, LPCTSTR section, LPCTSTR entry, LPCTSTR defaultText,
                         CString& setting, CString* dialogValue);
void ExchangeStringListSetting(int* changed, int direction, LPCTSTR section, LPCTSTR entry,
                               const CStringArray* defaultList, CStringArray& setting,
                               CStringArray* dialogValue, ProfileTextTransform writeTransform = nullptr,
                               ProfileTextTransform readTransform = nullptr);
void ExchangeMapSetting(int* changed, int direction, LPCTSTR section, LPCTSTR entry,
                        const CNameValueMap* defaultMap, CNameValueMap& setting, CNameValueMap* dialogValue);

// Runs a group against a dialog: the settings dialogs, sheets and pages each hold one.
class CSettingsExchanger
{
public:
    CSettingsExchanger() = default;
    explicit CSettingsExchanger(SettingsGroupCallback callback) : m_pfnCallback(callback) {}
    virtual ~CSettingsExchanger() = default;

    // The callback's result, or 0 without a callback.
    virtual int Exchange(CObject* context, int direction);

    SettingsGroupCallback m_pfnCallback = nullptr;
};

// Tests: an empty group table, nothing loaded, nothing changed.
void ResetSettingsGroupsForTests();
