// The components of the analytics, the remote configuration and the A/B tests, which last for the run.
#pragma once

class Scene;

/// Does nothing when they are there already.
void BuildServices(Scene& scene);
