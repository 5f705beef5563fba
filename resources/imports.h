#pragma once
// Ids of the texts of the import engine: the run of an import, the matching of import records with the
// records of the database, their links and the decoding of imported fields. Included by the resource
// script and by the program's C++ code, so it holds nothing but #define lines of numbers.

// The run.
#define IDS_IMPORT_TAGGED_RECORDS 9840
#define IDS_IMPORT_EMPTY 9841
#define IDS_IMPORT_LINKING 9842
#define IDS_IMPORT_PLEASE_WAIT 9843
#define IDS_IMPORT_BUILDING_INDEXES 9844
#define IDS_IMPORT_CANCELLING 9845
#define IDS_IMPORT_VERY_LARGE 9846
#define IDS_IMPORT_LARGE 9847
#define IDS_IMPORT_FEW_SECONDS 9848
#define IDS_IMPORT_FINAL_STATS 9849
// Appended to the final counts when some import records changed nothing.
#define IDS_IMPORT_FINAL_UNCHANGED 9877
// Told after the final counts for each field with values that could not be read and were left empty.
#define IDS_IMPORT_UNREAD_ONE 9878
#define IDS_IMPORT_UNREAD 9879
#define IDS_IMPORT_UNREAD_AT 9880
// Told after the final counts when a text source skipped its first line as the header.
#define IDS_IMPORT_HEADER_SKIPPED 9881
// Told after the final counts for each field with values that held letters the program cannot keep.
#define IDS_IMPORT_LETTERS_NOT_KEPT_ONE 9882
#define IDS_IMPORT_LETTERS_NOT_KEPT 9883
// The name the summary gives a field of an XML file that no field of the program stands for.
#define IDS_IMPORT_XML_FIELD 9884
// The final counts of the import records, which add up to those of the file: before them the number of
// import records, after them those set aside and those skipped, by reason, and the rest of the file
// skipped; then what the links did besides.
#define IDS_IMPORT_FINAL_RECORDS 9885
#define IDS_IMPORT_FINAL_SET_ASIDE 9886
#define IDS_IMPORT_FINAL_SKIPPED 9887
#define IDS_IMPORT_SKIPPED_BY_USER 9888
#define IDS_IMPORT_SKIPPED_BEFORE_RANGE 9889
#define IDS_IMPORT_SKIPPED_WITHOUT_VALUE 9890
#define IDS_IMPORT_FINAL_REST_SKIPPED 9891
#define IDS_IMPORT_FINAL_THROUGH_LINKS 9892
// Told after the final counts for each key field whose letters the program could not keep: the import
// records set aside, the links not made. A value whose letters changed is listed with what was stored.
#define IDS_IMPORT_SET_ASIDE_ONE 9893
#define IDS_IMPORT_SET_ASIDE 9894
#define IDS_IMPORT_LINK_NOT_MADE_ONE 9895
#define IDS_IMPORT_LINK_NOT_MADE 9896
#define IDS_IMPORT_STORED_AS 9897
// Added to the clash question when the import record's key lost letters on its way from the file.
#define IDS_IMPORT_CLASH_FILE_TEXT 9898
// Told after the final counts for each lookup table with lines that held letters the program cannot
// keep: those read in other letters, and those not used because their keys lost letters.
#define IDS_IMPORT_LOOKUP_LETTERS_ONE 9908
#define IDS_IMPORT_LOOKUP_LETTERS 9909
#define IDS_IMPORT_LOOKUP_UNUSED_ONE 9910
#define IDS_IMPORT_LOOKUP_UNUSED 9911
#define IDS_IMPORT_LOOKUP_LINE_AT 9912
// Told after the final counts for each field of a linked record with values written nowhere, since the
// link did not name the record the file named; each listed with its import record and that record, or
// with its import record alone where the file named none.
#define IDS_IMPORT_NOT_WRITTEN_ONE 9920
#define IDS_IMPORT_NOT_WRITTEN 9921
#define IDS_IMPORT_NOT_WRITTEN_AT 9922
#define IDS_IMPORT_NOT_WRITTEN_UNNAMED_AT 9923
// Told after the final counts for each key field whose text the program spells like that of another
// record of the run, which the file writes otherwise: the import records set aside, the links not made,
// each listed with both texts of the file; the records already in the database that a key's Latin
// spelling matched, listed with the stored name; the lookup tables' lines whose keys read as an earlier
// line's.
#define IDS_IMPORT_SPELLED_SET_ASIDE_ONE 9941
#define IDS_IMPORT_SPELLED_SET_ASIDE 9942
#define IDS_IMPORT_SPELLED_LINK_ONE 9943
#define IDS_IMPORT_SPELLED_LINK 9944
#define IDS_IMPORT_SPELLED_AT 9945
#define IDS_IMPORT_SPELLED_MATCH_ONE 9946
#define IDS_IMPORT_SPELLED_MATCH 9947
#define IDS_IMPORT_SPELLED_MATCH_AT 9948
#define IDS_IMPORT_LOOKUP_ALIKE_ONE 9949
#define IDS_IMPORT_LOOKUP_ALIKE 9950
#define IDS_IMPORT_LOOKUP_ALIKE_AT 9951
// Added to the clash question when the import record's key took a Latin spelling on its way from the
// file.
#define IDS_IMPORT_CLASH_FILE_SPELLING 9952
// Told after the final counts for the new titles not added to the titles database: those whose text lost
// letters, listed with what was stored, and those that read as another new title of the run, which the
// file writes otherwise, listed with both texts of the file.
#define IDS_IMPORT_TITLE_LOST_ONE 9953
#define IDS_IMPORT_TITLE_LOST 9954
#define IDS_IMPORT_TITLE_ALIKE_ONE 9955
#define IDS_IMPORT_TITLE_ALIKE 9956
// Told after the final counts for each field of a linked record: the values not written because the
// record holds another that the clash answer keeps, each listed with the value, the record the file named
// and the value kept; the values written through a link over the value a record held, or into a record
// the import did not add, each listed with the record, the value it held (or none) and the value written.
#define IDS_IMPORT_KEPT_STORED_ONE 10100
#define IDS_IMPORT_KEPT_STORED 10101
#define IDS_IMPORT_KEPT_STORED_AT 10102
#define IDS_IMPORT_LINK_CHANGED_ONE 10103
#define IDS_IMPORT_LINK_CHANGED 10104
#define IDS_IMPORT_LINK_CHANGED_AT 10105
#define IDS_IMPORT_LINK_FILLED_AT 10106
// Told after the final counts: the records already in the database that a key matched although the file
// writes it with letters the database only reads alike (þ as t, ß as s, æ as a), listed with the stored
// name; the values a lookup table did not translate because the key of the line they read as is written
// otherwise, listed with both texts.
#define IDS_IMPORT_FOLDED_MATCH_ONE 10140
#define IDS_IMPORT_FOLDED_MATCH 10141
#define IDS_IMPORT_LOOKUP_SPELLED_ONE 10142
#define IDS_IMPORT_LOOKUP_SPELLED 10143
// What the run left out for what the file said, and the fates of values whose record or link was
// not stored.
#define IDS_IMPORT_LINK_REFUSED_ONE 10300
#define IDS_IMPORT_LINK_REFUSED 10301
#define IDS_IMPORT_LINK_REFUSED_AT 10302
#define IDS_IMPORT_LINK_TO_ITSELF 10303
#define IDS_IMPORT_PARENT_UNKNOWN_ONE 10304
#define IDS_IMPORT_PARENT_UNKNOWN 10305
#define IDS_IMPORT_NOT_LINKED_AT 10306
#define IDS_IMPORT_PAST_END_ONE 10307
#define IDS_IMPORT_PAST_END 10308
#define IDS_IMPORT_PAST_END_AT 10309
#define IDS_IMPORT_NO_ROOM_ONE 10310
#define IDS_IMPORT_NO_ROOM 10311
#define IDS_IMPORT_LEFT_OUT_AT 10312
#define IDS_IMPORT_LETTERS_LEFT_OUT_ONE 10313
#define IDS_IMPORT_LETTERS_LEFT_OUT 10314
#define IDS_IMPORT_LETTERS_SET_ASIDE_AT 10315
#define IDS_IMPORT_LETTERS_SKIPPED_AT 10316
#define IDS_IMPORT_LETTERS_UNCHANGED_AT 10317
#define IDS_IMPORT_LETTERS_NOT_WRITTEN_AT 10160
#define IDS_IMPORT_NOTHING_CHANGED 10318
#define IDS_IMPORT_RECORDS_LEFT 10319
// Told after the final counts for each field with values that held letters the program cannot keep and
// that their records kept out, holding others that the clash answer keeps.
#define IDS_IMPORT_LETTERS_KEPT_OUT_ONE 10320
#define IDS_IMPORT_LETTERS_KEPT_OUT 10321
#define IDS_IMPORT_CLOSE 9850
// Matching and writing a record.
#define IDS_IMPORT_SIMILAR_RECORD 9851
#define IDS_IMPORT_RESOLVE_AMBIGUITY 9852
#define IDS_IMPORT_SEVERAL_MATCHES 9853
#define IDS_IMPORT_UNABLE_TO_IMPORT 9854
#define IDS_IMPORT_FIELDS_MISSING 9855
#define IDS_IMPORT_FIELDS_NOT_GIVEN 9856
#define IDS_IMPORT_FOR_LINK 9857
#define IDS_IMPORT_THIS_FIELD 9858
#define IDS_IMPORT_THESE_FIELDS 9859
#define IDS_IMPORT_CLASH 9860
// Links.
#define IDS_IMPORT_SIMILAR_LINK 9861
#define IDS_IMPORT_RESOLVE_AMBIGUOUS_LINK 9862
#define IDS_IMPORT_SEVERAL_LINK_MATCHES 9863
#define IDS_IMPORT_REMEMBER_LINK 9864
#define IDS_IMPORT_UNABLE_TO_CREATE 9865
// Field decoding and the options.
#define IDS_IMPORT_FIELD_ERROR 9866
#define IDS_IMPORT_SAME_TARGET_FIELD 9867
// Add All and Add Range.
#define IDS_IMPORT_LARGE_QUESTION 9872
#define IDS_IMPORT_SUMMARY_ONE 9873
#define IDS_IMPORT_SUMMARY 9874

// Resolve Ambiguity: the record pick dialog's layout, picking the stored record an import record updates
// or a link of it names.
#define IDD_RESOLVE_AMBIGUITY 607

// The controls every import dialog shares (each importer's dialog lays out those it uses).
#define IDC_IMPORT_FROM_CLIPBOARD 39784
#define IDC_IMPORT_FILE_NAME 39785
// The browse button after the file name.
#define IDC_IMPORT_FILE_BROWSE 41503
#define IDC_IMPORT_FROM_FILE 39786
#define IDC_IMPORT_AUTOMATIC 40440
#define IDC_IMPORT_OPTIONS 40447

// The options every importer shares, and the dialog that shows them all.
#define IDD_IMPORT_OPTIONS 609
#define IDC_IMPORT_ADD_NEW_TITLES 41475
#define IDC_IMPORT_DEDUCE_BREED 41476
#define IDC_IMPORT_DEDUCE_BIRTH 41477
#define IDC_IMPORT_AUTO_REGISTRY 41478
#define IDC_IMPORT_LOOKUP_TABLE 41479
#define IDC_IMPORT_LOOKUP_BROWSE 41484
#define IDC_IMPORT_DEFAULT_REGISTRY 41480
#define IDC_IMPORT_PROMPT_AMBIGUITIES 39787
#define IDC_IMPORT_TAG_INSERTED 39788
#define IDC_IMPORT_TAG_UPDATED 39789
#define IDC_IMPORT_REMOVE_ACCENTS 40446

// Importing Clash: what to do with an import record that matches a stored record.
#define IDD_IMPORT_CLASH 538
#define IDC_IMPORT_CLASH_MESSAGE 39758
#define IDC_IMPORT_CLASH_SAME_FOR_ALL 39759
#define IDC_IMPORT_CLASH_MERGE_IMPORTED 39790
#define IDC_IMPORT_CLASH_MERGE_EXISTING 39791
#define IDC_IMPORT_CLASH_IGNORE 39792
#define IDC_IMPORT_CLASH_OVERWRITE 39793
#define IDC_IMPORT_CLASH_EXAMINE 39794

// Import Summary: the run's summary where it names import records, links or values, its message above a
// list that scrolls, to be copied or saved.
#define IDD_IMPORT_SUMMARY 610
#define IDC_IMPORT_SUMMARY_MESSAGE 41504
#define IDC_IMPORT_SUMMARY_LIST 41505
#define IDC_IMPORT_SUMMARY_COPY 41506
#define IDC_IMPORT_SUMMARY_SAVE 41507
#define IDS_IMPORT_SUMMARY_FILE_NAME 9925
#define IDS_IMPORT_SUMMARY_FILE_FILTER 9926

// Import Record Range: the records Add Range imports.
#define IDD_IMPORT_RANGE 529
#define IDC_IMPORT_RANGE_END 39731
#define IDC_IMPORT_RANGE_START 39732
#define IDS_IMPORT_RANGE_END_BEFORE_START 9875

// Importing: the modeless window of a pass, the current import record beside the stored record it
// matched, the counts so far and the commands that take the record on.
#define IDD_IMPORT_PROGRESS 537
#define IDC_IMPORT_RECORD_LIST 40434
#define IDC_IMPORT_EXISTING_LABEL 39771
#define IDC_IMPORT_EXISTING_LIST 39761
#define IDC_IMPORT_ADD_ALL 39755
#define IDC_IMPORT_ADD_RANGE 39757
#define IDC_IMPORT_EDIT_FIELD 39760
#define IDC_IMPORT_SKIP 39763
#define IDC_IMPORT_SKIP_ALL 39764
#define IDC_IMPORT_COUNTS 39765
#define IDC_IMPORT_RECORD_NUMBER 39762
#define IDS_IMPORT_RECORD_NUMBER 9876

// The import dialog's texts.
#define IDS_IMPORT_FILE_HINT 9868
#define IDS_IMPORT_FILE_TITLE 9869
#define IDS_IMPORT_LOOKUP_HINT 9870
#define IDS_IMPORT_LEGAL_NOTICE 9871
