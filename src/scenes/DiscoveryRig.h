// What song browsing needs for the whole run: the singers' pictures and the song starter.
#pragma once

class Scene;

void BuildDiscoveryServices(Scene& scene);
