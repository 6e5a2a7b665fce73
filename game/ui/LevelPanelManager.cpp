/*
 * Drives a level panel from opening, through filling and its counting effects, to closing.
 * UpdateLevel fills the labels and, depending on PopUpType, starts the score or coin count; each
 * count is a routine that waits and then hands over to a tween, whose completion starts a
 * font-size punch that grows and shrinks back. Routines and tweens are held in members so that
 * StopCounts can end them on a refill or when the panel is disabled. Waits and tweens run in real
 * time, so they also play while the game is frozen.
 */
#include "game/ui/LevelPanelManager.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalStrings.h"
#include "game/core/MusicManager.h"
#include "game/meta/LevelsMap.h"
#include "game/meta/MapCamera.h"
#include "game/meta/VideoReward.h"
#include "game/missions/LevelUpBlock.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/ui/BasePopUpMissions.h"

namespace orvane {

namespace {

constexpr float kCountLeadIn = 0.5f;
constexpr float kCoinsLeadIn = 1.0f;
constexpr float kCoinsCountLength = 1.5f;
constexpr float kDuplicateLeadIn = 0.5f;
constexpr float kPunchOut = 0.2f;
constexpr float kPunchBack = 0.3f;
constexpr float kHighScorePop = 0.3f;
constexpr float kMapScrollBack = 1.0f;
// Scores up to this are shown at once rather than counted.
constexpr int kShownAtOnce = 100;

MusicManager* Music() { return MusicManager::Instance.Get(); }

const engine::Color kEarned = engine::Color::White();
// White with alpha 0: an unearned star is made transparent, not tinted.
const engine::Color kNotEarned(1.0f, 1.0f, 1.0f, 0.0f);

std::string CoinsText(const std::string& amount) { return "+ " + amount; }

void KillTween(engine::Tween& tween) {
    if (tween.IsActive()) tween.Kill();
    // The handle is emptied too, so later checks do not refer to the killed tween.
    tween = engine::Tween();
}

}  // namespace

// Also reached when DisableIn switches the object off, so a count cannot go on, or its sound keep
// playing, behind a closed panel.
void LevelPanelManager::OnDisable() { StopCounts(); }

const engine::MethodTable* LevelPanelManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<LevelPanelManager>(
        {
            {"OpenPanel", &LevelPanelManager::OpenPanel},
            {"ClosePanel", &LevelPanelManager::ClosePanel},
            {"PlayCountFinishEffects", &LevelPanelManager::PlayCountFinishEffects},
            {"RestoreFontSize", &LevelPanelManager::RestoreFontSize},
            {"PlayCoinCountFinishEffects", &LevelPanelManager::PlayCoinCountFinishEffects},
            {"RestoreCoinFontSize", &LevelPanelManager::RestoreCoinFontSize},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

// ---- Opening and closing ------------------------------------------------------

void LevelPanelManager::PlayClip(std::size_t index) {
    engine::Animator* clips = animator();
    // The index must be below the number of clips; with a single clip, PlayClip(1) does nothing
    // and closing goes on without an animation.
    if (!clips || clips->animationClips().size() <= index) return;
    clips->Play(clips->animationClips()[index].name, -1, 0.0f);
}

float LevelPanelManager::ClipLength(std::size_t index) const {
    engine::Animator* clips = animator();
    // A missing clip counts as length 0, so ClosePanel still gets a usable delay and the panel
    // still goes off.
    if (!clips || clips->animationClips().size() <= index) return 0.0f;
    return clips->animationClips()[index].length;
}

void LevelPanelManager::OpenPanel() {
    // A close still under way would switch the panel off under the player.
    StopCoroutine(_disableRoutine);
    _disableRoutine = {};
    _closing = false;

    if (PlaySounds && Music()) Music()->PlayMenuSwooshSound();
    PlayClip(0);
    // Map scrolling is blocked while the panel is open; ClosePanel asks the camera to allow it
    // again.
    if (LevelsMap::Instance)
        if (MapCamera* camera = MapCamera::Instance.Get()) camera->IsScrollEnabled = false;
}

// Starts the closing clip and sound, gives scrolling back, tells the listener, and only then
// schedules the switch-off. The callback therefore runs while the panel is still active.
void LevelPanelManager::ClosePanel() {
    PlayClip(1);
    if (PlaySounds && Music()) Music()->PlayMenuSwooshSound();
    // The routine is started on the camera rather than on this panel, which is about to be
    // switched off. The camera has to be active in the scene to be asked.
    if (LevelsMap::Instance)
        if (MapCamera* camera = MapCamera::Instance.Get(); camera && camera->gameObject()->activeInHierarchy())
            camera->StartCoroutine(camera->SetScrollEnabledInternal(kMapScrollBack, true));
    // The callback stays set; a copy keeps it alive if it replaces itself.
    if (CloseDialogCallback) {
        CloseCallback callback = CloseDialogCallback;
        callback(std::string());
    }
    // Closing twice restarts the delay instead of leaving two routines that would each switch the
    // panel off.
    StopCoroutine(_disableRoutine);
    _closing = true;
    _disableRoutine = StartCoroutine(DisableIn(ClipLength(1)));
    // An empty handle means no routine was started, so nothing would come to clear the flag; it is
    // dropped at once.
    if (!_disableRoutine) _closing = false;
}

engine::Routine LevelPanelManager::DisableIn(float delay) {
    // Waits for half of the given length: a closing clip of 0.8 s switches the panel off after 0.4
    // s of real time.
    co_await engine::WaitForSecondsRealtime(delay * 0.5f);
    // The flag and handle are settled before the object goes off, because that last call disables
    // the panel under its own routine.
    _closing = false;
    _disableRoutine = {};
    gameObject()->SetActive(false);
}

// ---- Filling ------------------------------------------------------------------

void LevelPanelManager::UpdateLevel(const std::string& name, int starsCount, int score, int coins) {
    // A fill while an earlier count runs replaces that count, its sound included.
    StopCounts();

    // The badge starts hidden on every fill; PlayCountFinishEffects brings it back when the score
    // earns it.
    if (HighScore) HighScore->SetActive(false);
    LevelsMap::IsLevelPanelOpen = true;

    if (LevelName) LevelName->SetText(name);

    if (LevelScore || TextMeshLevelScore) {
        if (PopUpType == PopUpTypes::LevelLost) {
            // CountScore reads its target from this member, not from a parameter, so it is set
            // before the routine starts.
            _currentScore = score;
            float length = GlobalDeclarations::ScoreTallyAnimationBaseLength;
            // The block is given only the gain since the last tally on this panel: after 500, a
            // score of 800 passes 300. The length it returns replaces the default for the count.
            if (orvane::LevelUpBlock* block = LevelUpBlock.Get()) length = block->AnimateScoreTally(score - _talliedScore);
            // A score of 100 is written directly, 101 is counted up.
            if (score > kShownAtOnce)
                _scoreRoutine = StartCoroutine(CountScore(length, _talliedScore));
            else
                UpdateScore(score);
            // Updated last, because the lines above still need the previous total as the count's
            // starting point.
            _talliedScore = score;
        } else {
            UpdateScore(score);
        }
    }

    if (TextMeshLevelCoins && PopUpType == PopUpTypes::LevelWon) {
        // As with the score, the target is stored first and the routine reads it after its
        // lead-in. On other panel types the coin label is not touched.
        _currentCoins = coins;
        _coinsRoutine = StartCoroutine(CountCoins());
    }

    // Star1 stands for the whole set: a panel without it skips the other stars as well.
    if (Star1) UpdateStars(starsCount);

    if (BasePopUpMissions* missions = MissionsPopUp.Get()) {
        // The level goes in before the text is asked for, so that the subclass can fill its rows
        // for the right one.
        missions->CurrentLevel = LevelNumber;
        missions->SetMissionText();
    }

    if (PopUpType == PopUpTypes::LevelLost) {
        // Exactly one of the two option groups is shown: once the extra-ball video has been
        // watched, the offer gives way to the group without video.
        const bool taken = VideoReward::WatchedExtraBallVideo;
        if (GameOverNoVideoOptions) GameOverNoVideoOptions->SetActive(taken);
        if (GameOverVideoOptions) GameOverVideoOptions->SetActive(!taken);
        if (!taken && VideoOptionsTitle) VideoOptionsTitle->SetText(GlobalStrings::PlayExtraBall);
    }
}

void LevelPanelManager::StopCounts() {
    // Routines are stopped before tweens, since a routine left running could start a new tween
    // after the old one was killed.
    StopCoroutine(_scoreRoutine);
    StopCoroutine(_coinsRoutine);
    StopCoroutine(_duplicateRoutine);
    _scoreRoutine = _coinsRoutine = _duplicateRoutine = {};
    KillTween(_scoreTween);
    KillTween(_coinsTween);
    KillTween(_highScoreTween);
    // A punch cut short would leave the labels at the enlarged size.
    if (_scoreFontTween.IsActive()) {
        KillTween(_scoreFontTween);
        SetScoreFontSize(_scoreOriginalFontSize);
    }
    if (_coinsFontTween.IsActive()) {
        KillTween(_coinsFontTween);
        UpdateCoinFontSize(_coinsOriginalFontSize);
    }
    StopTallySound();
    _countingScore = false;
}

void LevelPanelManager::StopTallySound() {
    // The flag makes this harmless to call repeatedly: both the normal finish and StopCounts come
    // here, and just the first call after a tally began goes further.
    if (!_tallySoundPlaying) return;
    _tallySoundPlaying = false;
    MusicManager* music = Music();
    if (!music) return;
    // The ring hands its sources on: stop the tally's source only while it
    // still plays the tally, never a newer sound that took it over.
    const auto index = static_cast<std::size_t>(_scoreTallyIndex);
    if (index >= music->audios.size()) return;
    const engine::AudioSource* source = music->audios[index].Get();
    if (source && source->clip() == music->ScoreTallySound) music->StopSound(_scoreTallyIndex);
}

engine::Routine LevelPanelManager::CountScore(float duration, int fromScore) {
    _countingScore = true;
    co_await engine::WaitForSecondsRealtime(kCountLeadIn);
    if (MusicManager* music = Music()) {
        // The index says which source in the music manager's ring plays the tally; StopTallySound
        // needs it to find that source again.
        _scoreTallyIndex = music->PlayScoreTallySound();
        _tallySoundPlaying = true;
    }
    SetScoreLabels("0");
    _shownScore = fromScore;
    // Runs from the previous total to the new one, for example from 500 to 800, and writes every
    // step to the labels. The shown value lives in a member because the tween reads and writes it
    // long after this routine has ended.
    _scoreTween = engine::Tweens::To(
                      this, [this] { return _shownScore; },
                      [this](int value) {
                          _shownScore = value;
                          UpdateScore(value);
                      },
                      _currentScore, duration)
                      .SetUpdate(true)
                      .OnComplete([this] {
                          _countingScore = false;
                          PlayCountFinishEffects();
                      });
    // The routine is finished here while the tween goes on, so from now on the count can only be
    // stopped through _scoreTween.
    _scoreRoutine = {};
}

void LevelPanelManager::PlayCountFinishEffects() {
    StopTallySound();
    if (MusicManager* music = Music()) music->PlayScoreLimitSound();

    // The original size must be read from a label at rest. With a size of 40 and a punch caught at
    // 60, reading it now would make 60 the new original and the next peak 120.
    if (_scoreFontTween.IsActive()) {
        KillTween(_scoreFontTween);
        SetScoreFontSize(_scoreOriginalFontSize);
    }
    // One size serves both labels, and LevelScore decides when both exist.
    if (LevelScore)
        _scoreOriginalFontSize = LevelScore->fontSize();
    else if (TextMeshLevelScore)
        _scoreOriginalFontSize = TextMeshLevelScore->fontSize();
    _scoreFontSize = _scoreOriginalFontSize;
    // First half of the punch: a size of 40 grows to 80 in 0.2 s, then RestoreFontSize brings it
    // back in 0.3 s.
    _scoreFontTween = engine::Tweens::To(
                          this, [this] { return _scoreFontSize; },
                          [this](int value) {
                              _scoreFontSize = value;
                              UpdateFontSize(value);
                          },
                          _scoreOriginalFontSize * 2, kPunchOut)
                          .SetEase(engine::Ease::OutBounce)
                          .SetUpdate(true)
                          .OnComplete([this] { RestoreFontSize(); });

    if (engine::GameObject* badge = HighScore.Get();
        badge && _currentScore == OrvaneMissionManager::GetHighScoreWithoutContinues()) {
        // Shrunk to nothing before it is activated, so the badge does not flash at full size
        // before it pops up.
        badge->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
        badge->SetActive(true);
        KillTween(_highScoreTween);
        _highScoreTween = engine::Tweens::Scale(badge->transform(), 1.0f, kHighScorePop)
                              .SetEase(engine::Ease::OutBounce)
                              .SetUpdate(true);
    }
}

void LevelPanelManager::RestoreFontSize() {
    // Reuses the handle of the growing half, so StopCounts can cut either half and put the size
    // back.
    _scoreFontTween = engine::Tweens::To(
                          this, [this] { return _scoreFontSize; },
                          [this](int value) {
                              _scoreFontSize = value;
                              UpdateFontSize(value);
                          },
                          _scoreOriginalFontSize, kPunchBack)
                          .SetEase(engine::Ease::OutBounce)
                          .SetUpdate(true);
}

engine::Routine LevelPanelManager::CountCoins() {
    // The label keeps its old text during this lead-in of one second, and then the count runs from
    // 0 for 1.5 s.
    co_await engine::WaitForSecondsRealtime(kCoinsLeadIn);
    UpdateCoins(0);
    _shownCoins = 0;
    _coinsTween = engine::Tweens::To(
                      this, [this] { return _shownCoins; },
                      [this](int value) {
                          _shownCoins = value;
                          UpdateCoins(value);
                      },
                      _currentCoins, kCoinsCountLength)
                      .SetUpdate(true)
                      .OnComplete([this] { PlayCoinCountFinishEffects(); });
    _coinsRoutine = {};
}

void LevelPanelManager::PlayCoinCountFinishEffects() {
    // The original size is read from this label, so without it there is nothing to punch.
    if (!TextMeshLevelCoins) return;
    // A punch still running is undone first, so that the enlarged size is not taken for the
    // original.
    if (_coinsFontTween.IsActive()) {
        KillTween(_coinsFontTween);
        UpdateCoinFontSize(_coinsOriginalFontSize);
    }
    _coinsOriginalFontSize = TextMeshLevelCoins->fontSize();
    _coinFontSize = _coinsOriginalFontSize;
    _coinsFontTween = engine::Tweens::To(
                          this, [this] { return _coinFontSize; },
                          [this](int value) {
                              _coinFontSize = value;
                              UpdateCoinFontSize(value);
                          },
                          _coinsOriginalFontSize * 2, kPunchOut)
                          .SetEase(engine::Ease::OutBounce)
                          .SetUpdate(true)
                          .OnComplete([this] { RestoreCoinFontSize(); });
}

void LevelPanelManager::RestoreCoinFontSize() {
    // Starts from the size the growing half reached and shares its handle, as the score punch
    // does.
    _coinsFontTween = engine::Tweens::To(
                          this, [this] { return _coinFontSize; },
                          [this](int value) {
                              _coinFontSize = value;
                              UpdateCoinFontSize(value);
                          },
                          _coinsOriginalFontSize, kPunchBack)
                          .SetEase(engine::Ease::OutBounce)
                          .SetUpdate(true);
}

void LevelPanelManager::DuplicateCoinReward(const std::string& newAmount) {
    // A repeated call within the lead-in replaces the waiting one, so only the latest amount is
    // shown.
    StopCoroutine(_duplicateRoutine);
    _duplicateRoutine = StartCoroutine(DuplicateCoinRewardDelayed(newAmount));
}

// The amount is taken by value because the routine resumes after the caller has returned; a
// reference could then point to a string that is gone.
engine::Routine LevelPanelManager::DuplicateCoinRewardDelayed(std::string newAmount) {
    co_await engine::WaitForSecondsRealtime(kDuplicateLeadIn);
    // The doubled amount replaces a count still running.
    KillTween(_coinsTween);
    PlayCoinCountFinishEffects();
    if (TextMeshLevelCoins) TextMeshLevelCoins->SetText(CoinsText(newAmount));
    _duplicateRoutine = {};
}

// ---- Setters --------------------------------------------------------------------

void LevelPanelManager::SetScoreLabels(const std::string& text) {
    if (LevelScore) LevelScore->SetText(text);
    if (TextMeshLevelScore) TextMeshLevelScore->SetText(text);
}

void LevelPanelManager::SetScoreFontSize(int size) {
    // Sizes of 0 or less are ignored, which also covers a restore before any original size was
    // recorded.
    if (size <= 0) return;
    if (LevelScore) LevelScore->SetFontSize(size);
    if (TextMeshLevelScore) TextMeshLevelScore->SetFontSize(size);
}

void LevelPanelManager::UpdateScore(int value) { SetScoreLabels(std::to_string(value)); }

void LevelPanelManager::UpdateFontSize(int value) { SetScoreFontSize(value); }

void LevelPanelManager::UpdateCoins(int value) {
    if (TextMeshLevelCoins) TextMeshLevelCoins->SetText(CoinsText(std::to_string(value)));
}

void LevelPanelManager::UpdateCoinFontSize(int value) {
    if (TextMeshLevelCoins && value > 0) TextMeshLevelCoins->SetFontSize(value);
}

void LevelPanelManager::UpdateStars(int starsCount) {
    // For a count of 2, Star1 and Star2 turn white, while Star3 turns transparent and its object
    // is switched off. Star1 only changes colour; its object is left as it is.
    if (Star3) Star3->SetColor(starsCount == 3 ? kEarned : kNotEarned);
    if (Star2) Star2->SetColor(starsCount > 1 ? kEarned : kNotEarned);
    if (Star1) Star1->SetColor(starsCount > 0 ? kEarned : kNotEarned);
    if (Star3) Star3->gameObject()->SetActive(starsCount == 3);
    if (Star2) Star2->gameObject()->SetActive(starsCount > 1);
}

}  // namespace orvane
