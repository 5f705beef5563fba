/*
 * Pins down the field table: the name and value type of each id, the lookup from name to id, and
 * the help texts. The expected table is kept as text in kRows, which the first test parses and
 * compares row by row with GetFieldNameById and GetFieldValueType. Ids are positions in a dense
 * range from 0 to kFieldIdCount - 1, so a row added, dropped or moved shows up as a mismatch. The
 * help text test also adds terms to the term table, because help texts are worded with the user's
 * own terms.
 */
#include "store/schema/FieldTable.h"

#include "text/TermTable.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace {

// Every row of the table as "id name value-type", rows separated by ";" and lines.
const char kRows[] = R"(
0 invalid -1; 1 ignore -1; 2 g_str_u1 60; 3 g_str_u2 60; 4 g_str_u3 60; 5 g_strmulti_notes 60;
6 g_unused_1 -1; 7 g_unused_2 -1; 8 g_unused_3 -1; 9 g_unused_4 -1; 10 g_unused_5 -1; 11 g_unused_6 -1;
12 g_unused_7 -1; 13 g_unused_8 -1; 14 g_unused_9 -1; 15 a_str_name 60; 16 a_str_petname 60;
17 a_flag_male 61; 18 a_flag_entire 61; 19 a_str_missingancestor 60; 20 a_str_vacc_summary 60;
21 a_strpath_picture1 60; 22 a_currency_saleprice 64; 23 a_currency_purchaseprice 64;
24 a_refcontact_owner 17; 25 a_refcontact_breeder 17; 26 a_refcontact_usualvet 24; 27 a_refanimal_father 10;
28 a_refanimal_mother 11; 29 __a_refanimal_mate 9; 30 a_date_birth 62; 31 a_date_death 62;
32 a_str_causeofdeath 60; 33 a_str_weight 60; 34 __a_str_height 60; 35 __a_str_length 60; 36 a_str_cage 60;
37 a_str_brandmark 60; 38 __a_str_sexingmethod 60; 39 __a_flag_sexproven 61; 40 a_str_regno 60;
41 a_str_regbody 60; 42 a_date_registered 62; 43 a_str_regno2 60; 44 a_str_regbody2 60;
45 a_date_registered2 62; 46 __a_str_studbookno 60; 47 a_str_countryimportedfrom 60;
48 a_str_countryexportedto 60; 49 a_strmulti_faults 60; 50 a_str_tattoo 60;
51 a_refcontact_purchasedfrom 17; 52 a_date_purchased 62; 53 a_refcontact_soldto 17; 54 a_date_sold 62;
55 __a_str_brscode 60; 56 __a_str_hipscore 60; 57 __a_str_OFAnumber 60; 58 __a_str_CERFnumber 60;
59 __a_date_eyetest 62; 60 __a_str_eyetestresult 60; 61 a_str_bloodtype 60; 62 a_strmulti_healthnotes 60;
63 a_str_temperament 60; 64 a_str_breeddb_full 60; 65 a_str_breeddb_short 60; 66 a_str_breeddb_group 60;
67 a_str_breeddb_othergenotype 60; 68 a_str_breeddb_gestation 60; 69 __a_str_breeddb_number 60;
70 a_str_breeddb_coatpattern 60; 71 a_str_breeddb_coatpatterngenotype 60; 72 a_str_breeddb_coatcolour 60;
73 a_str_breeddb_coatcolourgenotype 60; 74 a_str_breeddb_eyecolour 60;
75 a_str_breeddb_eyecolourgenotype 60; 76 a_str_breeddb_eartype 60; 77 a_str_breeddb_tailtype 60;
78 __a_str_breeddb_genus 60; 79 __a_str_breeddb_species 60; 80 __a_str_breeddb_subspecies 60;
81 __a_str_breeddb_emscode 60; 82 a_str_title_full 60; 83 a_str_title_short 60;
84 a_str_title_highlightstyle 60; 85 a_strmulti_additionaltitles 60; 86 a_str_breeddb_furtype 60;
87 a_str_namesuffix 60; 88 __a_str_breeddb_supergroup 60; 89 a_strpath_picture2 60;
90 a_strpath_picture3 60; 91 a_strpath_picture4 60; 92 a_flag_inbreedinglock 61; 93 a_str_breeddb_var 60;
94 c_str_title 60; 95 c_str_forename 60; 96 c_str_surname 60; 97 c_str_prefixes 60; 98 c_strtel_phone 60;
99 c_strtel_fax 60; 100 c_strtel_mobile 60; 101 c_stremail_email 60; 102 c_strmulti_addr 60;
103 c_str_country 60; 104 c_strwebsite_website 60; 105 c_flag_breeder 61; 106 c_flag_judge 61;
107 __c_flag_handler 61; 108 c_flag_showmanager 61; 109 c_flag_studowner 61; 110 c_flag_vet 61;
111 c_flag_clubsecretary 61; 112 c_flag_supplier 61; 113 c_flag_media 61; 114 c_flag_employee 61;
115 c_flag_petshop 61; 116 c_flag_other 61; 117 c_strmulti_showsmanaged 60; 118 c_strmulti_animalsbred 60;
119 c_strmulti_clubssecretaryof 60; 120 c_strmulti_animalsjudged 60; 121 c_flag_showorganisingbody 61;
122 c_flag_islicenceduser 61; 123 c_flag_hasemailaddress 61; 124 c_flag_haswebsite 61;
125 c_flag_stud_enquiry 61; 126 m_date_start 62; 127 m_date_end 62; 128 m_date_birth 62;
129 __m_date_laid 62; 130 m_refanimal_father 10; 131 m_refanimal_mother 11; 132 m_str_tag 60;
133 m_currency_fee 64; 134 m_currency_costs 64; 135 m_str_costsreason 60; 136 __m_str_litterregno 60;
137 m_str_numlive 60; 138 m_str_numstillborn 60; 139 m_str_numdiedinnesting 60;
140 m_strmulti_mothersdiet 60; 141 __m_strmulti_birthingassistance 60; 142 __m_str_birthweight_avg 60;
143 __m_str_birthweight_range 60; 144 m_str_readywhen 60; 145 m_flag_hasaddedstudfeeandcostsacctent 61;
146 __m_flag_artificialinsem 61; 147 m_int_survivingmales 86; 148 m_int_survivingfemales 86;
149 m_unused_5 -1; 150 m_unused_6 -1; 151 m_unused_7 -1; 152 m_unused_8 -1; 153 m_unused_9 -1;
154 s_refanimal_animal 9; 155 s_str_showname 60; 156 s_date_show 62; 157 s_str_classname 60;
158 s_str_classnumber 60; 159 s_str_catalognumber 60; 160 s_str_placing 60; 161 s_str_otheraward 60;
162 s_refcontact_judge 17; 163 s_str_numentered 60; 164 s_str_numshown 60; 165 s_strmulti_judgescomments 60;
166 s_flag_cc 61; 167 s_flag_cc_reserve 61; 168 s_flag_gcc 61; 169 s_flag_gcc_reserve 61;
170 __s_flag_pc 61; 171 __s_flag_pc_reserve 61; 172 __s_flag_gpc 61; 173 __s_flag_gpc_reserve 61;
174 s_flag_bob 61; 175 __s_flag_bov 61; 176 s_flag_bis 61; 177 __s_flag_supreme_bis 61;
178 __s_flag_merit 61; 179 __s_flag_ic 61; 180 __s_flag_cace 61; 181 __s_flag_cape 61;
182 __s_flag_cagcib 61; 183 __s_flag_cagpib 61; 184 __s_flag_cacib 61; 185 __s_flag_capib 61;
186 __s_flag_cac 61; 187 __s_flag_cap 61; 188 __s_flag_bb 61; 189 __s_flag_colourcert 61;
190 __s_flag_bos 61; 191 __s_flag_multiple_bis 61; 192 __s_flag_bog 61; 193 s_str_sponsor 60;
194 s_currency_entryfee 64; 195 s_date_entered 62; 196 s_currency_prizemoney 64;
197 __s_refcontact_handler 17; 198 s_date_closing 62; 199 s_str_points 60; 200 s_strmulti_location 60;
201 s_refcontact_manager 17; 202 s_refcontact_organisingbody 34; 203 s_flag_hasaddedprizemoneyacctent 61;
204 s_flag_hasaddedentryfeeacctent 61; 205 s_flag_hasaddedapptent 61; 206 __s_refcontact_groupjudge 17;
207 __s_refcontact_referee 17; 208 s_refcontact_bisjudge 17; 209 s_refcontact_bobjudge 17;
210 __s_refcontact_bovjudge 17; 211 s_flag_male 61; 212 s_str_type 60; 213 __s_flag_bp 61;
214 __s_flag_bpib 61; 215 __s_flag_bpib_reserve 61; 216 __s_flag_best_avnsc 61; 217 __s_flag_best_av 61;
218 __s_flag_best_brace_in_group 61; 219 __s_flag_best_brace_in_group_reserve 61;
220 __s_flag_best_brace_in_show 61; 221 __s_flag_best_brace_in_show_reserve 61;
222 __s_flag_best_veteran 61; 223 __s_flag_bog_reserve 61; 224 s_flag_bis_reserve 61;
225 s_flag_bob_reserve 61; 226 __s_flag_best_veteran_reserve 61; 227 __s_flag_bov_reserve 61;
228 __s_flag_bis_child 61; 229 j_refanimal_animal 9; 230 j_refcontact_vet 24; 231 j_date_jab 62;
232 j_str_type1 60; 233 j_str_vaccinebrand1 60; 234 j_str_batchnos1 60; 235 j_str_type2 60;
236 j_str_vaccinebrand2 60; 237 j_str_batchnos2 60; 238 j_str_type3 60; 239 j_str_vaccinebrand3 60;
240 j_str_batchnos3 60; 241 j_str_type4 60; 242 j_str_vaccinebrand4 60; 243 j_str_batchnos4 60;
244 v_refanimal_animal 9; 245 v_refcontact_vet 24; 246 v_date_visit 62; 247 v_str_summary 60;
248 v_currency_fee 64; 249 v_flag_hasaddedacctent 61; 250 v_flag_hasaddedapptent 61; 251 v_unused_3 -1;
252 v_unused_4 -1; 253 v_unused_5 -1; 254 v_unused_6 -1; 255 v_unused_7 -1; 256 v_unused_8 -1;
257 v_unused_9 -1; 258 l_flag_user 61; 259 l_unused_1 -1; 260 l_unused_2 -1; 261 l_unused_3 -1;
262 l_unused_4 -1; 263 l_unused_5 -1; 264 l_unused_6 -1; 265 l_unused_7 -1; 266 l_unused_8 -1;
267 l_unused_9 -1; 268 ap_date_appt 62; 269 ap_tod_appt 63; 270 ap_str_description 60;
271 ap_date_reminder 62; 272 ap_tod_reminder 63; 273 ap_date_autodelete 62; 274 ap_tod_autodelete 63;
275 ap_refanimal_link 9; 276 ap_refcontact_link 17; 277 ap_flag_takenplace 61; 278 ap_unused_1 -1;
279 ap_unused_2 -1; 280 ap_unused_3 -1; 281 ap_unused_4 -1; 282 ap_unused_5 -1; 283 ap_unused_6 -1;
284 ap_unused_7 -1; 285 ap_unused_8 -1; 286 ap_unused_9 -1; 287 tm_refanimal_father 10;
288 tm_refanimal_mother 11; 289 tm_unused_1 -1; 290 tm_unused_2 -1; 291 tm_unused_3 -1; 292 tm_unused_4 -1;
293 tm_unused_5 -1; 294 tm_unused_6 -1; 295 tm_unused_7 -1; 296 tm_unused_8 -1; 297 tm_unused_9 -1;
298 ac_date_acct 62; 299 ac_refcontact_link 17; 300 ac_refanimal_link 9; 301 ac_str_category 60;
302 ac_str_num 60; 303 ac_str_description 60; 304 ac_currency_expensegross 64;
305 ac_currency_expensenet 64; 306 ac_currency_expensevat 64; 307 ac_currency_incomegross 64;
308 ac_currency_incomenet 64; 309 ac_currency_incomevat 64; 310 ac_flag_expense 61; 311 ac_date_paid 62;
312 ac_flag_paid 61; 313 ac_str_vatcode 60; 314 ac_str_vatrate 60; 315 ac_date_entered 62;
316 ac_tod_entered 63; 317 ac_refcontact_user 17; 318 ac_unused_2 -1; 319 ac_unused_3 -1;
320 ac_unused_4 -1; 321 ac_unused_5 -1; 322 ac_unused_6 -1; 323 ac_unused_7 -1; 324 ac_unused_8 -1;
325 ac_unused_9 -1; 326 t_str_name 60; 327 t_str_addr 60; 328 t_str_tel 60; 329 t_refinter -1;
330 t_refintra -1; 331 x_titledanimal -1; 332 x_fullcontactname -1; 333 x_sexandstatus -1;
334 __x_sexwithstatusfolded -1; 335 x_unused_3 -1; 336 x_unused_4 -1; 337 x_unused_5 -1; 338 x_unused_6 -1;
339 x_unused_7 -1; 340 x_unused_8 -1; 341 x_unused_9 -1; 342 j_flag_hasaddedvetent 61; 343 __s_flag_cacc -1;
344 __s_flag_cagc -1; 345 __s_flag_casc -1; 346 __s_flag_caic -1; 347 __s_flag_cacn -1;
348 __s_flag_cagn -1; 349 __s_flag_casn -1; 350 __s_flag_cain -1; 351 __s_flag_bis_neuter -1;
352 s_str_showstatus 60; 353 s_str_showkind 60; 354 __s_flag_winners_maleanimal -1;
355 __s_flag_winners_maleanimal_reserve -1; 356 __s_flag_winners_femaleanimal -1;
357 __s_flag_winners_femaleanimal_reserve -1; 358 __s_flag_bow -1; 359 s_str_points_shadow 60;
360 s_unused47 -1; 361 s_unused48 -1; 362 s_unused49 -1; 363 c_flag_usedyourstuds 61;
364 c_flag_usedtheirstuds 61; 365 c_flag_animal_enquiry 61; 366 c_flag_boughtanimalsfromyou 61;
367 c_flag_boughtanimalsfromthem 61; 368 c_date_studenquiry 62; 369 c_date_saleenquiry 62;
370 c_strmulti_clubsmemberof 60; 371 c_str_addrmask 60; 372 c_str_phonemask 60; 373 c_str_faxmask 60;
374 c_str_mobilemask 60; 375 __c_unused_8 -1; 376 g_str_u4 60; 377 g_str_u5 60; 378 g_date_u1 62;
379 g_date_u2 62; 380 g_date_u3 62; 381 g_date_u4 62; 382 g_date_u5 62; 383 g_flag_u1 61; 384 g_flag_u2 61;
385 g_flag_u3 61; 386 g_flag_u4 61; 387 g_flag_u5 61; 388 g_currency_u1 64; 389 g_currency_u2 64;
390 g_currency_u3 64; 391 g_currency_u4 64; 392 g_currency_u5 64; 393 g_int_u1 86; 394 g_int_u2 86;
395 g_int_u3 86; 396 g_int_u4 86; 397 g_int_u5 86; 398 a_brc_offspring -1; 399 a_brc_matings -1;
400 a_brc_showings -1; 401 a_brc_vetrecs -1; 402 a_brc_jabrecs -1; 403 a_brc_trialmatings -1;
404 a_brc_accts -1; 405 a_brc_appts -1; 406 c_brc_owned -1; 407 c_brc_bred -1; 408 c_brc_purchasedfrom -1;
409 c_brc_soldto -1; 410 c_brc_vetrecs -1; 411 c_brc_jabrecs -1; 412 c_brc_accts -1; 413 c_brc_appts -1;
414 __a_str_breeddb_ticacategory -1; 415 __a_str_breeddb_ticadivision -1; 416 a_str_legs 60;
417 a_str_gcnumber 60; 418 a_strmulti_wins 60; 419 a_str_points 60; 420 a_flag_isactive 61;
421 a_flag_breed_isnonstd 61; 422 c_strtel_phone2 60; 423 c_stremail_email2 60; 424 c_str_prefixnumber 60;
425 a_flag_includeinregistrationdocs 61; 426 a_flag_forbreeding 61; 427 a_str_name2 60;
428 a_str_regcountry 60; 429 a_str_regcountry2 60; 430 __a_str_litterreg 60; 431 __a_flag_taildocked 61;
432 __a_date_taildocked 62; 433 __a_flag_earscropped 61; 434 __a_date_earscropped 62;
435 a_str_breeddb_diseasegenotype 60; 436 g_date_created 62; 437 g_tod_created 63; 438 g_date_updated 62;
439 g_tod_updated 63; 440 g_str_source 60; 441 ap_int_repeatcount 86; 442 ap_int_repeatperiod 86;
443 ap_flag_done 61; 444 ap_flag_onlyautodeletewhendone 61; 445 ap_flag_onlyremindwhennotdone 61;
446 j_str_type5 60; 447 j_str_vaccinebrand5 60; 448 j_str_batchnos5 60; 449 j_str_type6 60;
450 j_str_vaccinebrand6 60; 451 j_str_batchnos6 60; 452 j_str_type7 60; 453 j_str_vaccinebrand7 60;
454 j_str_batchnos7 60; 455 j_str_type8 60; 456 j_str_vaccinebrand8 60; 457 j_str_batchnos8 60;
458 a_refcontact_breeder2 17; 459 a_refcontact_breeder3 17; 460 a_refcontact_owner2 17;
461 a_refcontact_owner3 17; 462 a_str_additionaltitles_highlightstyle 60; 463 g_strmulti_history 60;
464 a_str_breeddb_breedgenotype 60; 465 breeddb_flag_hassexspecificgenotypes 61;
466 a_str_breeddb_breedgenotype_male 60; 467 a_str_breeddb_breedgenotype_female 60;
468 a_str_breeddb_othergenotype_male 60; 469 a_str_breeddb_othergenotype_female 60;
470 a_str_breeddb_diseasegenotype_male 60; 471 a_str_breeddb_diseasegenotype_female 60;
472 a_str_breeddb_coatpatterngenotype_male 60; 473 a_str_breeddb_coatpatterngenotype_female 60;
474 a_str_breeddb_coatcolourgenotype_male 60; 475 a_str_breeddb_coatcolourgenotype_female 60;
476 a_str_breeddb_eyecolourgenotype_male 60; 477 a_str_breeddb_eyecolourgenotype_female 60;
478 __a_str_elbowscore 60; 479 __a_str_dnaprofile 60; 480 dummy_end_marker -1;
)";

// Walks through kRows and asks the table for each id it lists. A change to a name, a value type or
// the order of ids has to be made in kRows as well, or this test fails.
TEST(FieldTable, EveryRowHasItsNameAndValueType)
{
    // The rows are a constant, so the separators are replaced in a copy.
    std::string text(kRows);
    for (char& c : text) {
        // Stream extraction skips white space but not semicolons. In "0 invalid -1; 1 ignore -1;"
        // the number -1 would be read up to the semicolon, and reading the next id would then fail
        // on it. With line breaks instead, the rows become one run of words and numbers, and it
        // does not matter how many rows share a source line.
        if (c == ';') c = '\n';
    }
    std::istringstream lines(text);
    int expectedId = 0;
    int id, type;
    std::string name;
    // Each pass takes three items, which works because no name contains a space. The loop ends at
    // the first item that cannot be read, which is normally the end of the text but would also be
    // a malformed row in the middle.
    while (lines >> id >> name >> type) {
        // Ids must count up by one from 0. After a gap each later row fails here too, so the first
        // failure reported is the one to look at.
        EXPECT_EQ(id, expectedId) << "rows in order";
        // The lookups use the id written in the row and not the counter, so name and type are
        // still compared with the right entry when the order is off.
        EXPECT_STREQ(GetFieldNameById(id), name.c_str()) << id;
        EXPECT_EQ(GetFieldValueType(id), type) << id;
        ++expectedId;
    }
    // Guards both ends of the comparison: a loop that stopped early leaves the counter too low,
    // and a field added to the table but not to kRows makes kFieldIdCount too high. The last row
    // is 480, so the counter ends at 481.
    EXPECT_EQ(expectedId, kFieldIdCount);
}

// Covers both directions of the translation, including ids just outside the range and names that
// match nothing.
TEST(FieldTable, NamesAndIdsTranslate)
{
    EXPECT_STREQ(GetFieldNameById(0), "invalid");
    EXPECT_STREQ(GetFieldNameById(1), "ignore");
    EXPECT_STREQ(GetFieldNameById(463), "g_strmulti_history");
    // The end marker is itself a row with a name, so 480 is the last valid id and 481 the first
    // one beyond the table.
    EXPECT_STREQ(GetFieldNameById(480), "dummy_end_marker");
    EXPECT_STREQ(GetFieldNameById(481), "");
    // Ids outside the table on either side give an empty string and not null, since EXPECT_STREQ
    // tells the two apart. Callers can use the result as text without a null check.
    EXPECT_STREQ(GetFieldNameById(-1), "");

    // Names are found whatever their case: G_STR_U1 and g_str_u1 both give 2, and
    // __A_STR_OFANUMBER finds a row whose own name mixes cases. The whole name must match, so
    // g_str_u finds nothing although g_str_u1 begins with it.
    const struct
    {
        const char* name;
        int id;
    } cases[] = {
        {"G_STR_U1", 2},
        {"g_str_u1", 2},
        {"ignore", 1},
        {"invalid", 0},
        {"", 0},
        {"g_str_u", 0},
        {"dummy_end_marker", 480},
        {"__A_STR_OFANUMBER", 57},
    };
    // A name that is not found gives 0, which is also the id of the row named invalid. The result
    // 0 therefore does not tell an unknown name from that row, and callers can treat both as no
    // field.
    for (const auto& c : cases)
        EXPECT_EQ(FindFieldIdByName(c.name), c.id) << c.name;
    // Null is accepted and handled like an unknown name.
    EXPECT_EQ(FindFieldIdByName(nullptr), 0);
}

// Help texts are checked in three ways: exact wording for a few ids, the shared opening of the
// user-defined fields, and for the whole table whether a text exists at all.
TEST(FieldTable, HelpTextsSpeakTheUsersTerms)
{
    EXPECT_EQ(GetFieldHelpText(5),
              "This is a general purpose notes field. Use it to store any text you like.");
    EXPECT_EQ(GetFieldHelpText(436), "This is the date when the record was first created.");
    // The ids cover text, currency and integer fields from the user-defined groups. Find must
    // return 0, which means that the text begins with this sentence; what follows it may differ
    // from field to field.
    for (int id : {2, 3, 4, 376, 390, 397})
        EXPECT_EQ(GetFieldHelpText(id).Find("The use of this field is not predefined - it is for your use if "
                                            "you wish to define an additional field."),
                  0)
            << id;
    // Find returns -1 when nothing is found, so this only asks that the words appear somewhere
    // after the shared opening.
    EXPECT_NE(GetFieldHelpText(2).Find("Field Names"), -1);
    // The row named invalid, an unused row and an id past the end all give an empty text, so
    // asking for help needs no check of the id beforehand.
    EXPECT_EQ(GetFieldHelpText(0), "");
    EXPECT_EQ(GetFieldHelpText(6), "") << "unused ids have none";
    EXPECT_EQ(GetFieldHelpText(481), "");

    // The terms are added before the text is fetched, as the wording depends on them. Field 27 is
    // a_refanimal_father, and its text is put together from the terms for Animal and Father.
    AddTerm("Animal", "Cavy", 1);
    AddTerm("Father", "Boar", 1);
    // The terms were entered as Cavy and Boar but appear in lower case inside the sentence.
    EXPECT_EQ(GetFieldHelpText(27), "The cavy's boar.");
    // Every field with a value kind has a help text, except the show record's links and awards.
    const std::set<int> withoutHelp = {154, 162, 166, 167, 168, 169, 174, 176, 201, 202, 208, 209, 224, 225};
    // The set lists the ids that have a value type but no help text; all of them are rows whose
    // names start with s_. A new field with a value type needs either a help text or an entry in
    // this set.
    for (int id = 0; id < kFieldIdCount; ++id) {
        // Ids without a value type are left out here, so this loop says nothing about their help
        // texts.
        if (GetFieldValueType(id) != kValueTypeUnused) {
            // The comparison works both ways. Field 166 is in the set and must have no text, while
            // 211 is not in it and must have one. Writing a help text for a listed id therefore
            // fails the test until the id is taken out of the set.
            EXPECT_EQ(GetFieldHelpText(id).IsEmpty(), withoutHelp.count(id) == 1) << id;
        }
    }
}

} // namespace
