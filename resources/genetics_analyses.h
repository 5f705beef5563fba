#pragma once
// Ids of the genetics analysis dialogs: Gene Frequency Analysis, Covariance Between Relatives and
// Between Traits, Gene Probability Analysis. Included by the resource script and by the program's C++
// code, so it holds nothing but #define lines of numbers.

#define IDD_COVARIANCE_RELATIVES 834
#define IDD_COVARIANCE_TRAITS 835
#define IDD_GENE_FREQUENCY_ANALYSIS 839
#define IDD_GENE_PROBABILITY_ANALYSIS 840

// Shared by every analysis: which sex, and whether assumed genes count.
#define IDC_GA_WHICH_RECORDS 41450
#define IDC_GA_SEX_LABEL 41448
#define IDC_GA_SEX_FEMALE 41423
#define IDC_GA_SEX_MALE 41446
#define IDC_GA_SEX_BOTH 41447
#define IDC_GA_ASSUMED 41424

// Gene Frequency Analysis.
#define IDC_GF_ALL_IN_CATEGORY 41410
#define IDC_GF_CATEGORY 41411
#define IDC_GF_SPECIFIC 41413
#define IDC_GF_SPECIFIC_GENES 41412
#define IDC_GF_SELECT 41414

// The covariance analyses: the relation, and each trait's radios, polygene list and expression.
#define IDC_CV_RELATION 41354
#define IDC_CV_EXPRESSION 41352
#define IDC_CV_POLYGENE 41353
#define IDC_CV_EXPRESSION_RADIO 41355
#define IDC_CV_POLYGENIC_RADIO 41356
#define IDC_CV_EXPRESSION_1 41357
#define IDC_CV_EXPRESSION_2 41358
#define IDC_CV_POLYGENE_1 41359
#define IDC_CV_POLYGENE_2 41360
#define IDC_CV_EXPRESSION_RADIO_1 41361
#define IDC_CV_EXPRESSION_RADIO_2 41362
#define IDC_CV_POLYGENIC_RADIO_1 41363
#define IDC_CV_POLYGENIC_RADIO_2 41364

// Gene Probability Analysis.
#define IDC_GP_DESCENDING 41415
#define IDC_GP_ASCENDING 41416
#define IDC_GP_ALLELE 41417
#define IDC_GP_DISCRETE_RADIO 41418
#define IDC_GP_CONDITION 41419
#define IDC_GP_GENERATIONS 41420
#define IDC_GP_POLYGENE_RADIO 41421
#define IDC_GP_POLYGENE 41422
#define IDC_GP_GENERATIONS_SPIN 41449
