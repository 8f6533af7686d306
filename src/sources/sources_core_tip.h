#pragma once

#include "sources_core_standart.h"

// The program's own source: the standard source filled with the built-in
// tip texts, the hover option's default and the two cursors.
class sources_core_tip : public sources_core_standart
{
public:
    sources_core_tip(const wxString& file_name, const wxString& app_name);
    ~sources_core_tip() override;
};
