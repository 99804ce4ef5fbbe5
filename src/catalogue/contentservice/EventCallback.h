// The names of the client's reports, and its messages.
#pragma once

namespace Quendral::QCM::EventCallback {

inline constexpr const char* song_start = "song_start";
inline constexpr const char* song_end = "song_end";
inline constexpr const char* song_result = "song_result";
inline constexpr const char* song_fail = "song_fail";
inline constexpr const char* song_request = "song_request";
inline constexpr const char* song_request_received = "song_request_received";
inline constexpr const char* init_api_start = "init_api_start";
inline constexpr const char* init_api_fail = "init_api_fail";
inline constexpr const char* init_api_success = "init_api_success";
inline constexpr const char* get_config_start = "get_config_start";
inline constexpr const char* get_config_fail = "get_config_fail";
inline constexpr const char* get_config_success = "get_config_success";
inline constexpr const char* first_open = "first_open";
// The steps of fetching a song's music or note file.
inline constexpr const char* get_mp3_start = "get_mp3_start";
inline constexpr const char* get_mp3_fail = "get_mp3_fail";
inline constexpr const char* get_mp3_success = "get_mp3_success";
inline constexpr const char* get_midi_start = "get_midi_start";
inline constexpr const char* get_midi_fail = "get_midi_fail";
inline constexpr const char* get_midi_success = "get_midi_success";
inline constexpr const char* download_content_mp3_start = "download_content_mp3_start";
inline constexpr const char* download_content_mp3_finish = "download_content_mp3_finish";
inline constexpr const char* download_content_midi_start = "download_content_midi_start";
inline constexpr const char* download_content_midi_finish = "download_content_midi_finish";
inline constexpr const char* start_download_mp3_link = "start_download_mp3_link";
inline constexpr const char* start_download_midi_link = "start_download_midi_link";

inline constexpr const char* qcm_key_invalid =
    "QCM Key not init properly, please check your QCM Key in Initialize function.";
inline constexpr const char* request_timeout = "Can't connect to config server.";
inline constexpr const char* request_config_timeout = "Request config file timed out.";
inline constexpr const char* parse_config_failed = "Can't parse config data.";
inline constexpr const char* config_not_found_mp3 = "Can't get mp3 file, missing config information.";
inline constexpr const char* config_not_found_midi = "Can't get midi file, missing config information.";
inline constexpr const char* get_mp3_timeout = "Failed to download mp3 file, request timed out.";
inline constexpr const char* get_midi_timeout = "Failed to download midi file, request timed out.";
inline constexpr const char* getConfigKeyUrlNull = "Key qcm null or url null";
inline constexpr const char* getConfigNull = "Get config response null";
inline constexpr const char* getConfigCreated = "The config has been initialized";
inline constexpr const char* getConfigUrlNull = "Get config url null";
inline constexpr const char* getConfigKeyNull = "Get config key null";
inline constexpr const char* configNull = "Config null";
inline constexpr const char* mp3SongidNull = "Song id null";
inline constexpr const char* mp3UrlIsEmpty = "Mp3 url is empty";
inline constexpr const char* SongDataEmpty = "Song not in list config qcm";
inline constexpr const char* ContentLinkMp3NotFound = "Content mp3 not in list config qcm";
inline constexpr const char* ContentLinkMidiNotFound = "Content midi not in list config qcm";
inline constexpr const char* getMp3FileCacheNull = "Get mp3 file cache null";
inline constexpr const char* getMp3FileTimeOut = "Get mp3 file time out";
inline constexpr const char* songIdNull = "Song Id null";
inline constexpr const char* midiSongIdNull = "Song Id null";
inline constexpr const char* midiUrlIsEmpty = "Midi url is empty";
inline constexpr const char* getMidiFileCacheNull = "Get midi file cache null";
inline constexpr const char* getMidiFileTimeOut = "Get midi file time out";
inline constexpr const char* getFileNoConnect = "Cannot download the files. Please check your connection!";

}  // namespace Quendral::QCM::EventCallback
