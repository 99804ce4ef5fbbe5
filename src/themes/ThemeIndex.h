// The stages. A member's name is the stage's resource name; "_v" has the light show and "_n" has none.
#pragma once

enum class ThemeIndex {
  first = 1,
  sword,
  square_v,
  tail_v,
  scifi_v,
  city_v,
  rock_n,
  rock_v,
  halloween_n,
  halloween_v,
  china_n,
  china_v,
  japan_n,
  japan_v,
  xmas_n,
  xmas_v,
  novisual_5in1,
  novisual_5level,
  novisual_tamrel_cat,
};
