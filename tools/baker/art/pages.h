#pragma once

#include <string>
#include <vector>

#include "rasterize.h"

namespace redoubt {

/// One texture of an atlas. It points into the pictures that were packed.
struct Page {
    struct Placement {
        const Picture* picture;
        int x, y;
    };

    int width = 0, height = 0;
    std::vector<Placement> placements;
};

/// Pictures that repeat, and very large ones, get a page to themselves.
std::vector<Page> Pack(const std::vector<Picture>& pictures);

/// The page's file, and its lines in the index.
std::string Encode(const Page& page);
std::string Describe(const Page& page, const std::string& fileName);

}  // namespace redoubt
