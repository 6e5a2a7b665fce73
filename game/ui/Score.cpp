/*
 * Runs a pooled digit display through one use. Enabling wipes what the previous use left, a
 * coroutine waits out the delay and starts the animator, and RecycleIn hands the object back to
 * the pool. The animator looked up in Awake is shared by these steps, and they do nothing with it
 * when it is missing. Digits are made transparent on enabling and nothing here raises their alpha
 * again.
 */
#include "game/ui/Score.h"

#include "engine/motion/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/VantorPoolManager.h"

namespace orvane {

void Score::Awake() {
    VantorBehaviour2D::Awake();
    if (ScoreAnimation) _scoreAnimator = ScoreAnimation->GetComponent<engine::Animator>();
}

void Score::OnEnable() {
    if (engine::Animator* animator = _scoreAnimator.Get()) animator->SetEnabled(false);
    // A wait left over from an earlier use would otherwise start the animation before the new
    // delay is over.
    StopAllCoroutines();
    CancelInvoke();
    if (ScoreAnimation) {
        ScoreAnimation->transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
        ScoreAnimation->transform()->SetPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
    }
    for (const auto& digit : ScoreSprites)
        if (engine::SpriteRenderer* renderer = digit.Get()) renderer->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    StartCoroutine(PlayAnimationIn(AnimationDelay));
}

engine::Routine Score::PlayAnimationIn(float delay) {
    co_await engine::WaitForSeconds(delay);
    // Fetched after the wait, so no raw pointer is held across the suspension.
    engine::Animator* animator = _scoreAnimator.Get();
    if (!animator) co_return;
    animator->SetEnabled(true);
    const auto& clips = animator->animationClips();
    if (!clips.empty()) animator->Play(clips.front().name);
}

void Score::ResetScore() {
    // Reset before setting digits: a display that showed 1500 and now gets 200 would otherwise
    // keep the 1 in slot 3.
    for (const auto& digit : ScoreSprites)
        if (engine::SpriteRenderer* renderer = digit.Get()) renderer->SetEnabled(false);
}

void Score::SetSprite(int index, engine::Sprite* sprite, engine::Material* material) {
    if (index < 0 || index >= static_cast<int>(ScoreSprites.size())) return;
    const auto slot = static_cast<std::size_t>(index);
    engine::SpriteRenderer* renderer = ScoreSprites[slot].Get();
    if (!renderer) return;
    renderer->SetEnabled(true);
    renderer->SetSprite(sprite);
    if (!material) return;
    if (_slotMaterials.size() < ScoreSprites.size()) _slotMaterials.resize(ScoreSprites.size());
    // Compares the source material, because the renderer holds a copy whose address differs from
    // it.
    if (_slotMaterials[slot] == material) return;
    renderer->SetMaterial(engine::Material::Instantiate(*material));
    _slotMaterials[slot] = material;
}

void Score::RecycleIn() {
    if (engine::Animator* animator = _scoreAnimator.Get()) animator->SetEnabled(false);
    VantorPoolManager::DespawnPooledObject(transform(), 0.0f);
}

const engine::MethodTable* Score::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<Score>({{"RecycleIn", &Score::RecycleIn}}, VantorBehaviour2D::Methods());
    return &table;
}

}  // namespace orvane
