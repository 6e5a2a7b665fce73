// Sounds of the table: flippers, bumpers, slingshots, walls, metal, glass,
// lasers, coins, stars, balloons, the xylophone and the ball itself. Neon
// arcade in space: solenoid thumps under bright synth blips, lasers that
// zap down, bells built by frequency modulation, a little echo on the sparkles.

#include <string>

#include "content/sounds/SoundRecipes.h"
#include "engine/audio/SoundRecipe.h"

namespace content::sounds {

using engine::Noise;
using engine::NoiseFilter;
using engine::Synth;
using engine::Tone;
using engine::Wave;

namespace {

// The thump of a solenoid under every mechanical hit.
void Thump(Synth& s, float start, float from, float to, float ring, float volume) {
    // The glide and the decay share one length, so the pitch reaches its lowest point just as the
    // sound dies away. A longer ring therefore also slows the drop in pitch.
    s.Add(Tone{.start = start,
               .duration = ring,
               .frequency = from,
               .endFrequency = to,
               .glideTime = ring,
               .volume = volume,
               .env = Strike(ring)});
}

// Eight milliseconds of high-passed noise: too short to be heard as hiss, it only sharpens the
// start of a hit. A higher cutoff makes a thinner, harder tick.
void Click(Synth& s, float start, float cutoff, float volume) {
    s.Add(Noise{.start = start,
                .duration = 0.008f,
                .volume = volume,
                .filter = NoiseFilter::HighPass,
                .cutoff = cutoff,
                .env = Strike(0.008f)});
}

// A bell: a sine whose modulator at an odd ratio gives the metal its colour.
void Bell(Synth& s, float start, float frequency, float ratio, float index, float ring, float volume) {
    // The modulation fades in three tenths of the ring, so the clang comes first and a purer tone
    // is left: with a ring of 0.45 s it is gone after 0.135 s. A larger index makes the strike
    // harsher without lengthening it.
    s.Add(Tone{.start = start,
               .duration = ring,
               .frequency = frequency,
               .volume = volume,
               .fmRatio = ratio,
               .fmIndex = index,
               .fmDecay = ring * 0.3f,
               .env = Strike(ring)});
}

// In all these recipes the volume fields only balance the layers within one sound. Effect brings
// the finished clip to its peak, so halving every layer of a plain recipe changes nothing audible,
// while halving one layer shifts the mix. The length given to Effect must leave room for the
// longest layer, its release and any echo.
void Flippers(engine::Registry& r) {
    Effect(r, "GameFlipperUp", 0.16f, [](Synth& s) {
        Thump(s, 0.0f, 150.0f, 55.0f, 0.09f, 0.9f);
        Click(s, 0.0f, 3500.0f, 0.5f);
        // The blip starts 4 ms after the thump, so the hit is heard first and the rising chirp
        // seems to come out of it.
        s.Add(Tone{.wave = Wave::Square,
                   .start = 0.004f,
                   .duration = 0.035f,
                   .frequency = 880.0f,
                   .endFrequency = 1500.0f,
                   .volume = 0.15f,
                   .duty = 0.25f,
                   .env = Strike(0.035f)});
    });
    // The release of the flipper is built like the stroke but starts lower, rings shorter, has a
    // softer click and leaves out the chirp, so the two are easy to tell apart.
    Effect(r, "GameFlipperDown", 0.12f, [](Synth& s) {
        Thump(s, 0.0f, 110.0f, 50.0f, 0.07f, 0.8f);
        Click(s, 0.0f, 2500.0f, 0.3f);
    });
    Effect(r, "BallHitsFlipper", 0.16f, [](Synth& s) {
        Thump(s, 0.0f, 190.0f, 95.0f, 0.1f, 0.8f);
        s.Add(Noise{.duration = 0.03f,
                    .volume = 0.4f,
                    .filter = NoiseFilter::BandPass,
                    .cutoff = 900.0f,
                    .env = Strike(0.03f)});
    });
}

void Bumpers(engine::Registry& r) {
    // Bumper pings: each a bright chord of FM bells with a blip on top.
    const float roots[] = {1046.5f, 1174.7f, 1318.5f, 1568.0f};
    // The index only picks the root and the name, so root 0 becomes KeySound1 and root 3
    // KeySound4. The loop count must match the array length. The root is captured by value because
    // the recipe can run long after this loop is over.
    for (int i = 0; i < 4; ++i) {
        const float root = roots[i];
        Effect(r, "KeySound" + std::to_string(i + 1), 0.6f, [root](Synth& s) {
            Thump(s, 0.0f, 170.0f, 70.0f, 0.08f, 0.7f);
            Bell(s, 0.0f, root, 3.5f, 2.5f, 0.35f, 0.35f);
            // Seven semitones up is a fifth: over a root of 1046.5 Hz the second bell sounds near
            // 1568 Hz. It is modulated less and rings shorter, so the root stays in front.
            Bell(s, 0.0f, Synth::Transpose(root, 7.0f), 3.5f, 1.5f, 0.3f, 0.2f);
            s.Add(Tone{.wave = Wave::Square,
                       .duration = 0.05f,
                       .frequency = root * 2.0f,
                       .volume = 0.08f,
                       .duty = 0.125f,
                       .env = Strike(0.05f)});
            // The echo comes last so that it repeats the thump, both bells and the blip; a layer
            // added after it would be heard only once.
            s.Echo(0.09f, 0.3f);
        });
    }
    // Balloon bumpers: a rubbery boing.
    const float boings[] = {220.0f, 262.0f, 196.0f};
    for (int i = 0; i < 3; ++i) {
        const float f = boings[i];
        Effect(r, "BumperSound" + std::to_string(i + 1), 0.45f, [f](Synth& s) {
            // The pitch climbs to 2.2 times its start in 0.12 s, from 220 to 484 Hz for the first
            // bumper, and then stays there while the tone rings on for the rest of its 0.3 s. The
            // fast vibrato on top makes the wobble of rubber.
            s.Add(Tone{.wave = Wave::Triangle,
                       .duration = 0.3f,
                       .frequency = f,
                       .endFrequency = f * 2.2f,
                       .glideTime = 0.12f,
                       .volume = 0.7f,
                       .vibratoRate = 18.0f,
                       .vibratoDepth = 1.2f,
                       .env = Strike(0.3f)});
            Thump(s, 0.0f, 120.0f, 60.0f, 0.08f, 0.6f);
        });
    }
    // Three layers with three jobs: the thump gives weight, the band of noise the slap, and the
    // falling square the snap of the rubber. The square lasts longest, so the ear is left with the
    // downward sweep.
    Effect(r, "GameHitSlingshot", 0.3f, [](Synth& s) {
        Thump(s, 0.0f, 160.0f, 60.0f, 0.1f, 0.8f);
        s.Add(Noise{.duration = 0.05f,
                    .volume = 0.5f,
                    .filter = NoiseFilter::BandPass,
                    .cutoff = 1600.0f,
                    .resonance = 1.5f,
                    .env = Strike(0.05f)});
        s.Add(Tone{.wave = Wave::Square,
                   .duration = 0.12f,
                   .frequency = 1400.0f,
                   .endFrequency = 260.0f,
                   .volume = 0.25f,
                   .duty = 0.3f,
                   .env = Strike(0.12f)});
    });
    // The thump rings 0.35 s and with its release needs about 0.37 s, which is why this hit gets a
    // longer clip than the flippers.
    Effect(r, "ImpactThud", 0.45f, [](Synth& s) {
        Thump(s, 0.0f, 95.0f, 38.0f, 0.35f, 1.0f);
        s.Add(Noise{
            .duration = 0.12f, .volume = 0.4f, .filter = NoiseFilter::LowPass, .cutoff = 500.0f, .env = Strike(0.12f)});
    });
    // The rising pitch carries the sense of lift. The thump is short and quieter, so it marks the
    // take-off without pulling the sound down.
    Effect(r, "GameBallJump", 0.3f, [](Synth& s) {
        s.Add(Tone{.duration = 0.22f,
                   .frequency = 280.0f,
                   .endFrequency = 950.0f,
                   .volume = 0.7f,
                   .vibratoRate = 25.0f,
                   .vibratoDepth = 0.6f,
                   .env = Strike(0.22f)});
        Thump(s, 0.0f, 130.0f, 60.0f, 0.06f, 0.5f);
    });
    Effect(r, "MiniPlungerHitsBall", 0.35f, [](Synth& s) {
        Thump(s, 0.0f, 200.0f, 70.0f, 0.12f, 0.9f);
        Click(s, 0.0f, 3000.0f, 0.6f);
        // The wobbling tone starts 20 ms after the hit, like a spring set ringing by the blow. It
        // ends at 0.27 s, inside the 0.35 s clip.
        s.Add(Tone{.wave = Wave::Triangle,
                   .start = 0.02f,
                   .duration = 0.25f,
                   .frequency = 330.0f,
                   .endFrequency = 520.0f,
                   .volume = 0.3f,
                   .vibratoRate = 30.0f,
                   .vibratoDepth = 0.8f,
                   .env = Strike(0.25f)});
    });
    // The low-pass takes the edge off the square wave, and the short band of noise adds the
    // contact, so the hit sounds solid and not like a beep.
    Effect(r, "BlockHit", 0.22f, [](Synth& s) {
        s.Add(Tone{.wave = Wave::Square,
                   .duration = 0.12f,
                   .frequency = 220.0f,
                   .endFrequency = 150.0f,
                   .volume = 0.5f,
                   .lowPass = 2500.0f,
                   .env = Strike(0.12f)});
        s.Add(Noise{.duration = 0.04f,
                    .volume = 0.4f,
                    .filter = NoiseFilter::BandPass,
                    .cutoff = 1200.0f,
                    .env = Strike(0.04f)});
    });
    Effect(r, "GameHitTarget", 0.25f, [](Synth& s) {
        Click(s, 0.0f, 3000.0f, 0.4f);
        s.Add(Tone{.wave = Wave::Square,
                   .duration = 0.06f,
                   .frequency = 988.0f,
                   .volume = 0.3f,
                   .duty = 0.25f,
                   .env = Strike(0.06f)});
        // The second note starts at 0.06 s, exactly where the first one ends, and lies about a
        // fifth higher, 988 to 1480 Hz. If the first duration changes, this start has to move with
        // it.
        s.Add(Tone{.wave = Wave::Square,
                   .start = 0.06f,
                   .duration = 0.12f,
                   .frequency = 1480.0f,
                   .volume = 0.3f,
                   .duty = 0.25f,
                   .env = Strike(0.12f)});
    });
    Effect(r, "GameHitSwitch", 0.12f, [](Synth& s) {
        Click(s, 0.0f, 4000.0f, 0.5f);
        s.Add(Tone{
            .wave = Wave::Triangle, .duration = 0.05f, .frequency = 1760.0f, .volume = 0.3f, .env = Strike(0.05f)});
    });
}

void Surfaces(engine::Registry& r) {
    // Walls: a dull knock, three slightly different ones.
    const float walls[] = {230.0f, 260.0f, 200.0f};
    for (int i = 0; i < 3; ++i) {
        const float f = walls[i];
        // Each knock drops to 0.55 of its starting pitch, 230 to 126.5 Hz for the first wall. The
        // three variants share everything else, so they can stand in for one another without a
        // change of character.
        Effect(r, "BallHitsWall" + std::to_string(i + 1), 0.14f, [f](Synth& s) {
            s.Add(Tone{.wave = Wave::Triangle,
                       .duration = 0.08f,
                       .frequency = f,
                       .endFrequency = f * 0.55f,
                       .volume = 0.8f,
                       .env = Strike(0.08f)});
            s.Add(Noise{.duration = 0.025f,
                        .volume = 0.35f,
                        .filter = NoiseFilter::LowPass,
                        .cutoff = 1400.0f,
                        .env = Strike(0.025f)});
        });
    }
    // Metal: clangs with inharmonic partials.
    const float metals[] = {620.0f, 740.0f, 910.0f};
    for (int i = 0; i < 3; ++i) {
        const float f = metals[i];
        Effect(r, "BallHitsMetal" + std::to_string(i + 1), 0.55f, [f](Synth& s) {
            // A ratio of 1.41 is no whole number, so the sidebands fall between the harmonics, and
            // the high index makes them strong. That is what turns the tone into a clang.
            Bell(s, 0.0f, f, 1.41f, 5.0f, 0.45f, 0.5f);
            // The second bell sits at 2.76 times the first, about 1711 Hz over 620, and rings less
            // than half as long, so the brightest part of the clang goes first.
            Bell(s, 0.0f, f * 2.76f, 1.0f, 1.0f, 0.2f, 0.2f);
            Click(s, 0.0f, 5000.0f, 0.4f);
        });
    }
    // Glass: high, pure, quickly gone.
    const float glasses[] = {2637.0f, 3136.0f, 3520.0f};
    for (int i = 0; i < 3; ++i) {
        const float f = glasses[i];
        Effect(r, "BallHitsGlass" + std::to_string(i + 1), 0.45f, [f](Synth& s) {
            // The three sines have no modulation and unrelated pitches, at 1, 2.32 and 3.87 times
            // the base. The higher ones are quieter and die sooner. The top partial of the highest
            // glass is already near 13.6 kHz, so raising the bases brings it closer to the limit
            // of half the sample rate.
            s.Add(Tone{.duration = 0.35f, .frequency = f, .volume = 0.5f, .env = Strike(0.35f)});
            s.Add(Tone{.duration = 0.2f, .frequency = f * 2.32f, .volume = 0.25f, .env = Strike(0.2f)});
            s.Add(Tone{.duration = 0.12f, .frequency = f * 3.87f, .volume = 0.15f, .env = Strike(0.12f)});
            Click(s, 0.0f, 6000.0f, 0.3f);
        });
    }
    Effect(r, "BallHitsRock", 0.35f, [](Synth& s) {
        Thump(s, 0.0f, 90.0f, 45.0f, 0.2f, 0.8f);
        s.Add(Noise{.duration = 0.15f,
                    .volume = 0.6f,
                    .filter = NoiseFilter::LowPass,
                    .cutoff = 900.0f,
                    .holdRate = 3500.0f,
                    .env = Strike(0.15f)});
    });
    // The cutoff closes from 2500 to 300 Hz while the noise decays, so the hit starts as a crack
    // and ends as a rumble.
    Effect(r, "AsteroidHit", 0.7f, [](Synth& s) {
        Thump(s, 0.0f, 80.0f, 30.0f, 0.5f, 0.9f);
        s.Add(Noise{.duration = 0.45f,
                    .volume = 0.7f,
                    .filter = NoiseFilter::LowPass,
                    .cutoff = 2500.0f,
                    .endCutoff = 300.0f,
                    .holdRate = 4000.0f,
                    .env = Strike(0.45f)});
        // The distortion runs after both layers are in the buffer, so they are pushed together and
        // the noise roughens with the thump. Here the layer volumes matter beyond balance, since
        // they decide how hard the mix is driven.
        s.Drive(2.0f);
    });
}

void Lasers(engine::Registry& r) {
    const float zaps[] = {1900.0f, 2200.0f, 1700.0f};
    for (int i = 0; i < 3; ++i) {
        const float f = zaps[i];
        // All three zaps fall to the same 280 Hz and differ only in where they start: 1900, 2200
        // or 1700 Hz. The square is over after 0.12 s, and the echo fills most of the remaining
        // clip.
        Effect(r, "BorderLaser" + std::to_string(i + 1), 0.35f, [f](Synth& s) {
            s.Add(Tone{.wave = Wave::Square,
                       .duration = 0.12f,
                       .frequency = f,
                       .endFrequency = 280.0f,
                       .volume = 0.5f,
                       .duty = 0.35f,
                       .env = Strike(0.12f)});
            s.Add(Noise{.duration = 0.04f,
                        .volume = 0.2f,
                        .filter = NoiseFilter::HighPass,
                        .cutoff = 5000.0f,
                        .env = Strike(0.04f)});
            s.Echo(0.07f, 0.35f);
        });
    }
    // The saw and the square start an octave apart, at 2400 and 1200 Hz, and fall over 0.22 and
    // 0.18 s. Since they do not fall in step, the interval between them keeps shifting.
    Effect(r, "GameHitLaser", 0.4f, [](Synth& s) {
        s.Add(Tone{.wave = Wave::Saw,
                   .duration = 0.22f,
                   .frequency = 2400.0f,
                   .endFrequency = 180.0f,
                   .volume = 0.5f,
                   .fmRatio = 0.0f,
                   .lowPass = 6000.0f,
                   .env = Strike(0.22f)});
        s.Add(Tone{.wave = Wave::Square,
                   .duration = 0.18f,
                   .frequency = 1200.0f,
                   .endFrequency = 120.0f,
                   .volume = 0.25f,
                   .duty = 0.2f,
                   .env = Strike(0.18f)});
        s.Echo(0.06f, 0.3f);
    });
    Effect(r, "GameBallHitLaser", 0.45f, [](Synth& s) {
        s.Add(Tone{.wave = Wave::Square,
                   .duration = 0.18f,
                   .frequency = 3000.0f,
                   .endFrequency = 400.0f,
                   .volume = 0.4f,
                   .duty = 0.4f,
                   .env = Strike(0.18f)});
        // The noise outlasts the square, 0.3 s against 0.18 s, so the zap gives way to a sizzle.
        s.Add(Noise{.duration = 0.3f,
                    .volume = 0.35f,
                    .filter = NoiseFilter::HighPass,
                    .cutoff = 4000.0f,
                    .holdRate = 9000.0f,
                    .env = Strike(0.3f)});
        Thump(s, 0.0f, 140.0f, 60.0f, 0.08f, 0.5f);
    });
}

void Pickups(engine::Registry& r) {
    // Coins: the two-note ding every arcade player knows the shape of.
    const float lifts[] = {0.0f, 2.0f, 4.0f};
    // The lifts are semitones applied to both notes, so every coin keeps the same interval at a
    // different height. The second coin is two semitones up: 988 Hz becomes about 1109 and 1318.5
    // about 1480.
    for (int i = 0; i < 3; ++i) {
        const float up = lifts[i];
        Effect(r, "GrabCoin" + std::to_string(i + 1), 0.4f, [up](Synth& s) {
            s.Add(Tone{.wave = Wave::Square,
                       .duration = 0.055f,
                       .frequency = Synth::Transpose(988.0f, up),
                       .volume = 0.3f,
                       .duty = 0.5f,
                       .env = {.attack = 0.001f, .release = 0.005f}});
            // The first note stops at 0.055 s and this one starts at 0.06 s, a small gap that
            // keeps the two apart. The first is a flat blip, while this one decays over 0.28 s and
            // carries the ring.
            s.Add(Tone{.wave = Wave::Square,
                       .start = 0.06f,
                       .duration = 0.28f,
                       .frequency = Synth::Transpose(1318.5f, up),
                       .volume = 0.3f,
                       .duty = 0.5f,
                       .env = Strike(0.28f)});
        });
    }
    Effect(r, "CoinReceived", 0.7f, [](Synth& s) {
        s.Arpeggio(
            Tone{.wave = Wave::Triangle, .duration = 0.15f, .frequency = 1046.5f, .volume = 0.4f, .env = Strike(0.15f)},
            {0, 4, 7, 12}, 0.05f);
        // The four arpeggio notes start 0.05 s apart, so 0.2 s is the next beat after the last of
        // them. The bell's 2093 Hz is the octave of 1046.5 Hz and so repeats the top note of the
        // run.
        Bell(s, 0.2f, 2093.0f, 3.0f, 1.5f, 0.4f, 0.3f);
        s.Echo(0.1f, 0.3f);
    });
    Effect(r, "CoinsClanging", 1.1f, [](Synth& s) {
        // The fixed seed gives the same scatter whenever this recipe is run, so the clip does not
        // change between renders. The latest bell can start just before 0.7 s and needs about 0.27
        // s, which fits in the 1.1 s clip.
        Dice dice(7);
        for (int i = 0; i < 14; ++i)
            Bell(s, dice.Range(0.0f, 0.7f), dice.Range(1800.0f, 3400.0f), 1.41f, 2.0f, 0.25f, 0.25f);
    });
    Effect(r, "GrabEnergy", 0.2f, [](Synth& s) {
        s.Add(Tone{
            .duration = 0.14f, .frequency = 600.0f, .endFrequency = 1300.0f, .volume = 0.5f, .env = Strike(0.14f)});
    });
    // Offsets are semitones above the base: a minor seventh chord, then its octave and the third
    // above that. Notes last 0.2 s but start every 0.04 s, so about five overlap and the run
    // shimmers like a chord.
    Effect(r, "GameStarCollect", 0.8f, [](Synth& s) {
        s.Arpeggio(Tone{.duration = 0.2f,
                        .frequency = 1318.5f,
                        .volume = 0.35f,
                        .fmRatio = 2.0f,
                        .fmIndex = 0.8f,
                        .fmDecay = 0.1f,
                        .env = Strike(0.2f)},
                   {0, 3, 7, 10, 12, 15}, 0.04f);
        s.Echo(0.12f, 0.35f);
    });
    // The offsets follow a major pentatonic scale, 0 2 4 7 9, through two octaves, from 784 to
    // 3136 Hz. The last of the eleven notes starts at 0.35 s, which leaves almost half the clip to
    // the echo.
    Effect(r, "RampStarSound", 0.9f, [](Synth& s) {
        s.Arpeggio(
            Tone{.wave = Wave::Triangle, .duration = 0.12f, .frequency = 784.0f, .volume = 0.35f, .env = Strike(0.12f)},
            {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24}, 0.035f);
        s.Echo(0.09f, 0.3f);
    });
    Effect(r, "GameStarExplosion", 1.1f, [](Synth& s) {
        s.Add(Noise{.duration = 0.6f,
                    .volume = 0.6f,
                    .filter = NoiseFilter::LowPass,
                    .cutoff = 6000.0f,
                    .endCutoff = 400.0f,
                    .env = Strike(0.6f)});
        Dice dice(11);
        // The sparks are evenly spaced, and only their pitch is random. The last one starts at
        // 0.05 + 0.06 * 9 = 0.59 s and ends at 0.74 s, leaving the remainder of the 1.1 s for
        // echoes. More sparks would need a longer clip.
        for (int i = 0; i < 10; ++i)
            s.Add(Tone{.start = 0.05f + 0.06f * i,
                       .duration = 0.15f,
                       .frequency = dice.Range(1500.0f, 4000.0f),
                       .volume = 0.2f,
                       .env = Strike(0.15f)});
        s.Echo(0.1f, 0.3f);
    });
    // A major chord climbed over two octaves, from 523.25 to 2093 Hz. Each note lasts 0.06 s and
    // the next starts after 0.045 s, so the notes touch and the run has no holes.
    Effect(r, "PowerUpBall", 0.8f, [](Synth& s) {
        s.Arpeggio(Tone{.wave = Wave::Square,
                        .duration = 0.06f,
                        .frequency = 523.25f,
                        .volume = 0.3f,
                        .duty = 0.25f,
                        .env = {.attack = 0.001f, .release = 0.01f}},
                   {0, 4, 7, 12, 16, 19, 24}, 0.045f);
        s.Echo(0.09f, 0.35f);
    });
}

void Balloons(engine::Registry& r) {
    Effect(r, "BalloonPop", 0.25f, [](Synth& s) {
        // The burst of noise is the skin tearing and is gone in 0.04 s; the thump below lasts
        // twice as long and gives the pop its body.
        s.Add(Noise{.duration = 0.04f,
                    .volume = 0.9f,
                    .filter = NoiseFilter::HighPass,
                    .cutoff = 1500.0f,
                    .env = Strike(0.04f)});
        Thump(s, 0.0f, 180.0f, 60.0f, 0.08f, 0.6f);
    });
    const float squishes[] = {320.0f, 260.0f, 380.0f};
    for (int i = 0; i < 3; ++i) {
        const float f = squishes[i];
        Effect(r, "SmallSquish" + std::to_string(i + 1), 0.25f, [f](Synth& s) {
            // The pitch sinks to 0.4 of its start, 320 to 128 Hz for the first squish, while a
            // fast, deep vibrato shakes it. The falling wobble makes it sound wet, where the
            // bumper's rising one sounds springy.
            s.Add(Tone{.wave = Wave::Triangle,
                       .duration = 0.16f,
                       .frequency = f,
                       .endFrequency = f * 0.4f,
                       .volume = 0.6f,
                       .vibratoRate = 32.0f,
                       .vibratoDepth = 2.0f,
                       .env = Strike(0.16f)});
            s.Add(Noise{.duration = 0.08f,
                        .volume = 0.3f,
                        .filter = NoiseFilter::LowPass,
                        .cutoff = 800.0f,
                        .env = Strike(0.08f)});
        });
    }
    // A larger version of the small squish: it uses a saw for more grit, falls lower, to 70 Hz,
    // and closes the noise filter as it goes, so the end is muffled.
    Effect(r, "EnemySquish", 0.45f, [](Synth& s) {
        s.Add(Tone{.wave = Wave::Saw,
                   .duration = 0.3f,
                   .frequency = 260.0f,
                   .endFrequency = 70.0f,
                   .volume = 0.5f,
                   .vibratoRate = 24.0f,
                   .vibratoDepth = 3.0f,
                   .lowPass = 1500.0f,
                   .env = Strike(0.3f)});
        s.Add(Noise{.duration = 0.2f,
                    .volume = 0.4f,
                    .filter = NoiseFilter::LowPass,
                    .cutoff = 1000.0f,
                    .endCutoff = 200.0f,
                    .env = Strike(0.2f)});
    });
}

void Xylophone(engine::Registry& r) {
    // A C major scale over one octave, bars of wood: a fundamental and the
    // bright fourth-octave partial a xylophone bar rings with.
    const char* notes[] = {"C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6"};
    // The note name is turned into a frequency here, while registering, and only the number is
    // captured. Array order sets the numbering, so C5 is XylophoneNote1 and C6 XylophoneNote8;
    // reordering the array would retune the names.
    for (int i = 0; i < 8; ++i) {
        const float f = Synth::Note(notes[i]);
        Effect(r, "XylophoneNote" + std::to_string(i + 1), 0.6f, [f](Synth& s) {
            s.Add(Tone{.duration = 0.45f, .frequency = f, .volume = 0.6f, .env = Strike(0.45f)});
            // For C5, about 523 Hz, this partial lies near 2056 Hz and the next near 4866 Hz. They
            // last 0.1 and 0.05 s against 0.45 s for the fundamental, so they are heard only as
            // the knock of the mallet.
            s.Add(Tone{.duration = 0.1f, .frequency = f * 3.93f, .volume = 0.25f, .env = Strike(0.1f)});
            s.Add(Tone{.duration = 0.05f, .frequency = f * 9.3f, .volume = 0.08f, .env = Strike(0.05f)});
        });
    }
}

void BallLife(engine::Registry& r) {
    Effect(r, "GameBallSpawn", 0.7f, [](Synth& s) {
        // The tone rises tenfold, from 180 to 1800 Hz, at full level instead of dying away. The
        // noise band opens upward over the same 0.45 s, so both layers arrive together at the top.
        s.Add(Tone{.duration = 0.45f,
                   .frequency = 180.0f,
                   .endFrequency = 1800.0f,
                   .volume = 0.5f,
                   .fmRatio = 0.5f,
                   .fmIndex = 2.0f,
                   .env = {.attack = 0.02f, .decay = 0.0f, .sustain = 1.0f, .release = 0.1f}});
        s.Add(Noise{.duration = 0.45f,
                    .volume = 0.2f,
                    .filter = NoiseFilter::BandPass,
                    .cutoff = 400.0f,
                    .endCutoff = 5000.0f,
                    .env = Swell(0.2f, 0.1f)});
        s.Echo(0.08f, 0.3f);
    });
    Effect(r, "BallLost", 1.6f, [](Synth& s) {
        s.Add(Tone{.wave = Wave::Saw,
                   .duration = 1.0f,
                   .frequency = 440.0f,
                   .endFrequency = 98.0f,
                   .volume = 0.4f,
                   .vibratoRate = 6.0f,
                   .vibratoDepth = 0.4f,
                   .detune = 15.0f,
                   .lowPass = 2500.0f,
                   .env = Swell(0.01f, 0.3f)});
        // The offsets are negative, so the run steps down from 659.3 Hz to about 392 Hz. Its last
        // note starts at 0.54 s, while the long saw is still sliding beneath it, and both lines
        // fall together.
        s.Arpeggio(Tone{.wave = Wave::Square,
                        .duration = 0.2f,
                        .frequency = 659.3f,
                        .volume = 0.15f,
                        .duty = 0.25f,
                        .env = Strike(0.2f)},
                   {0, -2, -5, -9}, 0.18f);
        s.Echo(0.15f, 0.35f);
    });
    // Noise alone makes this whoosh: the band climbs from 400 to 3500 Hz while Swell fades it in
    // and out over 0.15 s each, so there is no hard edge that would read as a hit.
    Effect(r, "BallFly", 0.7f, [](Synth& s) {
        s.Add(Noise{.duration = 0.5f,
                    .volume = 0.7f,
                    .filter = NoiseFilter::BandPass,
                    .cutoff = 400.0f,
                    .endCutoff = 3500.0f,
                    .resonance = 2.0f,
                    .env = Swell(0.15f, 0.15f)});
    });
    // The saw climbs three octaves, 110 to 880 Hz, in 1.4 s. It is at full level after 0.3 s, but
    // the noise takes 0.8 s, so the hiss keeps building after the tone has settled and the tension
    // grows to the end.
    Effect(r, "PowerUpCharge", 1.7f, [](Synth& s) {
        s.Add(Tone{.wave = Wave::Saw,
                   .duration = 1.4f,
                   .frequency = 110.0f,
                   .endFrequency = 880.0f,
                   .volume = 0.35f,
                   .vibratoRate = 9.0f,
                   .vibratoDepth = 0.3f,
                   .detune = 12.0f,
                   .lowPass = 3000.0f,
                   .env = Swell(0.3f, 0.2f)});
        s.Add(Noise{.duration = 1.4f,
                    .volume = 0.15f,
                    .filter = NoiseFilter::BandPass,
                    .cutoff = 300.0f,
                    .endCutoff = 6000.0f,
                    .resonance = 3.0f,
                    .env = Swell(0.8f, 0.2f)});
    });
    Effect(r, "GlowingCharge", 1.3f, [](Synth& s) {
        // The three notes sound together, unlike an arpeggio: base, fifth and octave. With no
        // third the chord is neither major nor minor, and it stays neutral as it rises.
        s.Chord(Tone{.duration = 1.0f,
                     .frequency = 523.25f,
                     .endFrequency = 1046.5f,
                     .volume = 0.25f,
                     .vibratoRate = 12.0f,
                     .vibratoDepth = 0.25f,
                     .env = Swell(0.4f, 0.25f)},
                {0, 7, 12});
        s.Echo(0.11f, 0.35f);
    });
    Effect(r, "MissileReady", 0.55f, [](Synth& s) {
        for (int i = 0; i < 2; ++i)
            s.Add(Tone{.wave = Wave::Square,
                       .start = 0.14f * i,
                       .duration = 0.09f,
                       .frequency = 1250.0f,
                       .volume = 0.35f,
                       .duty = 0.5f,
                       .env = {.attack = 0.002f, .release = 0.01f}});
        // The two beeps start at 0 and 0.14 s, and this sweep takes the third place on the same
        // spacing, 0.28 s, so it lands as the answer to a countdown.
        s.Add(Tone{.wave = Wave::Saw,
                   .start = 0.28f,
                   .duration = 0.18f,
                   .frequency = 600.0f,
                   .endFrequency = 1800.0f,
                   .volume = 0.25f,
                   .lowPass = 5000.0f,
                   .env = Strike(0.18f)});
    });
    Effect(r, "TimeUp", 1.1f, [](Synth& s) {
        // A buzzer warbling between two notes, then falling away.
        for (int i = 0; i < 6; ++i)
            s.Add(Tone{.wave = Wave::Square,
                       .start = 0.1f * i,
                       .duration = 0.09f,
                       .frequency = i % 2 ? 415.3f : 440.0f,
                       .volume = 0.3f,
                       .lowPass = 3000.0f,
                       .env = {.attack = 0.002f, .release = 0.01f}});
        // The six notes fill slots of 0.1 s, even ones at 440 Hz and odd ones a semitone lower, so
        // the loop ends at 0.6 s and the fall starts exactly there. A different number of notes
        // needs a different start here.
        s.Add(Tone{.wave = Wave::Square,
                   .start = 0.6f,
                   .duration = 0.35f,
                   .frequency = 440.0f,
                   .endFrequency = 110.0f,
                   .volume = 0.3f,
                   .lowPass = 2500.0f,
                   .env = Strike(0.35f)});
    });
}

void Explosions(engine::Registry& r) {
    // The noise, the deep thump and the falling saw last 1.8, 1.5 and 0.5 s, so the blast loses
    // its top first and its rumble last. The distortion comes at the end to weld them into one
    // sound.
    Effect(r, "GameNuke", 2.2f, [](Synth& s) {
        s.Add(Noise{.duration = 1.8f,
                    .volume = 0.8f,
                    .filter = NoiseFilter::LowPass,
                    .cutoff = 5000.0f,
                    .endCutoff = 150.0f,
                    .env = Strike(1.8f)});
        Thump(s, 0.0f, 70.0f, 25.0f, 1.5f, 0.9f);
        s.Add(Tone{.wave = Wave::Saw,
                   .duration = 0.5f,
                   .frequency = 800.0f,
                   .endFrequency = 60.0f,
                   .volume = 0.3f,
                   .lowPass = 2000.0f,
                   .env = Strike(0.5f)});
        s.Drive(2.5f);
    });
    // A shorter and lighter blast than GameNuke: the filter closes only to 250 Hz, the thump stays
    // higher, and the milder drive leaves the noise clearer.
    Effect(r, "GameLightExplosion", 0.9f, [](Synth& s) {
        s.Add(Noise{.duration = 0.7f,
                    .volume = 0.7f,
                    .filter = NoiseFilter::LowPass,
                    .cutoff = 4000.0f,
                    .endCutoff = 250.0f,
                    .holdRate = 12000.0f,
                    .env = Strike(0.7f)});
        Thump(s, 0.0f, 110.0f, 35.0f, 0.4f, 0.7f);
        s.Drive(1.5f);
    });
    // Both layers fade in and out with Swell, as a flame has no moment of impact. The band rises
    // from 900 to 2500 Hz for the flare, while the high-passed noise adds a crackle above it.
    Effect(r, "Burn", 0.9f, [](Synth& s) {
        s.Add(Noise{.duration = 0.6f,
                    .volume = 0.6f,
                    .filter = NoiseFilter::BandPass,
                    .cutoff = 900.0f,
                    .endCutoff = 2500.0f,
                    .env = Swell(0.08f, 0.25f)});
        s.Add(Noise{.duration = 0.6f,
                    .volume = 0.3f,
                    .filter = NoiseFilter::HighPass,
                    .cutoff = 3000.0f,
                    .holdRate = 700.0f,
                    .env = Swell(0.05f, 0.2f)});
    });
    Effect(r, "IceBreaks", 0.9f, [](Synth& s) {
        s.Add(Noise{
            .duration = 0.3f, .volume = 0.5f, .filter = NoiseFilter::HighPass, .cutoff = 3000.0f, .env = Strike(0.3f)});
        // The shards all start within the first 0.4 s and ring for 0.2 s, so they are densest
        // under the opening crash and thin out after it. The seed is fixed, which keeps the
        // pattern the same on each render.
        Dice dice(5);
        for (int i = 0; i < 12; ++i)
            Bell(s, dice.Range(0.0f, 0.4f), dice.Range(2500.0f, 6000.0f), 2.32f, 1.2f, 0.2f, 0.2f);
    });
    Effect(r, "WormVulnerable", 0.7f, [](Synth& s) {
        // The pitch barely moves, 90 to 60 Hz; the growl comes from the deep vibrato and wide
        // detune, and the drive below adds harmonics that keep so low a tone audible on small
        // speakers.
        s.Add(Tone{.wave = Wave::Saw,
                   .duration = 0.5f,
                   .frequency = 90.0f,
                   .endFrequency = 60.0f,
                   .volume = 0.5f,
                   .vibratoRate = 14.0f,
                   .vibratoDepth = 1.5f,
                   .fmRatio = 0.0f,
                   .detune = 25.0f,
                   .lowPass = 1200.0f,
                   .env = Swell(0.01f, 0.15f)});
        s.Add(Noise{
            .duration = 0.2f, .volume = 0.4f, .filter = NoiseFilter::BandPass, .cutoff = 600.0f, .env = Strike(0.2f)});
        s.Drive(2.0f);
    });
    Effect(r, "LowShortCircuit", 0.55f, [](Synth& s) {
        Dice dice(3);
        // Initialisers in braces are evaluated in order, so each spark draws its start first and
        // its cutoff second. Swapping or adding a draw changes every later spark, because all of
        // them share one Dice.
        for (int i = 0; i < 5; ++i)
            s.Add(Noise{.start = dice.Range(0.0f, 0.4f),
                        .duration = 0.03f,
                        .volume = 0.5f,
                        .filter = NoiseFilter::BandPass,
                        .cutoff = dice.Range(1500.0f, 4000.0f),
                        .resonance = 2.0f,
                        .holdRate = 6000.0f,
                        .env = Strike(0.03f)});
    });
    Effect(r, "LoudShortCircuit", 0.9f, [](Synth& s) {
        Dice dice(9);
        for (int i = 0; i < 10; ++i)
            s.Add(Noise{.start = dice.Range(0.0f, 0.7f),
                        .duration = 0.05f,
                        .volume = 0.7f,
                        .filter = NoiseFilter::BandPass,
                        .cutoff = dice.Range(800.0f, 5000.0f),
                        .resonance = 1.5f,
                        .holdRate = 8000.0f,
                        .env = Strike(0.05f)});
        // A steady low hum under the ten sparks fills the gaps between them. It lasts 0.7 s, the
        // span in which sparks can start, so none of them begins after the hum has ended.
        s.Add(Tone{.wave = Wave::Square,
                   .duration = 0.7f,
                   .frequency = 60.0f,
                   .volume = 0.15f,
                   .lowPass = 900.0f,
                   .env = Swell(0.01f, 0.1f)});
        s.Drive(2.0f);
    });
}

}  // namespace

// The groups do not depend on each other, so their order is free. The rolling sound is registered
// directly because neither helper fits it: Effect does not make a loop, and Loop is stereo and
// takes no fixed seed.
void RegisterTableSounds(engine::Registry& registry) {
    Flippers(registry);
    Bumpers(registry);
    Surfaces(registry);
    Lasers(registry);
    Pickups(registry);
    Balloons(registry);
    Xylophone(registry);
    BallLife(registry);
    Explosions(registry);

    // The ball rolling: a soft rumble with a hint of bearing hiss, looped
    // under play (the game sets its pitch and volume from the ball's speed).
    registry.Add<engine::SoundRecipe>("BallRolling", engine::SoundRecipe{[](const std::string& name) {
                                          Synth s(1.0f, 1, 77);
                                          // Both noises last 1.2 s, longer than the one-second
                                          // Synth, and have no attack or release. Neither fades
                                          // inside the clip, which would be heard as a pulse on
                                          // each repeat.
                                          s.Add(Noise{.duration = 1.2f,
                                                      .volume = 0.6f,
                                                      .filter = NoiseFilter::LowPass,
                                                      .cutoff = 260.0f,
                                                      .env = Swell(0.0f, 0.0f)});
                                          s.Add(Noise{.duration = 1.2f,
                                                      .volume = 0.08f,
                                                      .filter = NoiseFilter::BandPass,
                                                      .cutoff = 2400.0f,
                                                      .resonance = 3.0f,
                                                      .env = Swell(0.0f, 0.0f)});
                                          // Normalizing after both layers keeps their ratio, with
                                          // the hiss far below the rumble, and sets a peak lower
                                          // than the 0.8 that Effect uses by default.
                                          s.Normalize(0.6f);
                                          return s.ToLoop(name, 0.15f);
                                      }});
}

}  // namespace content::sounds
