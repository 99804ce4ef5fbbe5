// The groups of playtest commands and state fields.
#pragma once

#include "playtest/Playtest.h"

void AddTimeCommands(Playtest& playtest);
void AddTouchCommands(Playtest& playtest);
void AddOutputCommands(Playtest& playtest);
void AddScreenCommands(Playtest& playtest);
void AddGameCommands(Playtest& playtest);
void AddContentCommands(Playtest& playtest);
void AddMonkeyCommand(Playtest& playtest);
