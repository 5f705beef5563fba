/*
 * Holds the wording of the genetics engine's problems as printf format strings, to be filled
 * through FormatGeneticsMessage. The order and kind of the placeholders in a string is a contract
 * with its callers: swapping two of them, or turning a %s into a %d, calls for the same change in
 * the arguments wherever the constant is used. Some strings are whole reports, others are bare
 * reasons that fit the last %s of a wrapping string, so a report can be built from the inside out.
 * The format attribute on FormatGeneticsMessage lets the compiler compare a constant string with
 * its arguments.
 */
#pragma once
// The messages of the genetics engine, in one table: a configuration's or a genotype text's problems
// are reported to the breeder in these words.

// Symbol table.
inline constexpr const char* kMsgEmptySymbolName = "empty allele or range symbol name";
// The rejected text stands in quotes, so that a blank or an odd character in it shows in the
// report.
inline constexpr const char* kMsgInvalidSymbolName = "'%s' is not a valid name for an allele or range symbol";
inline constexpr const char* kMsgSymbolDefined = "allele or range symbol '%s' already defined";
inline constexpr const char* kMsgUnknownSymbol = "unknown allele or range symbol '%s'";
// Names the symbol that did not fit but not the limit, unlike kMsgLinkageGroupTooLarge, which
// prints its number.
inline constexpr const char* kMsgTooManySymbols = "too many allele or range symbols: '%s' is one too many";

// Gene declarations.
inline constexpr const char* kMsgInvalidShare =
    "invalid allele distribution '%s' - valid percentage expected";
// Fits a total above 100, such as 60 and 50; the next wording fits a total that merely differs
// from 100, such as 60 and 30.
inline constexpr const char* kMsgSharesExceed = "combined allele distribution exceeds 100";
inline constexpr const char* kMsgSharesNotWhole = "combined allele distribution should equal 100";
inline constexpr const char* kMsgTooFewAlleles = "insufficient alleles given";
inline constexpr const char* kMsgNoParameters = "no parameters given";
inline constexpr const char* kMsgNoRanges = "insufficient data given for the ranges parameter";
inline constexpr const char* kMsgOddRanges =
    "an odd number of argument for the ranges parameter are expected";
inline constexpr const char* kMsgBadRangeStart = "syntax error in starting value '%s' for ranges parameter";
inline constexpr const char* kMsgBadRangeValue = "syntax error in value '%s' for ranges parameter";
inline constexpr const char* kMsgOverlappingRanges = "ranges contain overlapping values";
inline constexpr const char* kMsgSecondRanges = "the ranges parameter may be given only once";
inline constexpr const char* kMsgUnknownParameter = "unrecognised parameter '%s'";
inline constexpr const char* kMsgDuplicateRangeSymbols = "duplicate range symbols seen";
inline constexpr const char* kMsgDuplicateAlleles = "duplicate alleles seen";
inline constexpr const char* kMsgInvalidRangeSymbols = "invalid range symbols(s)";
inline constexpr const char* kMsgInvalidAlleleNames = "invalid allele name(s)";

// Allele checks and linkage.
inline constexpr const char* kMsgInvalidAllele = "invalid allele";
inline constexpr const char* kMsgAlleleIsRangeSymbol = "allele name is the same as a polygenic range symbol";
// Takes the allele and then a phrase that must read well after "cannot be"; kMsgOnlyFromOrigin
// needs the same kind of second argument after "can only be".
inline constexpr const char* kMsgNotInHeterogametic = "allele '%s' cannot be %s in the heterogametic sex";
inline constexpr const char* kMsgNotInHomogametic = "allele '%s' cannot be present in the homogametic sex";
inline constexpr const char* kMsgOnlyFromOrigin = "allele '%s' can only be %s";
inline constexpr const char* kMsgInvalidRangeSymbol = "invalid range symbol";
inline constexpr const char* kMsgRangeSymbolIsAllele =
    "range symbol is the same as an allele name of a discrete (non-polygenic) gene";
inline constexpr const char* kMsgSharedLinkage = "error in shared sex gene linkage";
inline constexpr const char* kMsgUnsharedLinkage = "error in unshared sex gene linkage(2)";
inline constexpr const char* kMsgGeneLinkage = "gene linkage error";
// The limit is passed in as an int, so the text stays right if it changes: 8 gives "more than 8
// genes are linked in one linkage group".
inline constexpr const char* kMsgLinkageGroupTooLarge = "more than %d genes are linked in one linkage group";

// Genotype texts.
inline constexpr const char* kMsgEmptyPairList = "allele pair list empty";
inline constexpr const char* kMsgMultiplyDefined = "alleles/traits multiply defined";
// Unlike the wording above, this one names the gene and begins with a capital, so it reads as a
// sentence of its own and not as a reason after another text.
inline constexpr const char* kMsgWarnMultiplyDefined = "Alleles for gene '%s' are multiply defined";
inline constexpr const char* kMsgPairCount =
    "allele pair '%s' must have 2 alleles given (possibly 1 for sex linked genes)";
inline constexpr const char* kMsgLoneRangeSymbol = "allele '%s' is a polygenic range symbol";
// Allele first, gene second. Both are strings, so the compiler cannot notice a swap.
inline constexpr const char* kMsgLoneNotSexLinked =
    "only one allele '%s' for the '%s' gene present, yet this gene is not sex linked";
// Four strings: allele, gene, singular sex word, plural sex word. kSexWords[1] and
// kSexPluralWords[1] give "known to be male, and males are homogametic"; both words must come from
// the same index or the sentence contradicts itself. The two literals are joined as they stand, so
// the blank that ends the first keeps "homogametic" and "and" apart.
inline constexpr const char* kMsgLoneUnsharedHomogametic =
    "allele '%s' for the '%s' gene present, yet this individual is known to be %s, and %s are homogametic "
    "and cannot carry this gene";
// The same four arguments in the same order as above, but another conclusion: here the sex should
// have two alleles of the gene, there it cannot carry the gene at all.
inline constexpr const char* kMsgLoneSharedHomogametic =
    "only one allele '%s' for the '%s' gene present, yet this individual is known to be %s and %s should "
    "have 2 alleles for this gene";
// The second %s takes a bare reason: allele B with kMsgInvalidAllele gives "maternal allele B -
// invalid allele".
inline constexpr const char* kMsgMaternalAllele = "maternal allele %s - %s";
inline constexpr const char* kMsgPaternalAllele = "paternal allele %s - %s";
inline constexpr const char* kMsgNoGene = "cannot identify gene";
inline constexpr const char* kMsgDifferentGenes = "alleles not from same gene";
inline constexpr const char* kMsgPaternalIsRangeSymbol = "paternal allele is a polygenic range symbol";
inline constexpr const char* kMsgMaternalIsRangeSymbol = "maternal allele is a polygenic range symbol";
// The argument is the allele that is present, here the paternal one, not the missing one; the next
// message mirrors this.
inline constexpr const char* kMsgMaternalMissing =
    "maternal allele missing, yet paternal allele %s is not sex linked";
inline constexpr const char* kMsgPaternalMissing =
    "paternal allele missing, yet maternal allele %s is not sex linked";
// Three strings: the allele that is present, then the singular and plural sex words of one index,
// as in "known to be female and females should have 2 alleles".
inline constexpr const char* kMsgMaternalMissingUnshared =
    "maternal allele missing, yet the paternal allele %s is known to be sex linked to the unshared sex "
    "chromosome, yet this individual is known to be %s and %s should have 2 alleles for this gene";
// The message above with the parents exchanged; a change to the placeholders or wording of one
// belongs in the other too.
inline constexpr const char* kMsgPaternalMissingUnshared =
    "paternal allele missing, yet the maternal allele %s is known to be sex linked to the unshared sex "
    "chromosome, yet this individual is known to be %s and %s should have 2 alleles for this gene";
// Needs the singular form from kSexWords, because "sex" follows it: "the female sex".
inline constexpr const char* kMsgWrongSex = "'%s' cannot be associated with the %s sex";
// Joins a symbol and a reason without naming a parent: B with kMsgInvalidAllele gives "B - invalid
// allele".
inline constexpr const char* kMsgSymbolProblem = "%s - %s";
inline constexpr const char* kMsgNoPolygeneValue = "cannot determine polygene value";
inline constexpr const char* kMsgNoPolygeneName = "missing polygene name";
inline constexpr const char* kMsgNoPolygeneValueText = "missing polygene value/range";
inline constexpr const char* kMsgUnknownPolygene = "unknown polygene '%s'";
inline constexpr const char* kMsgNotPolygene = "gene '%s' is not a polygene";
// Value first, polygene second. The range and bound messages that follow keep to this: the
// polygene's name is their last string.
inline constexpr const char* kMsgInvalidPolygeneValue = "invalid value '%s' for polygene '%s'";
inline constexpr const char* kMsgRangeNotPermitted =
    "value '%s' for polygene '%s' is a range but has been used where a range is not permitted";
inline constexpr const char* kMsgInvalidLowerBound = "invalid lower bound '%s' in range for polygene '%s'";
inline constexpr const char* kMsgInvalidUpperBound = "invalid upper bound '%s' in range for polygene '%s'";
// Three strings (lower bound, upper bound, polygene) and then an int. The precision is part of the
// text because bounds that look different can be equal at it: 2.001 and 2.004 are both 2.00 to 2
// places.
inline constexpr const char* kMsgBoundsNotIncreasing =
    "lower bound '%s' is not less than upper bound '%s' for polygene '%s' (to %d decimal place(s))";

// The statements of a section; the first %s is the line's label (FormatConfigLineLabel).
inline constexpr const char* kMsgBaseonArguments = "%s, 'baseon' statement requires 1 argument";
inline constexpr const char* kMsgMultipleBaseon = "%s, multiple 'baseon's not permitted";
inline constexpr const char* kMsgBaseonUnknown = "%s, baseon '%s' not known";
inline constexpr const char* kMsgGenesOnRules = "%s, genes section cannot be based on a rules section";
// Departs from its group: there is no line label, and the one %s is the section's name.
inline constexpr const char* kMsgNoBaseSet = "rules section '%s' has no base set defined";
inline constexpr const char* kMsgUseforSyntax = "%s, syntax error in 'usefor' line";
inline constexpr const char* kMsgSexSystemInRules =
    "%s, sex system may only be defined for a genes section, not a rules section";
// Label, then the number of arguments found as an int; kMsgGeneArguments, kMsgLinkArguments and
// kMsgDescribeArguments take the same pair.
inline constexpr const char* kMsgSexSystemArguments = "%s, sex system should have 1 argument, not %d";
inline constexpr const char* kMsgUnknownSexSystem = "%s, unknown sex system '%s'";
inline constexpr const char* kMsgSexSystemChanged =
    "%s, sex system may not be changed once genes have been defined";
inline constexpr const char* kMsgGenesInRules =
    "%s, genes may only be defined for a genes section, not a rules section";
inline constexpr const char* kMsgGeneArguments =
    "%s, gene declaration should have 2 or more arguments, not %d";
inline constexpr const char* kMsgInvalidGeneName = "%s, invalid gene name '%s'";
inline constexpr const char* kMsgDuplicateGeneName = "%s, duplicate gene name '%s'";
inline constexpr const char* kMsgLineProblem = "%s, %s";
inline constexpr const char* kMsgLinkInRules =
    "%s, gene linkage may only be defined for a genes section, not a rules section";
inline constexpr const char* kMsgLinkArguments =
    "%s, linkage declaration should have 3 or 4 arguments, not %d";
// Quotes the gene's name, where kMsgUnknownGene leaves it bare; both take the label and then the
// name.
inline constexpr const char* kMsgUnknownGeneQuoted = "%s, unknown gene '%s'";
inline constexpr const char* kMsgPolygeneLinked =
    "%s, gene '%s' is polygenic and may not be linked to other genes";
inline constexpr const char* kMsgInvalidCrossover = "%s, invalid crossover probability '%s'";
inline constexpr const char* kMsgSexLinkInRules =
    "%s, sex linkage may only be defined for a genes section, not a rules section";
inline constexpr const char* kMsgSexLinkNoGenes = "%s, sex linkage declaration requires 1 or more gene names";
inline constexpr const char* kMsgPolygeneSexLinked = "%s, gene '%s' is polygenic and may not be sex linked";
// Carries no line label either: both placeholders are gene names, so a label passed first would be
// printed as a gene.
inline constexpr const char* kMsgLinkedSexLinkage =
    "genes %s and %s are linked, but have different sex linkage";
inline constexpr const char* kMsgDescribeArguments =
    "%s, 'describe' line should have at least 4 arguments, not %d";
inline constexpr const char* kMsgUnknownGene = "%s, unknown gene %s";
inline constexpr const char* kMsgDescribeSelector = "%s, 'describe' line has unknown selector '%s'";
inline constexpr const char* kMsgSelectArguments = "%s, insufficient arguments for 'selectgenotype' line";
inline constexpr const char* kMsgSelectType = "%s, unknown element type '%s' for 'selectgenotype' line";
inline constexpr const char* kMsgUnknownControlLine = "%s, unknown control line";
inline constexpr const char* kMsgSelectError = "%s, error in 'selectgenotype' line: %s";

// The elements of the genotype dialogs' description and their actions.
inline constexpr const char* kMsgSelectUnknownFlags = "unknown flag characters: '%s'";
inline constexpr const char* kMsgSelectUnknownOptions = "unknown option(s): '%s'";
inline constexpr const char* kMsgSelectTwoDefaults = "default choice multiply defined";
inline constexpr const char* kMsgSelectDuplicateChoice = "duplicate choice '%s' seen";
// Takes the choice's number as an int; the other messages of this group take strings or nothing.
inline constexpr const char* kMsgSelectMissingAlleles = "missing alleles for choice #%d";
inline constexpr const char* kMsgSelectTwoChoices = "at least 2 choices are required";
inline constexpr const char* kMsgSelectExplicitAssumed =
    "when 'u' flag given, you may not explicitly add an 'assumed' choice";
inline constexpr const char* kMsgActionListMissing = "action list missing";
inline constexpr const char* kMsgActionListColon = "colon missing in action list";
inline constexpr const char* kMsgActionListNoName = "action list has no name";
inline constexpr const char* kMsgActionMissing = "action missing";
inline constexpr const char* kMsgIfClauseMissing = "'if' clause missing";
// Nesting can go two levels deep: a reason goes in here, and the result can go into
// kMsgSelectError, which puts its own prefix before this one.
inline constexpr const char* kMsgIfClauseError = "error in 'if' clause: %s";
inline constexpr const char* kMsgActionElementMissing = "action element missing";
inline constexpr const char* kMsgActionUnknownGene = "unknown gene '%s' in action element";
inline constexpr const char* kMsgActionElementError = "error in action element: %s";

// Rule lines.
inline constexpr const char* kMsgRuleOnlyGenes =
    "%s, '%s' rule may only be given for a genes section, not a rules section";
inline constexpr const char* kMsgRuleOnlyRules =
    "%s, '%s' rule may only be given for a rules section, not a genes section";
inline constexpr const char* kMsgMissingExpression = "%s, missing expression for '%s' line";
inline constexpr const char* kMsgInvalidExpression = "%s, invalid expression '%s' on '%s' line - %s";
inline constexpr const char* kMsgRuleNeedsText = "%s, '%s' rule requires text argument";
inline constexpr const char* kMsgRuleNeedsGenes = "%s, '%s' rule requires names of one or more valid genes";
inline constexpr const char* kMsgRuleNeedsField = "%s, '%s' rule requires field name";
inline constexpr const char* kMsgRuleUnknownField = "%s, '%s' rule - unknown field '%s'";
// The second %s tells which 'means' rule is concerned, since the keyword alone would not single it
// out.
inline constexpr const char* kMsgMeansRuleCycle =
    "%s, 'means' rule '%s' depends on itself through its condition";

// The sex words of messages.
inline constexpr const char* kSexWords[2] = {"female", "male"};
inline constexpr const char* kSexPluralWords[2] = {"females", "males"};

#include "platform/base/String.h"

// A message of the table with its texts and numbers in place.
CString FormatGeneticsMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The label of a configuration line in messages: "line 12", or for the extension file's lines, which
// carry negative numbers, "line 3 (genetics extension file)".
CString FormatConfigLineLabel(int number);

// The configuration text around the sections.
inline constexpr const char* kMsgUnrecognizedExtension =
    "user genetics file contains unrecognized section '%s' near line %d";
inline constexpr const char* kMsgNoStartLine = "cannot find gene declaration start line";
inline constexpr const char* kMsgDuplicateSection = "duplicate section near %s";
inline constexpr const char* kMsgEmptySection = "empty section near %s";
// Three strings in order: the section that holds the rule, the rule's keyword, and the section it
// refers to.
inline constexpr const char* kMsgUnknownGotoSection =
    "section '%s' has a '%s' rule referencing an unknown section '%s'";
inline constexpr const char* kMsgNoSections = "no gene declarations found";
// The percent signs are escaped for two rounds of formatting. The first turns each "%%%%" into
// "%%", giving "%%a%%"; a second turns that into "%a%". Formatted just once, the text still shows
// doubled signs. The two messages below are escaped the same way.
inline constexpr const char* kMsgNotesAssumedGene = "error in %%%%a%%%% code in notes: invalid gene %s";
inline constexpr const char* kMsgNotesDescribedGene = "error in %%%%d%%%% code in notes: invalid gene %s";
// The %s here takes a whole reason, not a gene name as in the two messages above;
// kMsgUnknownPhenotype fits it.
inline constexpr const char* kMsgNotesPhenotype = "error in %%%%p%%%% code in notes: %s";
inline constexpr const char* kMsgUnknownPhenotype = "Unknown phenotype";

// The gene probability report and analysis, and the polygene statistics.
inline constexpr const char* kMsgNoGeneRulesFor = "unable to determine gene rules for %s, %s";
// For a pair of which neither has known rules, so it takes two names, while kMsgNoGeneRulesFor
// puts its two strings side by side after "for".
inline constexpr const char* kMsgNoGeneRulesForPair =
    "unable to determine gene rules as neither %s nor %s is known";
inline constexpr const char* kMsgDifferentGeneRules = "%s and %s use different gene rules";
// Says the same as kMsgLoneRangeSymbol but leaves the allele unquoted, so the two read differently
// in a report.
inline constexpr const char* kMsgAlleleIsPolygenicRange = "allele %s is a polygenic range symbol";
inline constexpr const char* kMsgUnknownGeneName = "unknown gene '%s'";
inline constexpr const char* kMsgNoApplicableGenes = "no applicable genes found";
inline constexpr const char* kMsgNotPolygenic = "gene '%s' is not polygenic";
inline constexpr const char* kMsgNoGeneticRulesFor = "unable to determine genetic rules for '%s'";
// The first string is a plural noun that follows "all"; the other two are examples, quoted in the
// text, whose rules differ.
inline constexpr const char* kMsgSameGeneticRules =
    "the same genetic rules must be used for all %s; e.g. '%s' and '%s' use different rules";
inline constexpr const char* kMsgNoRulesForAnalysis = "cannot identify genetic rules for this analysis";
