// The action windows of maintenance and of the appendix.
#include "action_window.h"

// Each window is built by action_window from a name, a width, a title, a description and the
// window's own controls, given as kind, rectangle (x, y, width, height) and text. Some windows
// pass one or two extra numbers. The windows are listed in alphabetical order of their names.
std::vector<WindowPicture> maintenance_windows()
{
    using K = Kind;
    // In the information table each line is a row, and a tab splits the item from its value; the
    // first line is the bold header. The 330 px table has a 326 px interior. The header plus 19
    // data rows take 18 + 19 × 16 = 322 px, so the last row is not clipped, and the left column is
    // 257 px wide. Each radio set marks exactly one choice with RadioOn. The pad values sit in
    // GreyEdit fields, which are drawn with face colour inside rather than white.
    return {
        action_window("action_cdr_check_pattern_print", 548, "CD-R check pattern print",
                      "Prints a check pattern on a printable disc to confirm the print position.",
                      {{K::Group, {10, 110, 528, 90}, "Print"},
                       {K::Label, {24, 134, 400, 32}, "Set a blank printable disc in the disc tray and press Print. Check the printed position on the disc."},
                       {K::Button, {448, 162, 75, 23}, "Print"}}),
        action_window("action_eeprom_dump", 548, "EEPROM dump",
                      "Reads the memory of the printer for analysis.",
                      {{K::Group, {10, 110, 528, 90}, "EEPROM dump"},
                       {K::Label, {24, 134, 400, 32}, "Reads the whole EEPROM of the printer and saves it as a text file for analysis."},
                       {K::Button, {448, 162, 75, 23}, "Dump"}}),
        action_window("action_final_check_pattern_print", 548, "Final check pattern print",
                      "Prints a pattern that shows the result of all adjustments. Choose the paper that is loaded and press Print.",
                      {{K::Label, {12, 124, 520, 32}, "The pattern is printed with the values that are stored in the printer now."},
                       {K::Group, {6, 168, 536, 104}, "Print"},
                       {K::Group, {13, 191, 300, 70}, "Paper type"},
                       {K::RadioOn, {24, 207, 200, 16}, "Plain paper"},
                       {K::Radio, {24, 224, 200, 16}, "Photo paper"},
                       {K::Radio, {24, 241, 200, 16}, "Matte paper"},
                       {K::Button, {450, 192, 75, 23}, "Print"},
                       {K::Label, {330, 228, 200, 32}, "Load A4 paper of the chosen type."}}),
        action_window("action_head_cleaning", 614, "Head cleaning",
                      "Cleans the nozzles of the print head. After the cleaning print the nozzle check pattern to see whether every nozzle fires.",
                      {{K::Group, {10, 110, 594, 84}, "Cleaning"},
                       {K::Label, {24, 136, 420, 32}, "Cleans the print head. Do not turn the printer off while the cleaning runs."},
                       {K::Button, {519, 152, 75, 23}, "Cleaning"},
                       {K::Group, {10, 204, 594, 84}, "Nozzle check"},
                       {K::Label, {24, 230, 390, 32}, "Prints the nozzle check pattern. Clean again if lines of the pattern are missing."},
                       {K::Button, {433, 246, 75, 23}, "Print"},
                       {K::Button, {519, 246, 75, 23}, "Paper feed"}},
                      471),
        action_window("action_ink_charge", 546, "Ink charge",
                      "Fills the ink path of the print head. It uses a lot of ink: run it only after parts of the ink path were replaced.",
                      {{K::Group, {10, 110, 526, 70}, "Ink charge"},
                       {K::Label, {24, 134, 380, 32}, "Fills the ink path after the print head or ink parts were replaced."},
                       {K::Button, {446, 146, 75, 23}, "Ink charge"},
                       {K::Group, {10, 190, 526, 70}, "Cleaning"},
                       {K::Label, {24, 214, 380, 16}, "Cleans the print head once."},
                       {K::Button, {446, 226, 75, 23}, "Cleaning"},
                       {K::Group, {10, 270, 526, 70}, "Nozzle check"},
                       {K::Label, {24, 294, 320, 16}, "Prints the nozzle check pattern."},
                       {K::Button, {360, 306, 75, 23}, "Print"},
                       {K::Button, {446, 306, 75, 23}, "Paper feed"}}),
        action_window("action_paper_feed_test", 548, "Paper feed test",
                      "Feeds blank pages through the printer to test the paper path.",
                      {{K::Group, {10, 110, 528, 90}, "Paper feed test"},
                       {K::Label, {24, 134, 400, 16}, "Feeds the given number of blank pages."},
                       {K::Label, {24, 166, 100, 16}, "Pages"},
                       {K::Spin, {130, 162, 80, 21}, "10"},
                       {K::Button, {448, 162, 75, 23}, "Perform"}}),
        action_window("action_printer_informaton_check", 548, "Printer information check",
                      "Reads the counters and codes that the printer keeps. Press Check to read them.",
                      {{K::Group, {6, 98, 536, 358}, "Printer information"},
                       {K::Table, {12, 116, 433, 330},
                        "Item\tValue\n"
                        "Total printed pages\t12 480\n"
                        "Printed pages (colour)\t7 215\n"
                        "Printed pages (black)\t5 265\n"
                        "Cleaning count (manual)\t41\n"
                        "Cleaning count (timer)\t118\n"
                        "Ink charge count\t2\n"
                        "Paper feed count\t13 102\n"
                        "Carriage moves\t1 284 330\n"
                        "Power-on count\t962\n"
                        "Main pad counter\t34.5 %\n"
                        "Platen pad counter\t12.8 %\n"
                        "Head ID\tK4D2-7M31-QX\n"
                        "Serial number\tABC1234567\n"
                        "Firmware version\t1.04\n"
                        "Last error code\tE-000\n"
                        "Previous error code\tE-031\n"
                        "Destination code\tR1\n"
                        "Model code\tSM-A\n"
                        "Ink level code\t5C"},
                       {K::Button, {445, 197, 75, 23}, "Check"}},
                      525, 56),
        action_window("action_shipping_settings", 548, "Shipping settings",
                      "Prepares the printer for transport. Run it as the last step before the printer is packed.",
                      {{K::Group, {10, 110, 528, 90}, "Shipping settings"},
                       {K::Label, {24, 134, 400, 32}, "Writes the settings that the printer needs before it is packed for shipping."},
                       {K::Button, {448, 162, 75, 23}, "Write"}}),
        action_window("action_waste_ink_pad_counter", 548, "Waste ink pad counter",
                      "Reads and sets back the counters of the pads that take up waste ink. Replace the pads before you set a counter back.",
                      {{K::Label, {19, 118, 510, 32}, "Tick the counters to set back, then press Initialization. Check reads the present values."},
                       {K::Group, {19, 172, 510, 140}, "Counters"},
                       {K::BoldLabel, {300, 192, 100, 16}, "Point"},
                       {K::BoldLabel, {420, 192, 80, 16}, "%"},
                       {K::CheckOn, {33, 216, 250, 20}, "Main pad counter"},
                       {K::GreyEdit, {300, 215, 100, 21}, "8 431"},
                       {K::GreyEdit, {420, 215, 80, 21}, "34.5"},
                       {K::Check, {33, 248, 250, 20}, "Platen pad counter"},
                       {K::GreyEdit, {300, 247, 100, 21}, "3 120"},
                       {K::GreyEdit, {420, 247, 80, 21}, "12.8"},
                       {K::Label, {33, 284, 460, 16}, "Limit: 24 400 points for each counter."},
                       {K::Button, {433, 412, 100, 23}, "Check"},
                       {K::Button, {433, 438, 100, 23}, "Initialization"}}),
    };
}
