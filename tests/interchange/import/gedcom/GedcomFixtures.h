#pragma once
// Small GEDCOM 5.5 files for the GEDCOM import's tests, its cross-check with a GEDCOM reader of another
// make, and its fuzz target's seeds.

#include <string>
#include <vector>

struct CGedcomFixture
{
    const char* m_name;
    std::string m_text;
};

inline std::vector<CGedcomFixture> GedcomFixtures()
{
    return {
        {"two-families.ged",
         "0 HEAD\r\n1 SOUR PELLIDOR\r\n1 GEDC\r\n2 VERS 5.5\r\n2 FORM LINEAGE-LINKED\r\n1 CHAR ANSI\r\n"
         "0 @I1@ INDI\r\n1 NAME Major /Oakley/\r\n1 SEX M\r\n1 FAMS @F1@\r\n"
         "0 @I2@ INDI\r\n1 NAME Duchess /Oakley/\r\n1 SEX F\r\n1 FAMS @F1@\r\n1 FAMS @F2@\r\n"
         "0 @I3@ INDI\r\n1 NAME Fudge\r\n1 SEX F\r\n1 BIRT\r\n2 DATE 3 MAR 2024\r\n1 FAMC @F1@\r\n"
         "0 @I4@ INDI\r\n1 NAME Toffee\r\n1 SEX M\r\n1 NOTE Bred at\r\n2 CONC  Meadowbank\r\n2 CONT second "
         "line\r\n"
         "1 FAMC @F1@\r\n"
         "0 @I5@ INDI\r\n1 NAME Baron\r\n1 SEX M\r\n1 FAMS @F2@\r\n"
         "0 @I6@ INDI\r\n1 NAME Clover\r\n1 SEX F\r\n1 FAMC @F2@\r\n"
         "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n1 CHIL @I4@\r\n"
         "0 @F2@ FAM\r\n1 HUSB @I5@\r\n1 WIFE @I2@\r\n1 CHIL @I6@\r\n0 TRLR\r\n"},
        {"utf8-names.ged",
         "0 HEAD\n1 SOUR PELLIDOR\n1 GEDC\n2 VERS 5.5\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n"
         "0 @I1@ INDI\n1 NAME Zo\xC3\xAB /Br\xC3\xBBl\xC3\xA9/\n1 SEX F\n1 FAMC @F1@\n"
         "0 @I2@ INDI\n1 NAME Ren\xC3\xA9\n1 SEX M\n1 FAMS @F1@\n"
         "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 TRLR\n"},
        // Müller, Łucja Ørsted, René, Émile Nguyện: marks on small and capital letters, two on one letter.
        {"ansel-names.ged",
         "0 HEAD\r\n1 SOUR PELLIDOR\r\n1 GEDC\r\n2 VERS 5.5\r\n2 FORM LINEAGE-LINKED\r\n1 CHAR ANSEL\r\n"
         "0 @I1@ INDI\r\n1 NAME Hans /M\xE8uller/\r\n1 SEX M\r\n1 FAMS @F1@\r\n"
         "0 @I2@ INDI\r\n1 NAME \xA1ucja /\xA2rsted/\r\n1 SEX F\r\n1 FAMS @F1@\r\n"
         "0 @I3@ INDI\r\n1 NAME Ren\xE2"
         "e\r\n1 SEX M\r\n1 FAMC @F1@\r\n"
         "0 @I4@ INDI\r\n1 NAME \xE2"
         "Emile /Nguy\xF2\xE3"
         "en/\r\n1 SEX F\r\n1 FAMC @F1@\r\n"
         "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n1 CHIL @I4@\r\n0 TRLR\r\n"},
        {"ibmpc-names.ged",
         "0 HEAD\r\n1 SOUR PELLIDOR\r\n1 GEDC\r\n2 VERS 5.5\r\n2 FORM LINEAGE-LINKED\r\n1 CHAR IBMPC\r\n"
         "0 @I1@ INDI\r\n1 NAME Hans /M\x81ller/\r\n1 SEX M\r\n1 FAMS @F1@\r\n"
         "0 @I2@ INDI\r\n1 NAME Ren\x82\r\n1 SEX M\r\n1 FAMC @F1@\r\n"
         "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 CHIL @I2@\r\n0 TRLR\r\n"},
        {"macintosh-names.ged",
         "0 HEAD\n1 SOUR PELLIDOR\n1 GEDC\n2 VERS 5.5\n2 FORM LINEAGE-LINKED\n1 CHAR MACINTOSH\n"
         "0 @I1@ INDI\n1 NAME Hans /M\x9Fller/\n1 SEX M\n1 FAMS @F1@\n"
         "0 @I2@ INDI\n1 NAME Ren\x8E\n1 SEX M\n1 FAMC @F1@\n"
         "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n0 TRLR\n"},
    };
}
