#pragma once
// A one-shot target on the way to multiball. A ball that hits a switch that is
// up presses it: the switch shows its pressed sprite, stops colliding, throws
// yellow shards, pushes the ball off, pays, and tells the mission manager,
// which lights a gate light and opens the multiball gate with the last
// switch. The switch stays down until it is reset (at the end of multiball,
// or by its group).

#include <vector>

#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collision2D;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace orvane {

class SwitchGroup;

class Switch : public VantorBehaviour2D {
public:
    using BadgeType = GlobalDeclarations::BadgeType;

    // Shown while the switch is down.
    engine::Sprite* PressedSprite = nullptr;
    // Switched on (respectively off) when the switch goes down, and back on reset.
    engine::Ref<engine::GameObject> EnableOnDeath;
    engine::Ref<engine::GameObject> DisableOnDeath;
    // Set by the group this switch belongs to when the group wakes.
    engine::Ref<SwitchGroup> MyManager;
    // Go dark when the switch is down while multiball is the mission.
    std::vector<engine::Ref<engine::GameObject>> AssociatedIndicators;

    Switch();

    // Back up: default sprite, solid again, with the switch sound.
    void Reset();
    // A pressed switch puts its indicators out when multiball becomes the mission.
    void MissionChanged(BadgeType currMission);
    void DisableAssociatedIndicators();
    bool GetIsPressed() const { return _pressed; }

    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    friend class SwitchGroup;

    void PlaySwitchSound() const;

    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Sprite* _defaultSprite = nullptr;
    bool _pressed = false;
};

}  // namespace orvane
