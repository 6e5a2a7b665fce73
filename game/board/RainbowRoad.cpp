/*
 * Runs a row of step sprites through a cycle of lighting, colour flow and darkening. Start
 * collects the steps and works out their colours, then TurnOn lights them in order from a
 * coroutine and leaves a repeating ChangeColors to move the colours along. A ball entering the
 * trigger calls TurnOff, whose coroutine stops the flow, darkens the steps to notes and schedules
 * TurnOn again. IsOn guards both switches: it flips before the coroutine is started, so it tells
 * which way the road is heading, not whether every step has got there.
 */
#include "game/board/RainbowRoad.h"

#include <algorithm>
#include <string>

#include "engine/motion/Tweens.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MusicManager.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

constexpr int kClosingStretch = 8;
constexpr float kLightingStepWait = 0.02f;
constexpr float kDarkeningStepWait = 0.015f;
constexpr float kFlashSettle = 0.1f;
constexpr float kFlashAlpha = 3.0f;
constexpr float kFlowPeriod = 0.05f;
constexpr float kRelightDelay = 0.75f;
constexpr float kStartPitch = 0.5f;
constexpr float kPitchRise = 0.1f;

}  // namespace

RainbowRoad::RainbowRoad() { callbackFlags_ = 0; }

const engine::MethodTable* RainbowRoad::Methods() const {
    // Both methods are started by name through Invoke and InvokeRepeating, so these strings must
    // match the ones used there.
    static const engine::MethodTable table = engine::MethodTable::Of<RainbowRoad>(
        {{"ChangeColors", &RainbowRoad::ChangeColors}, {"TurnOn", &RainbowRoad::TurnOn}});
    return &table;
}

engine::SpriteRenderer* RainbowRoad::StepRenderer(int index) const {
    if (index < 0 || index >= static_cast<int>(_stepRenderers.size())) return nullptr;
    return _stepRenderers[static_cast<std::size_t>(index)].Get();
}

void RainbowRoad::SetStepColor(int index, const engine::Color& color) {
    if (engine::SpriteRenderer* renderer = StepRenderer(index)) renderer->SetColor(color);
}

void RainbowRoad::Start() {
    // The steps, dark.
    _steps.clear();
    _stepRenderers.clear();
    for (engine::Transform* child : transform()->children()) {
        if (child->gameObject()->name().find("Step") == std::string::npos) continue;
        // A step gets an entry in both lists whatever GetComponent finds, which keeps their
        // indices aligned.
        _steps.emplace_back(child->gameObject());
        _stepRenderers.emplace_back(child->gameObject()->GetComponent<engine::SpriteRenderer>());
    }
    _stepQty = static_cast<int>(_steps.size());
    for (int i = 0; i < _stepQty; ++i) SetStepColor(i, OffColor);

    const MusicManager* music = MusicManager::Instance.Get();
    // Keeps the last note out of the run for the closing sound: with 10 notes the run uses 0 to 8
    // and the closing note is 9.
    _maxSoundIndex = music ? std::max(0, static_cast<int>(music->XylophoneNotes.size()) - 2) : 0;
    BuildColorBand();

    if (IsOn) {
        // TurnOn returns at once on a lit road, so the flag is cleared first. The colour band must
        // be built by now, as the lighting run reads it.
        IsOn = false;
        TurnOn();
    }
}

void RainbowRoad::BuildColorBand() {
    _referenceColorQty = static_cast<int>(ReferenceColors.size());
    _stepColors.clear();
    _stepColors.reserve(static_cast<std::size_t>(_stepQty));
    if (_stepQty == 0) {
        _stepLength = 0;
        return;
    }
    if (_referenceColorQty == 0) {
        // No colours to flow: the road lights plain white.
        engine::Log::Warning("RainbowRoad " + gameObject()->name() + ": no reference colours, the road lights white");
        _stepLength = _stepQty;
        _stepColors.assign(static_cast<std::size_t>(_stepQty), engine::Color::White().WithAlpha(RoadAlpha.a));
        return;
    }
    // Fewer steps than colours: one step per colour, as far as the steps go.
    _stepLength = std::max(1, _stepQty / _referenceColorQty);

    // With 20 steps and 6 colours the groups are 3 long, and steps 18 and 19 form a seventh group
    // that takes colour 0 again. A length of at least 1 keeps this loop advancing.
    for (int c = 0; c < _stepQty; c += _stepLength) {
        int i = c / _stepLength;
        if (i >= _referenceColorQty) i = 0;
        int j = i + 1;
        if (j >= _referenceColorQty) j = 0;
        const engine::Color& from = ReferenceColors[static_cast<std::size_t>(i)];
        const engine::Color& to = ReferenceColors[static_cast<std::size_t>(j)];
        const engine::Color start(from.r, from.g, from.b, RoadAlpha.a);
        const float length = static_cast<float>(_stepLength);
        // Dividing by the full group length leaves the target colour to the next group's first
        // step: red from 0 to 1 over 4 steps gives 0, 0.25, 0.5, 0.75.
        const engine::Color delta((to.r - start.r) / length, (to.g - start.g) / length, (to.b - start.b) / length,
                                  0.0f);
        for (int k = 0; k < _stepLength && c + k < _stepQty; ++k) {
            const float f = static_cast<float>(k);
            _stepColors.emplace_back(start.r + f * delta.r, start.g + f * delta.g, start.b + f * delta.b, start.a);
        }
    }
}

void RainbowRoad::OnTriggerEnter2D(engine::Collider2D& other) {
    if (IsOn && other.gameObject()->CompareTag(GD::Tags::Ball)) TurnOff();
}

void RainbowRoad::TurnOn() {
    if (IsOn) return;
    IsOn = true;
    _currentSoundIndex = 0;
    StartHandledCoroutine(_TurnOnSteps());
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayRainbowRoadActivationSound();
}

engine::Routine RainbowRoad::_TurnOnSteps() {
    for (int i = 0; i < _stepQty; ++i) {
        if (i < static_cast<int>(_stepColors.size())) {
            const engine::Color color = _stepColors[static_cast<std::size_t>(i)];
            if (engine::SpriteRenderer* renderer = StepRenderer(i)) {
                // A bright flash that settles.
                renderer->SetColor(color.WithAlpha(kFlashAlpha));
                engine::Tweens::ColorTo(renderer, color, kFlashSettle);
            }
        }
        co_await engine::WaitForSeconds(kLightingStepWait);
    }
    // A ball that ran the road during the run has put it out: a flow started
    // now would relight the dark steps one by one and keep them lit.
    if (IsOn) InvokeRepeating("ChangeColors", kFlowPeriod, kFlowPeriod);
}

void RainbowRoad::ChangeColors() {
    if (_stepColors.empty()) return;
    // The reverse iterators make this a shift to the right: a, b, c becomes c, a, b, so colours
    // move towards higher steps and the last wraps to the first.
    std::rotate(_stepColors.rbegin(), _stepColors.rbegin() + 1, _stepColors.rend());
    const int count = std::min(_stepQty, static_cast<int>(_stepColors.size()));
    for (int i = 0; i < count; ++i) SetStepColor(i, _stepColors[static_cast<std::size_t>(i)]);
}

void RainbowRoad::TurnOff() {
    if (!IsOn) return;
    IsOn = false;
    StartHandledCoroutine(_TurnOffSteps());
}

engine::Routine RainbowRoad::_TurnOffSteps() {
    // With 30 steps this is 22: steps 0 to 21 play the run, step 22 the closing note and the last
    // 7 nothing. Below 8 steps it is negative and no note plays.
    const int closing = _stepQty - kClosingStretch;
    float pitch = kStartPitch;
    // The flow has to stop before the steps go dark, or its next tick would colour them again.
    CancelInvoke("ChangeColors");
    for (int i = 0; i < _stepQty; ++i) {
        SetStepColor(i, OffColor);
        bool played = false;
        MusicManager* music = MusicManager::Instance.Get();
        if (music && i < closing) played = music->PlayXylophoneSound(_currentSoundIndex, pitch, false);
        if (music && i == closing) music->PlayXylophoneSound(_maxSoundIndex + 1, pitch, true);
        co_await engine::WaitForSeconds(kDarkeningStepWait);
        // The index moves on only after a played note. Whenever it is 0 after a step the pitch
        // rises, so with a top index of 8 the second pass runs at 0.6 instead of 0.5.
        if (played) _currentSoundIndex = _currentSoundIndex >= _maxSoundIndex ? 0 : _currentSoundIndex + 1;
        if (_currentSoundIndex == 0) pitch += kPitchRise;
    }
    Invoke("TurnOn", kRelightDelay);
}

}  // namespace orvane
