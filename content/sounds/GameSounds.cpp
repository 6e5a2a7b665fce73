// The sound manager as a template the board instantiates: the manager with
// every clip it plays, and under it the level music: the gameplay music (with
// the gameplay music manager that picks its themes) and the mission-failed
// music. The manager keeps itself, and so all of this, across scene loads.
//
//   MusicManager                 the manager; its effect ring and rolling
//   └─ LevelMusic                    source are made when it wakes and starts
//      ├─ GameplayMusic          looping themes, cross-faded
//      └─ MissionFailedMusic     off until a mission fails

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameplayMusicManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MusicManager.h"

namespace content {

namespace {

using engine::AudioClip;

AudioClip* Clip(const std::string& name) { return engine::SoundLibrary::Get(name); }

// A numbered family of recipes: "BallHitsWall1", "BallHitsWall2"...
std::vector<AudioClip*> Family(const std::string& stem, int count) {
    std::vector<AudioClip*> clips;
    for (int i = 1; i <= count; ++i) clips.push_back(Clip(stem + std::to_string(i)));
    return clips;
}

// Seconds of game time before the first theme comes in.
constexpr float kMusicActivationDelay = 1.0f;

void SetTableClips(orvane::MusicManager& m) {
    m.audioClipGameFlipperUp = Clip("GameFlipperUp");
    m.audioClipGameFlipperDown = Clip("GameFlipperDown");
    m.BallHitsFlipper = Clip("BallHitsFlipper");
    m.audioClipGameBallJump = Clip("GameBallJump");
    m.ImpactThud = Clip("ImpactThud");
    m.audioClipGameHitSlingshot = Clip("GameHitSlingshot");
    m.audioClipGameHitTarget = Clip("GameHitTarget");
    m.audioClipGameHitSwitch = Clip("GameHitSwitch");
    m.MiniPlungerHitsBall = Clip("MiniPlungerHitsBall");
    m.BlockHit = Clip("BlockHit");
    m.BallHitsRock = Clip("BallHitsRock");
    m.AsteroidHit = Clip("AsteroidHit");
    m.audioClipGameHitLaser = Clip("GameHitLaser");
    m.audioClipGameBallHitLaser = Clip("GameBallHitLaser");
    m.CoinReceived = Clip("CoinReceived");
    m.CoinsClanging = Clip("CoinsClanging");
    m.audioClipGrabEnergy = Clip("GrabEnergy");
    m.audioClipGameStarCollect = Clip("GameStarCollect");
    m.RampStarSound = Clip("RampStarSound");
    m.audioClipGameStarExplosion = Clip("GameStarExplosion");
    m.PowerUpBall = Clip("PowerUpBall");
    m.BalloonPop = Clip("BalloonPop");
    m.audioClipEnemySquish = Clip("EnemySquish");
    m.audioClipGameBallSpawn = Clip("GameBallSpawn");
    m.BallLost = Clip("BallLost");
    m.BallFly = Clip("BallFly");
    m.PowerUpCharge = Clip("PowerUpCharge");
    m.GlowingCharge = Clip("GlowingCharge");
    m.MissileReady = Clip("MissileReady");
    m.TimeUp = Clip("TimeUp");
    m.audioClipGameNuke = Clip("GameNuke");
    m.audioClipGameLightExplosion = Clip("GameLightExplosion");
    m.audioClipBurn = Clip("Burn");
    m.iceBreaks = Clip("IceBreaks");
    m.WormVulnerable = Clip("WormVulnerable");
    m.LowShortCircuit = Clip("LowShortCircuit");
    m.LoudShortCircuit = Clip("LoudShortCircuit");
    m.BallRolling = Clip("BallRolling");

    m.KeySounds = Family("KeySound", 4);
    m.BumperSounds = Family("BumperSound", 3);
    m.ballHitsWall = Family("BallHitsWall", 3);
    m.BallHitsMetal = Family("BallHitsMetal", 3);
    m.BallHitsGlass = Family("BallHitsGlass", 3);
    m.BorderLaserSounds = Family("BorderLaser", 3);
    m.GrabCoinSound = Family("GrabCoin", 3);
    m.SmallSquishes = Family("SmallSquish", 3);
    m.XylophoneNotes = Family("XylophoneNote", 8);
}

void SetInterfaceClips(orvane::MusicManager& m) {
    m.ButtonPressedSound = Clip("ButtonPressedSound");
    m.BigButtonPressedSound = Clip("BigButtonPressedSound");
    m.MenuSwooshSound = Clip("MenuSwooshSound");
    m.ActionNotAllowedSound = Clip("ActionNotAllowedSound");
    m.EquipItem = Clip("EquipItem");
    m.UnEquipItem = Clip("UnEquipItem");
    m.PathProgressSound = Clip("PathProgressSound");
    m.LevelUp = Clip("LevelUp");
    m.PressStartSound = Clip("PressStartSound");
    m.LevelReachedSound = Clip("LevelReachedSound");
    m.TutorialActionComplete = Clip("TutorialActionComplete");
    m.ObjectiveComplete = Clip("ObjectiveComplete");
    m.ScoreLimitSound = Clip("ScoreLimitSound");
    m.ScoreTallySound = Clip("ScoreTallySound");
    m.RainbowRoadActivationSound = Clip("RainbowRoadActivationSound");
    m.RobotTalkSound = Clip("RobotTalkSound");
    m.RobotAdvanceText = Clip("RobotAdvanceText");
    m.CabinDoorSound = Clip("CabinDoorSound");
    m.LiftOffSound = Clip("LiftOffSound");
}

// A music source: plays its clip whenever it is switched on.
engine::AudioSource* AddMusicSource(engine::GameObject& object, AudioClip* clip, bool loop) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    source->SetLoop(loop);
    source->SetPlayOnAwake(true);
    source->SetVolume(orvane::GlobalDeclarations::MainMusicBaseVolume);
    // Music keeps its voice before the effects.
    source->SetPriority(0);
    return source;
}

engine::GameObject* BuildMusicManager() {
    engine::GameObject* root = engine::GameObject::Create("MusicManager");
    auto* manager = root->AddComponent<orvane::MusicManager>();
    SetTableClips(*manager);
    SetInterfaceClips(*manager);

    engine::GameObject* levelMusic = engine::GameObject::Create("LevelMusic", root->transform());

    engine::GameObject* gameplay = engine::GameObject::Create("GameplayMusic", levelMusic->transform());
    // The themes set the clip; the source only needs to loop and start on enable.
    AddMusicSource(*gameplay, nullptr, true);
    auto* themes = gameplay->AddComponent<orvane::GameplayMusicManager>();
    themes->GameplayThemes = {Clip("GameplayTheme1"), Clip("GameplayTheme2"), Clip("GameplayTheme3")};
    themes->MusicActivationDelay = kMusicActivationDelay;

    engine::GameObject* failed = engine::GameObject::Create("MissionFailedMusic", levelMusic->transform());
    AddMusicSource(*failed, Clip("MissionFailedMusic"), false);
    failed->SetActive(false);

    manager->LevelMusic = levelMusic;
    manager->GameplayMusicAudio = gameplay;
    manager->MissionFailedAudio = failed;
    manager->PlayLevelMusicOnLoad = true;
    return root;
}

}  // namespace

void RegisterGameSounds(engine::Registry& registry) {
    registry.AddTemplate("Managers/MusicManager", &BuildMusicManager);
}

}  // namespace content
