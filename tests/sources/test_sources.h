#pragma once

#include "sources_core_tip.h"

#include <memory>
#include <string>

// The source of tests that only look at pictures, cursors and built-in data.
// Created on first use with no "lang.ini"; call it only from tests that keep
// the binary's own sandbox as working directory and HOME.
sources_core_tip& shared_tip_source();

// A fresh source, for tests that need their own "lang.ini" or option file.
std::unique_ptr<sources_core_tip> make_tip_source(const wxString& file_name = "lang.ini");

// Whether the cursor is the toolkit's stock cursor of that kind.
bool is_stock_cursor(const wxCursor& cursor, wxStockCursor kind);

// The bytes of a file, or the empty string when it cannot be read.
std::string file_content(const std::string& path);
