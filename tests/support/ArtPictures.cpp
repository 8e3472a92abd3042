/*
 * Looks a picture up in the registry and runs its draw function, reporting an unknown name without
 * stopping the test.
 */
#include "support/ArtPictures.h"

#include <gtest/gtest.h>

#include "kit/Registry.h"

namespace test {

toolkit::Image DrawPicture(const std::string& name) {
    const art::DrawFunction* draw = art::FindPicture(name);
    if (!draw) {
        ADD_FAILURE() << name << " is not registered";
        return {};
    }
    return (*draw)();
}

}  // namespace test
