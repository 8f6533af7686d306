/*
 * Builds the action list and the action pages it opens, all from one fixed table. BuildActionPages
 * walks kActionRows in order and adds every row to the list given in the context. For a row with a
 * command, it also builds a page named after the text past the backslash. Each page first copies
 * the action template. If the catalogue lists places for the page, its own buttons replace the
 * template's widgets and its hot areas are added. Each finished page goes to the main frame, so
 * pages are added in table order, just as the rows appear in the list.
 */
#include "ActionPages.h"

#include "MainTipFrame.h"
#include "PageBuilder.h"
#include "TipDialog.h"
#include "TipListBox.h"
#include "Utf8.h"

namespace {

// One row of the action list. An action row's command opens the page whose
// name, and picture name, is the text after the backslash.
struct ActionRow
{
    const char* caption;
    const char* key;
    // Empty for section headers and blank spacer rows: such rows still go into the list but open
    // no page.
    const char* command;
};

// Each page name after the backslash must match the catalogue's page name letter for letter, since
// FindPagePlaces compares whole strings; for example, "action_printer_informaton_check" is spelled
// the same way in both tables.
const ActionRow kActionRows[] = {
    {"---- Adjustment ----",                "ID_ACTION_ADJUSTMENT",                         ""},
    {"EEPROM Data Copy",                    "ID_ACTION_EEPROM_DATACOPY",                    "main\\action_eeprom_datacopy"},
    {"Initial settings",                    "ID_ACTION_INITIAL_SETTINGS",                   "main\\action_initial_settings"},
    {"Initialize PF deterioration offset",  "ID_ACTION_INITIALIZE_PF_DETERIORATION_OFFSET", "main\\action_initialise_pf_deterioration_offset"},
    {"Disable PF deterioration offset",     "ID_ACTION_DISABLE_PF_DETERIORATION_OFFSET",    "main\\action_disable_pf_deterioration_offset"},
    {"Head ID input",                       "ID_ACTION_HEAD_ID_INPUT",                      "main\\action_head_id_input"},
    {"Top margin adjustment",               "ID_ACTION_TOP_MARGIN_ADJUSTMENT",              "main\\action_top_margin_adjustment"},
    {"Head angular adjustment",             "ID_ACTION_HEAD_ANGULAR_ADJUSTMENT",            "main\\action_head_angular_adjustment"},
    {"Bi-D adjustment",                     "ID_ACTION_BID_ADJUSTMENT",                     "main\\action_bid_adjustment"},
    {"PW adjustment",                       "ID_ACTION_PW_ADJUSTMENT",                      "main\\action_pw_adjustment"},
    {"First dot position adjustment",       "ID_ACTION_FIRST_DOT_POSITION_ADJUSTMENT",      "main\\action_first_dot_position_adjustment"},
    {"PF adjustment",                       "ID_ACTION_PF_ADJUSTMENT",                      "main\\action_pf_adjustment"},
    {"CR motor heat protection control",    "ID_ACTION_CR_MOTOR_HEAT_PROTECTION_CONTROL",   "main\\action_cr_motor_heat_protection_control"},
    {"BRS adjustment",                      "ID_ACTION_BRS_ADJUSTMENT",                     "main\\action_brs_adjustment"},
    {"PFP adjustment",                      "ID_ACTION_PFP_ADJUSTMENT",                     "main\\action_pfp_adjustment"},
    {"",                                    "",                                             ""},
    {"---- Maintenance ----",               "ID_ACTION_MAINTENANCE",                        ""},
    {"Head cleaning",                       "ID_ACTION_HEAD_CLEANING",                      "main\\action_head_cleaning"},
    {"Ink charge",                          "ID_ACTION_INK_CHARGE",                         "main\\action_ink_charge"},
    // the one caption with a Russian word in it
    {"Waste ink pad counter (или Consumables maintenance counter)", "ID_ACTION_WASTE_INK_PAD_COUNTER", "main\\action_waste_ink_pad_counter"},
    {"Shipping settings",                   "ID_ACTION_SHIPPING_SETTINGS",                  "main\\action_shipping_settings"},
    {"",                                    "",                                             ""},
    {"---- Appendix ----",                  "ID_ACTION_APPENDIX",                           ""},
    {"Final check pattern print",           "ID_ACTION_FINAL_CHECK_PATTERN_PRINT",          "main\\action_final_check_pattern_print"},
    {"CD-R check pattern print",            "ID_ACTION_CDR_CHECK_PATTERN_PRINT",            "main\\action_cdr_check_pattern_print"},
    {"EEPROM dump",                         "ID_ACTION_EEPROM_DUMP",                        "main\\action_eeprom_dump"},
    {"Printer information check",           "ID_ACTION_PRINTER_INFORMATION_CHECK",          "main\\action_printer_informaton_check"},
    {"Paper feed test",                     "ID_ACTION_PAPER_FEED_TEST",                    "main\\action_paper_feed_test"},
};

// An action page that lists buttons of its own shows those and both side
// dialogs instead of the template's widgets.
void ReplaceTemplateWidgets(FrameSet& page, const PagePlaces& places, const ActionPageContext& context)
{
    // This drops everything the page copied from the template, the side dialogs included, which is
    // why both are added back below.
    page.widgets.clear();
    // The buttons are created on the main frame, because the page itself is not a window.
    AddButtons(page, context.mainFrame, places.buttons);
    page.AddWidget(context.infoDialog, SIDE_RIGHT);
    page.AddWidget(context.orderDialog, SIDE_LEFT);
}

void AddActionPage(const wxString& name, const ActionPageContext& context)
{
    // The name is passed twice: the page and its picture bear the same name.
    FrameSet page(name, name, context.font, wxString());
    // Inherit comes first, so a page with no places of its own keeps the template's buttons and
    // both side dialogs unchanged.
    page.Inherit(context.actionTemplate);
    // For example, "action_head_cleaning" lists one Cancel button and takes the replace path.
    // "action_eeprom_datacopy" lists no buttons, so it keeps the template's widgets and only gains
    // its two hot areas. "action_eeprom_dump" has no entry at all and stays a plain template copy.
    if (const PagePlaces* places = FindPagePlaces(name.ToStdString())) {
        if (!places->buttons.empty())
            ReplaceTemplateWidgets(page, *places, context);
        AddRegions(page, places->regions);
    }
    context.mainFrame->AddSet(page);
}

}

void BuildActionPages(const ActionPageContext& context)
{
    for (const ActionRow& row : kActionRows) {
        // The command is converted once and then used both for the list row and for the page name.
        const wxString command = Utf8(row.command);
        context.actionList->AddItem(Utf8(row.caption), Utf8(row.key), command);
        if (!command.empty())
            AddActionPage(command.AfterFirst('\\'), context);
    }
}
