// How the song in play is played. The analytics send the member names.
#pragma once

enum class SongMode { none, endless, normal };
