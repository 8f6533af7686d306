/*
 * Answers lookups over the catalogue's place tables by linear search. It finds a page's places by
 * name, flattens one page into named rectangles, and collects everything that lies on a picture,
 * including the template's buttons for action windows.
 */
#include "CataloguePlaces.h"

namespace {

bool IsActionWindow(const std::string& name)
{
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    return name.rfind(kActionPagePrefix, 0) == 0;
}

void Append(std::vector<NamedPlace>& to, std::vector<NamedPlace> places)
{
    to.insert(to.end(), places.begin(), places.end());
}

}

const PagePlaces* FindPagePlaces(const std::string& page)
{
    // Returns the first page with that name.
    for (const PagePlaces& places : kCataloguePages) {
        if (page == places.page)
            return &places;
    }
    return nullptr;
}

std::vector<NamedPlace> PlacesOfPage(const PagePlaces& page)
{
    std::vector<NamedPlace> places;
    if (page.actionList)
        places.push_back({PlaceKind::Widget, "list", *page.actionList});
    for (const ButtonRow& row : page.buttons)
        places.push_back({PlaceKind::Widget, row.caption, row.place});
    for (const RegionRow& row : page.regions)
        places.push_back({PlaceKind::HotArea, row.key, row.place});
    return places;
}

std::vector<NamedPlace> PlacesOnPicture(const std::string& picture)
{
    std::vector<NamedPlace> places;
    const PagePlaces* own = nullptr;
    // There is no break, so if two pages shared a picture, the later one would be used.
    for (const PagePlaces& page : kCataloguePages) {
        if (picture == page.picture)
            own = &page;
    }
    // "action_head_cleaning" has its own Cancel button, so the template is skipped.
    // "action_eeprom_dump" has no entry, so it gets only the template's five buttons.
    if (IsActionWindow(picture) && !(own && !own->buttons.empty()))
        Append(places, PlacesOfPage(kActionTemplate));
    if (own)
        Append(places, PlacesOfPage(*own));
    return places;
}
