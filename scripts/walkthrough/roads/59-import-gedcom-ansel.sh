# Database > Import > GEDCOM of a file whose header names ANSEL, the character set older genealogy
# programs write, into the first start's empty database: ANSEL puts an accent before its letter, so
# "M\xE8uller" is "Müller" and "Ren\xE2ee" "Renée", both kept as written; its "Ł" and "Ø" come in as "L"
# (in plain Latin letters, and counted) and "Ø" (which the program keeps). The Importing window, the
# summary that names the one value whose letters changed, and the cavy list.
start_program
gedcom_file="$road_home/Old Lines.ged"
printf '0 HEAD\r\n1 SOUR WALKTHROUGH\r\n1 GEDC\r\n2 VERS 5.5\r\n2 FORM LINEAGE-LINKED\r\n1 CHAR ANSEL\r\n' \
    >"$gedcom_file"
printf '0 @I1@ INDI\r\n1 NAME Baron /M\xe8uller/\r\n1 SEX M\r\n0 @I2@ INDI\r\n1 NAME Ren\xe2ee\r\n1 SEX F\r\n' \
    >>"$gedcom_file"
printf '0 @I3@ INDI\r\n1 NAME \xa1ucja\r\n1 SEX F\r\n0 @I4@ INDI\r\n1 NAME \xa2rsted Bramble\r\n1 SEX M\r\n' \
    >>"$gedcom_file"
printf '0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n1 CHIL @I4@\r\n0 TRLR\r\n' >>"$gedcom_file"
import_gedcom "$gedcom_file" import-ansel
