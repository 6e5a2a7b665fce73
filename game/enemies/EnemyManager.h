#pragma once
// The board's table of enemy looks and templates, indexed by InvaderType.
// Every field but Instance is set in the content.

#include <cstdint>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"
#include "game/enemies/EnemySplatterConfig.h"

namespace engine {
class Sprite;
class AnimatorController;
struct Template;
}  // namespace engine

namespace orvane {

class EnemyManager : public VantorBehaviour2D {
public:
    static engine::Ref<EnemyManager> Instance;

    std::vector<engine::Sprite*> GlowSprites;
    std::vector<engine::Sprite*> GlowParticleSprites;
    std::vector<engine::Sprite*> BurntSprites;
    std::vector<engine::Sprite*> AsteroidSprites;
    std::vector<EnemySplatterConfig> EnemySplatters;
    std::vector<const engine::AnimatorController*> EnemyAnimations;
    std::vector<engine::Color> InvaderMainColors;
    engine::Color ShotColor = engine::Color::White();
    const engine::Template* EnemyTemplate = nullptr;
    const engine::Template* AsteroidTemplate = nullptr;
    const engine::Template* ShootingTargetTemplate = nullptr;
    std::uint32_t InvaderLayerMask = 0;

    // The entry at `type`; none (or white for colours) beyond the table.
    engine::Sprite* GetGlowSpriteByType(int type) const;
    engine::Sprite* GetGlowParticleByType(int type) const;
    engine::Sprite* GetBurntSpriteByType(int type) const;
    const engine::AnimatorController* GetAnimationByType(int type) const;
    engine::Color GetInvaderTypeColor(int type) const;
    engine::Color GetRandomInvaderColor() const;
    // A uniformly drawn sprite of the splatter row at the type's number; none
    // (with a log line) when the content has no such row or no sprite in it.
    engine::Sprite* GetRandomSplatSprite(GlobalDeclarations::InvaderType invaderType) const;
    engine::Sprite* GetRandomAsteroidSprite() const;
    std::uint32_t GetLayerMaskForInvaders() const { return InvaderLayerMask; }

    void Awake() override;

    static void ResetStatics();
};

}  // namespace orvane
