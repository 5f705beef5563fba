#pragma once
// Ids of the program's resources. Included by the resource script and by the program's C++ code, so it
// holds nothing but #define lines of numbers, in aligned columns that the formatter leaves alone.
// clang-format off

// Texts of the file-format errors. A reader raises the id that names what it found wrong: "..._EXPECTED"
// a tag that is not the one it reads, "UNSUPPORTED_..." a version above the highest it reads, the others
// contents that do not agree with themselves.
#define IDS_FILE_NEEDS_WIN32_ENTRY_NO_ARRAY                                 8000
#define IDS_FILE_NEEDS_WIN32_REGISTER_ALLOCATION_MAP                        8001
#define IDS_FILE_NEEDS_WIN32_SMART_ENTRY_NO_ARRAY                           8002
#define IDS_FILE_NEEDS_WIN32_TOKEN_STORE_SIZE                               8003
#define IDS_FILE_NEEDS_WIN32_TOKENISED_STRING_STORE_SIZE                    8004
#define IDS_FILE_BOOL_VECTOR                                                8005
#define IDS_FILE_INVALID_BYTE_VECTOR                                        8006
#define IDS_FILE_INVALID_CLUSTER                                            8007
#define IDS_FILE_INVALID_DWORD_VECTOR                                       8008
#define IDS_FILE_INVALID_FIELD_COMPARISON_DATA_ARRAY                        8009
#define IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY                           8010
#define IDS_FILE_INVALID_FIELD_MATCH_DATA_ARRAY                             8011
// The same text as 8010, under an id of its own.
#define IDS_FILE_INVALID_FIELD_MATCH_PREFIX_ARRAY_2                         8012
#define IDS_FILE_DATA_BUFFER                                                8013
#define IDS_FILE_INVALID_ITEM_VECTOR_DATA                                   8014
#define IDS_FILE_INVALID_REGISTER_PARAMETERS                                8015
#define IDS_FILE_INVALID_REGISTER_DATA_ENCOUNTERED                          8016
#define IDS_FILE_INDEX_COLUMN_DEFINITION_CORRUPTED                          8017
#define IDS_FILE_INVALID_REGISTER_ALLOCATION_MAP_PARAMETERS                 8018
#define IDS_FILE_SIGNED_BOOL_VECTOR                                         8019
#define IDS_FILE_INVALID_SIGNED_BYTE_VECTOR                                 8020
#define IDS_FILE_INVALID_SIGNED_DWORD_VECTOR                                8021
#define IDS_FILE_SIGNED_DOUBLE_VECTOR_EXPECTED                              8022
#define IDS_FILE_INVALID_SIGNED_WORD_VECTOR                                 8023
#define IDS_FILE_INVALID_TOKEN_STORE                                        8024
#define IDS_FILE_INVALID_TOKENISED_STRING                                   8025
#define IDS_FILE_INVALID_TOKENISED_STRING_STORE                             8026
#define IDS_FILE_INVALID_WORD_VECTOR                                        8027
#define IDS_FILE_ANIMAL_REG_TRANSIENT_STATE_EXPECTED                        8028
#define IDS_FILE_APPNAME_DOCUMENT_EXPECTED                                  8029
#define IDS_FILE_BOOLEAN_FIELD_COMPARISON_DATA_EXPECTED                     8030
#define IDS_FILE_BOOLEAN_FIELD_MATCH_DATA_EXPECTED                          8031
#define IDS_FILE_CLUSTER_EXPECTED                                           8032
#define IDS_FILE_CURRENCY_FIELD_COMPARISON_DATA_EXPECTED                    8033
#define IDS_FILE_CURRENCY_FIELD_MATCH_DATA_EXPECTED                         8034
#define IDS_FILE_DATE_FIELD_COMPARISON_DATA_EXPECTED                        8035
#define IDS_FILE_DATE_FIELD_MATCH_DATA_EXPECTED                             8036
#define IDS_FILE_DYNAMIC_REFERENCE_FIELD_COMPARISON_DATA_EXPECTED           8037
#define IDS_FILE_DYNAMIC_REFERENCE_FIELD_MATCH_DATA_EXPECTED                8038
#define IDS_FILE_ENTRY_COMPARE_DATA_EXPECTED                                8039
#define IDS_FILE_ENTRY_MATCH_DATA_EXPECTED                                  8040
#define IDS_FILE_ENTRY_NO_ARRAY_EXPECTED                                    8041
#define IDS_FILE_FIELD_COMPARE_DATA_EXPECTED                                8042
#define IDS_FILE_FIELD_COMPARISON_DATA_ARRAY_EXPECTED                       8043
#define IDS_FILE_FIELD_COMPARE_DATA_PREFIX_EXPECTED                         8044
#define IDS_FILE_FIELD_MATCH_DATA_EXPECTED                                  8045
#define IDS_FILE_FIELD_MATCH_DATA_ARRAY_EXPECTED                            8046
#define IDS_FILE_FIELD_MATCH_DATA_PREFIX_EXPECTED                           8047
#define IDS_FILE_FLEX_MEMORY_BUFFER_EXPECTED                                8048
#define IDS_FILE_INT_FIELD_COMPARE_DATA_EXPECTED                            8049
#define IDS_FILE_INT_FIELD_MATCH_DATA_EXPECTED                              8050
#define IDS_FILE_ITEM_VECTOR_EXPECTED                                       8051
#define IDS_FILE_LOOKUP_DATA_DOCUMENT_EXPECTED                              8052
#define IDS_FILE_REFERENCE_FIELD_COMPARISON_DATA_EXPECTED                   8053
#define IDS_FILE_REFERENCE_FIELD_MATCH_DATA_EXPECTED                        8054
#define IDS_FILE_REGISTER_EXPECTED                                          8055
#define IDS_FILE_REGISTERS_DOCUMENT_EXPECTED                                8056
#define IDS_FILE_RECORD_HISTORY_ELEMENT                                     8057
#define IDS_FILE_REGISTER_INDEX_EXPECTED                                    8058
#define IDS_FILE_INDEX_COLUMN_DEFINITION_EXPECTED                           8059
#define IDS_FILE_REGISTER_ALLOCATION_MAP_EXPECTED                           8060
#define IDS_FILE_REG_TRANSIENT_STATE_EXPECTED                               8061
#define IDS_FILE_SMART_ENTRY_NO_ARRAY_EXPECTED                              8062
#define IDS_FILE_TEXT_FIELD_COMPARISON_DATA_EXPECTED                        8063
#define IDS_FILE_TEXT_FIELD_MATCH_DATA_EXPECTED                             8064
#define IDS_FILE_TIME_OF_DAY_FIELD_COMPARISON_DATA_EXPECTED                 8065
#define IDS_FILE_TIME_OF_DAY_FIELD_MATCH_DATA_EXPECTED                      8066
#define IDS_FILE_TOKEN_STORE_EXPECTED                                       8067
#define IDS_FILE_TOKENISED_STRING_STORE_EXPECTED                            8068
#define IDS_FILE_UNSUPPORTED_ANIMAL_REG_TRANSIENT_STATE_FORMAT              8069
#define IDS_FILE_UNSUPPORTED_APPNAME_DOCUMENT_FORMAT                        8070
#define IDS_FILE_UNSUPPORTED_BOOLEAN_FIELD_COMPARISON_DATA_FORMAT           8071
#define IDS_FILE_UNSUPPORTED_BOOLEAN_FIELD_MATCH_DATA_FORMAT                8072
#define IDS_FILE_UNSUPPORTED_CLUSTER_FORMAT                                 8073
#define IDS_FILE_CURRENCY_EXPECTED                                          8074
#define IDS_FILE_UNSUPPORTED_CURRENCY_FIELD_COMPARISON_DATA_FORMAT          8075
#define IDS_FILE_UNSUPPORTED_CURRENCY_FIELD_MATCH_DATA_FORMAT               8076
#define IDS_FILE_DATE_EXPECTED                                              8077
#define IDS_FILE_UNSUPPORTED_DATE_FIELD_COMPARISON_DATA_FORMAT              8078
#define IDS_FILE_UNSUPPORTED_DATE_FIELD_MATCH_DATA_FORMAT                   8079
#define IDS_FILE_UNSUPPORTED_DYNAMIC_REFERENCE_FIELD_COMPARISON_DATA_FORMAT 8080
#define IDS_FILE_UNSUPPORTED_DYNAMIC_REFERENCE_FIELD_MATCH_DATA_FORMAT      8081
#define IDS_FILE_UNSUPPORTED_ENTRY_COMPARE_DATA_FORMAT                      8082
#define IDS_FILE_UNSUPPORTED_ENTRY_MATCH_DATA_FORMAT                        8083
#define IDS_FILE_UNSUPPORTED_ENTRY_NO_ARRAY_FORMAT                          8084
#define IDS_FILE_UNSUPPORTED_FIELD_COMPARE_DATA_FORMAT                      8085
#define IDS_FILE_UNSUPPORTED_FIELD_COMPARISON_DATA_ARRAY_FORMAT             8086
#define IDS_FILE_UNSUPPORTED_FIELD_COMPARE_DATA_PREFIX_FORMAT               8087
#define IDS_FILE_UNSUPPORTED_FIELD_MATCH_DATA_FORMAT                        8088
#define IDS_FILE_UNSUPPORTED_FIELD_MATCH_DATA_ARRAY_FORMAT                  8089
#define IDS_FILE_UNSUPPORTED_FIELD_MATCH_DATA_PREFIX_FORMAT                 8090
#define IDS_FILE_UNSUPPORTED_FLEX_MEMORY_BUFFER_DATA_FORMAT                 8091
#define IDS_FILE_UNSUPPORTED_INT_FIELD_COMPARE_DATA_FORMAT                  8092
#define IDS_FILE_UNSUPPORTED_INT_FIELD_MATCH_DATA_FORMAT                    8093
#define IDS_FILE_UNSUPPORTED_ITEM_VECTOR_FORMAT                             8094
#define IDS_FILE_UNSUPPORTED_LOOKUP_DATA_DOCUMENT_FORMAT                    8095
#define IDS_FILE_UNSUPPORTED_REFERENCE_FIELD_COMPARISON_DATA_FORMAT         8096
#define IDS_FILE_UNSUPPORTED_REFERENCE_FIELD_MATCH_DATA_FORMAT              8097
#define IDS_FILE_UNSUPPORTED_REGISTER_FORMAT                                8098
#define IDS_FILE_UNSUPPORTED_REGISTERS_DOCUMENT_FORMAT                      8099
#define IDS_FILE_UNSUPPORTED_RECORD_HISTORY_ELEMENT_FORMAT                  8100
#define IDS_FILE_UNSUPPORTED_REGISTER_INDEX_FORMAT                          8101
#define IDS_FILE_UNSUPPORTED_INDEX_COLUMN_DEFINITION                        8102
#define IDS_FILE_UNSUPPORTED_REGISTER_ALLOCATION_MAP_FORMAT                 8103
#define IDS_FILE_UNSUPPORTED_REG_TRANSIENT_STATE_FORMAT                     8104
#define IDS_FILE_UNSUPPORTED_SAVED_SEARCH_FORMAT                            8105
#define IDS_FILE_UNSUPPORTED_SMART_ENTRY_NO_ARRAY_FORMAT                    8106
#define IDS_FILE_UNSUPPORTED_TEXT_FIELD_COMPARISON_DATA_FORMAT              8107
#define IDS_FILE_UNSUPPORTED_TEXT_FIELD_MATCH_DATA_FORMAT                   8108
#define IDS_FILE_UNSUPPORTED_TIME_OF_DAY_FIELD_COMPARISON_DATA_FORMAT       8109
#define IDS_FILE_UNSUPPORTED_TIME_OF_DAY_FIELD_MATCH_DATA_FORMAT            8110
#define IDS_FILE_UNSUPPORTED_TOKEN_STORE_FORMAT                             8111
#define IDS_FILE_UNSUPPORTED_TOKENISED_STRING_STORE_FORMAT                  8112
// A database from a later version of the program.
#define IDS_FILE_LATER_VERSION                                              8114
// Shown at start-up when the object libraries cannot be set up; not a file-format error.
#define IDS_OLE_INIT_FAILED                                                 8115
// A register index whose stored check value does not match what was read.
#define IDS_FILE_INVALID_REGISTER_INDEX                                     8117
// A list of field ids of another version, or with ids its lookup table cannot hold.
#define IDS_FILE_INVALID_FIELD_ID_LIST                                      8118
// The accounting records' configuration, raised like the others.
#define IDS_FILE_UNSUPPORTED_ACCOUNTING_CONFIG_DATA_FORMAT                  10008

// The load/save driver and its error report.
#define IDS_LOADING_FILE                                                    2000
#define IDS_SAVING_FILE                                                     2001
// Why a file's lock cannot be taken, and a save whose folder could not be flushed.
#define IDS_LOCK_NOT_A_FILE                                                 2040
#define IDS_LOCK_NOT_PERMITTED                                              2041
#define IDS_LOCK_FAILED                                                     2042
#define IDS_FILE_NOT_FLUSHED                                                2043
// The title of the prompt for a path to save a document under.
#define AFX_IDS_SAVEFILE                                                    61441
#define AFX_IDP_INVALID_FILENAME                                            61696
#define AFX_IDP_FAILED_TO_OPEN_DOC                                          61697
#define AFX_IDP_FAILED_TO_SAVE_DOC                                          61698
#define AFX_IDP_FAILED_INVALID_FORMAT                                       61728
#define AFX_IDP_FAILED_FILE_NOT_FOUND                                       61729
#define AFX_IDP_FAILED_DISK_FULL                                            61730
#define AFX_IDP_FAILED_ACCESS_READ                                          61731
#define AFX_IDP_FAILED_ACCESS_WRITE                                         61732
