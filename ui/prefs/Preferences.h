#pragma once
// The preferences group: the one routine that loads the preferences (persist/PreferenceValues.h)
// from the registry section "Preferences", saves them there, and copies one preferences page's rows
// into the page and back.

#include "platform/base/String.h"
#include "platform/base/Types.h"

class CObject;

inline constexpr const char* kPreferencesSection = "Preferences";

// The settings-group routine. No context: load (direction 1) or save (0) every preference; a load
// also switches the control hints as "ToolTipsEnabled" says. A page that derives from one of the
// preference field groups (ui/prefs/PreferenceFields.h): copy that group's preferences into its fields
// (1) or back (0); any other context changes nothing. A copy back that changes a preference marks the
// settings changed, answers nonzero and shows the restart notices of the preferences that need one.
int ExchangePreferences(CObject* context, int direction);

// Start-up: loads the preferences and registers the group, so that the preferences are saved with
// the other groups at exit.
void InitPreferences();
