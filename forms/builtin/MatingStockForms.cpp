/*
 * Lists the stock forms of matings and trial matings and hands each list to a CStockFormTable,
 * which loads the texts as it is built. A row carries no text number: its position supplies it, so
 * the first mating row takes STOCKFORM_MATINGS_01. Inserting, removing or moving a row therefore
 * shifts the text of the rows behind it unless the resources are renumbered too. The names are
 * string literals, so the pointers the entries keep outlast the temporary row list.
 */
#include "forms/builtin/StockForms.h"

const CStockFormTable& MatingStockForms()
{
    // The seven rows with two names come first, then nine analyses whose null form name makes the
    // template name serve for both. "Coefficients To 8 16 24 32 G" is row 11 here and so takes
    // text 11.
    static const CStockFormTable table(
        "MATINGS",
        {
            {"Agreement - Custom - Mating Agreement, Fancy Style",
             "Agreements - Mating Agreement, Fancy Style", kStockIconAgreement, kOfferedAlways},
            {"Mating Certificate - Custom - 3 G Copperplate", "Mating Certificate - 3 G Copperplate",
             kStockIconMatingCertificate, kOfferedAlways},
            {"Mating Certificate - Custom - 3 G With Text Watermark",
             "Mating Certificate - 3 G With Text Watermark", kStockIconMatingCertificate, kOfferedAlways},
            {"Mating Certificate - Custom - 4 G With Watermark", "Mating Certificate - 4 G With Watermark",
             kStockIconMatingCertificate, kOfferedAlways},
            {"Pedigree - Custom - 4 G Copperplate", "Pedigree - 4 G Copperplate", kStockIconPedigree,
             kOfferedAlways},
            {"Pedigree - Custom - 4 G With Text Watermark", "Pedigree - 4 G With Text Watermark",
             kStockIconPedigree, kOfferedAlways},
            {"Pedigree - Custom - 4 G With Watermark", "Pedigree - 4 G With Watermark", kStockIconPedigree,
             kOfferedAlways},
            StockAnalysis("Inbreeding Analysis - Coefficient To 16 G"),
            StockAnalysis("Inbreeding Analysis - Coefficient To 24 G"),
            StockAnalysis("Inbreeding Analysis - Coefficient To 32 G"),
            StockAnalysis("Inbreeding Analysis - Coefficients To 8 16 24 32 G"),
            StockAnalysis("Inbreeding Analysis - Coefficient To 8 G"),
            StockAnalysis("Inbreeding Analysis - Optimization Comparison 2 to 10 G"),
            StockAnalysis("Inbreeding Analysis - Optimization Comparison 2 to 16 G"),
            StockAnalysis("Inbreeding Analysis - Rate Of Inbreeding 2 to 10 G"),
            StockAnalysis("Inbreeding Analysis - Rate Of Inbreeding 2 to 16 G"),
        });
    return table;
}

const CStockFormTable& TrialMatingStockForms()
{
    // The order differs from the mating table: "Coefficients To 8 16 24 32 G" stands last, as row
    // 12, and takes STOCKFORM_TRIALMATINGS_12. Rows can't be copied between the two tables without
    // checking their positions.
    static const CStockFormTable table(
        "TRIALMATINGS",
        {
            {"Trial Mating Pedigree - Custom - 4 G With Text Watermark", "Pedigree - 4 G With Text Watermark",
             kStockIconTrialMatingPedigree, kOfferedAlways},
            {"Trial Mating Pedigree - Custom - 5 G Copperplate", "Pedigree - 5 G Copperplate",
             kStockIconTrialMatingPedigree, kOfferedAlways},
            {"Trial Mating Pedigree - Custom - 5 G With Watermark", "Pedigree - 5 G With Watermark",
             kStockIconTrialMatingPedigree, kOfferedAlways},
            StockAnalysis("Inbreeding Analysis - Coefficient To 16 G"),
            StockAnalysis("Inbreeding Analysis - Coefficient To 24 G"),
            StockAnalysis("Inbreeding Analysis - Coefficient To 32 G"),
            StockAnalysis("Inbreeding Analysis - Coefficient To 8 G"),
            StockAnalysis("Inbreeding Analysis - Optimization Comparison 2 to 10 G"),
            StockAnalysis("Inbreeding Analysis - Optimization Comparison 2 to 16 G"),
            StockAnalysis("Inbreeding Analysis - Rate Of Inbreeding 2 to 10 G"),
            StockAnalysis("Inbreeding Analysis - Rate Of Inbreeding 2 to 16 G"),
            StockAnalysis("Inbreeding Analysis - Coefficients To 8 16 24 32 G"),
        });
    return table;
}
