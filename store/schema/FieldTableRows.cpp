/*
 * Holds the constant data that the field lookups read, giving an id its value kind, internal name
 * and tooltip text. The lookups index the array directly, so a row's place in the list is its
 * field id, and the trailing numbers are only comments that nothing checks. The two shared help
 * texts come first because many rows point at them. The other help is written inline, with words
 * such as ~animal~ left as placeholders, which GetFieldHelpText passes through SubstituteTerms on
 * each request. The initializers are all constants, so the table is ready before any dynamic
 * initialization runs.
 */
#include "store/schema/FieldTable.h"

// The rows of the master field table, by field id. Ids marked unused were never given a field; the
// names of obsolete fields begin with "__" and are kept because stored data names them.

namespace {

// Shared by 25 user fields: text at ids 2 to 4, 376 and 377, then five ids each for dates from
// 378, flags from 383, currency from 388 and whole numbers from 393. The text fields lie in two
// separate ranges, so a loop over one range doesn't reach them all. A change of wording here shows
// in the tooltip of each of these fields. Adjacent literals are joined with nothing between them,
// so the space that ends a piece must stay or two words run together. The text holds no ~term~
// placeholder, so there is no user's term to fill in.
const char kUserFieldHelp[] =
    "The use of this field is not predefined - it is for your use if you wish to define an additional "
    "field. You can change the name of this field in the Field Names dialog (Database menu), and the new "
    "name is kept with this database.";

// The rows that point here keep the value kind they had in use: id 34, "__a_str_height", still
// answers kValueTypeText, and id 29, "__a_refanimal_mate", still answers kValueTypeAnimalLink.
// This text is therefore not a complete test for an obsolete field, because some "__" rows, such
// as 343 to 351 and 414, have null help and kValueTypeUnused instead. The "__" at the start of the
// name is what the two groups share. Both groups are still found by FindFieldIdByName, since it
// compares names without looking at the kind or the help.
const char kObsoleteHelp[] =
    "This field is no longer used; it is kept so that older databases read the same.";

} // namespace

// To retire a field, change its row in place: removing or inserting one moves each later id, so
// without row 29 the name "a_date_birth" would answer 29 instead of 30. The bound of 481 rejects
// extra rows but not missing ones, which would be zero-filled at the end with a null name that
// FindFieldIdByName passes on untested. Names must differ in more than case, as the scan stops at
// the first match. kValueTypeUnused doesn't prove an id is free: 398, "a_brc_offspring", has it
// too. The header's extern declaration gives this const array external linkage, so its include
// must stay.
const CFieldTableRow g_fieldTable[kFieldIdCount] = {
    {kValueTypeUnused, "invalid", nullptr},       // 0
    {kValueTypeUnused, "ignore", nullptr},        // 1
    {kValueTypeText, "g_str_u1", kUserFieldHelp}, // 2
    {kValueTypeText, "g_str_u2", kUserFieldHelp}, // 3
    {kValueTypeText, "g_str_u3", kUserFieldHelp}, // 4
    {kValueTypeText, "g_strmulti_notes",
     "This is a general purpose notes field. Use it to store any text you like."},                // 5
    {kValueTypeUnused, "g_unused_1", nullptr},                                                    // 6
    {kValueTypeUnused, "g_unused_2", nullptr},                                                    // 7
    {kValueTypeUnused, "g_unused_3", nullptr},                                                    // 8
    {kValueTypeUnused, "g_unused_4", nullptr},                                                    // 9
    {kValueTypeUnused, "g_unused_5", nullptr},                                                    // 10
    {kValueTypeUnused, "g_unused_6", nullptr},                                                    // 11
    {kValueTypeUnused, "g_unused_7", nullptr},                                                    // 12
    {kValueTypeUnused, "g_unused_8", nullptr},                                                    // 13
    {kValueTypeUnused, "g_unused_9", nullptr},                                                    // 14
    {kValueTypeText, "a_str_name", "The ~animal~'s registered or full name."},                    // 15
    {kValueTypeText, "a_str_petname", "The pet name by which the ~animal~ is known day to day."}, // 16
    {kValueTypeFlag, "a_flag_male", "Whether the ~animal~ is male or female."},                   // 17
    {kValueTypeFlag, "a_flag_entire",
     "Whether the ~animal~ is entire, or has been neutered or spayed."}, // 18
    {kValueTypeText, "a_str_missingancestor",
     "The text that stands for this ~animal~ when it is a missing ancestor on a pedigree."}, // 19
    {kValueTypeText, "a_str_vacc_summary",
     "A summary of the ~animal~'s vaccinations, made from its vaccination records."},           // 20
    {kValueTypeText, "a_strpath_picture1", "The file name of the ~animal~'s first picture."},   // 21
    {kValueTypeCurrency, "a_currency_saleprice", "The price for which the ~animal~ was sold."}, // 22
    {kValueTypeCurrency, "a_currency_purchaseprice", "The price paid for the ~animal~."},       // 23
    {kValueTypeContactLink, "a_refcontact_owner", "The ~contact~ who owns the ~animal~."},      // 24
    {kValueTypeContactLink, "a_refcontact_breeder", "The ~contact~ who bred the ~animal~."},    // 25
    {kValueTypeVetLink, "a_refcontact_usualvet", "The vet who usually treats the ~animal~."},   // 26
    {kValueTypeMaleAnimalLink, "a_refanimal_father", "The ~animal~'s ~father~."},               // 27
    {kValueTypeFemaleAnimalLink, "a_refanimal_mother", "The ~animal~'s ~mother~."},             // 28
    {kValueTypeAnimalLink, "__a_refanimal_mate", kObsoleteHelp},                                // 29
    {kValueTypeDate, "a_date_birth", "The date on which the ~animal~ was born."},               // 30
    {kValueTypeDate, "a_date_death", "The date on which the ~animal~ died."},                   // 31
    {kValueTypeText, "a_str_causeofdeath", "What the ~animal~ died of."},                       // 32
    {kValueTypeText, "a_str_weight", "The ~animal~'s ~weight~."},                               // 33
    {kValueTypeText, "__a_str_height", kObsoleteHelp},                                          // 34
    {kValueTypeText, "__a_str_length", kObsoleteHelp},                                          // 35
    {kValueTypeText, "a_str_cage", "The ~cage~ in which the ~animal~ is kept."},                // 36
    {kValueTypeText, "a_str_brandmark", "The ~animal~'s ~brandmark~."},                         // 37
    {kValueTypeText, "__a_str_sexingmethod", kObsoleteHelp},                                    // 38
    {kValueTypeFlag, "__a_flag_sexproven", kObsoleteHelp},                                      // 39
    {kValueTypeText, "a_str_regno",
     "The ~animal~'s registration number with its first registering body."},                    // 40
    {kValueTypeText, "a_str_regbody", "The body with which the ~animal~ is first registered."}, // 41
    {kValueTypeDate, "a_date_registered",
     "The date on which the ~animal~ was registered with its first registering body."}, // 42
    {kValueTypeText, "a_str_regno2",
     "The ~animal~'s registration number with its second registering body."},                     // 43
    {kValueTypeText, "a_str_regbody2", "The second body with which the ~animal~ is registered."}, // 44
    {kValueTypeDate, "a_date_registered2",
     "The date on which the ~animal~ was registered with its second registering body."},                // 45
    {kValueTypeText, "__a_str_studbookno", kObsoleteHelp},                                              // 46
    {kValueTypeText, "a_str_countryimportedfrom", "The country from which the ~animal~ was imported."}, // 47
    {kValueTypeText, "a_str_countryexportedto", "The country to which the ~animal~ was exported."},     // 48
    {kValueTypeText, "a_strmulti_faults",
     "The faults of the ~animal~, as noted by you or by ~judge~s."}, // 49
    {kValueTypeText, "a_str_tattoo", "The ~animal~'s ~tattoo~."},    // 50
    {kValueTypeContactLink, "a_refcontact_purchasedfrom",
     "The ~contact~ from whom the ~animal~ was bought."},                                           // 51
    {kValueTypeDate, "a_date_purchased", "The date on which the ~animal~ was bought."},             // 52
    {kValueTypeContactLink, "a_refcontact_soldto", "The ~contact~ to whom the ~animal~ was sold."}, // 53
    {kValueTypeDate, "a_date_sold", "The date on which the ~animal~ was sold."},                    // 54
    {kValueTypeText, "__a_str_brscode", kObsoleteHelp},                                             // 55
    {kValueTypeText, "__a_str_hipscore", kObsoleteHelp},                                            // 56
    {kValueTypeText, "__a_str_OFAnumber", kObsoleteHelp},                                           // 57
    {kValueTypeText, "__a_str_CERFnumber", kObsoleteHelp},                                          // 58
    {kValueTypeDate, "__a_date_eyetest", kObsoleteHelp},                                            // 59
    {kValueTypeText, "__a_str_eyetestresult", kObsoleteHelp},                                       // 60
    {kValueTypeText, "a_str_bloodtype", "The ~animal~'s blood type."},                              // 61
    {kValueTypeText, "a_strmulti_healthnotes", "Notes on the ~animal~'s health."},                  // 62
    {kValueTypeText, "a_str_temperament", "The ~animal~'s temperament."},                           // 63
    {kValueTypeText, "a_str_breeddb_full", "The full description of the ~animal~'s ~breed~."},      // 64
    {kValueTypeText, "a_str_breeddb_short", "The short description of the ~animal~'s ~breed~."},    // 65
    {kValueTypeText, "a_str_breeddb_group",
     "The ~breed~ group to which the ~animal~'s ~breed~ belongs."}, // 66
    {kValueTypeText, "a_str_breeddb_othergenotype",
     "The genotype of the ~breed~'s other characteristics."},                            // 67
    {kValueTypeText, "a_str_breeddb_gestation", "The gestation period of the ~breed~."}, // 68
    {kValueTypeText, "__a_str_breeddb_number", kObsoleteHelp},                           // 69
    {kValueTypeText, "a_str_breeddb_coatpattern", "The coat pattern of the ~breed~."},   // 70
    {kValueTypeText, "a_str_breeddb_coatpatterngenotype",
     "The genotype of the ~breed~'s coat pattern."},                                                    // 71
    {kValueTypeText, "a_str_breeddb_coatcolour", "The coat colour of the ~breed~."},                    // 72
    {kValueTypeText, "a_str_breeddb_coatcolourgenotype", "The genotype of the ~breed~'s coat colour."}, // 73
    {kValueTypeText, "a_str_breeddb_eyecolour", "The eye colour of the ~breed~."},                      // 74
    {kValueTypeText, "a_str_breeddb_eyecolourgenotype", "The genotype of the ~breed~'s eye colour."},   // 75
    {kValueTypeText, "a_str_breeddb_eartype", "The ear type of the ~breed~."},                          // 76
    {kValueTypeText, "a_str_breeddb_tailtype", "The tail type of the ~breed~."},                        // 77
    {kValueTypeText, "__a_str_breeddb_genus", kObsoleteHelp},                                           // 78
    {kValueTypeText, "__a_str_breeddb_species", kObsoleteHelp},                                         // 79
    {kValueTypeText, "__a_str_breeddb_subspecies", kObsoleteHelp},                                      // 80
    {kValueTypeText, "__a_str_breeddb_emscode", kObsoleteHelp},                                         // 81
    {kValueTypeText, "a_str_title_full",
     "The title in full, as it is written before or after the ~animal~'s name."}, // 82
    {kValueTypeText, "a_str_title_short",
     "The title in short, as it is written before or after the ~animal~'s name."}, // 83
    {kValueTypeText, "a_str_title_highlightstyle",
     "The style in which the title is highlighted on forms and pedigrees."}, // 84
    {kValueTypeText, "a_strmulti_additionaltitles",
     "Titles of the ~animal~ besides those in its name."},                                     // 85
    {kValueTypeText, "a_str_breeddb_furtype", "The fur type of the ~breed~."},                 // 86
    {kValueTypeText, "a_str_namesuffix", "A suffix written after the ~animal~'s name."},       // 87
    {kValueTypeText, "__a_str_breeddb_supergroup", kObsoleteHelp},                             // 88
    {kValueTypeText, "a_strpath_picture2", "The file name of the ~animal~'s second picture."}, // 89
    {kValueTypeText, "a_strpath_picture3", "The file name of the ~animal~'s third picture."},  // 90
    {kValueTypeText, "a_strpath_picture4", "The file name of the ~animal~'s fourth picture."}, // 91
    {kValueTypeFlag, "a_flag_inbreedinglock",
     "Whether the ~animal~'s inbreeding figures are locked, so that they are not worked out again."},  // 92
    {kValueTypeText, "a_str_breeddb_var", "The variety of the ~breed~."},                              // 93
    {kValueTypeText, "c_str_title", "The ~contact~'s title, such as Mr or Mrs."},                      // 94
    {kValueTypeText, "c_str_forename", "The ~contact~'s forename or forenames."},                      // 95
    {kValueTypeText, "c_str_surname", "The ~contact~'s surname."},                                     // 96
    {kValueTypeText, "c_str_prefixes", "The ~contact~'s prefixes (kennel or cattery names)."},         // 97
    {kValueTypeText, "c_strtel_phone", "The ~contact~'s telephone number."},                           // 98
    {kValueTypeText, "c_strtel_fax", "The ~contact~'s fax number."},                                   // 99
    {kValueTypeText, "c_strtel_mobile", "The ~contact~'s mobile telephone number."},                   // 100
    {kValueTypeText, "c_stremail_email", "The ~contact~'s e-mail address."},                           // 101
    {kValueTypeText, "c_strmulti_addr", "The ~contact~'s postal address."},                            // 102
    {kValueTypeText, "c_str_country", "The country in which the ~contact~ lives."},                    // 103
    {kValueTypeText, "c_strwebsite_website", "The address of the ~contact~'s web site."},              // 104
    {kValueTypeFlag, "c_flag_breeder", "Whether the ~contact~ is a ~breeder~."},                       // 105
    {kValueTypeFlag, "c_flag_judge", "Whether the ~contact~ is a ~judge~."},                           // 106
    {kValueTypeFlag, "__c_flag_handler", kObsoleteHelp},                                               // 107
    {kValueTypeFlag, "c_flag_showmanager", "Whether the ~contact~ is a ~showmanager~."},               // 108
    {kValueTypeFlag, "c_flag_studowner", "Whether the ~contact~ owns studs."},                         // 109
    {kValueTypeFlag, "c_flag_vet", "Whether the ~contact~ is a vet."},                                 // 110
    {kValueTypeFlag, "c_flag_clubsecretary", "Whether the ~contact~ is a club secretary."},            // 111
    {kValueTypeFlag, "c_flag_supplier", "Whether the ~contact~ is a supplier."},                       // 112
    {kValueTypeFlag, "c_flag_media", "Whether the ~contact~ works in the media."},                     // 113
    {kValueTypeFlag, "c_flag_employee", "Whether the ~contact~ is an employee."},                      // 114
    {kValueTypeFlag, "c_flag_petshop", "Whether the ~contact~ is a pet shop."},                        // 115
    {kValueTypeFlag, "c_flag_other", "Whether the ~contact~ is a ~contact~ of another kind."},         // 116
    {kValueTypeText, "c_strmulti_showsmanaged", "The ~show~s that the ~contact~ manages."},            // 117
    {kValueTypeText, "c_strmulti_animalsbred", "The ~animals~ that the ~contact~ has bred."},          // 118
    {kValueTypeText, "c_strmulti_clubssecretaryof", "The clubs of which the ~contact~ is secretary."}, // 119
    {kValueTypeText, "c_strmulti_animalsjudged", "The ~animals~ that the ~contact~ has judged."},      // 120
    {kValueTypeFlag, "c_flag_showorganisingbody",
     "Whether the ~contact~ is a body that organises ~show~s."}, // 121
    {kValueTypeFlag, "c_flag_islicenceduser",
     "Whether the ~contact~ is a licensed user of this program."},                                // 122
    {kValueTypeFlag, "c_flag_hasemailaddress", "Whether the ~contact~ has an e-mail address."},   // 123
    {kValueTypeFlag, "c_flag_haswebsite", "Whether the ~contact~ has a web site."},               // 124
    {kValueTypeFlag, "c_flag_stud_enquiry", "Whether the ~contact~ has asked about your studs."}, // 125
    {kValueTypeDate, "m_date_start", "The date on which the ~mating~ started."},                  // 126
    {kValueTypeDate, "m_date_end", "The date on which the ~mating~ ended."},                      // 127
    {kValueTypeDate, "m_date_birth", "The date on which the ~litter~ was born."},                 // 128
    {kValueTypeDate, "__m_date_laid", kObsoleteHelp},                                             // 129
    {kValueTypeMaleAnimalLink, "m_refanimal_father", "The ~father~ of the ~mating~."},            // 130
    {kValueTypeFemaleAnimalLink, "m_refanimal_mother", "The ~mother~ of the ~mating~."},          // 131
    {kValueTypeText, "m_str_tag", "A short tag that names the ~mating~."},                        // 132
    {kValueTypeCurrency, "m_currency_fee", "The stud fee of the ~mating~."},                      // 133
    {kValueTypeCurrency, "m_currency_costs", "The costs of the ~mating~ besides the stud fee."},  // 134
    {kValueTypeText, "m_str_costsreason", "What the costs of the ~mating~ were for."},            // 135
    {kValueTypeText, "__m_str_litterregno", kObsoleteHelp},                                       // 136
    {kValueTypeText, "m_str_numlive", "The number of young born alive."},                         // 137
    {kValueTypeText, "m_str_numstillborn", "The number of young born dead."},                     // 138
    {kValueTypeText, "m_str_numdiedinnesting", "The number of young that died in the nest."},     // 139
    {kValueTypeText, "m_strmulti_mothersdiet", "Notes on the ~mother~'s diet."},                  // 140
    {kValueTypeText, "__m_strmulti_birthingassistance", kObsoleteHelp},                           // 141
    {kValueTypeText, "__m_str_birthweight_avg", kObsoleteHelp},                                   // 142
    {kValueTypeText, "__m_str_birthweight_range", kObsoleteHelp},                                 // 143
    {kValueTypeText, "m_str_readywhen", "When the young are ready to leave."},                    // 144
    {kValueTypeFlag, "m_flag_hasaddedstudfeeandcostsacctent",
     "Whether the stud fee and costs of the ~mating~ have been entered as accounting records."},    // 145
    {kValueTypeFlag, "__m_flag_artificialinsem", kObsoleteHelp},                                    // 146
    {kValueTypeWholeNumber, "m_int_survivingmales", "The number of male young that survived."},     // 147
    {kValueTypeWholeNumber, "m_int_survivingfemales", "The number of female young that survived."}, // 148
    {kValueTypeUnused, "m_unused_5", nullptr},                                                      // 149
    {kValueTypeUnused, "m_unused_6", nullptr},                                                      // 150
    {kValueTypeUnused, "m_unused_7", nullptr},                                                      // 151
    {kValueTypeUnused, "m_unused_8", nullptr},                                                      // 152
    {kValueTypeUnused, "m_unused_9", nullptr},                                                      // 153
    {kValueTypeAnimalLink, "s_refanimal_animal", nullptr},                                          // 154
    {kValueTypeText, "s_str_showname",
     "This should be the name of the show - sometimes this is the same as a club. If the same show is run "
     "annually, we suggest that you don't include the date as part of the show name - the date of the show "
     "can be recorded separately. This field must be given."},                                       // 155
    {kValueTypeDate, "s_date_show", "Specify the date of the show here. This field must be given."}, // 156
    {kValueTypeText, "s_str_classname",
     "This should be the name of the class/ring into which the ~animal~ is entered. This field must be "
     "given."},                                                                                   // 157
    {kValueTypeText, "s_str_classnumber", "Enter any class/ring number here."},                   // 158
    {kValueTypeText, "s_str_catalognumber", "Enter any ~catalogue~ number for this entry here."}, // 159
    {kValueTypeText, "s_str_placing",
     "This should be used to record the 'main' result of this entry in the class/ring."}, // 160
    {kValueTypeText, "s_str_otheraward",
     "This is a place for you to enter other award(s) your ~animal~ may have won but which ~AppName~ does "
     "not have a specific field for."},                     // 161
    {kValueTypeContactLink, "s_refcontact_judge", nullptr}, // 162
    {kValueTypeText, "s_str_numentered",
     "This should be the number of entries that were submitted for this class/ring.\r\n\r\nNOTE: There is a "
     "separate field for the number of entries that actually appeared on the day."}, // 163
    {kValueTypeText, "s_str_numshown",
     "This should be the number of entries that appeared on the day for this class/ring."}, // 164
    {kValueTypeText, "s_strmulti_judgescomments",
     "This is where you should record the judges comments/critique."}, // 165
    {kValueTypeFlag, "s_flag_cc", nullptr},                            // 166
    {kValueTypeFlag, "s_flag_cc_reserve", nullptr},                    // 167
    {kValueTypeFlag, "s_flag_gcc", nullptr},                           // 168
    {kValueTypeFlag, "s_flag_gcc_reserve", nullptr},                   // 169
    {kValueTypeFlag, "__s_flag_pc", kObsoleteHelp},                    // 170
    {kValueTypeFlag, "__s_flag_pc_reserve", kObsoleteHelp},            // 171
    {kValueTypeFlag, "__s_flag_gpc", kObsoleteHelp},                   // 172
    {kValueTypeFlag, "__s_flag_gpc_reserve", kObsoleteHelp},           // 173
    {kValueTypeFlag, "s_flag_bob", nullptr},                           // 174
    {kValueTypeFlag, "__s_flag_bov", kObsoleteHelp},                   // 175
    {kValueTypeFlag, "s_flag_bis", nullptr},                           // 176
    {kValueTypeFlag, "__s_flag_supreme_bis", kObsoleteHelp},           // 177
    {kValueTypeFlag, "__s_flag_merit", kObsoleteHelp},                 // 178
    {kValueTypeFlag, "__s_flag_ic", kObsoleteHelp},                    // 179
    {kValueTypeFlag, "__s_flag_cace", kObsoleteHelp},                  // 180
    {kValueTypeFlag, "__s_flag_cape", kObsoleteHelp},                  // 181
    {kValueTypeFlag, "__s_flag_cagcib", kObsoleteHelp},                // 182
    {kValueTypeFlag, "__s_flag_cagpib", kObsoleteHelp},                // 183
    {kValueTypeFlag, "__s_flag_cacib", kObsoleteHelp},                 // 184
    {kValueTypeFlag, "__s_flag_capib", kObsoleteHelp},                 // 185
    {kValueTypeFlag, "__s_flag_cac", kObsoleteHelp},                   // 186
    {kValueTypeFlag, "__s_flag_cap", kObsoleteHelp},                   // 187
    {kValueTypeFlag, "__s_flag_bb", kObsoleteHelp},                    // 188
    {kValueTypeFlag, "__s_flag_colourcert", kObsoleteHelp},            // 189
    {kValueTypeFlag, "__s_flag_bos", kObsoleteHelp},                   // 190
    {kValueTypeFlag, "__s_flag_multiple_bis", kObsoleteHelp},          // 191
    {kValueTypeFlag, "__s_flag_bog", kObsoleteHelp},                   // 192
    {kValueTypeText, "s_str_sponsor",
     "This is where you should record the name of any sponsor of this class/ring. E.g. a club name."}, // 193
    {kValueTypeCurrency, "s_currency_entryfee", "Specify the entry fee here."},                        // 194
    {kValueTypeDate, "s_date_entered",
     "This is the date on which you submitted your entry for the show."},                              // 195
    {kValueTypeCurrency, "s_currency_prizemoney", "Enter any prize money awarded here."},              // 196
    {kValueTypeContactLink, "__s_refcontact_handler", kObsoleteHelp},                                  // 197
    {kValueTypeDate, "s_date_closing", "This is the closing date for entries to the show. Optional."}, // 198
    {kValueTypeText, "s_str_points",
     "If you show using a points based system to record results, you can enter any points awarded here. "
     "This may or may not be appropriate to you, depending on your country and/or governing "
     "~organisation~."},                                                             // 199
    {kValueTypeText, "s_strmulti_location", "Enter the location of the show here."}, // 200
    {kValueTypeContactLink, "s_refcontact_manager", nullptr},                        // 201
    {kValueTypeOrganisingBodyLink, "s_refcontact_organisingbody", nullptr},          // 202
    {kValueTypeFlag, "s_flag_hasaddedprizemoneyacctent",
     "Whether the prize money has been entered as an accounting record."}, // 203
    {kValueTypeFlag, "s_flag_hasaddedentryfeeacctent",
     "Whether the entry fee has been entered as an accounting record."}, // 204
    {kValueTypeFlag, "s_flag_hasaddedapptent",
     "Whether an appointment has been entered for the ~show~."},                                      // 205
    {kValueTypeContactLink, "__s_refcontact_groupjudge", kObsoleteHelp},                              // 206
    {kValueTypeContactLink, "__s_refcontact_referee", kObsoleteHelp},                                 // 207
    {kValueTypeContactLink, "s_refcontact_bisjudge", nullptr},                                        // 208
    {kValueTypeContactLink, "s_refcontact_bobjudge", nullptr},                                        // 209
    {kValueTypeContactLink, "__s_refcontact_bovjudge", kObsoleteHelp},                                // 210
    {kValueTypeFlag, "s_flag_male", "If the class/ring is for a specific sex, select the sex here."}, // 211
    {kValueTypeText, "s_str_type", "This is the 'type' of the class/ring."},                          // 212
    {kValueTypeFlag, "__s_flag_bp", kObsoleteHelp},                                                   // 213
    {kValueTypeFlag, "__s_flag_bpib", kObsoleteHelp},                                                 // 214
    {kValueTypeFlag, "__s_flag_bpib_reserve", kObsoleteHelp},                                         // 215
    {kValueTypeFlag, "__s_flag_best_avnsc", kObsoleteHelp},                                           // 216
    {kValueTypeFlag, "__s_flag_best_av", kObsoleteHelp},                                              // 217
    {kValueTypeFlag, "__s_flag_best_brace_in_group", kObsoleteHelp},                                  // 218
    {kValueTypeFlag, "__s_flag_best_brace_in_group_reserve", kObsoleteHelp},                          // 219
    {kValueTypeFlag, "__s_flag_best_brace_in_show", kObsoleteHelp},                                   // 220
    {kValueTypeFlag, "__s_flag_best_brace_in_show_reserve", kObsoleteHelp},                           // 221
    {kValueTypeFlag, "__s_flag_best_veteran", kObsoleteHelp},                                         // 222
    {kValueTypeFlag, "__s_flag_bog_reserve", kObsoleteHelp},                                          // 223
    {kValueTypeFlag, "s_flag_bis_reserve", nullptr},                                                  // 224
    {kValueTypeFlag, "s_flag_bob_reserve", nullptr},                                                  // 225
    {kValueTypeFlag, "__s_flag_best_veteran_reserve", kObsoleteHelp},                                 // 226
    {kValueTypeFlag, "__s_flag_bov_reserve", kObsoleteHelp},                                          // 227
    {kValueTypeFlag, "__s_flag_bis_child", kObsoleteHelp},                                            // 228
    {kValueTypeAnimalLink, "j_refanimal_animal", "The ~animal~ that was vaccinated."},                // 229
    {kValueTypeVetLink, "j_refcontact_vet", "The vet who gave the vaccination."},                     // 230
    {kValueTypeDate, "j_date_jab", "The date on which the vaccination was given."},                   // 231
    {kValueTypeText, "j_str_type1", "The type of the first vaccine given."},                          // 232
    {kValueTypeText, "j_str_vaccinebrand1", "The brand of the first vaccine given."},                 // 233
    {kValueTypeText, "j_str_batchnos1", "The batch numbers of the first vaccine given."},             // 234
    {kValueTypeText, "j_str_type2", "The type of the second vaccine given."},                         // 235
    {kValueTypeText, "j_str_vaccinebrand2", "The brand of the second vaccine given."},                // 236
    {kValueTypeText, "j_str_batchnos2", "The batch numbers of the second vaccine given."},            // 237
    {kValueTypeText, "j_str_type3", "The type of the third vaccine given."},                          // 238
    {kValueTypeText, "j_str_vaccinebrand3", "The brand of the third vaccine given."},                 // 239
    {kValueTypeText, "j_str_batchnos3", "The batch numbers of the third vaccine given."},             // 240
    {kValueTypeText, "j_str_type4", "The type of the fourth vaccine given."},                         // 241
    {kValueTypeText, "j_str_vaccinebrand4", "The brand of the fourth vaccine given."},                // 242
    {kValueTypeText, "j_str_batchnos4", "The batch numbers of the fourth vaccine given."},            // 243
    {kValueTypeAnimalLink, "v_refanimal_animal", "The ~animal~ that was seen by the vet."},           // 244
    {kValueTypeVetLink, "v_refcontact_vet", "The vet who was visited."},                              // 245
    {kValueTypeDate, "v_date_visit", "The date of the visit to the vet."},                            // 246
    {kValueTypeText, "v_str_summary", "A summary of what the vet found and did."},                    // 247
    {kValueTypeCurrency, "v_currency_fee", "The vet's fee for the visit."},                           // 248
    {kValueTypeFlag, "v_flag_hasaddedacctent",
     "Whether the vet's fee has been entered as an accounting record."}, // 249
    {kValueTypeFlag, "v_flag_hasaddedapptent",
     "Whether a follow-up appointment has been entered for the visit."},        // 250
    {kValueTypeUnused, "v_unused_3", nullptr},                                  // 251
    {kValueTypeUnused, "v_unused_4", nullptr},                                  // 252
    {kValueTypeUnused, "v_unused_5", nullptr},                                  // 253
    {kValueTypeUnused, "v_unused_6", nullptr},                                  // 254
    {kValueTypeUnused, "v_unused_7", nullptr},                                  // 255
    {kValueTypeUnused, "v_unused_8", nullptr},                                  // 256
    {kValueTypeUnused, "v_unused_9", nullptr},                                  // 257
    {kValueTypeFlag, "l_flag_user", "A flag for your own use."},                // 258
    {kValueTypeUnused, "l_unused_1", nullptr},                                  // 259
    {kValueTypeUnused, "l_unused_2", nullptr},                                  // 260
    {kValueTypeUnused, "l_unused_3", nullptr},                                  // 261
    {kValueTypeUnused, "l_unused_4", nullptr},                                  // 262
    {kValueTypeUnused, "l_unused_5", nullptr},                                  // 263
    {kValueTypeUnused, "l_unused_6", nullptr},                                  // 264
    {kValueTypeUnused, "l_unused_7", nullptr},                                  // 265
    {kValueTypeUnused, "l_unused_8", nullptr},                                  // 266
    {kValueTypeUnused, "l_unused_9", nullptr},                                  // 267
    {kValueTypeDate, "ap_date_appt", "The date of the appointment or task."},   // 268
    {kValueTypeTime, "ap_tod_appt", "The time of the appointment or task."},    // 269
    {kValueTypeText, "ap_str_description", "What the appointment or task is."}, // 270
    {kValueTypeDate, "ap_date_reminder",
     "The date on which you are reminded of the appointment or task."}, // 271
    {kValueTypeTime, "ap_tod_reminder",
     "The time at which you are reminded of the appointment or task."}, // 272
    {kValueTypeDate, "ap_date_autodelete",
     "The date on which the appointment or task is deleted by itself."}, // 273
    {kValueTypeTime, "ap_tod_autodelete",
     "The time at which the appointment or task is deleted by itself."},                                // 274
    {kValueTypeAnimalLink, "ap_refanimal_link", "The ~animal~ that the appointment or task concerns."}, // 275
    {kValueTypeContactLink, "ap_refcontact_link",
     "The ~contact~ that the appointment or task concerns."},                                         // 276
    {kValueTypeFlag, "ap_flag_takenplace", "Whether the appointment has taken place."},               // 277
    {kValueTypeUnused, "ap_unused_1", nullptr},                                                       // 278
    {kValueTypeUnused, "ap_unused_2", nullptr},                                                       // 279
    {kValueTypeUnused, "ap_unused_3", nullptr},                                                       // 280
    {kValueTypeUnused, "ap_unused_4", nullptr},                                                       // 281
    {kValueTypeUnused, "ap_unused_5", nullptr},                                                       // 282
    {kValueTypeUnused, "ap_unused_6", nullptr},                                                       // 283
    {kValueTypeUnused, "ap_unused_7", nullptr},                                                       // 284
    {kValueTypeUnused, "ap_unused_8", nullptr},                                                       // 285
    {kValueTypeUnused, "ap_unused_9", nullptr},                                                       // 286
    {kValueTypeMaleAnimalLink, "tm_refanimal_father", "The ~father~ of the trial ~mating~."},         // 287
    {kValueTypeFemaleAnimalLink, "tm_refanimal_mother", "The ~mother~ of the trial ~mating~."},       // 288
    {kValueTypeUnused, "tm_unused_1", nullptr},                                                       // 289
    {kValueTypeUnused, "tm_unused_2", nullptr},                                                       // 290
    {kValueTypeUnused, "tm_unused_3", nullptr},                                                       // 291
    {kValueTypeUnused, "tm_unused_4", nullptr},                                                       // 292
    {kValueTypeUnused, "tm_unused_5", nullptr},                                                       // 293
    {kValueTypeUnused, "tm_unused_6", nullptr},                                                       // 294
    {kValueTypeUnused, "tm_unused_7", nullptr},                                                       // 295
    {kValueTypeUnused, "tm_unused_8", nullptr},                                                       // 296
    {kValueTypeUnused, "tm_unused_9", nullptr},                                                       // 297
    {kValueTypeDate, "ac_date_acct", "The date of the income or expense."},                           // 298
    {kValueTypeContactLink, "ac_refcontact_link", "The ~contact~ paid or paying."},                   // 299
    {kValueTypeAnimalLink, "ac_refanimal_link", "The ~animal~ that the income or expense concerns."}, // 300
    {kValueTypeText, "ac_str_category", "The category of the income or expense."},                    // 301
    {kValueTypeText, "ac_str_num", "The number of the invoice or receipt."},                          // 302
    {kValueTypeText, "ac_str_description", "What the income or expense is for."},                     // 303
    {kValueTypeCurrency, "ac_currency_expensegross", "The gross amount of the expense."},             // 304
    {kValueTypeCurrency, "ac_currency_expensenet", "The net amount of the expense."},                 // 305
    {kValueTypeCurrency, "ac_currency_expensevat", "The tax in the amount of the expense."},          // 306
    {kValueTypeCurrency, "ac_currency_incomegross", "The gross amount of the income."},               // 307
    {kValueTypeCurrency, "ac_currency_incomenet", "The net amount of the income."},                   // 308
    {kValueTypeCurrency, "ac_currency_incomevat", "The tax in the amount of the income."},            // 309
    {kValueTypeFlag, "ac_flag_expense", "Whether the record is an expense or an income."},            // 310
    {kValueTypeDate, "ac_date_paid", "The date on which the amount was paid."},                       // 311
    {kValueTypeFlag, "ac_flag_paid", "Whether the amount has been paid."},                            // 312
    {kValueTypeText, "ac_str_vatcode", "The tax code of the amount."},                                // 313
    {kValueTypeText, "ac_str_vatrate", "The tax rate of the amount."},                                // 314
    {kValueTypeDate, "ac_date_entered", "The date on which the record was entered."},                 // 315
    {kValueTypeTime, "ac_tod_entered", "The time at which the record was entered."},                  // 316
    {kValueTypeContactLink, "ac_refcontact_user", "The user who entered the record."},                // 317
    {kValueTypeUnused, "ac_unused_2", nullptr},                                                       // 318
    {kValueTypeUnused, "ac_unused_3", nullptr},                                                       // 319
    {kValueTypeUnused, "ac_unused_4", nullptr},                                                       // 320
    {kValueTypeUnused, "ac_unused_5", nullptr},                                                       // 321
    {kValueTypeUnused, "ac_unused_6", nullptr},                                                       // 322
    {kValueTypeUnused, "ac_unused_7", nullptr},                                                       // 323
    {kValueTypeUnused, "ac_unused_8", nullptr},                                                       // 324
    {kValueTypeUnused, "ac_unused_9", nullptr},                                                       // 325
    {kValueTypeText, "t_str_name", "The name."},                                                      // 326
    {kValueTypeText, "t_str_addr", "The address."},                                                   // 327
    {kValueTypeText, "t_str_tel", "The telephone number."},                                           // 328
    {kValueTypeUnused, "t_refinter", nullptr},                                                        // 329
    {kValueTypeUnused, "t_refintra", nullptr},                                                        // 330
    {kValueTypeUnused, "x_titledanimal", nullptr},                                                    // 331
    {kValueTypeUnused, "x_fullcontactname", nullptr},                                                 // 332
    {kValueTypeUnused, "x_sexandstatus", nullptr},                                                    // 333
    {kValueTypeUnused, "__x_sexwithstatusfolded", nullptr},                                           // 334
    {kValueTypeUnused, "x_unused_3", nullptr},                                                        // 335
    {kValueTypeUnused, "x_unused_4", nullptr},                                                        // 336
    {kValueTypeUnused, "x_unused_5", nullptr},                                                        // 337
    {kValueTypeUnused, "x_unused_6", nullptr},                                                        // 338
    {kValueTypeUnused, "x_unused_7", nullptr},                                                        // 339
    {kValueTypeUnused, "x_unused_8", nullptr},                                                        // 340
    {kValueTypeUnused, "x_unused_9", nullptr},                                                        // 341
    {kValueTypeFlag, "j_flag_hasaddedvetent",
     "Whether the vaccination has been entered as a vet record."}, // 342
    {kValueTypeUnused, "__s_flag_cacc", nullptr},                  // 343
    {kValueTypeUnused, "__s_flag_cagc", nullptr},                  // 344
    {kValueTypeUnused, "__s_flag_casc", nullptr},                  // 345
    {kValueTypeUnused, "__s_flag_caic", nullptr},                  // 346
    {kValueTypeUnused, "__s_flag_cacn", nullptr},                  // 347
    {kValueTypeUnused, "__s_flag_cagn", nullptr},                  // 348
    {kValueTypeUnused, "__s_flag_casn", nullptr},                  // 349
    {kValueTypeUnused, "__s_flag_cain", nullptr},                  // 350
    {kValueTypeUnused, "__s_flag_bis_neuter", nullptr},            // 351
    {kValueTypeText, "s_str_showstatus",
     "This is the overall status of the show - e.g. Championship, Sanction etc."}, // 352
    {kValueTypeText, "s_str_showkind",
     "This is the kind of show - e.g. All ~Breed~, specific ~breed~, etc."}, // 353
    {kValueTypeUnused, "__s_flag_winners_maleanimal", nullptr},              // 354
    {kValueTypeUnused, "__s_flag_winners_maleanimal_reserve", nullptr},      // 355
    {kValueTypeUnused, "__s_flag_winners_femaleanimal", nullptr},            // 356
    {kValueTypeUnused, "__s_flag_winners_femaleanimal_reserve", nullptr},    // 357
    {kValueTypeUnused, "__s_flag_bow", nullptr},                             // 358
    {kValueTypeText, "s_str_points_shadow",
     "The points the ~animal~ won at the ~show~, as they are counted."},                       // 359
    {kValueTypeUnused, "s_unused47", nullptr},                                                 // 360
    {kValueTypeUnused, "s_unused48", nullptr},                                                 // 361
    {kValueTypeUnused, "s_unused49", nullptr},                                                 // 362
    {kValueTypeFlag, "c_flag_usedyourstuds", "Whether the ~contact~ has used your studs."},    // 363
    {kValueTypeFlag, "c_flag_usedtheirstuds", "Whether you have used the ~contact~'s studs."}, // 364
    {kValueTypeFlag, "c_flag_animal_enquiry",
     "Whether the ~contact~ has asked about buying ~animals~."}, // 365
    {kValueTypeFlag, "c_flag_boughtanimalsfromyou",
     "Whether the ~contact~ has bought ~animals~ from you."}, // 366
    {kValueTypeFlag, "c_flag_boughtanimalsfromthem",
     "Whether you have bought ~animals~ from the ~contact~."},                                         // 367
    {kValueTypeDate, "c_date_studenquiry", "The date on which the ~contact~ asked about your studs."}, // 368
    {kValueTypeDate, "c_date_saleenquiry",
     "The date on which the ~contact~ asked about buying ~animals~."},                             // 369
    {kValueTypeText, "c_strmulti_clubsmemberof", "The clubs of which the ~contact~ is a member."}, // 370
    {kValueTypeText, "c_str_addrmask", "The layout in which the ~contact~'s address is written."}, // 371
    {kValueTypeText, "c_str_phonemask",
     "The layout in which the ~contact~'s telephone number is written."},                            // 372
    {kValueTypeText, "c_str_faxmask", "The layout in which the ~contact~'s fax number is written."}, // 373
    {kValueTypeText, "c_str_mobilemask",
     "The layout in which the ~contact~'s mobile telephone number is written."}, // 374
    {kValueTypeUnused, "__c_unused_8", nullptr},                                 // 375
    {kValueTypeText, "g_str_u4", kUserFieldHelp},                                // 376
    {kValueTypeText, "g_str_u5", kUserFieldHelp},                                // 377
    {kValueTypeDate, "g_date_u1", kUserFieldHelp},                               // 378
    {kValueTypeDate, "g_date_u2", kUserFieldHelp},                               // 379
    {kValueTypeDate, "g_date_u3", kUserFieldHelp},                               // 380
    {kValueTypeDate, "g_date_u4", kUserFieldHelp},                               // 381
    {kValueTypeDate, "g_date_u5", kUserFieldHelp},                               // 382
    {kValueTypeFlag, "g_flag_u1", kUserFieldHelp},                               // 383
    {kValueTypeFlag, "g_flag_u2", kUserFieldHelp},                               // 384
    {kValueTypeFlag, "g_flag_u3", kUserFieldHelp},                               // 385
    {kValueTypeFlag, "g_flag_u4", kUserFieldHelp},                               // 386
    {kValueTypeFlag, "g_flag_u5", kUserFieldHelp},                               // 387
    {kValueTypeCurrency, "g_currency_u1", kUserFieldHelp},                       // 388
    {kValueTypeCurrency, "g_currency_u2", kUserFieldHelp},                       // 389
    {kValueTypeCurrency, "g_currency_u3", kUserFieldHelp},                       // 390
    {kValueTypeCurrency, "g_currency_u4", kUserFieldHelp},                       // 391
    {kValueTypeCurrency, "g_currency_u5", kUserFieldHelp},                       // 392
    {kValueTypeWholeNumber, "g_int_u1", kUserFieldHelp},                         // 393
    {kValueTypeWholeNumber, "g_int_u2", kUserFieldHelp},                         // 394
    {kValueTypeWholeNumber, "g_int_u3", kUserFieldHelp},                         // 395
    {kValueTypeWholeNumber, "g_int_u4", kUserFieldHelp},                         // 396
    {kValueTypeWholeNumber, "g_int_u5", kUserFieldHelp},                         // 397
    {kValueTypeUnused, "a_brc_offspring", nullptr},                              // 398
    {kValueTypeUnused, "a_brc_matings", nullptr},                                // 399
    {kValueTypeUnused, "a_brc_showings", nullptr},                               // 400
    {kValueTypeUnused, "a_brc_vetrecs", nullptr},                                // 401
    {kValueTypeUnused, "a_brc_jabrecs", nullptr},                                // 402
    {kValueTypeUnused, "a_brc_trialmatings", nullptr},                           // 403
    {kValueTypeUnused, "a_brc_accts", nullptr},                                  // 404
    {kValueTypeUnused, "a_brc_appts", nullptr},                                  // 405
    {kValueTypeUnused, "c_brc_owned", nullptr},                                  // 406
    {kValueTypeUnused, "c_brc_bred", nullptr},                                   // 407
    {kValueTypeUnused, "c_brc_purchasedfrom", nullptr},                          // 408
    {kValueTypeUnused, "c_brc_soldto", nullptr},                                 // 409
    {kValueTypeUnused, "c_brc_vetrecs", nullptr},                                // 410
    {kValueTypeUnused, "c_brc_jabrecs", nullptr},                                // 411
    {kValueTypeUnused, "c_brc_accts", nullptr},                                  // 412
    {kValueTypeUnused, "c_brc_appts", nullptr},                                  // 413
    {kValueTypeUnused, "__a_str_breeddb_ticacategory", nullptr},                 // 414
    {kValueTypeUnused, "__a_str_breeddb_ticadivision", nullptr},                 // 415
    {kValueTypeText, "a_str_legs", "The ~animal~'s legs towards a title."},      // 416
    {kValueTypeText, "a_str_gcnumber", "The ~animal~'s grand champion number."}, // 417
    {kValueTypeText, "a_strmulti_wins", "The ~animal~'s wins."},                 // 418
    {kValueTypeText, "a_str_points", "The ~animal~'s points."},                  // 419
    {kValueTypeFlag, "a_flag_isactive",
     "Whether the ~animal~ is still active in your breeding programme."}, // 420
    {kValueTypeFlag, "a_flag_breed_isnonstd",
     "Whether the ~animal~'s ~breed~ is not a standard ~breed~."},                   // 421
    {kValueTypeText, "c_strtel_phone2", "The ~contact~'s second telephone number."}, // 422
    {kValueTypeText, "c_stremail_email2", "The ~contact~'s second e-mail address."}, // 423
    {kValueTypeText, "c_str_prefixnumber", "The ~contact~'s prefix number."},        // 424
    {kValueTypeFlag, "a_flag_includeinregistrationdocs",
     "Whether the ~animal~ is included in registration documents."},                              // 425
    {kValueTypeFlag, "a_flag_forbreeding", "Whether the ~animal~ is kept for breeding."},         // 426
    {kValueTypeText, "a_str_name2", "A second name of the ~animal~."},                            // 427
    {kValueTypeText, "a_str_regcountry", "The country of the ~animal~'s first registration."},    // 428
    {kValueTypeText, "a_str_regcountry2", "The country of the ~animal~'s second registration."},  // 429
    {kValueTypeText, "__a_str_litterreg", kObsoleteHelp},                                         // 430
    {kValueTypeFlag, "__a_flag_taildocked", kObsoleteHelp},                                       // 431
    {kValueTypeDate, "__a_date_taildocked", kObsoleteHelp},                                       // 432
    {kValueTypeFlag, "__a_flag_earscropped", kObsoleteHelp},                                      // 433
    {kValueTypeDate, "__a_date_earscropped", kObsoleteHelp},                                      // 434
    {kValueTypeText, "a_str_breeddb_diseasegenotype", "The genotype of the ~breed~'s diseases."}, // 435
    {kValueTypeDate, "g_date_created", "This is the date when the record was first created."},    // 436
    {kValueTypeTime, "g_tod_created", "This is the time when the record was first created."},     // 437
    {kValueTypeDate, "g_date_updated", "This is the date when the record was last updated."},     // 438
    {kValueTypeTime, "g_tod_updated", "This is the time when the record was last updated."},      // 439
    {kValueTypeText, "g_str_source",
     "Where the record came from, such as the file it was imported from."},                           // 440
    {kValueTypeWholeNumber, "ap_int_repeatcount", "How many times the appointment or task repeats."}, // 441
    {kValueTypeWholeNumber, "ap_int_repeatperiod",
     "How long after each other the repeats of the appointment or task fall."}, // 442
    {kValueTypeFlag, "ap_flag_done", "Whether the task is done."},              // 443
    {kValueTypeFlag, "ap_flag_onlyautodeletewhendone",
     "Whether the appointment or task is deleted by itself only once it is done."}, // 444
    {kValueTypeFlag, "ap_flag_onlyremindwhennotdone",
     "Whether you are reminded of the appointment or task only while it is not done."},            // 445
    {kValueTypeText, "j_str_type5", "The type of the fifth vaccine given."},                       // 446
    {kValueTypeText, "j_str_vaccinebrand5", "The brand of the fifth vaccine given."},              // 447
    {kValueTypeText, "j_str_batchnos5", "The batch numbers of the fifth vaccine given."},          // 448
    {kValueTypeText, "j_str_type6", "The type of the sixth vaccine given."},                       // 449
    {kValueTypeText, "j_str_vaccinebrand6", "The brand of the sixth vaccine given."},              // 450
    {kValueTypeText, "j_str_batchnos6", "The batch numbers of the sixth vaccine given."},          // 451
    {kValueTypeText, "j_str_type7", "The type of the seventh vaccine given."},                     // 452
    {kValueTypeText, "j_str_vaccinebrand7", "The brand of the seventh vaccine given."},            // 453
    {kValueTypeText, "j_str_batchnos7", "The batch numbers of the seventh vaccine given."},        // 454
    {kValueTypeText, "j_str_type8", "The type of the eighth vaccine given."},                      // 455
    {kValueTypeText, "j_str_vaccinebrand8", "The brand of the eighth vaccine given."},             // 456
    {kValueTypeText, "j_str_batchnos8", "The batch numbers of the eighth vaccine given."},         // 457
    {kValueTypeContactLink, "a_refcontact_breeder2", "A second ~contact~ who bred the ~animal~."}, // 458
    {kValueTypeContactLink, "a_refcontact_breeder3", "A third ~contact~ who bred the ~animal~."},  // 459
    {kValueTypeContactLink, "a_refcontact_owner2", "A second ~contact~ who owns the ~animal~."},   // 460
    {kValueTypeContactLink, "a_refcontact_owner3", "A third ~contact~ who owns the ~animal~."},    // 461
    {kValueTypeText, "a_str_additionaltitles_highlightstyle",
     "The style in which the additional titles are highlighted."}, // 462
    {kValueTypeText, "g_strmulti_history",
     "The history of the record: when it was changed, and what."},                   // 463
    {kValueTypeText, "a_str_breeddb_breedgenotype", "The genotype of the ~breed~."}, // 464
    {kValueTypeFlag, "breeddb_flag_hassexspecificgenotypes",
     "Whether the ~breed~ has genotypes of its own for males and females."},                            // 465
    {kValueTypeText, "a_str_breeddb_breedgenotype_male", "The genotype of the ~breed~ for males."},     // 466
    {kValueTypeText, "a_str_breeddb_breedgenotype_female", "The genotype of the ~breed~ for females."}, // 467
    {kValueTypeText, "a_str_breeddb_othergenotype_male",
     "The genotype of the ~breed~'s other characteristics for males."}, // 468
    {kValueTypeText, "a_str_breeddb_othergenotype_female",
     "The genotype of the ~breed~'s other characteristics for females."}, // 469
    {kValueTypeText, "a_str_breeddb_diseasegenotype_male",
     "The genotype of the ~breed~'s diseases for males."}, // 470
    {kValueTypeText, "a_str_breeddb_diseasegenotype_female",
     "The genotype of the ~breed~'s diseases for females."}, // 471
    {kValueTypeText, "a_str_breeddb_coatpatterngenotype_male",
     "The genotype of the ~breed~'s coat pattern for males."}, // 472
    {kValueTypeText, "a_str_breeddb_coatpatterngenotype_female",
     "The genotype of the ~breed~'s coat pattern for females."}, // 473
    {kValueTypeText, "a_str_breeddb_coatcolourgenotype_male",
     "The genotype of the ~breed~'s coat colour for males."}, // 474
    {kValueTypeText, "a_str_breeddb_coatcolourgenotype_female",
     "The genotype of the ~breed~'s coat colour for females."}, // 475
    {kValueTypeText, "a_str_breeddb_eyecolourgenotype_male",
     "The genotype of the ~breed~'s eye colour for males."}, // 476
    {kValueTypeText, "a_str_breeddb_eyecolourgenotype_female",
     "The genotype of the ~breed~'s eye colour for females."}, // 477
    {kValueTypeText, "__a_str_elbowscore", kObsoleteHelp},     // 478
    {kValueTypeText, "__a_str_dnaprofile", kObsoleteHelp},     // 479
    {kValueTypeUnused, "dummy_end_marker", nullptr},           // 480
};
