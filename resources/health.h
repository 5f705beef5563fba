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

// The vet entry sheet's General page.
#define IDD_VET_GENERAL_PAGE 889
#define IDC_VET_FEE 41714
#define IDC_VET_DATE 41715
#define IDC_VET_ANIMAL 41716
#define IDC_VET_VET 41717
#define IDC_VET_SUMMARY 41718
// The note under the summary; the id the program's notes share.
#define IDC_VET_SUMMARY_NOTE 39933
