/*
 * Holds the information page's texts as constant C strings. There is a version history and a
 * licence notice in Hungarian and in English, and one licence heading that both languages share.
 */
#include "shell/about_texts.h"

namespace rotapix::shell {

// The Hungarian history has a title line, a blank line and a release heading, then one dash-led
// line per feature.
const char* const kVersionHistoryHu =
    "Rotapix - háttérkép váltó Windowshoz\r\n"
    "\r\n"
    "2026.12\r\n"
    "- Új, natív program: gyors indulás, kis memóriaigény.\r\n"
    "- Képlista mappákból, sorrendben vagy véletlenszerűen.\r\n"
    "- Időzített váltás, globális billentyűparancs, értesítési terület.\r\n"
    "- Magyar és angol felület, eseménynapló.\r\n"
    "- A beállítások a program mellett, a Rotapix.ini fájlban.";

// The English history matches the Hungarian one line for line, so both languages list the same
// items in the same order.
const char* const kVersionHistoryEn =
    "Rotapix - wallpaper changer for Windows\r\n"
    "\r\n"
    "2026.12\r\n"
    "- A new native program: quick to start, light on memory.\r\n"
    "- Image list from folders, in order or shuffled.\r\n"
    "- Timed changes, a global hotkey, life in the notification area.\r\n"
    "- Hungarian and English interface, event log.\r\n"
    "- Settings next to the program, in Rotapix.ini.";

// Both languages use this heading, since the licence's name is left untranslated.
const char* const kLicenceHeading = "GNU General Public License";

// The Hungarian notice gives the program title, the terms for sharing and changing it, and the
// no-warranty statement. It ends with a note that libjpeg-turbo and zlib keep their own licences.
// An empty CR LF line separates the paragraphs.
const char* const kLicenceNoticeHu =
    "Rotapix - háttérkép váltó\r\n"
    "\r\n"
    "Ez a program szabad szoftver: terjeszthető és módosítható a Free Software Foundation "
    "által kiadott GNU General Public License 2. vagy (választásod szerint) bármely későbbi "
    "változatának feltételei szerint.\r\n"
    "\r\n"
    "A programot abban a reményben terjesztjük, hogy hasznos lesz, de BÁRMIFÉLE GARANCIA "
    "NÉLKÜL, még az ELADHATÓSÁGRA vagy EGY ADOTT CÉLRA VALÓ ALKALMASSÁGRA vonatkozó "
    "hallgatólagos garanciát is beleértve. A részletekért lásd a GNU General Public License-t.\r\n"
    "\r\n"
    "A program a libjpeg-turbo és a zlib könyvtárakat használja; ezek saját licencük alatt "
    "állnak.";

// The English notice matches the Hungarian one above paragraph for paragraph, including the
// closing note on libjpeg-turbo and zlib.
const char* const kLicenceNoticeEn =
    "Rotapix - wallpaper changer\r\n"
    "\r\n"
    "This program is free software: you can redistribute it and/or modify it under the terms "
    "of the GNU General Public License as published by the Free Software Foundation, either "
    "version 2 of the License, or (at your option) any later version.\r\n"
    "\r\n"
    "This program is distributed in the hope that it will be useful, but WITHOUT ANY "
    "WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A "
    "PARTICULAR PURPOSE. See the GNU General Public License for more details.\r\n"
    "\r\n"
    "The program uses the libjpeg-turbo and zlib libraries, which are under licences of "
    "their own.";

}  // namespace rotapix::shell
