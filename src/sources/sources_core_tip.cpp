/*
 * Fills the standard source's empty tables: the hover option's default with no flags, so it is
 * stored per user and reset, each built-in tip text decoded from UTF-8, and two cursors.
 */
#include "sources_core_tip.h"

#include "builtin_tip_texts.h"
#include "hover_setting.h"

sources_core_tip::sources_core_tip(const wxString& file_name, const wxString& app_name)
    : sources_core_standart(file_name, app_name)
{
    builtin_options[hover_setting::key] = _option(hover_setting::default_value, 0);
    for (std::size_t i = 0; i < builtin_tip_text_count; ++i)
        builtin_texts[builtin_tip_texts[i].key] = wxString::FromUTF8(builtin_tip_texts[i].text);
    cursors["NORMAL"] = wxCursor(wxCURSOR_ARROW);
    cursors["TIP"] = wxCursor(wxCURSOR_HAND);
}

sources_core_tip::~sources_core_tip() = default;
