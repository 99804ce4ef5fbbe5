// The developer tools that settings/developer.json switches on, and the strip of buttons that opens them.
#pragma once

void BuildDeveloperTools();
