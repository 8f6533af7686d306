// What a picture is made of: a background and a table of controls, each
// drawn by kind into its rectangle. The drawing code knows the look, the
// tables below know only where things are and what they say.
#pragma once

#include <string>
#include <vector>

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;
};

enum class Kind {
    Title,        // dark red bold italic caption of an action window
    Heading,      // large bold caption
    Label,        // plain text, wrapped to the rectangle's width
    BoldLabel,
    NoteLabel,    // red warning text
    GreenLabel,   // green bold caption of the order column
    Button,
    GreyButton,   // disabled button
    Group,        // etched group box, text is its title
    NoteGroup,    // group box with a red title
    Frame,        // etched rectangle without title
    Edit,         // white sunken field
    GreyEdit,     // read-only sunken field on the face colour
    Combo,        // drop-down list
    GreyCombo,
    Spin,         // field with up and down arrows
    Radio,
    RadioOn,
    Check,
    CheckOn,
    MessageBox,   // white sunken box, wrapped text, vertical scroll bar
    Memo,         // white sunken box, wrapped text, no scroll bar
    Table,        // two columns, rows "name\tvalue" separated by '\n'
    Rule,         // etched horizontal line along the top of the rectangle
    Band,         // blue header band
    ChartArea,    // white sunken area with both scroll bars
    ChartBox,     // flow chart step
    ChartPart,    // flow chart part to replace (bold, rounded)
    ChartArrow,   // arrow from (x, y) to (x + w, y + h)
    Bubble,       // speech bubble with its tail at the lower left
};

struct Control {
    Kind kind;
    Rect r;
    std::string text;
};

struct WindowPicture {
    std::string name;
    int width = 0;
    int height = 0;
    Colour background;
    std::vector<Control> controls;
};

// The picture table in three parts.
std::vector<WindowPicture> adjustment_windows();
std::vector<WindowPicture> maintenance_windows();
std::vector<WindowPicture> program_windows();
