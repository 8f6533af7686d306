/*
 * Lists, for each picture name, the rectangles where screens place live widgets or hot areas, and
 * returns the ones that belong to a requested picture. Rows named "action" also apply to every
 * picture for which has_button_strip holds. The result keeps table order and mixes the shared rows
 * with the picture's own.
 */
#include "catalogue_places.h"

namespace {

struct Row {
    const char* picture;  // "action" stands for every action picture with the button strip
    Place place;
    Rect r;
};

// Each rectangle is x, y, width and height in picture pixels. The five "action" rows lie at y 490,
// in the strip below the rule that full-height action windows draw at y 478.
const Row rows[] = {
    {"license", Place::Widget, {344, 430, 87, 26}},
    {"license", Place::Widget, {447, 430, 87, 26}},
    {"license", Place::HotArea, {16, 162, 514, 245}},
    {"main", Place::Widget, {450, 105, 100, 30}},
    {"main", Place::Widget, {25, 330, 245, 36}},
    {"main", Place::Widget, {310, 330, 245, 36}},
    {"main", Place::Widget, {240, 403, 100, 30}},
    {"list", Place::Widget, {10, 90, 474, 378}},
    {"list", Place::Widget, {190, 485, 90, 30}},
    {"list", Place::Widget, {395, 485, 87, 30}},
    {"list", Place::Widget, {290, 485, 90, 30}},
    {"info_right", Place::HotArea, {0, 0, 1000, 1000}},
    {"info_left", Place::HotArea, {0, 0, 1000, 1000}},
    {"action", Place::Widget, {10, 490, 75, 23}},
    {"action", Place::Widget, {86, 490, 75, 23}},
    {"action", Place::Widget, {215, 490, 75, 23}},
    {"action", Place::Widget, {289, 490, 75, 23}},
    {"action", Place::Widget, {375, 490, 75, 23}},
    {"options", Place::Widget, {474, 240, 100, 30}},
    {"options", Place::HotArea, {52, 76, 474, 49}},
    {"options", Place::HotArea, {52, 125, 474, 49}},
    {"options", Place::HotArea, {52, 174, 474, 49}},
    {"sequence", Place::Widget, {608, 6, 90, 26}},
    {"sequence", Place::Widget, {704, 6, 90, 26}},
    {"sequence", Place::Widget, {608, 47, 90, 26}},
    {"sequence", Place::Widget, {704, 47, 90, 26}},
    {"sequence", Place::HotArea, {9, 82, 783, 293}},
    {"action_eeprom_datacopy", Place::HotArea, {448, 203, 75, 23}},
    {"action_eeprom_datacopy", Place::HotArea, {447, 244, 75, 23}},
    {"action_waste_ink_pad_counter", Place::HotArea, {19, 172, 510, 140}},
    {"action_waste_ink_pad_counter", Place::HotArea, {433, 412, 100, 23}},
    {"action_waste_ink_pad_counter", Place::HotArea, {433, 438, 100, 23}},
    {"action_final_check_pattern_print", Place::HotArea, {13, 191, 300, 70}},
    {"action_final_check_pattern_print", Place::HotArea, {450, 192, 75, 23}},
    {"action_printer_informaton_check", Place::HotArea, {445, 197, 75, 23}},
    {"action_printer_informaton_check", Place::HotArea, {12, 116, 436, 330}},
    {"action_head_cleaning", Place::Widget, {500, 424, 87, 23}},
};

bool has_button_strip(const std::string& picture)
{
    // The rfind at position 0 is a prefix test. Names starting with "action_" qualify, except
    // "action_head_cleaning", which gets only its own row.
    return picture.rfind("action_", 0) == 0 && picture != "action_head_cleaning";
}

}  // namespace

std::vector<CataloguePlace> catalogue_places(const std::string& picture)
{
    std::vector<CataloguePlace> places;
    for (const Row& row : rows) {
        const std::string name = row.picture;
        if (name == picture || (name == "action" && has_button_strip(picture)))
            places.push_back({row.place, row.r});
    }
    return places;
}
