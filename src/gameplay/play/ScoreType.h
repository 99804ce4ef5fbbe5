// The grade of a catch.
#pragma once

enum class ScoreType { Perfect, Amazing, ItsOK, OhNO };
