// The developer tools that settings/developer.json switches on, and the strip of buttons that opens them.
#pragma once

class Scene;

void BuildDeveloperTools(Scene& scene);
