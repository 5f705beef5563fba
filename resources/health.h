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

// The vaccination entry sheet's General page: the animal, vet and date, then eight rows of type,
// brand, batch numbers and Clear, each kind's ids in a block of eight (row n is the first id + n - 1).
#define IDD_VACCINATION_GENERAL_PAGE 853
#define IDC_VACCINATION_CLEAR1 41481
#define IDC_VACCINATION_TYPES 41490
#define IDC_VACCINATION_DATE 41489
#define IDC_VACCINATION_ANIMAL 41491
#define IDC_VACCINATION_VET 41492
#define IDC_VACCINATION_BATCH1 41493
#define IDC_VACCINATION_BRAND1 41501
#define IDC_VACCINATION_TYPE1 41509
