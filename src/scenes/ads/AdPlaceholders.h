// What the local ad services put on the screen: a full-screen placeholder with a countdown, and a banner.
#pragma once

class Scene;

void BuildAdPlaceholders(Scene& scene);
