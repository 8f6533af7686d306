/*
 * Lists each embedded picture by name with the width and height the screens are laid out for, and
 * lets GoogleTest print an entry by name and size. The array feeds the parameterised picture tests
 * and the loops of the resource tests, so a new picture needs one entry here carrying the pixel
 * size its PNG header must state.
 */
#pragma once

#include <ostream>

// Every embedded picture with the size the screens are laid out for, in the
// order of registration.
struct PictureForm
{
    const char* name;
    int width;
    int height;
};

// Declared inline so that every test file including this header shares one definition of the
// array.
inline const PictureForm pictures[] = {
    {"action_bid_adjustment", 546, 525},
    {"action_brs_adjustment", 546, 525},
    {"action_cdr_check_pattern_print", 548, 525},
    {"action_cr_motor_heat_protection_control", 546, 525},
    {"action_disable_pf_deterioration_offset", 546, 525},
    {"action_eeprom_datacopy", 546, 525},
    {"action_eeprom_dump", 548, 525},
    {"action_final_check_pattern_print", 548, 525},
    {"action_first_dot_position_adjustment", 546, 525},
    {"action_head_angular_adjustment", 546, 525},
    {"action_head_cleaning", 614, 471},
    {"action_head_id_input", 546, 525},
    {"action_initial_settings", 546, 525},
    {"action_initialise_pf_deterioration_offset", 546, 525},
    {"action_ink_charge", 546, 525},
    {"action_paper_feed_test", 548, 525},
    {"action_pf_adjustment", 546, 525},
    {"action_pfp_adjustment", 546, 525},
    {"action_printer_informaton_check", 548, 525},
    {"action_pw_adjustment", 546, 525},
    {"action_shipping_settings", 548, 525},
    {"action_top_margin_adjustment", 546, 525},
    {"action_waste_ink_pad_counter", 548, 525},
    {"default", 200, 200},
    {"info_left", 131, 800},
    {"info_right", 157, 841},
    {"license", 551, 471},
    {"list", 495, 523},
    {"main", 580, 451},
    {"options", 580, 276},
    {"sequence", 800, 385},
    {"help_shape", 200, 200},
};

// GoogleTest calls this overload when it names a failing parameter, printing for example "main
// (580 x 451)".
inline void PrintTo(const PictureForm& form, std::ostream* out)
{
    *out << form.name << " (" << form.width << " x " << form.height << ")";
}
