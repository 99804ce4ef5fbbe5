// The scene's sound equipment.
#pragma once

class Scene;

/// The sound manager with its music and effect channels. It lasts for the run, so this adds it only once.
void BuildSoundManager(Scene& scene);
/// The silent probe that measures the delay of the sound output.
void BuildLatencyProbe(Scene& scene);
