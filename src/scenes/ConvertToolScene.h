// The scene of the conversion tool, with a page that shows how far it has come.
#pragma once

class Scene;

inline constexpr const char* kConvertToolScene = "ConvertTool";

void BuildConvertToolScene(Scene& scene);
