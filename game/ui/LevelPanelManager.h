#pragma once
// The component on every pop-up of the game: opens and closes the pop-up
// with its animator's two clips and a swoosh, and fills it (title, score,
// coins, stars, a mission list and, on a lost game, the offer to continue).
// A lost game's score is counted up with the tally sound and a punch of the
// font, and its points are saved through the experience block.
//
// Every wait and tween runs in real time, so a pop-up animates while the
// game is frozen. Every reference may be left empty and is then skipped.

#include <functional>
#include <string>

#include "engine/motion/Tween.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace orvane {

class BasePopUpMissions;
class LevelUpBlock;

class LevelPanelManager : public VantorBehaviour2D {
public:
    using PopUpTypes = GlobalDeclarations::PopUpType;
    // Called with an empty text at every close until it is replaced.
    using CloseCallback = std::function<void(const std::string&)>;

    // ---- Scene values (each may be left empty).
    engine::Ref<engine::Text> LevelName;
    // The score is written to both labels.
    engine::Ref<engine::Text> LevelScore;
    engine::Ref<engine::Text> TextMeshLevelScore;
    // "+ " and the number.
    engine::Ref<engine::Text> TextMeshLevelCoins;
    engine::Ref<engine::Image> Star1;
    engine::Ref<engine::Image> Star2;
    engine::Ref<engine::Image> Star3;
    engine::Ref<BasePopUpMissions> MissionsPopUp;
    bool PlaySounds = true;
    engine::Ref<orvane::LevelUpBlock> LevelUpBlock;
    // The new-best badge.
    engine::Ref<engine::GameObject> HighScore;
    engine::Ref<engine::GameObject> GameOverNoVideoOptions;
    engine::Ref<engine::GameObject> GameOverVideoOptions;
    engine::Ref<engine::Text> VideoOptionsTitle;
    // LevelLost only on the board's game-over panel: that type saves the
    // score it is given.
    PopUpTypes PopUpType = PopUpTypes::StartLevel;
    CloseCallback CloseDialogCallback;
    int LevelNumber = 0;

    // ---- Opening and closing (the caller activates the object first).
    void OpenPanel();
    // Deactivates the object after half of its closing clip, in real time.
    void ClosePanel();

    // ---- Filling.
    void UpdateLevel(const std::string& name, int starsCount, int score, int coins);
    // The doubled coins of the mission-complete panel, after 0.5 s.
    void DuplicateCoinReward(const std::string& newAmount);

    // ---- Tween setters and completion steps.
    void UpdateScore(int value);
    void UpdateFontSize(int value);
    void UpdateCoins(int value);
    void UpdateCoinFontSize(int value);
    void UpdateStars(int starsCount);
    void PlayCountFinishEffects();
    void RestoreFontSize();
    void PlayCoinCountFinishEffects();
    void RestoreCoinFontSize();

    // ---- What the panel holds (for the game's readers and tests).
    int CurrentScore() const { return _currentScore; }
    int CurrentCoins() const { return _currentCoins; }
    int TalliedScore() const { return _talliedScore; }
    // A close has been asked for and the object has not gone yet.
    bool IsClosing() const { return _closing; }
    // A score count (the wait or its tween) is running.
    bool IsCountingScore() const { return _countingScore; }

    // A panel that goes away takes its counts and their sound with it.
    void OnDisable() override;
    const engine::MethodTable* Methods() const override;

private:
    engine::Routine CountScore(float duration, int fromScore);
    engine::Routine CountCoins();
    engine::Routine DuplicateCoinRewardDelayed(std::string newAmount);
    engine::Routine DisableIn(float delay);
    // Stops the counts, their tweens and the tally sound a count started.
    void StopCounts();
    void SetScoreLabels(const std::string& text);
    void SetScoreFontSize(int size);
    void PlayClip(std::size_t index);
    float ClipLength(std::size_t index) const;
    void StopTallySound();

    int _scoreOriginalFontSize = 0;
    int _coinsOriginalFontSize = 0;
    int _currentScore = 0;
    int _currentCoins = 0;
    int _scoreTallyIndex = 0;
    bool _tallySoundPlaying = false;
    // The values the count tweens move.
    int _shownScore = 0;
    int _shownCoins = 0;
    int _scoreFontSize = 0;
    int _coinFontSize = 0;
    int _talliedScore = 0;
    bool _closing = false;
    bool _countingScore = false;
    // Engine routines of this object: they end when it is deactivated.
    engine::Coroutine _disableRoutine;
    engine::Coroutine _scoreRoutine;
    engine::Coroutine _coinsRoutine;
    engine::Coroutine _duplicateRoutine;
    engine::Tween _scoreTween;
    engine::Tween _scoreFontTween;
    engine::Tween _coinsTween;
    engine::Tween _coinsFontTween;
    engine::Tween _highScoreTween;
};

}  // namespace orvane
