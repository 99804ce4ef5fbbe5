#!/usr/bin/env python3
"""Writes the sample note file, the fallback sound effects and the files of the local content service."""

import csv
import hashlib
import io
import json
import math
import struct
import subprocess
import wave
import zipfile
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"
TICKS_PER_BEAT = 480
LOWEST_KEYS = {"SuperEasy": 60, "Easy": 72, "Normal": 84, "Advanced": 96, "SuperHard": 120}
FIRST_LANE_BLOCK = 15
SHORT_NOTE_SECONDS = 0.1
SAMPLE_RATE = 22050


def write(path, content):
    (ASSETS / path).parent.mkdir(parents=True, exist_ok=True)
    (ASSETS / path).write_bytes(content)


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def track(events):
    """A chunk of (tick, bytes) events. At one tick, note-offs come before note-ons."""
    body, now = b"", 0
    for tick, event in sorted(events):
        body += variable_length(tick - now) + event
        now = tick
    body += b"\x00\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(body)) + body


def note_file(bpm, parts):
    """`parts` maps a track's name to its notes: (start, end, key), in seconds."""
    chunks = [track([(0, b"\xff\x51\x03" + round(60e6 / bpm).to_bytes(3, "big"))])]
    for name, notes in parts.items():
        events = [(0, b"\xff\x03" + variable_length(len(name)) + name.encode())]
        for start, end, key in notes:
            events.append((round(start * bpm / 60 * TICKS_PER_BEAT), bytes([0x90, key, 100])))
            events.append((round(end * bpm / 60 * TICKS_PER_BEAT), bytes([0x80, key, 0])))
        chunks.append(track(events))
    return encipher(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS_PER_BEAT) + b"".join(chunks))


def encipher(plain):
    settings = json.loads((ASSETS / "settings/note-files.json").read_text())
    password = hashlib.sha256(settings["passPhrase"].encode()).digest()
    stream = hashlib.pbkdf2_hmac("sha1", password, bytes.fromhex(settings["salt"]), 1000, 48)
    command = ["openssl", "enc", "-aes-256-cbc", "-K", stream[:32].hex(), "-iv", stream[32:].hex()]
    return subprocess.run(command, input=plain, capture_output=True, check=True).stdout


def write_sample():
    lanes = [0, 1, 2, 3, 4, 3, 2, 1]
    parts = {
        name: [(1 + i / 2, 1.25 + i / 2, lowest + lane) for i, lane in enumerate(lanes)]
        for name, lowest in LOWEST_KEYS.items()
    }
    write("Content_Sample.bin", note_file(120, parts))


def level_as_note_file(path):
    level = json.loads((ASSETS / path).read_text())["gameData"]
    notes = []
    for note in level["notes"]:
        start = note["timeAppear"]
        end = max((tail["timeAppear"] for tail in note["notes"]), default=start + SHORT_NOTE_SECONDS)
        notes.append((start, end, LOWEST_KEYS["Easy"] + note["block"] - FIRST_LANE_BLOCK))
    return note_file(level["BPM"], {"Easy": notes})


def write_content_service():
    songs = []
    for song in csv.DictReader((ASSETS / "tables/SongData.csv").read_text().splitlines()):
        if song["linkMidi"] != "qcm":
            continue
        song_id = song["qcmID"]
        write(f"services/content/media/{song_id}.bin", level_as_note_file(song["linkConfig"]))
        files = [
            {"file_type": ".mp3", "content_link": Path(song["linkMP3"]).name, "id": f"{song_id}-music"},
            {"file_type": ".bin", "content_link": f"{song_id}.bin", "id": f"{song_id}-notes"},
        ]
        songs.append({"song_id": song_id, "song_name": song["songName"], "content_link": files})
    config = {"bundle_id": "com.quendral.pulsecutter", "game_name": "Pulse Cutter 3D", "data": songs}
    write("services/content/QCM_Config.json", (json.dumps(config, indent=2) + "\n").encode())


def tone(from_hertz, to_hertz, seconds):
    count, phase, samples = int(seconds * SAMPLE_RATE), 0.0, []
    for i in range(count):
        share = i / count
        phase += math.tau * (from_hertz + (to_hertz - from_hertz) * share) / SAMPLE_RATE
        envelope = min(1, i / 64) * (1 - share) ** 3
        samples.append(round(16000 * envelope * (math.sin(phase) + 0.3 * math.sin(2 * phase))))
    file = io.BytesIO()
    with wave.open(file, "wb") as sound:
        sound.setparams((1, 2, SAMPLE_RATE, 0, "NONE", ""))
        sound.writeframes(struct.pack(f"<{count}h", *samples))
    return file.getvalue()


def write_sound_effects():
    sounds = {"MissSound": tone(220, 150, 0.2), "girl_die": tone(440, 80, 0.5)}
    for number, semitones in enumerate([0, 2, 4, 7, 9, 12, 14, 16, 19, 21], start=1):
        hertz = 523.25 * 2 ** (semitones / 12)
        sounds[str(number)] = tone(hertz, hertz, 0.15)
    file = io.BytesIO()
    with zipfile.ZipFile(file, "w") as archive:
        for name, sound in sounds.items():
            archive.writestr(zipfile.ZipInfo(f"{name}.wav"), sound, zipfile.ZIP_DEFLATED)
    write("SoundEffects/SFXDefault1.zip", file.getvalue())


if __name__ == "__main__":
    write_sample()
    write_content_service()
    write_sound_effects()
