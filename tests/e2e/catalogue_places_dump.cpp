// Writes the catalogue's places as JSON for the end-to-end harness and the
// benchmark, so that they click and mask where the program puts things:
//   {"places": {"page/name": [x, y, w, h], ...},
//    "masks": {"picture": [[x, y, w, h], ...], ...}}
// A button is named by its caption, a hot area by its tip key, the action
// list as "list"; the template's buttons are on page "action". A mask is
// where a live widget covers the picture.
// Usage: catalogue_places_dump <file>
#include "CataloguePlaces.h"

#include <fstream>
#include <iostream>
#include <set>
#include <string>

namespace {

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

std::string Array(const PlaceRect& r)
{
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + "]";
}

void WritePlaces(std::ostream& out, const PagePlaces& page, const char*& separator)
{
    for (const NamedPlace& p : PlacesOfPage(page)) {
        out << separator << "\n    " << Quoted(std::string(page.page) + "/" + p.name) << ": " << Array(p.rect);
        separator = ",";
    }
}

void WriteMasks(std::ostream& out, const std::string& picture, const char*& separator)
{
    out << separator << "\n    " << Quoted(picture) << ": [";
    const char* between = "";
    for (const NamedPlace& p : PlacesOnPicture(picture)) {
        if (p.kind != PlaceKind::Widget)
            continue;
        out << between << Array(p.rect);
        between = ", ";
    }
    out << "]";
    separator = ",";
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: catalogue_places_dump <file>\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "{\n  \"places\": {";
    const char* separator = "";
    WritePlaces(out, kActionTemplate, separator);
    for (const PagePlaces& page : kCataloguePages)
        WritePlaces(out, page, separator);
    out << "\n  },\n  \"masks\": {";
    separator = "";
    std::set<std::string> pictures;
    for (const PagePlaces& page : kCataloguePages)
        if (pictures.insert(page.picture).second)
            WriteMasks(out, page.picture, separator);
    out << "\n  }\n}\n";
    out.close();
    if (!out) {
        std::cerr << "catalogue_places_dump: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
