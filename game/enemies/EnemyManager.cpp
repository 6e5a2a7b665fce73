/*
 * Answers lookups into the enemy look tables by type number or by random draw. Awake publishes the
 * object through Instance, so whichever manager wakes last is the one found there. The getters go
 * through two helpers, At for a given index and RandomOf for a draw, and both return a fallback
 * instead of reading past a table.
 */
#include "game/enemies/EnemyManager.h"

#include "engine/scene/Log.h"
#include "engine/scene/Random.h"

namespace orvane {

engine::Ref<EnemyManager> EnemyManager::Instance;

namespace {

// The bounds test precedes the cast to size_t, which would turn a negative type into a huge index.
// With five entries, types 0 to 4 are read, while -1 and 5 give the fallback.
template <class T> T At(const std::vector<T>& table, int type, T fallback) {
    if (type < 0 || type >= static_cast<int>(table.size())) return fallback;
    return table[static_cast<std::size_t>(type)];
}

// The empty test comes first because there is no valid index to draw; a table of three draws 0, 1
// or 2.
template <class T> T RandomOf(const std::vector<T>& table, T fallback) {
    if (table.empty()) return fallback;
    return table[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}

}  // namespace

void EnemyManager::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    if (InvaderMainColors.empty()) InvaderMainColors = {engine::Color::White()};
}

engine::Sprite* EnemyManager::GetGlowSpriteByType(int type) const { return At(GlowSprites, type, {}); }
engine::Sprite* EnemyManager::GetGlowParticleByType(int type) const {
    return At(GlowParticleSprites, type, {});
}
engine::Sprite* EnemyManager::GetBurntSpriteByType(int type) const { return At(BurntSprites, type, {}); }
const engine::AnimatorController* EnemyManager::GetAnimationByType(int type) const {
    return At(EnemyAnimations, type, {});
}
engine::Color EnemyManager::GetInvaderTypeColor(int type) const {
    return At(InvaderMainColors, type, engine::Color::White());
}
engine::Color EnemyManager::GetRandomInvaderColor() const {
    return RandomOf(InvaderMainColors, engine::Color::White());
}

engine::Sprite* EnemyManager::GetRandomSplatSprite(GlobalDeclarations::InvaderType invaderType) const {
    // The row is found by its position; its own EnemyType is not consulted.
    const int row = static_cast<int>(invaderType);
    if (row < 0 || row >= static_cast<int>(EnemySplatters.size()) ||
        EnemySplatters[static_cast<std::size_t>(row)].Splatters.empty()) {
        engine::Log::Warning("EnemyManager has no splatter sprite for invader type " + std::to_string(row));
        return nullptr;
    }
    // The cast gives nullptr the type Sprite*; a bare nullptr would make T deduce to two different
    // types and not compile.
    return RandomOf(EnemySplatters[static_cast<std::size_t>(row)].Splatters, static_cast<engine::Sprite*>(nullptr));
}

engine::Sprite* EnemyManager::GetRandomAsteroidSprite() const {
    return RandomOf(AsteroidSprites, static_cast<engine::Sprite*>(nullptr));
}

void EnemyManager::ResetStatics() { Instance = nullptr; }

}  // namespace orvane
