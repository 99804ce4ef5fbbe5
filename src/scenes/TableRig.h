// Builds the table registry with the shipped tables, and the content tool.
#pragma once

class Scene;

void BuildTables(Scene& scene);
