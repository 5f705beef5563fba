/*
 * Registers the appointment menu's texts and passes the result on.
 */
#include "records/diary/gui/DiaryMenuTexts.h"

#include "resources/diary.h"
#include "ui/controls/gui/MenuCommandRegistry.h"

BOOL InstallDiaryMenuTexts()
{
    return RegisterMenuTexts(IDR_APPOINTMENT_MENU);
}
