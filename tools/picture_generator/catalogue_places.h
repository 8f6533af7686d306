// Where the screens lay live widgets and hot areas over the pictures. The
// overlay sheet outlines these so that a look shows whether they fit.
#pragma once

#include "window_description.h"

#include <string>
#include <vector>

enum class Place { Widget, HotArea };

struct CataloguePlace {
    Place place;
    Rect r;
};

std::vector<CataloguePlace> catalogue_places(const std::string& picture);
