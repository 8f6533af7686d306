// Where the catalogue lays its buttons, its list box and its hot areas over
// the pictures, row by row with what each button says and does. Plain data
// without the toolkit: the program builds its pages from these rows, the
// picture generator outlines and checks them on its overlay sheet, and the
// end-to-end tests and the benchmark click and mask them through
// catalogue_places.json, which the build writes from them. A place moved
// here moves in all three.
#pragma once

#include "TableRows.h"

#include <string>
#include <vector>

// Pixels. A widget's place is in its parent's client area, which starts at
// the picture's top-left corner; a hot area's is in picture pixels.
struct PlaceRect
{
    int x, y, width, height;
};

// One simulated button of a page.
struct ButtonRow
{
    const char* caption;
    PlaceRect place;
    const char* key;
    const char* command;
};

// One hot area of a page's picture.
struct RegionRow
{
    PlaceRect place;
    const char* key;
};

// The places of one page and the picture they lie on.
struct PagePlaces
{
    const char* page;
    const char* picture;
    TableRows<ButtonRow> buttons = {};
    TableRows<RegionRow> regions = {};
    const PlaceRect* actionList = nullptr;
};

inline constexpr ButtonRow kLicenseButtons[] = {
    // caption    x    y    w   h    tip key              command
    {"Accept",  {344, 430, 87, 26}, "ID_LICENSE_ACCEPT", "main\\main"},
    {"Decline", {447, 430, 87, 26}, "ID_LICENSE_CANCEL", "main\\exit"},
};
inline constexpr RegionRow kLicenseRegions[] = {
    // from the corners (16, 162) and (530, 407)
    {{16, 162, 530 - 16, 407 - 162}, "ID_LICENSE_LICENSE"},
};
inline constexpr PagePlaces kLicensePage{"license", "license", kLicenseButtons, kLicenseRegions};

inline constexpr ButtonRow kMainButtons[] = {
    // caption                        x    y    w    h    tip key          command
    {"Select",                      {450, 105, 100, 30}, "ID_MAIN_SELECT", "options\\show"},
    {"Sequential adjustment mode",  { 25, 330, 245, 36}, "ID_MAIN_SMODE",  "main\\sequence"},
    {"Particular adjustment mode",  {310, 330, 245, 36}, "ID_MAIN_PMODE",  "main\\particular"},
    {"Quit",                        {240, 403, 100, 30}, "ID_MAIN_QUIT",   "main\\exit"},
};
inline constexpr PagePlaces kMainPage{"main", "main", kMainButtons};

inline constexpr PlaceRect kActionListPlace{10, 90, 474, 378};
inline constexpr ButtonRow kParticularButtons[] = {
    // OK runs the selected row of the action list instead of a command of its own.
    {"OK",       {190, 485, 90, 30}, "ID_PARTICULAR_OK",       ""},
    {"Previous", {395, 485, 87, 30}, "ID_PARTICULAR_PREV",     "main\\main"},
    {"Settings", {290, 485, 90, 30}, "ID_PARTICULAR_SETTINGS", "options\\show"},
};
inline constexpr PagePlaces kParticularPage{"particular", "list", kParticularButtons, {}, &kActionListPlace};

// The side dialogs show one tip over their whole picture.
inline constexpr RegionRow kInfoRightRegions[] = {
    {{0, 0, 1000, 1000}, "ID_INFO_RIGHT_MAIN"},
};
inline constexpr PagePlaces kInfoRightPage{"info_right", "info_right", {}, kInfoRightRegions};
inline constexpr RegionRow kInfoLeftRegions[] = {
    {{0, 0, 1000, 1000}, "ID_INFO_LEFT_MAIN"},
};
inline constexpr PagePlaces kInfoLeftPage{"info_left", "info_left", {}, kInfoLeftRegions};

// Every action page shows these buttons, one window each, unless it lists
// buttons of its own. The template's picture is never shown.
inline constexpr ButtonRow kActionButtons[] = {
    // caption       x    y    w   h    tip key                 command
    {"GetStatus", { 10, 490, 75, 23}, "ID_ACTION_GET_STATUS", ""},
    {"Cleaning",  { 86, 490, 75, 23}, "ID_ACTION_CLEANING",   ""},
    {"Back",      {215, 490, 75, 23}, "ID_ACTION_BACK",       "main\\particular"},
    {"Finish",    {289, 490, 75, 23}, "ID_ACTION_FINISH",     "main\\particular"},
    {"Cancel",    {375, 490, 75, 23}, "ID_ACTION_CANCEL",     "main\\particular"},
};
inline constexpr PagePlaces kActionTemplate{"action", "default", kActionButtons};
// What marks a page or picture as an action window's.
inline constexpr char kActionPagePrefix[] = "action_";

// Hot areas of the action pages, in the order each page tests them.
inline constexpr RegionRow kEepromDataCopyRegions[] = {
    {{448, 203, 75, 23}, "ID_ACTION_EEPROM_BACKUP"},
    {{447, 244, 75, 23}, "ID_ACTION_EEPROM_RESTORE"},
};
inline constexpr RegionRow kWasteInkPadCounterRegions[] = {
    {{ 19, 172, 510, 140}, "ID_ACTION_WASTE_COUNTERS"},
    {{433, 412, 100,  23}, "ID_ACTION_WASTE_CHECK"},
    {{433, 438, 100,  23}, "ID_ACTION_WASTE_RESET"},
};
inline constexpr RegionRow kFinalCheckPatternPrintRegions[] = {
    {{ 13, 191, 300, 70}, "ID_ACTION_FINAL_CHECK_PAPER"},
    {{450, 192,  75, 23}, "ID_ACTION_FINAL_CHECK_PRINT"},
};
inline constexpr RegionRow kPrinterInformationCheckRegions[] = {
    {{445, 197, 75, 23}, "ID_ACTION_PRINTER_INFORMATION_CHECK_BTN"},
    // from the corners (12, 116) and (448, 446); overlaps the button above,
    // which answers first
    {{12, 116, 448 - 12, 446 - 116}, "ID_ACTION_PRINTER_INFORMATION_CHECK_TABLE"},
};
// The head-cleaning window has a Cancel of its own instead of the standard buttons.
inline constexpr ButtonRow kHeadCleaningButtons[] = {
    {"Cancel", {500, 424, 87, 23}, "ID_ACTION_CANCEL", "main\\particular"},
};

inline constexpr ButtonRow kOptionsButtons[] = {
    {"OK", {474, 240, 100, 30}, "ID_OPTIONS_OK", "options\\hide"},
};
inline constexpr RegionRow kOptionsRegions[] = {
    {{52,  76, 474, 49}, "ID_OPTIONS_MDL"},
    {{52, 125, 474, 49}, "ID_OPTIONS_DST"},
    {{52, 174, 474, 49}, "ID_OPTIONS_PRT"},
};
inline constexpr PagePlaces kOptionsPage{"options", "options", kOptionsButtons, kOptionsRegions};

inline constexpr ButtonRow kSequenceButtons[] = {
    // caption      x    y   w   h    tip key               command
    {"OK",       {608,  6, 90, 26}, "ID_SEQUENCE_OK",     "main\\main"},
    {"Setting",  {704,  6, 90, 26}, "ID_SEQUENCE_SETING", "options\\show"},
    {"Clear",    {608, 47, 90, 26}, "ID_SEQUENCE_CLEAR",  ""},
    {"Previous", {704, 47, 90, 26}, "ID_SEQUENCE_PREV",   "main\\main"},
};
inline constexpr RegionRow kSequenceRegions[] = {
    // from the corners (9, 82) and (792, 375)
    {{9, 82, 792 - 9, 375 - 82}, "ID_SEQUENCE_MAIN"},
};
inline constexpr PagePlaces kSequencePage{"sequence", "sequence", kSequenceButtons, kSequenceRegions};

// Every shown page that has places, the template aside; an action page not
// listed here shows the template's buttons and no hot area.
inline constexpr PagePlaces kCataloguePages[] = {
    kLicensePage,
    kMainPage,
    kParticularPage,
    kInfoRightPage,
    kInfoLeftPage,
    {"action_eeprom_datacopy",           "action_eeprom_datacopy",           {}, kEepromDataCopyRegions},
    {"action_head_cleaning",             "action_head_cleaning",             kHeadCleaningButtons},
    {"action_waste_ink_pad_counter",     "action_waste_ink_pad_counter",     {}, kWasteInkPadCounterRegions},
    {"action_final_check_pattern_print", "action_final_check_pattern_print", {}, kFinalCheckPatternPrintRegions},
    {"action_printer_informaton_check",  "action_printer_informaton_check",  {}, kPrinterInformationCheckRegions},
    kOptionsPage,
    kSequencePage,
};

// A place as the overlay sheet and the end-to-end scripts name it: a button
// by its caption, a hot area by its tip key, the action list as "list".
enum class PlaceKind { Widget, HotArea };

struct NamedPlace
{
    PlaceKind kind;
    std::string name;
    PlaceRect rect;
};

// The page's places, or nullptr when it has none of its own.
const PagePlaces* FindPagePlaces(const std::string& page);
// A page's own places: the action list, the buttons, then the hot areas.
std::vector<NamedPlace> PlacesOfPage(const PagePlaces& page);
// What lies on a shown picture: the places of its page and, on an action
// window's picture, the template's buttons first unless the page has its own.
std::vector<NamedPlace> PlacesOnPicture(const std::string& picture);
