/*
 * Runs the worm from the state of its segments. Start trims the chain to the current targets level
 * and records the starting life and count. Update does nothing until FillComplete clears the
 * loading flag; from then on it recounts the living segments each frame and derives path speed,
 * music pitch and the head's angry reaction from the count and the life total.
 */
#include "game/enemies/PiecedEnemyController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/motion/SkeletonAnimation.h"
#include "engine/scene/Time.h"
#include "game/core/GameplayMusicManager.h"
#include "game/enemies/DeformablePiece.h"
#include "game/enemies/PathSection.h"
#include "game/enemies/SectionedMovementPath.h"
#include "game/missions/OrvaneMissionManager.h"

namespace orvane {

bool PiecedEnemyController::IsDying = false;

PiecedEnemyController::PiecedEnemyController() { callbackFlags_ = kWantsUpdate; }

const engine::MethodTable* PiecedEnemyController::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<PiecedEnemyController>(
        {
            {"FillComplete", &PiecedEnemyController::FillComplete},
            {"RestoreIdleAnimation", &PiecedEnemyController::RestoreIdleAnimation},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

// The factor scales a pass's duration, so smaller is faster: 3 lost segments give 0.7, 9 give 0.1,
// and 12 would give -0.2 but are held at 0.1.
float PiecedEnemyController::SpeedMultiplierFor(int destroyedPieces) {
    return std::max(1.0f - 0.1f * static_cast<float>(destroyedPieces), MinSpeedMultiplier);
}

void PiecedEnemyController::Start() {
    GameplayMusicManager* music = GameplayMusicManager::Instance.Get();
    if (BattleMusic && music) music->ChangeSoundClip(BattleMusic, 0.5f);
    if (engine::AudioSource* audio = EnemyAudio.Get()) audio->SetEnabled(false);
    IsDying = false;
    _isLoadingBar = true;

    // Runs from the tail so that each removed segment can still unshield its neighbour. With five
    // segments at level 2, indices 4 and 3 go, and 2, left unshielded, is kept with 1 and 0.
    for (int i = static_cast<int>(EnemyPieces.size()) - 1; i >= 0; --i) {
        DeformablePiece* piece = EnemyPieces[static_cast<std::size_t>(i)].Get();
        if (!piece) continue;
        if (i > OrvaneMissionManager::CurrentTargetsLevel) {
            piece->ManualDestroyPiece();
            continue;
        }
        _totalLife += piece->Life;
        ++_initialPieces;
        if (piece->IsHeadPiece) {
            _headPiece = piece;
            _headPieceAnimator = piece->Skeleton();
        }
    }
    // Equal values keep the first Update from taking the starting life for a hit.
    _currentLife = _lifeLastFrame = _totalLife;
}

void PiecedEnemyController::FillComplete() { _isLoadingBar = false; }

void PiecedEnemyController::RestoreIdleAnimation() {
    if (engine::SkeletonAnimation* head = _headPieceAnimator.Get()) head->SetAnimation(0, "idle", true);
}

void PiecedEnemyController::Update() {
    if (_isLoadingBar) return;
    engine::AudioSource* audio = EnemyAudio.Get();
    if (audio) audio->SetEnabled(engine::Time::timeScale() > 0.0f);

    int alive = 0;
    _currentLife = 0;
    for (const engine::Ref<DeformablePiece>& entry : EnemyPieces) {
        const DeformablePiece* piece = entry.Get();
        if (!piece) continue;
        ++alive;
        _currentLife += piece->Life;
    }
    const int destroyed = std::max(_initialPieces - alive, 0);
    // Silences the audio for the last segment: 3 at start and 1 alive make destroyed 2, and 3 == 2
    // + 1. It must follow the time-scale switch above, which would turn the audio on again.
    if (_initialPieces == destroyed + 1 && audio) audio->SetEnabled(false);

    if (SectionedMovementPath* path = PathController.Get()) {
        path->SpeedMultiplier = SpeedMultiplierFor(destroyed);
        const float pitch = 1.0f + 0.05f * static_cast<float>(destroyed);
        if (GameplayMusicManager* music = GameplayMusicManager::Instance.Get()) music->ChangePitch(pitch);
        if (audio) audio->SetPitch(pitch);
    }

    const DeformablePiece* head = _headPiece.Get();
    // Any change in total life angers a head that is not yet vulnerable; several hits in one frame
    // cause one reaction.
    if (_currentLife != _lifeLastFrame && head && !head->IsVulnerable)
        if (engine::SkeletonAnimation* skeleton = _headPieceAnimator.Get()) {
            const auto entry = skeleton->SetAnimation(0, "angry", false);
            if (entry)
                entry->onComplete = [self = engine::Ref<PiecedEnemyController>(this)](engine::TrackEntry&) {
                    if (PiecedEnemyController* controller = self.Get()) controller->RestoreIdleAnimation();
                };
        }
    _lifeLastFrame = _currentLife;
}

}  // namespace orvane
