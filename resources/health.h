// Ids of the vet and vaccination record types' resources (health.rc2).
#pragma once

// The related-record commands' menus, which hold their texts.
#define IDR_VACCINATION_MENU 201
#define IDR_VET_MENU 205

#define ID_VACCINATION_SEARCH_SAME_ANIMAL 35230
#define ID_VACCINATION_SEARCH_SAME_VET 35231
#define ID_VACCINATION_TAG_SAME_ANIMAL 35232
#define ID_VACCINATION_TAG_SAME_VET 35233
#define ID_VET_SEARCH_SAME_ANIMAL 35314
#define ID_VET_SEARCH_SAME_VET 35315
#define ID_VET_TAG_SAME_ANIMAL 35316
#define ID_VET_TAG_SAME_VET 35317
