#pragma once
// The worm boss: a chain of segments on a sectioned route. At targets level
// L it keeps L + 1 segments of those its template holds, the tail-most kept
// one losing its shield first. The more segments are lost, the faster it
// crawls and the higher the music plays. It stands by until its health bar
// has filled (FillComplete, an event at the end of the bar's fill clip).

#include <vector>

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class AudioClip;
class AudioSource;
class SkeletonAnimation;
}  // namespace engine

namespace orvane {

class DeformablePiece;
class SectionedMovementPath;

class PiecedEnemyController : public VantorBehaviour2D {
public:
    PiecedEnemyController();

    // From the head end (index 0) toward the tail.
    std::vector<engine::Ref<DeformablePiece>> EnemyPieces;
    engine::Ref<SectionedMovementPath> PathController;
    engine::AudioClip* BattleMusic = nullptr;
    engine::Ref<engine::AudioSource> EnemyAudio;

    // From the head's fatal hit until the next worm starts.
    static bool IsDying;

    // The route never drops below this share of its base duration, so a worm
    // that has lost many segments still crawls rather than jumping.
    static constexpr float MinSpeedMultiplier = 0.1f;
    static float SpeedMultiplierFor(int destroyedPieces);

    // By name (the health bar's fill clip ends with it).
    void FillComplete();
    void RestoreIdleAnimation();

    bool IsLoadingBar() const { return _isLoadingBar; }
    int InitialPieces() const { return _initialPieces; }
    int TotalLife() const { return _totalLife; }
    int CurrentLife() const { return _currentLife; }

    void Start() override;
    void Update() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics() { IsDying = false; }

private:
    int _totalLife = 0;
    int _currentLife = 0;
    int _initialPieces = 0;
    int _lifeLastFrame = 0;
    bool _isLoadingBar = true;
    engine::Ref<DeformablePiece> _headPiece;
    engine::Ref<engine::SkeletonAnimation> _headPieceAnimator;
};

}  // namespace orvane
