#pragma once
// The least ball the ball generator can serve: a body, a circle and the ball,
// registered as a template for tests that need served balls without the
// full-looking ball of the content.

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/Ball2d.h"

namespace game_test {

inline constexpr const char* kLeastBallTemplate = "Test/Ball";

inline engine::GameObject* BuildLeastBall() {
    using GD = orvane::GlobalDeclarations;
    engine::GameObject* ball = engine::GameObject::Create("Ball");
    ball->SetTag(std::string(GD::Tags::Ball));
    ball->SetLayer(GD::Layers::Ball);
    ball->AddComponent<engine::Rigidbody2D>();
    ball->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    ball->AddComponent<orvane::Ball2d>();
    return ball;
}

inline const engine::Template* RegisterLeastBall(engine::Registry& registry) {
    registry.AddTemplate(kLeastBallTemplate, BuildLeastBall);
    return registry.FindTemplate(kLeastBallTemplate);
}

}  // namespace game_test
