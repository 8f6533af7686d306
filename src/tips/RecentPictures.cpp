/*
 * Keeps pictures most recent first, capped at kept; a count of 0 is raised to 1.
 */
#include "RecentPictures.h"

#include <algorithm>

RecentPictures::RecentPictures(std::size_t kept) : kept(std::max<std::size_t>(kept, 1))
{
}

void RecentPictures::Shown(const PagePicture& picture)
{
    // Removing any copy first keeps each picture listed once.
    recent.erase(std::remove_if(recent.begin(), recent.end(),
                                [&](const PagePicture& p) { return p.IsSameAs(picture); }),
                 recent.end());
    recent.insert(recent.begin(), picture);
    while (recent.size() > kept) {
        recent.back().Release();
        recent.pop_back();
    }
}
