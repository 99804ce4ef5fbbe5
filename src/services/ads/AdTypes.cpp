/*
 * Builds the named banner sizes, taking each width and height from AdSize::Named.
 */
#include "services/ads/AdTypes.h"

#include "sdk/ads/AdMediation.h"

const AdsBannerSize AdsBannerSize::BANNER{"BANNER"};
const AdsBannerSize AdsBannerSize::LARGE{"LARGE"};
const AdsBannerSize AdsBannerSize::RECTANGLE{"RECTANGLE"};
const AdsBannerSize AdsBannerSize::SMART{"SMART"};

// The name is moved last because members are initialised in declaration order, and both lookups
// still need it.
AdsBannerSize::AdsBannerSize(std::string description)
    : width_(AdSize::Named(description).width),
      height_(AdSize::Named(description).height),
      description_(std::move(description)) {}
