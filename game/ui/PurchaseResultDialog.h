#pragma once
// The result pop-up's body: turns a store or reward outcome into a title, a
// description and a success or failure graphic.

#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace orvane {

class PurchaseResultDialog : public VantorBehaviour2D {
public:
    engine::Ref<engine::GameObject> SuccessGraphic;
    engine::Ref<engine::GameObject> FailedGraphics;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Description;

    // Called before the status pop-up opens.
    void SetStatus(GlobalDeclarations::PurchaseResult result);

    PurchaseResultDialog() { callbackFlags_ = 0; }
};

}  // namespace orvane
