// Merges the string files of all features into the sets that the client reads, one per race and one for the campaign.
#pragma once

#include "Sources.h"

namespace bake {

Products bakeStrings(Sources& sources);

}  // namespace bake
