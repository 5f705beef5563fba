# Database > Import > GEDCOM of a small file of two families into the first start's empty database, its
# Importing window and the cavy list. The dialog as its template draws it.
start_program
gedcom_file="$road_home/Two Families.ged"
printf '0 HEAD\r\n1 SOUR WALKTHROUGH\r\n1 GEDC\r\n2 VERS 5.5\r\n2 FORM LINEAGE-LINKED\r\n1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 NAME Major /Oakley/\r\n1 SEX M\r\n0 @I2@ INDI\r\n1 NAME Duchess\r\n1 SEX F\r\n0 @I3@ INDI\r\n1 NAME Fudge\r\n1 SEX F\r\n0 @I4@ INDI\r\n1 NAME Baron\r\n1 SEX M\r\n0 @I5@ INDI\r\n1 NAME Clover\r\n1 SEX F\r\n0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n0 @F2@ FAM\r\n1 HUSB @I4@\r\n1 WIFE @I2@\r\n1 CHIL @I5@\r\n0 TRLR\r\n' >"$gedcom_file"
import_gedcom "$gedcom_file" import-gedcom import-gedcom-dialog
draw_dialogs 894
