#pragma once
// A lit lane of steps carrying a flowing band of colours. A ball that runs
// over the lit road puts the steps out one after the other to a rising
// xylophone run; the road lights up again by itself 0.75 s later.
//
// The steps are the road's direct children whose names contain "Step", in
// child order. The band has one group of steps per reference colour, each
// fading from its colour towards the next; steps left over start again at
// the first colour.

#include <vector>

#include "engine/scene/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace orvane {

class RainbowRoad : public VantorBehaviour2D {
public:
    RainbowRoad();

    std::vector<engine::Color> ReferenceColors;
    engine::Color OffColor = engine::Color(0.1f, 0.1f, 0.15f, 1.0f);
    // Only its alpha is used: the alpha of every lit step.
    engine::Color RoadAlpha = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    // Lit; set in the scene, the road lights up on its first frame.
    bool IsOn = false;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    const engine::MethodTable* Methods() const override;

    void TurnOn();
    void TurnOff();
    // One step of the colour flow.
    void ChangeColors();

    engine::Routine _TurnOnSteps();
    engine::Routine _TurnOffSteps();

    // For the look and the tests.
    const std::vector<engine::Color>& StepColors() const { return _stepColors; }
    int StepQty() const { return _stepQty; }
    int StepLength() const { return _stepLength; }
    int MaxSoundIndex() const { return _maxSoundIndex; }
    engine::SpriteRenderer* StepRenderer(int index) const;

private:
    void BuildColorBand();
    void SetStepColor(int index, const engine::Color& color);

    std::vector<engine::Ref<engine::GameObject>> _steps;
    std::vector<engine::Ref<engine::SpriteRenderer>> _stepRenderers;
    int _stepQty = 0;
    int _stepLength = 0;
    int _referenceColorQty = 0;
    std::vector<engine::Color> _stepColors;
    int _currentSoundIndex = 0;
    int _maxSoundIndex = 0;
};

}  // namespace orvane
