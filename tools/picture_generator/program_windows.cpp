// The windows around the actions: licence, start, list, settings, the
// sequence chart, the two side columns, and the two plain pictures.
#include "classic_look.h"
#include "window_description.h"

#include <utility>

namespace {

using K = Kind;

// Background of the default picture, which has no controls.
constexpr Colour pale_green{226, 243, 227};

// Blank lines separate the clauses. The text goes into the licence window's scrolling message box,
// which clips whatever does not fit.
const char* const licence_text =
    "SOFTWARE LICENSE AGREEMENT\n\n"
    "This agreement is made between you and the supplier of this adjustment program. "
    "By pressing Accept you agree to be bound by its terms.\n\n"
    "1. Licence. You may use the program only to service printers in your own workshop. "
    "You may not rent, lend, sell or otherwise pass the program on.\n\n"
    "2. Copies. You may make one copy of the program for backup purposes.\n\n"
    "3. No warranty. The program is supplied as it is, without warranty of any kind. "
    "Adjustments made with it change how the printer works; you use it at your own risk.\n\n"
    "4. Limitation of liability. The supplier is not liable for any damage to printers, "
    "data or business that arises from the use of the program.\n\n"
    "5. Termination. This licence ends as soon as you break any of its terms. "
    "You must then delete every copy of the program.";

// One row of the flow chart: the part to replace, then the steps it needs.
std::vector<Control> chart_row(int y, const char* part, std::vector<const char*> steps)
{
    // Boxes stand 150 px apart starting at x 24, so a row of four steps ends at 624 + 128 = 752,
    // left of the chart area's scroll bar at 774.
    constexpr int left = 24, step = 150, box_w = 128, box_h = 40;
    std::vector<Control> row{{K::ChartPart, {left, y, box_w, box_h}, part}};
    int x = left;
    for (const char* s : steps) {
        // Each arrow starts at the previous box's right edge, with zero height and width 21, which
        // puts its tip on the pixel before the next box. From 152 the tip is at 173, and the next
        // box starts at 174.
        row.push_back({K::ChartArrow, {x + box_w, y + box_h / 2, step - box_w - 1, 0}, ""});
        x += step;
        row.push_back({K::ChartBox, {x, y, box_w, box_h}, s});
    }
    return row;
}

// Name above a read-only value field, one pair below the other.
std::vector<Control> value_column(int y, std::vector<std::pair<const char*, const char*>> rows)
{
    // Each pair takes 40 px: 16 for the label, 20 for the field and 4 between. Sixteen pairs from
    // y 184 end at 184 + 15 × 40 + 36 = 820, inside the 841 px column. Fields 141 wide from x 8
    // leave 8 px on the right of a 157 px column.
    std::vector<Control> column;
    for (const auto& [name, value] : rows) {
        column.push_back({K::Label, {8, y, 141, 16}, name});
        column.push_back({K::GreyEdit, {8, y + 16, 141, 20}, value});
        y += 40;
    }
    return column;
}

// Keeps the parts in order. The canvas draws controls in list order, so later controls land on
// top.
std::vector<Control> joined(std::vector<std::vector<Control>> parts)
{
    std::vector<Control> all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

std::vector<WindowPicture> program_windows()
{
    // In the sequence picture the edit field and chart area come before the chart rows, so the
    // boxes and arrows are drawn over the area's white fill. The rows at 98 to 290, with 40 px
    // boxes, end at 330, above the horizontal scroll bar at 357. The default picture shows only
    // its background.
    return {
        {"default", 200, 200, pale_green, {}},
        {"info_left", 131, 800, classic::face,
         {{K::GreenLabel, {4, 10, 123, 40}, "Текущая операция"}}},
        {"info_right", 157, 841, classic::face,
         joined({{{K::BoldLabel, {8, 8, 141, 16}, "Model"},
                  {K::GreyEdit, {8, 26, 141, 21}, "Sample model A"},
                  {K::BoldLabel, {8, 54, 141, 16}, "Destination"},
                  {K::GreyEdit, {8, 72, 141, 21}, "Region 1"},
                  {K::BoldLabel, {8, 100, 141, 16}, "Port"},
                  {K::GreyEdit, {8, 118, 141, 21}, "USB port 1"},
                  {K::Rule, {4, 150, 149, 2}, ""},
                  {K::BoldLabel, {8, 160, 141, 16}, "Adjusted items"}},
                 value_column(184, {{"Head ID", "K4D2-7M31-QX"},
                                    {"Serial number", "ABC1234567"},
                                    {"Top margin", "3"},
                                    {"Head angle", "1"},
                                    {"Bi-D", "Done"},
                                    {"PW", "Done"},
                                    {"First dot position", "2"},
                                    {"PF", "0"},
                                    {"PFP", "Not adjusted"},
                                    {"BRS", "Not adjusted"},
                                    {"CR motor", "Done"},
                                    {"PF offset", "0"},
                                    {"Ink charge", "Done"},
                                    {"Waste ink counter", "34.5 %"},
                                    {"Shipping settings", "Not written"},
                                    {"Final check", "Not printed"}})})},
        {"license", 551, 471, classic::face,
         {{K::GreyEdit, {16, 12, 514, 24}, "Adjustment program   Version 1.00"},
          {K::Heading, {16, 48, 514, 20}, "License Agreement"},
          {K::Label, {16, 80, 514, 16}, "Please read the following license agreement carefully."},
          {K::Label, {16, 98, 514, 16}, "Press Accept to agree and continue, or Decline to quit the program."},
          {K::BoldLabel, {16, 140, 514, 16}, "License agreement"},
          {K::MessageBox, {16, 162, 514, 245}, licence_text},
          {K::Rule, {8, 418, 535, 2}, ""}}},
        {"list", 495, 523, classic::face, {{K::Band, {0, 0, 495, 80}, ""}}},
        {"main", 580, 451, classic::face,
         {{K::Heading, {20, 14, 540, 22}, "Adjustment program"},
          {K::Label, {20, 44, 540, 16}, "Service program for the adjustment and maintenance of the printer."},
          {K::Group, {10, 80, 560, 74}, "Printer"},
          {K::BoldLabel, {24, 100, 90, 16}, "Model:"},
          {K::Label, {120, 100, 300, 16}, "Sample model A"},
          {K::BoldLabel, {24, 116, 90, 16}, "Destination:"},
          {K::Label, {120, 116, 300, 16}, "Region 1"},
          {K::BoldLabel, {24, 132, 90, 16}, "Port:"},
          {K::Label, {120, 132, 300, 16}, "USB port 1"},
          {K::Group, {15, 165, 265, 215}, "Sequential adjustment mode"},
          {K::Label, {27, 190, 241, 120}, "Guides you through every adjustment that a replaced part needs, one after the other and in the right order. Choose the parts that were replaced and follow the chart."},
          {K::Group, {300, 165, 265, 215}, "Particular adjustment mode"},
          {K::Label, {312, 190, 241, 120}, "Lists every adjustment and maintenance function of the program. Choose any one of them and run it on its own."}}},
        {"options", 580, 276, classic::face,
         {{K::Heading, {20, 14, 540, 22}, "Model, destination and port"},
          {K::Label, {20, 44, 540, 16}, "Select the printer model, its destination and the port it is connected to."},
          {K::Frame, {52, 76, 474, 49}, ""},
          {K::Label, {66, 92, 140, 16}, "Model name"},
          {K::GreyCombo, {210, 90, 300, 21}, "Sample model A"},
          {K::Frame, {52, 125, 474, 49}, ""},
          {K::Label, {66, 141, 140, 16}, "Destination"},
          {K::GreyCombo, {210, 139, 300, 21}, "Region 1"},
          {K::Frame, {52, 174, 474, 49}, ""},
          {K::Label, {66, 190, 140, 16}, "Port"},
          {K::Combo, {210, 188, 300, 21}, "USB port 1"}}},
        {"sequence", 800, 385, classic::face,
         joined({{{K::Edit, {9, 6, 592, 67}, ""},
                  {K::ChartArea, {9, 82, 783, 293}, ""}},
                 chart_row(98, "Print head", {"Head ID input", "Ink charge", "Head angular adjustment", "Bi-D adjustment"}),
                 chart_row(162, "Main board", {"EEPROM Data Copy", "Initial settings", "Top margin adjustment", "PW adjustment"}),
                 chart_row(226, "Carriage motor", {"CR motor heat protection control", "First dot position adjustment", "Bi-D adjustment", "Final check pattern print"}),
                 chart_row(290, "Paper feed roller", {"Initialize PF deterioration offset", "PF adjustment", "PFP adjustment", "Final check pattern print"})})},
        {"help_shape", 200, 200, {255, 255, 255}, {{K::Bubble, {10, 10, 180, 180}, ""}}},
    };
}
