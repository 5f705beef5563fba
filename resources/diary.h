// Ids of the appointment/task record type's resources (diary.rc2).
#pragma once

// The appointment commands' menu, which holds their texts.
#define IDR_APPOINTMENT_MENU 11600

#define ID_APPOINTMENT_MARK_COMPLETE 33105
#define ID_APPOINTMENT_SEARCH_SAME_ANIMAL 33106
#define ID_APPOINTMENT_SEARCH_SAME_CONTACT 33107
#define ID_APPOINTMENT_TAG_SAME_ANIMAL 33108
#define ID_APPOINTMENT_TAG_SAME_CONTACT 33109
