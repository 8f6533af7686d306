// Writes the catalogue's places as a shell include for the end-to-end
// scripts, so that they click and mask where the program puts things.
// Usage: catalogue_places_dump <file>
#include "CataloguePlaces.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

std::string Quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\' || c == '$' || c == '`')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

void WritePlaces(std::ostream& out, const PagePlaces& page)
{
    for (const NamedPlace& p : PlacesOfPage(page)) {
        const PlaceRect& r = p.rect;
        out << "  [" << Quoted(std::string(page.page) + "/" + p.name) << "]=\"" << r.x << ' ' << r.y << ' '
            << r.width << ' ' << r.height << "\"\n";
    }
}

void WriteMasks(std::ostream& out, const std::string& picture)
{
    out << "MASKS_" << picture << "=(";
    const char* separator = "";
    for (const NamedPlace& p : PlacesOnPicture(picture)) {
        if (p.kind != PlaceKind::Widget)
            continue;
        const PlaceRect& r = p.rect;
        out << separator << '"' << r.x << ',' << r.y << ' ' << r.x + r.width - 1 << ',' << r.y + r.height - 1
            << '"';
        separator = " ";
    }
    out << ")\n";
}

}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: catalogue_places_dump <file>\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "# The catalogue's places, written by the build from src/app/CataloguePlaces.h.\n"
           "# PLACE[\"page/name\"]=\"x y w h\": a button by its caption, a hot area by its tip\n"
           "# key, the action list as \"list\"; the template's buttons are on page \"action\".\n"
           "declare -gA PLACE=(\n";
    WritePlaces(out, kActionTemplate);
    for (const PagePlaces& page : kCataloguePages)
        WritePlaces(out, page);
    out << ")\n"
           "# MASKS_picture: where live widgets cover the picture, as \"x0,y0 x1,y1\".\n";
    for (const PagePlaces& page : kCataloguePages)
        WriteMasks(out, page.picture);
    out.close();
    if (!out) {
        std::cerr << "catalogue_places_dump: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
