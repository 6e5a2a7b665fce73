#pragma once
// A UI image whose glow can be switched on and off, with an indicator object
// that follows the switch. While the glow is on the image keeps its glow
// material and its colour is tweened to GlowMax every GlowDuration; while it
// is off the image shows GlowMax with the UI's default material and its
// tweens are paused.
//
// UI graphics carry no material of their own, so the material the image is
// drawn with is kept here, in ImageMaterial (null: the UI default).

#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Image;
class Material;
}  // namespace engine

namespace orvane {

class ShaderBasedGlow : public VantorBehaviour2D {
public:
    ShaderBasedGlow();

    engine::Color GlowMax = engine::Color::White();
    float GlowDuration = 1.0f;
    engine::Ref<engine::GameObject> RelatedIndicator;
    // The image's material: the glow material set in the scene, taken away
    // while the glow is off.
    std::shared_ptr<engine::Material> ImageMaterial;

    // Bound to buttons in the scene.
    void SetGlowEnabled(bool enable);
    bool glowEnabled() const { return _enabled; }

    void Awake() override;
    void OnEnable() override;

private:
    void Initialize();
    engine::Routine CR_Glow();

    engine::Ref<engine::Image> _image;
    std::shared_ptr<engine::Material> _originalMaterial;
    bool _enabled = false;
    bool _initialized = false;
};

}  // namespace orvane
