// The controller's macro functions for firmware 8.00, row by row: the text
// shown in the function list and the code that a macro holds. Spacer rows
// (a blank text, the empty code) separate the groups. Codes rise through
// the table; 255, 510, 568, 569, 701 to 809 and 890 to 900 are no codes.
// Some texts end in blanks or carry a doubled blank; they are kept
// exactly as the controller's function list spells them.

#include "lookups/Init_Macros.h"

#include <iterator>

namespace pelix {

namespace {

// Holding plain pointers to string literals lets kRows be a constexpr array in static storage. No
// strings are built at start-up; the std::string copies are made only when macroFunctionRows runs.
struct MacroFunctionRow {
    // The display text is copied verbatim, with any trailing or doubled blanks. findText compares
    // exactly, so a lookup must match that spelling: "60 Port 2 Courtesy Tone 2" without its two
    // trailing blanks returns -1. All spacer rows hold the single blank " ". Because the text
    // index is stably sorted, findText(" ") returns 7, the first spacer, and never a later one.
    const char* text;
    // The code is kept as text and compared as text. The code index sorts lexicographically, so
    // "1000" sorts before "2". A spelling no row uses, such as "01", makes findCode return -1 even
    // though its number matches row 1. Spacer rows carry the empty code. findCode("") returns -1
    // by default. With emptyToo set it returns 7, because "" sorts first and the stable sort puts
    // the earliest spacer in front. Apart from the spacers each code occurs once, so a found code
    // maps to a single row.
    const char* code;
};

// clang-format off
constexpr MacroFunctionRow kRows[] = {
    {"1 Port 1 Carrier & Tone Access",          "1"},      // 1
    {"2 Port 2 Carrier & Tone  Access",         "2"},      // 2
    {"3 Port 3 Carrier & Tone  Access",         "3"},      // 3
    {"4 Port 1 Carrier Only Access",            "4"},      // 4
    {"5 Port 2 Carrier Only Access",            "5"},      // 5
    {"6 Port 3 Carrier Only Access",            "6"},      // 6
    {" ",                                       ""},       // 7
    {"7 Port 1 DTMF Covertone ON",              "7"},      // 8
    {"8 Port 2 DTMF Covertone ON",              "8"},      // 9
    {"9 Port 3 DTMF Covertone ON",              "9"},      // 10
    {"10 Port 1 DTMF Covertone OFF",            "10"},     // 11
    {"11 Port 2 DTMF Covertone OFF",            "11"},     // 12
    {"12 Port 3 DTMF Covertone OFF",            "12"},     // 13
    {" ",                                       ""},       // 14
    {"13 Port 1 Transmit Enable",               "13"},     // 15
    {"14 Port 2 Transmit Enable",               "14"},     // 16
    {"15 Port 3 Transmit Enable",               "15"},     // 17
    {"16 Port 1 Transmit Disable",              "16"},     // 18
    {"17 Port 2 Transmit Disable",              "17"},     // 19
    {"18 Port 3 Transmit Disable",              "18"},     // 20
    {" ",                                       ""},       // 21
    {"19 Monitor Port 1 from Port 2",           "19"},     // 22
    {"20 Monitor Port 1 from Port 3",           "20"},     // 23
    {"21 Disconnect Port 1 from Port 2",        "21"},     // 24
    {"22 Disconnect Port 1 from Port 3",        "22"},     // 25
    {"23 Monitor Port 2 from Port 1",           "23"},     // 26
    {"24 Monitor Port 2 from Port 3",           "24"},     // 27
    {" ",                                       ""},       // 28
    {"25 Disconnect Port 2 from Port 1",        "25"},     // 29
    {"26 Disconnect Port 2 from Port 3",        "26"},     // 30
    {"27 Monitor Port 3 from Port 1",           "27"},     // 31
    {"28 Monitor Port 3 from Port 2",           "28"},     // 32
    {"29 Disconnect Port 3 from Port 1",        "29"},     // 33
    {"30 Disconnect Port 3 from Port 2",        "30"},     // 34
    {" ",                                       ""},       // 35
    {"31 Port 1 Monitor Mute",                  "31"},     // 36
    {"32 Port 2 Monitor Mute",                  "32"},     // 37
    {"33 Port 3 Monitor Mute",                  "33"},     // 38
    {"34 Port 1 Monitor Mix",                   "34"},     // 39
    {"35 Port 2 Monitor Mix",                   "35"},     // 40
    {"36 Port 3 Monitor Mix",                   "36"},     // 41
    {" ",                                       ""},       // 42
    {"37 Port 1 Repeat ON",                     "37"},     // 43
    {"38 Port 2 Repeat ON",                     "38"},     // 44
    {"39 Port 3 Repeat ON",                     "39"},     // 45
    {"40 Port 1 Repeat OFF",                    "40"},     // 46
    {"41 Port 2 Repeat OFF",                    "41"},     // 47
    {"42 Port 3 Repeat OFF",                    "42"},     // 48
    {" ",                                       ""},       // 49
    {"43 Port 1 Speech Override ON",            "43"},     // 50
    {"44 Port 2 Speech Override ON",            "44"},     // 51
    {"45 Port 3 Speech Override ON",            "45"},     // 52
    {"46 Port 1 Speech Override OFF",           "46"},     // 53
    {"47 Port 2 Speech Override OFF",           "47"},     // 54
    {"48 Port 3 Speech Override OFF",           "48"},     // 55
    {" ",                                       ""},       // 56
    {"49 Port 1 Courtesy Tone 1",               "49"},     // 57
    {"50 Port 1 Courtesy Tone 2",               "50"},     // 58
    {"51 Port 1 Courtesy Tone 3",               "51"},     // 59
    {"52 Port 1 Courtesy Tone 4",               "52"},     // 60
    {"53 Port 1 Courtesy Tone 5",               "53"},     // 61
    {"54 Port 1 Courtesy Tone 6",               "54"},     // 62
    {"55 Port 1 Courtesy Tone 7",               "55"},     // 63
    {"56 Port 1 Courtesy Tone 8",               "56"},     // 64
    {"57 Port 1 Courtesy Tone 9",               "57"},     // 65
    {"58 Port 1Courtesy Tone 10",               "58"},     // 66
    {" ",                                       ""},       // 67
    {"59 Port 2 Courtesy Tone 1",               "59"},     // 68
    {"60 Port 2 Courtesy Tone 2  ",             "60"},     // 69
    {"61 Port 2 Courtesy Tone 3",               "61"},     // 70
    {"62 Port 2 Courtesy Tone 4",               "62"},     // 71
    {"63 Port 2 Courtesy Tone 5",               "63"},     // 72
    {"64 Port 2 Courtesy Tone 6",               "64"},     // 73
    {"65 Port 2 Courtesy Tone 7",               "65"},     // 74
    {"66 Port 2 Courtesy Tone 8",               "66"},     // 75
    {"67 Port 2 Courtesy Tone 9",               "67"},     // 76
    {"68 Port 2 Courtesy Tone 10",              "68"},     // 77
    {" ",                                       ""},       // 78
    {"69 Port 3 Courtesy Tone 1",               "69"},     // 79
    {"70 Port 3 Courtesy Tone 2",               "70"},     // 80
    {"71 Port 3 Courtesy Tone 3",               "71"},     // 81
    {"72 Port 3 Courtesy Tone 4",               "72"},     // 82
    {"73 Port 3 Courtesy Tone 5",               "73"},     // 83
    {"74 Port 3 Courtesy Tone 6",               "74"},     // 84
    {"75 Port 3 Courtesy Tone 7",               "75"},     // 85
    {"76 Port 3 Courtesy Tone 8",               "76"},     // 86
    {"77 Port 3 Courtesy Tone 9",               "77"},     // 87
    {"78 Port 3 Courtesy Tone 10",              "78"},     // 88
    {" ",                                       ""},       // 89
    {"79 Port 1 DTMF Mute ON",                  "79"},     // 90
    {"80 Port 2 DTMF Mute ON",                  "80"},     // 91
    {"81 Port 3 DTMF Mute ON",                  "81"},     // 92
    {"82 Port 1 DTMF Mute OFF",                 "82"},     // 93
    {"83 Port 2 DTMF Mute OFF",                 "83"},     // 94
    {"84 Port 3 DTMF Mute OFF",                 "84"},     // 95
    {" ",                                       ""},       // 96
    {"85 CTCSS Encode ON",                      "85"},     // 97
    {"86 CTCSS Encode OFF",                     "86"},     // 98
    {" ",                                       ""},       // 99
    {"87 Port 1 Zero Hang Time",                "87"},     // 100
    {"88 Port 2 Zero Hang Time",                "88"},     // 101
    {"89 Port 3 Zero Hang Time",                "89"},     // 102
    {"90 NOT USED",                             "90"},     // 103
    {"91 NOT USED",                             "91"},     // 104
    {" ",                                       ""},       // 105
    {"92 UF1 ON",                               "92"},     // 106
    {"93 UF2 ON",                               "93"},     // 107
    {"94 UF3 ON",                               "94"},     // 108
    {"95 UF4 ON",                               "95"},     // 109
    {"96 UF5 ON",                               "96"},     // 110
    {"97 UF6 ON",                               "97"},     // 111
    {"98 UF7 ON",                               "98"},     // 112
    {"99 UF8 ON",                               "99"},     // 113
    {"100 UF1 OFF",                             "100"},    // 114
    {"101 UF2 OFF",                             "101"},    // 115
    {"102 UF3 OFF",                             "102"},    // 116
    {"103 UF4 OFF",                             "103"},    // 117
    {"104 UF5 OFF",                             "104"},    // 118
    {"105 UF6 OFF",                             "105"},    // 119
    {"106 UF7 OFF",                             "106"},    // 120
    {"107 UF8 OFF",                             "107"},    // 121
    {"108 UF1 Pulse",                           "108"},    // 122
    {"109 UF2 Pulse",                           "109"},    // 123
    {"110 UF3 Pulse",                           "110"},    // 124
    {"111 UF4 Pulse",                           "111"},    // 125
    {"112 UF5 Pulse",                           "112"},    // 126
    {"113 UF6 Pulse",                           "113"},    // 127
    {"114 UF7 Pulse",                           "114"},    // 128
    {"115 UF8 Pulse",                           "115"},    // 129
    {" ",                                       ""},       // 130
    {"116 Say Time",                            "116"},    // 131
    {"117 Say Date",                            "117"},    // 132
    {" ",                                       ""},       // 133
    {"118 Link Port 1 to Port 2",               "118"},    // 134
    {"119 Link Port 1 to Port 3",               "119"},    // 135
    {"120 Link Port 2 to Port 3",               "120"},    // 136
    {"121 Link All Ports",                      "121"},    // 137
    {"122 Unlink Port1 from Port 2",            "122"},    // 138
    {"123 Unlink Port 1 from Port 3",           "123"},    // 139
    {"124 Unlink Port 2 from Port 3",           "124"},    // 140
    {"125 Unlink All Ports",                    "125"},    // 141
    {" ",                                       ""},       // 142
    {"126 Play DVR Track 1",                    "126"},    // 143
    {"127 Play DVR Track 2",                    "127"},    // 144
    {"128 Play DVR Track 3",                    "128"},    // 145
    {"129 Play DVR Track 4",                    "129"},    // 146
    {"130 Play DVR Track 5",                    "130"},    // 147
    {"131 Play DVR Track 6",                    "131"},    // 148
    {"132 Play DVR Track 7",                    "132"},    // 149
    {"133 Play DVR Track 8",                    "133"},    // 150
    {"134 Play DVR Track 9",                    "134"},    // 151
    {"135 Play DVR Track 10",                   "135"},    // 152
    {"136 Play DVR Track 11",                   "136"},    // 153
    {"137 Play DVR Track 12",                   "137"},    // 154
    {"138 Play DVR Track 13",                   "138"},    // 155
    {"139 Play DVR Track 14",                   "139"},    // 156
    {"140 Play DVR Track 15",                   "140"},    // 157
    {"141 Play DVR Track 16",                   "141"},    // 158
    {"142 Play DVR Track 17",                   "142"},    // 159
    {"143 Play DVR Track 18",                   "143"},    // 160
    {"144 Play DVR Track 19",                   "144"},    // 161
    {"145 Play DVR Track 20",                   "145"},    // 162
    {" ",                                       ""},       // 163
    {"146 Auxiliary Audio 1 ON",                "146"},    // 164
    {"147 Auxiliary Audio 2 ON",                "147"},    // 165
    {"148 Auxiliary Audio 3 ON",                "148"},    // 166
    {"149 Auxiliary Audio 1 OFF",               "149"},    // 167
    {"150 Auxiliary Audio 2 OFF",               "150"},    // 168
    {"151 Auxiliary Audio 3 OFF",               "151"},    // 169
    {" ",                                       ""},       // 170
    {"152 Alarm 1 ON",                          "152"},    // 171
    {"153 Alarm 2 ON",                          "153"},    // 172
    {"154 Alarm 3 ON",                          "154"},    // 173
    {"155 Alarm 4 ON",                          "155"},    // 174
    {"156 Alarm 5 ON",                          "156"},    // 175
    {"157 Alarm 1 OFF",                         "157"},    // 176
    {"158 Alarm 2 OFF",                         "158"},    // 177
    {"159 Alarm 3 OFF",                         "159"},    // 178
    {"160 Alarm 4 OFF",                         "160"},    // 179
    {"161 Alarm 5 OFF",                         "161"},    // 180
    {" ",                                       ""},       // 181
    {"162 Speech Out Port 1",                   "162"},    // 182
    {"163 Speech Out Port 2",                   "163"},    // 183
    {"164 Speech Out Port 3",                   "164"},    // 184
    {"165 Speech Out Ports 1 & 2",              "165"},    // 185
    {"166 Speech Out Ports 1 & 3",              "166"},    // 186
    {"167 Speech Out Ports 2 & 3",              "167"},    // 187
    {"168 Speech Out All Ports",                "168"},    // 188
    {" ",                                       ""},       // 189
    {"169 Port 1 DTMF Enable",                  "169"},    // 190
    {"170 Port 2 DTMF Enable",                  "170"},    // 191
    {"171 Port 3 DTMF Enable",                  "171"},    // 192
    {"172 Port 1 DTMF Disable",                 "172"},    // 193
    {"173 Port 2 DTMF Disable",                 "173"},    // 194
    {"174 Port 3 DTMF Disable",                 "174"},    // 195
    {" ",                                       ""},       // 196
    {"175 Port 1 Need CTCSS/DTMF",              "175"},    // 197
    {"176 Port 2 Need CTCSS/DTMF",              "176"},    // 198
    {"177 Port 3 Need CTCSS/DTMF",              "177"},    // 199
    {"178 Port 1 Not Need CTCSS/DTMF",          "178"},    // 200
    {"179 Port 2 Not Need CTCSS/DTMF",          "179"},    // 201
    {"180 Port 3 Not Need CTCSS/DTMF",          "180"},    // 202
    {" ",                                       ""},       // 203
    {"181 Play Port 1 Voice ID",                "181"},    // 204
    {"182 Play Port 2 Voice ID",                "182"},    // 205
    {"183 Play Port 3 Voice ID",                "183"},    // 206
    {"184 Play Port 1 CW ID",                   "184"},    // 207
    {"185 Play Port 2 CW ID",                   "185"},    // 208
    {"186 Play Port 3 CW ID",                   "186"},    // 209
    {" ",                                       ""},       // 210
    {"187 Play Message Macro 1",                "187"},    // 211
    {"188 Play Message Macro 2",                "188"},    // 212
    {"189 Play Message Macro 3",                "189"},    // 213
    {"190 Play Message Macro 4",                "190"},    // 214
    {"191 Play Message Macro 5",                "191"},    // 215
    {"192 Play Message Macro 6",                "192"},    // 216
    {"193 Play Message Macro 7",                "193"},    // 217
    {"194 Play Message Macro 8",                "194"},    // 218
    {"195 Play Message Macro 9",                "195"},    // 219
    {"196 Play Message Macro 10",               "196"},    // 220
    {"197 Play Message Macro 11",               "197"},    // 221
    {"198 Play Message Macro 12",               "198"},    // 222
    {"199 Play Message Macro 13",               "199"},    // 223
    {"200 Play Message Macro 14",               "200"},    // 224
    {"201 Play Message Macro 15",               "201"},    // 225
    {"202 Play Message Macro 16",               "202"},    // 226
    {"203 Play Message Macro 17",               "203"},    // 227
    {"204 Play Message Macro 18",               "204"},    // 228
    {"205 Play Message Macro 19",               "205"},    // 229
    {"206 Play Message Macro 20",               "206"},    // 230
    {"207 Play Message Macro 21",               "207"},    // 231
    {"208 Play Message Macro 22",               "208"},    // 232
    {"209 Play Message Macro 23",               "209"},    // 233
    {"210 Play Message Macro 24",               "210"},    // 234
    {"211 Play Message Macro 25",               "211"},    // 235
    {"212 Play Message Macro 26",               "212"},    // 236
    {"213 Play Message Macro 27",               "213"},    // 237
    {"214 Play Message Macro 28",               "214"},    // 238
    {"215 Play Message Macro 29",               "215"},    // 239
    {"216 Play Message Macro 30",               "216"},    // 240
    {"217 Play Message Macro 31",               "217"},    // 241
    {"218 Play Message Macro 32",               "218"},    // 242
    {"219 Play Message Macro 33",               "219"},    // 243
    {"220 Play Message Macro 34",               "220"},    // 244
    {"221 Play Message Macro 35",               "221"},    // 245
    {"222 Play Message Macro 36",               "222"},    // 246
    {"223 Play Message Macro 37",               "223"},    // 247
    {"224 Play Message Macro 38",               "224"},    // 248
    {"225 Play Message Macro 39",               "225"},    // 249
    {"226 Play Message Macro 40",               "226"},    // 250
    {" ",                                       ""},       // 251
    {"227 Good Mor/After/Eve",                  "227"},    // 252
    {" ",                                       ""},       // 253
    {"228 Macro Priority High",                 "228"},    // 254
    {"229 Macro Priority Low",                  "229"},    // 255
    {" ",                                       ""},       // 256
    {"230 Port 1 Kerchunk Filter Enable",       "230"},    // 257
    {"231 Port 2 Kerchunk Filter Enable",       "231"},    // 258
    {"232 Port 3 Kerchunk Filter Enable",       "232"},    // 259
    {"233 Port 1 Kerchunk Filter Disable",      "233"},    // 260
    {"234 Port 2 Kerchunk Filter Disable",      "234"},    // 261
    {"235 Port 3 Kerchunk Filter Disable",      "235"},    // 262
    {" ",                                       ""},       // 263
    {"236 Port 1 Receiver Enable",              "236"},    // 264
    {"237 Port 2 Receiver Enable",              "237"},    // 265
    {"238 Port 3 Receiver Enable",              "238"},    // 266
    {"239 Port 1 Receiver Disable",             "239"},    // 267
    {"240 Port 2 Receiver Disable",             "240"},    // 268
    {"241 Port 3 Receiver Disable",             "241"},    // 269
    {" ",                                       ""},       // 270
    {"242 Port 1 Speech ID Override ON",        "242"},    // 271
    {"243 Port 2 Speech ID Override ON",        "243"},    // 272
    {"244 Port 3 Speech ID Override ON",        "244"},    // 273
    {"245 Port 1 Speech ID Override OFF",       "245"},    // 274
    {"246 Port 2 Speech ID Override OFF",       "246"},    // 275
    {"247 Port 3 Speech ID Override OFF",       "247"},    // 276
    {" ",                                       ""},       // 277
    {"248 Port 1 All Courtesy Tones OFF",       "248"},    // 278
    {"249 Port 2 All Courtesy Tones OFF",       "249"},    // 279
    {"250 Port 3 All Courtesy Tones OFF",       "250"},    // 280
    {" ",                                       ""},       // 281
    {"251 Force Audio to Entered Port",         "251"},    // 282
    {" ",                                       ""},       // 283
    {"252 Port 1 Stop ID & TimeOut",            "252"},    // 284
    {"253 Port 2 Stop ID & TimeOut",            "253"},    // 285
    {"254 Port 3 Stop ID & TimeOut",            "254"},    // 286
    {"256 Port 1 Resume ID & TimeOut",          "256"},    // 287
    {"257 Port 2 Resume ID & TimeOut",          "257"},    // 288
    {"258 Port 3 Resume ID & TimeOut",          "258"},    // 289
    {" ",                                       ""},       // 290
    {"259 Send DTMF Memory 1",                  "259"},    // 291
    {"260 Send DTMF Memory 2",                  "260"},    // 292
    {"261 Send DTMF Memory 3",                  "261"},    // 293
    {"262 Send DTMF Memory 4",                  "262"},    // 294
    {"263 Send DTMF Memory 5",                  "263"},    // 295
    {"264 Send DTMF Memory 6",                  "264"},    // 296
    {"265 Send DTMF Memory 7",                  "265"},    // 297
    {"266 Send DTMF Memory 8",                  "266"},    // 298
    {"267 Send DTMF Memory 9",                  "267"},    // 299
    {"268 Send DTMF Memory 10",                 "268"},    // 300
    {"269 Send DTMF Memory 11",                 "269"},    // 301
    {"270 Send DTMF Memory 12",                 "270"},    // 302
    {"271 Send DTMF Memory 13",                 "271"},    // 303
    {"272 Send DTMF Memory 14",                 "272"},    // 304
    {"273 Send DTMF Memory 15",                 "273"},    // 305
    {"274 Send DTMF Memory 16",                 "274"},    // 306
    {"275 Send DTMF Memory 17",                 "275"},    // 307
    {"276 Send DTMF Memory 18",                 "276"},    // 308
    {"277 Send DTMF Memory 19",                 "277"},    // 309
    {"278 Send DTMF Memory 20",                 "278"},    // 310
    {" ",                                       ""},       // 311
    {"279 Reset All Meter Hi/Low",              "279"},    // 312
    {"280 Reset Meter 1 Hi/Low",                "280"},    // 313
    {"281 Reset Meter 2 Hi/Low",                "281"},    // 314
    {"282 Reset Meter 3 Hi/Low",                "282"},    // 315
    {"283 Reset Meter 4 Hi/Low",                "283"},    // 316
    {"284 Reset Meter 5 Hi/Low",                "284"},    // 317
    {"285 Reset Meter 6 Hi/Low",                "285"},    // 318
    {"286 Reset Meter 7 Hi/Low",                "286"},    // 319
    {"287 Reset Meter 8 Hi/Low",                "287"},    // 320
    {" ",                                       ""},       // 321
    {"288 Enable Meter 1 Alarm",                "288"},    // 322
    {"289 Enable Meter 2 Alarm",                "289"},    // 323
    {"290 Enable Meter 3 Alarm",                "290"},    // 324
    {"291 Enable Meter 4 Alarm",                "291"},    // 325
    {"292 Enable Meter 5 Alarm",                "292"},    // 326
    {"293 Enable Meter 6 Alarm",                "293"},    // 327
    {"294 Enable Meter 7 Alarm",                "294"},    // 328
    {"295 Enable Meter 8 Alarm",                "295"},    // 329
    {" ",                                       ""},       // 330
    {"296 Disable Meter 1 Alarm",               "296"},    // 331
    {"297 Disable Meter 2 Alarm",               "297"},    // 332
    {"298 Disable Meter 3 Alarm",               "298"},    // 333
    {"299 Disable Meter 4 Alarm",               "299"},    // 334
    {"300 Disable Meter 5 Alarm",               "300"},    // 335
    {"301 Disable Meter 6 Alarm",               "301"},    // 336
    {"302 Disable Meter 7 Alarm",               "302"},    // 337
    {"303 Disable Meter 8 Alarm",               "303"},    // 338
    {" ",                                       ""},       // 339
    {"304 CTCSS Encode Force OFF",              "304"},    // 340
    {"305 CTCSS Encode Programmed Value",       "305"},    // 341
    {" ",                                       ""},       // 342
    {"306 Bump Clock By Correction Factor",     "306"},    // 343
    {"307 Say Year As Part of Date",            "307"},    // 344
    {"308 Don't Say Year",                      "308"},    // 345
    {" ",                                       ""},       // 346
    {"309 Port 1 Tail Message OFF",             "309"},    // 347
    {"310 Port 2 Tail Message OFF",             "310"},    // 348
    {"311 Port 3 Tail Message OFF",             "311"},    // 349
    {"312 Port 1 Tail Message 1",               "312"},    // 350
    {"313 Port 2 Tail Message 1",               "313"},    // 351
    {"314 Port 3 Tail Message 1",               "314"},    // 352
    {"315 Port 1 Tail Message 2",               "315"},    // 353
    {"316 Port 2 Tail Message 2",               "316"},    // 354
    {"317 Port 3 Tail Message 2",               "317"},    // 355
    {"318 Port 1 Tail Message 3",               "318"},    // 356
    {"319 Port 2 Tail Message 3",               "319"},    // 357
    {"320 Port 3 Tail Message 3",               "320"},    // 358
    {" ",                                       ""},       // 359
    {"321 Remote Base Memory 1",                "321"},    // 360
    {"322 Remote Base Memory 2",                "322"},    // 361
    {"323 Remote Base Memory 3",                "323"},    // 362
    {"324 Remote Base Memory 4",                "324"},    // 363
    {"325 Remote Base Memory 5",                "325"},    // 364
    {"326 Remote Base Memory 6",                "326"},    // 365
    {"327 Remote Base Memory 7",                "327"},    // 366
    {"328 Remote Base Memory 8",                "328"},    // 367
    {"329 Remote Base Memory 9",                "329"},    // 368
    {"330 Remote Base Memory 10",               "330"},    // 369
    {" ",                                       ""},       // 370
    {"331 Read ADC Channel 1",                  "331"},    // 371
    {"332 Read ADC Channel 2",                  "332"},    // 372
    {"333 Read ADC Channel 3",                  "333"},    // 373
    {"334 Read ADC Channel 4",                  "334"},    // 374
    {"335 Read ADC Channel 5",                  "335"},    // 375
    {"336 Read ADC Channel 6",                  "336"},    // 376
    {"337 Read ADC Channel 7",                  "337"},    // 377
    {"338 Read ADC Channel 8",                  "338"},    // 378
    {" ",                                       ""},       // 379
    {"339 Enable Speech ID's Port 1",           "339"},    // 380
    {"340 Enable Speech ID's Port 2",           "340"},    // 381
    {"341 Enable Speech ID's Port 3",           "341"},    // 382
    {"342 Disable Speech ID's Port 1",          "342"},    // 383
    {"343 Disable Speech ID's Port 2",          "343"},    // 384
    {"344 Disable Speech ID's Port 3",          "344"},    // 385
    {" ",                                       ""},       // 386
    {"345 User DVR Record, Erase",              "345"},    // 387
    {"346 User DVR Record, Don't Erase",        "346"},    // 388
    {" ",                                       ""},       // 389
    {"347 Start General Timer 1",               "347"},    // 390
    {"348 Start General Timer 2",               "348"},    // 391
    {"349 Start General Timer 3",               "349"},    // 392
    {"350 Stop General Timer 1",                "350"},    // 393
    {"351 Stop General Timer 2",                "351"},    // 394
    {"352 Stop General Timer 3",                "352"},    // 395
    {" ",                                       ""},       // 396
    {"353 Remote Base Power Select 1",          "353"},    // 397
    {"354 Remote Base Power Select 2",          "354"},    // 398
    {"355 Remote Base Power Select 3",          "355"},    // 399
    {" ",                                       ""},       // 400
    {"356 Macro Subset Disable",                "356"},    // 401
    {"357 Macro Subset Enable",                 "357"},    // 402
    {" ",                                       ""},       // 403
    {"358 Port 1 Receiver Macro Enable",        "358"},    // 404
    {"359 Port 2 Receiver Macro Enable",        "359"},    // 405
    {"360 Port 3 Receiver Macro Enable",        "360"},    // 406
    {" ",                                       ""},       // 407
    {"361 Port 1 Receiver Macro Disable",       "361"},    // 408
    {"362 Port 2 Receiver Macro Disable",       "362"},    // 409
    {"363 Port 3 Receiver Macro Disable",       "363"},    // 410
    {" ",                                       ""},       // 411
    {"364 Extended Logic Output 1 ON",          "364"},    // 412
    {"365 Extended Logic Output 2 ON",          "365"},    // 413
    {"366 Extended Logic Output 3 ON",          "366"},    // 414
    {"367 Extended Logic Output 4 ON",          "367"},    // 415
    {"368 Extended Logic Output 5 ON",          "368"},    // 416
    {"369 Extended Logic Output 6 ON",          "369"},    // 417
    {"370 Extended Logic Output 7 ON",          "370"},    // 418
    {"371 Extended Logic Output 8 ON",          "371"},    // 419
    {"372 Extended Logic Output 9 ON",          "372"},    // 420
    {"373 Extended Logic Output 10 ON",         "373"},    // 421
    {"374 Extended Logic Output 11 ON",         "374"},    // 422
    {"375 Extended Logic Output 12 ON",         "375"},    // 423
    {"376 Extended Logic Output 13 ON",         "376"},    // 424
    {"377 Extended Logic Output 14 ON",         "377"},    // 425
    {"378 Extended Logic Output 15 ON",         "378"},    // 426
    {"379 Extended Logic Output 16 ON",         "379"},    // 427
    {"380 Extended Logic Output 17 ON",         "380"},    // 428
    {"381 Extended Logic Output 18 ON",         "381"},    // 429
    {"382 Extended Logic Output 19 ON",         "382"},    // 430
    {"383 Extended Logic Output 20 ON",         "383"},    // 431
    {"384 Extended Logic Output 21 ON",         "384"},    // 432
    {"385 Extended Logic Output 22 ON",         "385"},    // 433
    {"386 Extended Logic Output 23 ON",         "386"},    // 434
    {"387 Extended Logic Output 24 ON",         "387"},    // 435
    {"388 Extended Logic Output 25 ON",         "388"},    // 436
    {"389 Extended Logic Output 26 ON",         "389"},    // 437
    {"390 Extended Logic Output 27 ON",         "390"},    // 438
    {"391 Extended Logic Output 28 ON",         "391"},    // 439
    {"392 Extended Logic Output 29 ON",         "392"},    // 440
    {"393 Extended Logic Output 30 ON",         "393"},    // 441
    {"394 Extended Logic Output 31 ON",         "394"},    // 442
    {"395 Extended Logic Output 32 ON",         "395"},    // 443
    {" ",                                       ""},       // 444
    {"396 Extended Logic Output 1 PULSE",       "396"},    // 445
    {"397 Extended Logic Output 2 PULSE",       "397"},    // 446
    {"398 Extended Logic Output 3 PULSE",       "398"},    // 447
    {"399 Extended Logic Output 4 PULSE",       "399"},    // 448
    {"400 Extended Logic Output 5 PULSE",       "400"},    // 449
    {"401 Extended Logic Output 6 PULSE",       "401"},    // 450
    {"402 Extended Logic Output 7 PULSE",       "402"},    // 451
    {"403 Extended Logic Output 8 PULSE",       "403"},    // 452
    {"404 Extended Logic Output 9 PULSE",       "404"},    // 453
    {"405 Extended Logic Output 10 PULSE",      "405"},    // 454
    {"406 Extended Logic Output 11 PULSE",      "406"},    // 455
    {"407 Extended Logic Output 12 PULSE",      "407"},    // 456
    {"408 Extended Logic Output 13 PULSE",      "408"},    // 457
    {"409 Extended Logic Output 14 PULSE",      "409"},    // 458
    {"410 Extended Logic Output 15 PULSE",      "410"},    // 459
    {"411 Extended Logic Output 16 PULSE",      "411"},    // 460
    {"412 Extended Logic Output 17 PULSE",      "412"},    // 461
    {"413 Extended Logic Output 18 PULSE",      "413"},    // 462
    {"414 Extended Logic Output 19 PULSE",      "414"},    // 463
    {"415 Extended Logic Output 20 PULSE",      "415"},    // 464
    {"416 Extended Logic Output 21 PULSE",      "416"},    // 465
    {"417 Extended Logic Output 22 PULSE",      "417"},    // 466
    {"418 Extended Logic Output 23 PULSE",      "418"},    // 467
    {"419 Extended Logic Output 24 PULSE",      "419"},    // 468
    {"420 Extended Logic Output 25 PULSE",      "420"},    // 469
    {"421 Extended Logic Output 26 PULSE",      "421"},    // 470
    {"422 Extended Logic Output 27 PULSE",      "422"},    // 471
    {"423 Extended Logic Output 28 PULSE",      "423"},    // 472
    {"424 Extended Logic Output 29 PULSE",      "424"},    // 473
    {"425 Extended Logic Output 30 PULSE",      "425"},    // 474
    {"426 Extended Logic Output 31 PULSE",      "426"},    // 475
    {"427 Extended Logic Output 32 PULSE",      "427"},    // 476
    {" ",                                       ""},       // 477
    {" ",                                       ""},       // 478
    {"428 Extended Logic Output 1 OFF",         "428"},    // 479
    {"429 Extended Logic Output 2 OFF",         "429"},    // 480
    {"430 Extended Logic Output 3 OFF",         "430"},    // 481
    {"431 Extended Logic Output 4 OFF",         "431"},    // 482
    {"432 Extended Logic Output 5 OFF",         "432"},    // 483
    {"433 Extended Logic Output 6 OFF",         "433"},    // 484
    {"434 Extended Logic Output 7 OFF",         "434"},    // 485
    {"435 Extended Logic Output 8 OFF",         "435"},    // 486
    {"436 Extended Logic Output 9 OFF",         "436"},    // 487
    {"437 Extended Logic Output 10 OFF",        "437"},    // 488
    {"438 Extended Logic Output 11 OFF",        "438"},    // 489
    {"439 Extended Logic Output 12 OFF",        "439"},    // 490
    {"440 Extended Logic Output 13 OFF",        "440"},    // 491
    {"441 Extended Logic Output 14 OFF",        "441"},    // 492
    {"442 Extended Logic Output 15 OFF",        "442"},    // 493
    {"443 Extended Logic Output 16 OFF",        "443"},    // 494
    {"444 Extended Logic Output 17 OFF",        "444"},    // 495
    {"445 Extended Logic Output 18 OFF",        "445"},    // 496
    {"446 Extended Logic Output 19 OFF",        "446"},    // 497
    {"447 Extended Logic Output 20 OFF",        "447"},    // 498
    {"448 Extended Logic Output 21 OFF",        "448"},    // 499
    {"449 Extended Logic Output 22 OFF",        "449"},    // 500
    {"450 Extended Logic Output 23 OFF",        "450"},    // 501
    {"451 Extended Logic Output 24 OFF",        "451"},    // 502
    {"452 Extended Logic Output 25 OFF",        "452"},    // 503
    {"453 Extended Logic Output 26 OFF",        "453"},    // 504
    {"454 Extended Logic Output 27 OFF",        "454"},    // 505
    {"455 Extended Logic Output 28 OFF",        "455"},    // 506
    {"456 Extended Logic Output 29 OFF",        "456"},    // 507
    {"457 Extended Logic Output 30 OFF",        "457"},    // 508
    {"458 Extended Logic Output 31 OFF",        "458"},    // 509
    {"459 Extended Logic Output 32 OFF",        "459"},    // 510
    {" ",                                       ""},       // 511
    {"460 Play Message Macro 41",               "460"},    // 512
    {"461 Play Message Macro 42",               "461"},    // 513
    {"462 Play Message Macro 43",               "462"},    // 514
    {"463 Play Message Macro 44",               "463"},    // 515
    {"464 Play Message Macro 45",               "464"},    // 516
    {"465 Play Message Macro 46",               "465"},    // 517
    {"466 Play Message Macro 47",               "466"},    // 518
    {"467 Play Message Macro 48",               "467"},    // 519
    {"468 Play Message Macro 49",               "468"},    // 520
    {"469 Play Message Macro 50",               "469"},    // 521
    {"470 Play Message Macro 51",               "470"},    // 522
    {"471 Play Message Macro 52",               "471"},    // 523
    {"472 Play Message Macro 53",               "472"},    // 524
    {"473 Play Message Macro 54",               "473"},    // 525
    {"474 Play Message Macro 55",               "474"},    // 526
    {"475 Play Message Macro 56",               "475"},    // 527
    {"476 Play Message Macro 57",               "476"},    // 528
    {"477 Play Message Macro 58",               "477"},    // 529
    {"478 Play Message Macro 59",               "478"},    // 530
    {"479 Play Message Macro 60",               "479"},    // 531
    {"480 Play Message Macro 61",               "480"},    // 532
    {"481 Play Message Macro 62",               "481"},    // 533
    {"482 Play Message Macro 63",               "482"},    // 534
    {"483 Play Message Macro 64",               "483"},    // 535
    {"484 Play Message Macro 65",               "484"},    // 536
    {"485 Play Message Macro 66",               "485"},    // 537
    {"486 Play Message Macro 67",               "486"},    // 538
    {"487 Play Message Macro 68",               "487"},    // 539
    {"488 Play Message Macro 69",               "488"},    // 540
    {"489 Play Message Macro 70",               "489"},    // 541
    {" ",                                       ""},       // 542
    {"490 Remote Base Memory 11",               "490"},    // 543
    {"491 Remote Base Memory 12",               "491"},    // 544
    {"492 Remote Base Memory 13",               "492"},    // 545
    {"493 Remote Base Memory 14",               "493"},    // 546
    {"494 Remote Base Memory 15",               "494"},    // 547
    {"495 Remote Base Memory 16",               "495"},    // 548
    {"496 Remote Base Memory 17",               "496"},    // 549
    {"497 Remote Base Memory 18",               "497"},    // 550
    {"498 Remote Base Memory 19",               "498"},    // 551
    {"499 Remote Base Memory 20",               "499"},    // 552
    {"500 Remote Base Memory 21",               "500"},    // 553
    {"501 Remote Base Memory 22",               "501"},    // 554
    {"502 Remote Base Memory 23",               "502"},    // 555
    {"503 Remote Base Memory 24",               "503"},    // 556
    {"504 Remote Base Memory 25",               "504"},    // 557
    {"505 Remote Base Memory 26",               "505"},    // 558
    {"506 Remote Base Memory 27",               "506"},    // 559
    {"507 Remote Base Memory 28",               "507"},    // 560
    {"508 Remote Base Memory 29",               "508"},    // 561
    {"509 Remote Base Memory 30",               "509"},    // 562
    {"511 Remote Base Memory 31",               "511"},    // 563
    {"512 Remote Base Memory 32",               "512"},    // 564
    {"513 Remote Base Memory 33",               "513"},    // 565
    {"514 Remote Base Memory 34",               "514"},    // 566
    {"515 Remote Base Memory 35",               "515"},    // 567
    {"516 Remote Base Memory 36",               "516"},    // 568
    {"517 Remote Base Memory 37",               "517"},    // 569
    {"518 Remote Base Memory 38",               "518"},    // 570
    {"519 Remote Base Memory 39",               "519"},    // 571
    {"520 Remote Base Memory 40",               "520"},    // 572
    {" ",                                       ""},       // 573
    {"521 DTMF Memory 21",                      "521"},    // 574
    {"522 DTMF Memory 22",                      "522"},    // 575
    {"523 DTMF Memory 23",                      "523"},    // 576
    {"524 DTMF Memory 24",                      "524"},    // 577
    {"525 DTMF Memory 25",                      "525"},    // 578
    {"526 DTMF Memory 26",                      "526"},    // 579
    {"527 DTMF Memory 27",                      "527"},    // 580
    {"528 DTMF Memory 28",                      "528"},    // 581
    {"529 DTMF Memory 29",                      "529"},    // 582
    {"530 DTMF Memory 30",                      "530"},    // 583
    {"531 DTMF Memory 31",                      "531"},    // 584
    {"532 DTMF Memory 32",                      "532"},    // 585
    {"533 DTMF Memory 33",                      "533"},    // 586
    {"534 DTMF Memory 34",                      "534"},    // 587
    {"535 DTMF Memory 35",                      "535"},    // 588
    {"536 DTMF Memory 36",                      "536"},    // 589
    {"537 DTMF Memory 37",                      "537"},    // 590
    {"538 DTMF Memory 38",                      "538"},    // 591
    {"539 DTMF Memory 39",                      "539"},    // 592
    {"540 DTMF Memory 40",                      "540"},    // 593
    {"541 DTMF Memory 41",                      "541"},    // 594
    {"542 DTMF Memory 42",                      "542"},    // 595
    {"543 DTMF Memory 43",                      "543"},    // 596
    {"544 DTMF Memory 44",                      "544"},    // 597
    {"545 DTMF Memory 45",                      "545"},    // 598
    {"546 DTMF Memory 46",                      "546"},    // 599
    {"547 DTMF Memory 47",                      "547"},    // 600
    {"548 DTMF Memory 48",                      "548"},    // 601
    {"549 DTMF Memory 49",                      "549"},    // 602
    {"550 DTMF Memory 50",                      "550"},    // 603
    {" ",                                       ""},       // 604
    {"551 Load RTC Time/Date",                  "551"},    // 605
    {"552 CTCSS During ID ON",                  "552"},    // 606
    {"553 CTCSS During ID OFF",                 "553"},    // 607
    {" ",                                       ""},       // 608
    {"554 Speak Port 1 TX Total Active Time",   "554"},    // 609
    {"555 Speak Port 2 TX Total Active Time",   "555"},    // 610
    {"556 Speak Port 3 TX Total Active Time",   "556"},    // 611
    {" ",                                       ""},       // 612
    {"557 Port 1 TX Timer Reset",               "557"},    // 613
    {"558 Port 2 TX Timer Reset",               "558"},    // 614
    {"559 Port 3 TX Timer Reset",               "559"},    // 615
    {" ",                                       ""},       // 616
    {" ",                                       ""},       // 617
    {"560 RSSI (Sig. Strength) Readback",       "560"},    // 618
    {" ",                                       ""},       // 619
    {"561 Restart Controller",                  "561"},    // 620
    {" ",                                       ""},       // 621
    {"562 Port 1 TX Keyup Counter",             "562"},    // 622
    {"563 Port 2 TX Keyup Counter",             "563"},    // 623
    {"564 Port 3 TX Keyup Counter",             "564"},    // 624
    {" ",                                       ""},       // 625
    {"565 Port 1 TX Keyup Counter Reset",       "565"},    // 626
    {"566 Port 2 TX Keyup Counter Reset",       "566"},    // 627
    {"567 Port 3 TX Keyup Counter Reset",       "567"},    // 628
    {" ",                                       ""},       // 629
    {"570 Read ADC Channel 1 Low Value",        "570"},    // 630
    {"571 Read ADC Channel 2 Low Value",        "571"},    // 631
    {"572 Read ADC Channel 3 Low Value",        "572"},    // 632
    {"573 Read ADC Channel 4 Low Value",        "573"},    // 633
    {"574 Read ADC Channel 5 Low Value",        "574"},    // 634
    {"575 Read ADC Channel 6 Low Value",        "575"},    // 635
    {"576 Read ADC Channel 7 Low Value",        "576"},    // 636
    {"577 Read ADC Channel 8 Low Value",        "577"},    // 637
    {" ",                                       ""},       // 638
    {"578 Read ADC Channel 1 High Value",       "578"},    // 639
    {"579 Read ADC Channel 2 High Value",       "579"},    // 640
    {"580 Read ADC Channel 3 HighValue",        "580"},    // 641
    {"581 Read ADC Channel 4 High Value",       "581"},    // 642
    {"582 Read ADC Channel 5 High Value",       "582"},    // 643
    {"583 Read ADC Channel 6 High Value",       "583"},    // 644
    {"584 Read ADC Channel 7 High Value",       "584"},    // 645
    {"585 Read ADC Channel 8 High Value",       "585"},    // 646
    {" ",                                       ""},       // 647
    {"586 Disable Port 1 TimeOut 60 Min",       "586"},    // 648
    {"587 Disable Port 2 TimeOut 60 Min",       "587"},    // 649
    {"588 Disable Port 3 TimeOut 60 Min",       "588"},    // 650
    {" ",                                       ""},       // 651
    {"589 Enable Port 1 TimeOut",               "589"},    // 652
    {"590 Enable Port 2 TimeOut",               "590"},    // 653
    {"591 Enable Port 3 TimeOut",               "591"},    // 654
    {" ",                                       ""},       // 655
    {"592 Current Wind Speed & Direction",      "592"},    // 656
    {"593 Current Outdoor Temp",                "593"},    // 657
    {"594 Indoor Humidity",                     "594"},    // 658
    {"595 Outdoor Humidity",                    "595"},    // 659
    {"596 Wind Speed High & Time",              "596"},    // 660
    {"597 Outdoor Temp High (since Midnight)",  "597"},    // 661
    {"598 Outdoor Temp Low (since Midnight)",   "598"},    // 662
    {"599 Reserved for future use",             "599"},    // 663
    {"600 Reserved for future use",             "600"},    // 664
    {" ",                                       ""},       // 665
    {"601 Fan Timer OFF",                       "601"},    // 666
    {"602 Fan Timer 1 Minute",                  "602"},    // 667
    {"603 Fan Timer 5 Minutes",                 "603"},    // 668
    {"604 Fan Timer To Programmed Value",       "604"},    // 669
    {" ",                                       ""},       // 670
    {"605 Speak Current RB Frequency",          "605"},    // 671
    {" ",                                       ""},       // 672
    {"606 Start General Timer 4",               "606"},    // 673
    {"607 Start General Timer 5",               "607"},    // 674
    {"608 Start General Timer 6",               "608"},    // 675
    {"609 Stop General Timer 4",                "609"},    // 676
    {"610 Stop General Timer 5",                "610"},    // 677
    {"611 Stop General Timer 6",                "611"},    // 678
    {" ",                                       ""},       // 679
    {"612 Disable Port 1 Inactivity Timer",     "612"},    // 680
    {"613 Disable Port 2 Inactivity Timer",     "613"},    // 681
    {"614 Disable Port 3 Inactivity Timer",     "614"},    // 682
    {"615 Port 1 Inact. Timer To Pgm Value",    "615"},    // 683
    {"616 Port 2 Inact. Timer To Pgm Value",    "616"},    // 684
    {"617 Port 3 Inact. Timer To Pgm Value",    "617"},    // 685
    {" ",                                       ""},       // 686
    {"618 1 Second Execution Delay",            "618"},    // 687
    {"619 2 Second Execution Delay",            "619"},    // 688
    {"620 4 Second Execution Delay",            "620"},    // 689
    {" ",                                       ""},       // 690
    {"621 Port 1 HangTimer 1 Select",           "621"},    // 691
    {"622 Port 1 HangTimer 2 Select",           "622"},    // 692
    {"623 Port 1 HangTimer 3 Select",           "623"},    // 693
    {" ",                                       ""},       // 694
    {"624 Port 2 HangTimer 1 Select",           "624"},    // 695
    {"625 Port 2 HangTimer 2 Select",           "625"},    // 696
    {"626 Port 2 HangTimer 3 Select",           "626"},    // 697
    {" ",                                       ""},       // 698
    {"627 Port 3 HangTimer 1 Select",           "627"},    // 699
    {"628 Port 3 HangTimer 2 Select",           "628"},    // 700
    {"629 Port 3 HangTimer 3 Select",           "629"},    // 701
    {" ",                                       ""},       // 702
    {"630 Port 1 Next Courtesy Tone 1 ",        "630"},    // 703
    {"631 Port 1 Next Courtesy Tone 2 ",        "631"},    // 704
    {"632 Port 1 Next Courtesy Tone 3 ",        "632"},    // 705
    {"633 Port 1 Next Courtesy Tone 4 ",        "633"},    // 706
    {"634 Port 1 Next Courtesy Tone 5 ",        "634"},    // 707
    {"635 Port 1 Next Courtesy Tone 6 ",        "635"},    // 708
    {"636 Port 1 Next Courtesy Tone 7 ",        "636"},    // 709
    {"637 Port 1 Next Courtesy Tone 8 ",        "637"},    // 710
    {"638 Port 1 Next Courtesy Tone 9 ",        "638"},    // 711
    {"639 Port 1 Next Courtesy Tone 10 ",       "639"},    // 712
    {" ",                                       ""},       // 713
    {"640 Port 1 Following Courtesy Tone 1 ",   "640"},    // 714
    {"641 Port 1 Following Courtesy Tone 2 ",   "641"},    // 715
    {"642 Port 1 Following Courtesy Tone 3 ",   "642"},    // 716
    {"643 Port 1 Following Courtesy Tone 4 ",   "643"},    // 717
    {"644 Port 1 Following Courtesy Tone 5 ",   "644"},    // 718
    {"645 Port 1 Following Courtesy Tone 6 ",   "645"},    // 719
    {"646 Port 1 Following Courtesy Tone 7 ",   "646"},    // 720
    {"647 Port 1 Following Courtesy Tone 8 ",   "647"},    // 721
    {"648 Port 1 Following Courtesy Tone 9 ",   "648"},    // 722
    {"649 Port 1 Following Courtesy Tone 10 ",  "649"},    // 723
    {" ",                                       ""},       // 724
    {"650 Port 2 Next Courtesy Tone 1 ",        "650"},    // 725
    {"651 Port 2 Next Courtesy Tone 2 ",        "651"},    // 726
    {"652 Port 2 Next Courtesy Tone 3 ",        "652"},    // 727
    {"653 Port 2 Next Courtesy Tone 4 ",        "653"},    // 728
    {"654 Port 2 Next Courtesy Tone 5 ",        "654"},    // 729
    {"655 Port 2 Next Courtesy Tone 6 ",        "655"},    // 730
    {"656 Port 2 Next Courtesy Tone 7 ",        "656"},    // 731
    {"657 Port 2 Next Courtesy Tone 8 ",        "657"},    // 732
    {"658 Port 2 Next Courtesy Tone 9 ",        "658"},    // 733
    {"659 Port 2 Next Courtesy Tone 10 ",       "659"},    // 734
    {" ",                                       ""},       // 735
    {"660 Port 2 Following Courtesy Tone 1 ",   "660"},    // 736
    {"661 Port 2 Following Courtesy Tone 2 ",   "661"},    // 737
    {"662 Port 2 Following Courtesy Tone 3 ",   "662"},    // 738
    {"663 Port 2 Following Courtesy Tone 4 ",   "663"},    // 739
    {"664 Port 2 Following Courtesy Tone 5 ",   "664"},    // 740
    {"665 Port 2 Following Courtesy Tone 6 ",   "665"},    // 741
    {"666 Port 2 Following Courtesy Tone 7 ",   "666"},    // 742
    {"667 Port 2 Following Courtesy Tone 8 ",   "667"},    // 743
    {"668 Port 2 Following Courtesy Tone 9 ",   "668"},    // 744
    {"669 Port 2 Following Courtesy Tone 10 ",  "669"},    // 745
    {" ",                                       ""},       // 746
    {"670 Port 3 Next Courtesy Tone 1 ",        "670"},    // 747
    {"671 Port 3 Next Courtesy Tone 2 ",        "671"},    // 748
    {"672 Port 3 Next Courtesy Tone 3 ",        "672"},    // 749
    {"673 Port 3 Next Courtesy Tone 4 ",        "673"},    // 750
    {"674 Port 3 Next Courtesy Tone 5 ",        "674"},    // 751
    {"675 Port 3 Next Courtesy Tone 6 ",        "675"},    // 752
    {"676 Port 3 Next Courtesy Tone 7 ",        "676"},    // 753
    {"677 Port 3 Next Courtesy Tone 8 ",        "677"},    // 754
    {"678 Port 3 Next Courtesy Tone 9 ",        "678"},    // 755
    {"679 Port 3 Next Courtesy Tone 10 ",       "679"},    // 756
    {" ",                                       ""},       // 757
    {"680 Port 3 Following Courtesy Tone 1 ",   "680"},    // 758
    {"681 Port 3 Following Courtesy Tone 2 ",   "681"},    // 759
    {"682 Port 3 Following Courtesy Tone 3 ",   "682"},    // 760
    {"683 Port 3 Following Courtesy Tone 4 ",   "683"},    // 761
    {"684 Port 3 Following Courtesy Tone 5 ",   "684"},    // 762
    {"685 Port 3 Following Courtesy Tone 6 ",   "685"},    // 763
    {"686 Port 3 Following Courtesy Tone 7 ",   "686"},    // 764
    {"687 Port 3 Following Courtesy Tone 8 ",   "687"},    // 765
    {"688 Port 3 Following Courtesy Tone 9 ",   "688"},    // 766
    {"689 Port 3 Following Courtesy Tone 10 ",  "689"},    // 767
    {" ",                                       ""},       // 768
    {"690  Vossick Power OFF",                  "690"},    // 769
    {"691 Reserved For Future Use",             "691"},    // 770
    {" ",                                       ""},       // 771
    {"692 Play Port 1 Pending ID",              "692"},    // 772
    {"693 Play Port 2 Pending ID",              "693"},    // 773
    {"694 Play Port 3 Pending ID",              "694"},    // 774
    {" ",                                       ""},       // 775
    {"695 Interrogate Port 1 Link Status",      "695"},    // 776
    {"696 Interrogate Port 2 Link Status",      "696"},    // 777
    {"697 Interrogate Port 3 Link Status",      "697"},    // 778
    {" ",                                       ""},       // 779
    {"698 Autodial 911",                        "698"},    // 780
    {"699 Enable Autopatch",                    "699"},    // 781
    {"700 Disable Autopatch",                   "700"},    // 782
    {" ",                                       ""},       // 783
    {"810 Suspend Scheduler Setpoint 1",        "810"},    // 784
    {"811 Suspend Scheduler Setpoint 2",        "811"},    // 785
    {"812 Suspend Scheduler Setpoint 3",        "812"},    // 786
    {"813 Suspend Scheduler Setpoint 4",        "813"},    // 787
    {"814 Suspend Scheduler Setpoint 5",        "814"},    // 788
    {"815 Suspend Scheduler Setpoint 6",        "815"},    // 789
    {"816 Suspend Scheduler Setpoint 7",        "816"},    // 790
    {"817 Suspend Scheduler Setpoint 8",        "817"},    // 791
    {"818 Suspend Scheduler Setpoint 9",        "818"},    // 792
    {"819 Suspend Scheduler Setpoint 10",       "819"},    // 793
    {"820 Suspend Scheduler Setpoint 11",       "820"},    // 794
    {"821 Suspend Scheduler Setpoint 12",       "821"},    // 795
    {"822 Suspend Scheduler Setpoint 13",       "822"},    // 796
    {"823 Suspend Scheduler Setpoint 14",       "823"},    // 797
    {"824 Suspend Scheduler Setpoint 15",       "824"},    // 798
    {"825 Suspend Scheduler Setpoint 16",       "825"},    // 799
    {"826 Suspend Scheduler Setpoint 17",       "826"},    // 800
    {"827 Suspend Scheduler Setpoint 18",       "827"},    // 801
    {"828 Suspend Scheduler Setpoint 19",       "828"},    // 802
    {"829 Suspend Scheduler Setpoint 20",       "829"},    // 803
    {"830 Suspend Scheduler Setpoint 21",       "830"},    // 804
    {"831 Suspend Scheduler Setpoint 22",       "831"},    // 805
    {"832 Suspend Scheduler Setpoint 23",       "832"},    // 806
    {"833 Suspend Scheduler Setpoint 24",       "833"},    // 807
    {"834 Suspend Scheduler Setpoint 25",       "834"},    // 808
    {"835 Suspend Scheduler Setpoint 26",       "835"},    // 809
    {"836 Suspend Scheduler Setpoint 27",       "836"},    // 810
    {"837 Suspend Scheduler Setpoint 28",       "837"},    // 811
    {"838 Suspend Scheduler Setpoint 29",       "838"},    // 812
    {"839 Suspend Scheduler Setpoint 30",       "839"},    // 813
    {"840 Suspend Scheduler Setpoint 31",       "840"},    // 814
    {"841 Suspend Scheduler Setpoint 32",       "841"},    // 815
    {"842 Suspend Scheduler Setpoint 33",       "842"},    // 816
    {"843 Suspend Scheduler Setpoint 34",       "843"},    // 817
    {"844 Suspend Scheduler Setpoint 35",       "844"},    // 818
    {"845 Suspend Scheduler Setpoint 36",       "845"},    // 819
    {"846 Suspend Scheduler Setpoint 37",       "846"},    // 820
    {"847 Suspend Scheduler Setpoint 38",       "847"},    // 821
    {"848 Suspend Scheduler Setpoint 39",       "848"},    // 822
    {"849 Suspend Scheduler Setpoint 40",       "849"},    // 823
    {" ",                                       ""},       // 824
    {"850 Resume Scheduler Setpoint 1",         "850"},    // 825
    {"851 Resume Scheduler Setpoint 2",         "851"},    // 826
    {"852 Resume Scheduler Setpoint 3",         "852"},    // 827
    {"853 Resume Scheduler Setpoint 4",         "853"},    // 828
    {"854 Resume Scheduler Setpoint 5",         "854"},    // 829
    {"855 Resume Scheduler Setpoint 6",         "855"},    // 830
    {"856 Resume Scheduler Setpoint 7",         "856"},    // 831
    {"857 Resume Scheduler Setpoint 8",         "857"},    // 832
    {"858 Resume Scheduler Setpoint 9",         "858"},    // 833
    {"859 Resume Scheduler Setpoint 10",        "859"},    // 834
    {"860 Resume Scheduler Setpoint 11",        "860"},    // 835
    {"861 Resume Scheduler Setpoint 12",        "861"},    // 836
    {"862 Resume Scheduler Setpoint 13",        "862"},    // 837
    {"863 Resume Scheduler Setpoint 14",        "863"},    // 838
    {"864 Resume Scheduler Setpoint 15",        "864"},    // 839
    {"865 Resume Scheduler Setpoint 16",        "865"},    // 840
    {"866 Resume Scheduler Setpoint 17",        "866"},    // 841
    {"867 Resume Scheduler Setpoint 18",        "867"},    // 842
    {"868 Resume Scheduler Setpoint 19",        "868"},    // 843
    {"869 Resume Scheduler Setpoint 20",        "869"},    // 844
    {"870 Resume Scheduler Setpoint 21",        "870"},    // 845
    {"871 Resume Scheduler Setpoint 22",        "871"},    // 846
    {"872 Resume Scheduler Setpoint 23",        "872"},    // 847
    {"873 Resume Scheduler Setpoint 24",        "873"},    // 848
    {"874 Resume Scheduler Setpoint 25",        "874"},    // 849
    {"875 Resume Scheduler Setpoint 26",        "875"},    // 850
    {"876 Resume Scheduler Setpoint 27",        "876"},    // 851
    {"877 Resume Scheduler Setpoint 28",        "877"},    // 852
    {"878 Resume Scheduler Setpoint 29",        "878"},    // 853
    {"879 Resume Scheduler Setpoint 30",        "879"},    // 854
    {"880 Resume Scheduler Setpoint 31",        "880"},    // 855
    {"881 Resume Scheduler Setpoint 32",        "881"},    // 856
    {"882 Resume Scheduler Setpoint 33",        "882"},    // 857
    {"883 Resume Scheduler Setpoint 34",        "883"},    // 858
    {"884 Resume Scheduler Setpoint 35",        "884"},    // 859
    {"885 Resume Scheduler Setpoint 36",        "885"},    // 860
    {"886 Resume Scheduler Setpoint 37",        "886"},    // 861
    {"887 Resume Scheduler Setpoint 38",        "887"},    // 862
    {"888 Resume Scheduler Setpoint 39",        "888"},    // 863
    {"889 Resume Scheduler Setpoint 40",        "889"},    // 864
    {" ",                                       ""},       // 865
    {"901 Call Macro 1",                        "901"},    // 866
    {"902 Call Macro 2",                        "902"},    // 867
    {"903 Call Macro 3",                        "903"},    // 868
    {"904 Call Macro 4",                        "904"},    // 869
    {"905 Call Macro 5",                        "905"},    // 870
    {"906 Call Macro 6",                        "906"},    // 871
    {"907 Call Macro 7",                        "907"},    // 872
    {"908 Call Macro 8",                        "908"},    // 873
    {"909 Call Macro 9",                        "909"},    // 874
    {"910 Call Macro 10",                       "910"},    // 875
    {"911 Call Macro 11",                       "911"},    // 876
    {"912 Call Macro 12",                       "912"},    // 877
    {"913 Call Macro 13",                       "913"},    // 878
    {"914 Call Macro 14",                       "914"},    // 879
    {"915 Call Macro 15",                       "915"},    // 880
    {"916 Call Macro 16",                       "916"},    // 881
    {"917 Call Macro 17",                       "917"},    // 882
    {"918 Call Macro 18",                       "918"},    // 883
    {"919 Call Macro 19",                       "919"},    // 884
    {"920 Call Macro 20",                       "920"},    // 885
    {"921 Call Macro 21",                       "921"},    // 886
    {"922 Call Macro 22",                       "922"},    // 887
    {"923 Call Macro 23",                       "923"},    // 888
    {"924 Call Macro 24",                       "924"},    // 889
    {"925 Call Macro 25",                       "925"},    // 890
    {"926 Call Macro 26",                       "926"},    // 891
    {"927 Call Macro 27",                       "927"},    // 892
    {"928 Call Macro 28",                       "928"},    // 893
    {"929 Call Macro 29",                       "929"},    // 894
    {"930 Call Macro 30",                       "930"},    // 895
    {"931 Call Macro 31",                       "931"},    // 896
    {"932 Call Macro 32",                       "932"},    // 897
    {"933 Call Macro 33",                       "933"},    // 898
    {"934 Call Macro 34",                       "934"},    // 899
    {"935 Call Macro 35",                       "935"},    // 900
    {"936 Call Macro 36",                       "936"},    // 901
    {"937 Call Macro 37",                       "937"},    // 902
    {"938 Call Macro 38",                       "938"},    // 903
    {"939 Call Macro 39",                       "939"},    // 904
    {"940 Call Macro 40",                       "940"},    // 905
    {"941 Call Macro 41",                       "941"},    // 906
    {"942 Call Macro 42",                       "942"},    // 907
    {"943 Call Macro 43",                       "943"},    // 908
    {"944 Call Macro 44",                       "944"},    // 909
    {"945 Call Macro 45",                       "945"},    // 910
    {"946 Call Macro 46",                       "946"},    // 911
    {"947 Call Macro 47",                       "947"},    // 912
    {"948 Call Macro 48",                       "948"},    // 913
    {"949 Call Macro 49",                       "949"},    // 914
    {"950 Call Macro 50",                       "950"},    // 915
    {"951 Call Macro 51",                       "951"},    // 916
    {"952 Call Macro 52",                       "952"},    // 917
    {"953 Call Macro 53",                       "953"},    // 918
    {"954 Call Macro 54",                       "954"},    // 919
    {"955 Call Macro 55",                       "955"},    // 920
    {"956 Call Macro 56",                       "956"},    // 921
    {"957 Call Macro 57",                       "957"},    // 922
    {"958 Call Macro 58",                       "958"},    // 923
    {"959 Call Macro 59",                       "959"},    // 924
    {"960 Call Macro 60",                       "960"},    // 925
    {"961 Call Macro 61",                       "961"},    // 926
    {"962 Call Macro 62",                       "962"},    // 927
    {"963 Call Macro 63",                       "963"},    // 928
    {"964 Call Macro 64",                       "964"},    // 929
    {"965 Call Macro 65",                       "965"},    // 930
    {"966 Call Macro 66",                       "966"},    // 931
    {"967 Call Macro 67",                       "967"},    // 932
    {"968 Call Macro 68",                       "968"},    // 933
    {"969 Call Macro 69",                       "969"},    // 934
    {"970 Call Macro 70",                       "970"},    // 935
    {"971 Call Macro 71",                       "971"},    // 936
    {"972 Call Macro 72",                       "972"},    // 937
    {"973 Call Macro 73",                       "973"},    // 938
    {"974 Call Macro 74",                       "974"},    // 939
    {"975 Call Macro 75",                       "975"},    // 940
    {"976 Call Macro 76",                       "976"},    // 941
    {"977 Call Macro 77",                       "977"},    // 942
    {"978 Call Macro 78",                       "978"},    // 943
    {"979 Call Macro 79",                       "979"},    // 944
    {"980 Call Macro 80",                       "980"},    // 945
    {"981 Call Macro 81",                       "981"},    // 946
    {"982 Call Macro 82",                       "982"},    // 947
    {"983 Call Macro 83",                       "983"},    // 948
    {"984 Call Macro 84",                       "984"},    // 949
    {"985 Call Macro 85",                       "985"},    // 950
    {"986 Call Macro 86",                       "986"},    // 951
    {"987 Call Macro 87",                       "987"},    // 952
    {"988 Call Macro 88",                       "988"},    // 953
    {"989 Call Macro 89",                       "989"},    // 954
    {"990 Call Macro 90",                       "990"},    // 955
    {"991 Call Macro 91",                       "991"},    // 956
    {"992 Call Macro 92",                       "992"},    // 957
    {"993 Call Macro 93",                       "993"},    // 958
    {"994 Call Macro 94",                       "994"},    // 959
    {"995 Call Macro 95",                       "995"},    // 960
    {"996 Call Macro 96",                       "996"},    // 961
    {"997 Call Macro 97",                       "997"},    // 962
    {"998 Call Macro 98",                       "998"},    // 963
    {"999 Call Macro 99",                       "999"},    // 964
    {"1000 Call Macro 100",                     "1000"},   // 965
    {"1001 Call Macro 101",                     "1001"},   // 966
    {"1002 Call Macro 102",                     "1002"},   // 967
    {"1003 Call Macro 103",                     "1003"},   // 968
    {"1004 Call Macro 104",                     "1004"},   // 969
    {"1005 Call Macro 105",                     "1005"},   // 970
};
// clang-format on
static_assert(std::size(kRows) == kMacroFunctionRows);

} // namespace

// Returns a fresh vector each call, with the rows in array order. Once handed to LookupTable, a
// row's position here becomes its 1-based row number. Inserting or removing any row shifts every
// later number: a row added before "7 Port 1 DTMF Covertone ON" would move it from row 8 to row 9.
std::vector<LookupTable::Row> macroFunctionRows()
{
    std::vector<LookupTable::Row> rows;
    // The static_assert above ties the array's length to kMacroFunctionRows, so this reservation
    // is exact and the loop never reallocates.
    rows.reserve(kMacroFunctionRows);
    // Each pointer is turned into an owning std::string as the row is pushed, so the returned rows
    // do not refer to kRows. The range-for keeps array order, which fixes the row numbers the
    // table will use.
    for (const MacroFunctionRow& row : kRows) rows.push_back({row.text, row.code});
    return rows;
}

} // namespace pelix
