#pragma once

#include "PagePicture.h"

#include <cstddef>
#include <vector>

// The pictures of the last few pages a screen has shown stay decoded, so a
// return to one of them draws at once; an older page's picture gives its
// pixels back and is decoded again when its page returns. A screen of many
// pages thus holds the pixels of a few, not of every page it ever showed.
class RecentPictures
{
public:
    explicit RecentPictures(std::size_t kept);

    // The picture of the page just made current: first among the kept; the
    // one it pushes past the kept count is released.
    void Shown(const PagePicture& picture);

private:
    std::size_t kept;
    // Most recently shown first; no two alike.
    std::vector<PagePicture> recent;
};
