#pragma once
// The registry of the board's parts and the owner of the board's colour level
// (0 green, 1 yellow, 2 red, 3 blue). Board parts register on their first
// frame; the manager recolours them all when the level changes, lowers the
// lane covers, passes forces and lights to the background grid, shows and
// hides the second floor, and drives the flippers and flipper devices from the
// pressed screen halves. It also holds the board's looks per colour level that
// other parts read (arrays per level hold 4 entries; MultiplierColors is
// indexed by the ball multiplier).
//
// Waking empties every registry, so content sets only the looks, the flippers,
// the grid, the second floor's root and materials and the slingshots; the
// parts add themselves.
//
// One per board scene; it publishes itself in Instance when it wakes.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
class LineRenderer;
class Material;
class Sprite;
class SpriteRenderer;
class VectorGrid;
struct Template;
}  // namespace engine

namespace orvane {

class BreakoutBumper;
class Flipper2d;
class GridAppearance;
class LaneCover;
class MiniPlunger;
class SaverBallClawRoot;
class ShootingTarget;

class BoardStateManager : public VantorBehaviour2D {
public:
    BoardStateManager();

    static engine::Ref<BoardStateManager> Instance;

    // Life of the player's base; BaseMaxLife on the first frame.
    int MaxLife = 0;
    // Forces passed to the background grid so far; only ever raised.
    int CurrentForcesOnGrid = 0;
    engine::Ref<Flipper2d> FlipperLeft;
    engine::Ref<Flipper2d> FlipperRight;
    std::vector<engine::Ref<SaverBallClawRoot>> SaverBallClaws;
    engine::Ref<GridAppearance> Grid;
    // Per colour level; nothing in the game reads it.
    std::vector<engine::Color> BaseStateColors;
    // Per colour level: the grid light's colour.
    std::vector<engine::Color> BallLightColors;
    // Entry 0 goes to InteractableGrid when the manager wakes.
    std::vector<engine::Color> InteractableGridColors;
    std::shared_ptr<engine::Material> InteractableGrid;
    std::shared_ptr<engine::Material> GridLight;
    std::vector<std::shared_ptr<engine::Material>> SecondFloorMaterials;
    std::vector<engine::Ref<engine::GameObject>> SecondFloorObjects;
    // Its being active also lets the breakout paddles move.
    engine::Ref<engine::GameObject> SecondFloorRoot;
    std::vector<engine::Ref<engine::GameObject>> ColorChangingLights;
    std::vector<engine::Ref<engine::GameObject>> LaneLights;
    std::vector<engine::Ref<ShootingTarget>> ColorChangingTargets;
    std::vector<engine::Ref<LaneCover>> LaneCovers;
    std::vector<engine::Ref<engine::GameObject>> Sirens;
    // The ball's trails and glow per colour level.
    std::vector<engine::Sprite*> TrailParticles;
    std::vector<engine::Sprite*> SmoothTrailSprites;
    engine::Sprite* RainbowTrailParticle = nullptr;
    std::vector<engine::Color> GlowColor;
    std::vector<engine::Color> TrailColor;
    std::vector<engine::Ref<engine::SpriteRenderer>> Slingshots;
    std::vector<engine::Sprite*> SlingshotLights;
    // Flipper skins per colour level (green is the flippers' own).
    engine::Sprite* YellowActive = nullptr;
    engine::Sprite* YellowInactive = nullptr;
    engine::Sprite* RedActive = nullptr;
    engine::Sprite* RedInactive = nullptr;
    engine::Sprite* BlueActive = nullptr;
    engine::Sprite* BlueInactive = nullptr;
    engine::Sprite* MiniPlungerActive = nullptr;
    engine::Sprite* MiniPlungerInactive = nullptr;
    engine::Sprite* CircularMiniPlungerActive = nullptr;
    engine::Sprite* CircularMiniPlungerInactive = nullptr;
    engine::Sprite* BrokenSeatSprite = nullptr;
    engine::Sprite* RedSeatSprite = nullptr;
    engine::Sprite* GoldenSeatSprite = nullptr;
    std::vector<engine::Sprite*> LaneLightSprites;
    std::vector<engine::Sprite*> BoxSprites;
    engine::Sprite* RainbowBox = nullptr;
    engine::Sprite* TimeBox = nullptr;
    // Nothing in the game reads them.
    engine::Sprite* BalloonActivatedBG = nullptr;
    engine::Sprite* BalloonDeactivatedBG = nullptr;
    std::vector<engine::Ref<engine::LineRenderer>> NeonPath;
    // Per colour level: the neon texture and the grid's colour.
    std::vector<engine::Sprite*> NeonSprites;
    engine::Sprite* WhiteNeon = nullptr;
    engine::Gradient RainbowGradient;
    engine::Gradient NormalGradient;
    std::vector<engine::Sprite*> GreenMultiplierGlows;
    std::vector<engine::Sprite*> RedMultiplierGlows;
    std::vector<engine::Sprite*> YellowMultiplierGlows;
    std::vector<engine::Sprite*> BlueMultiplierGlows;
    // Per ball multiplier: the colour of the multiplier sign and HUD text.
    std::vector<engine::Color> MultiplierColors;
    const engine::Template* StarPrefab = nullptr;
    // Scene value: the name of the object whose vector grid is the background.
    std::string BackgroundGridName = "BackgroundGrid";

    // ---- Flipper drive -----------------------------------------------------
    // From the pressed screen halves: main flippers, extra flippers, breakout
    // paddles (only while the second floor is shown) and mini plungers. Does
    // nothing while the menus are paused.
    void MoveFlippers();
    void BringFlippersDown();
    void PlayLeftFlipperAnimation();
    void PlayRightFlipperAnimation();
    void AddExtraFlipper(Flipper2d* extraFlipper);
    // Callers pass themselves (AddMiniPlunger(this)).
    void AddBreakoutBumper(engine::Ref<BreakoutBumper> breakoutBumper);
    void AddMiniPlunger(engine::Ref<MiniPlunger> miniPlunger);
    // Removes every extra flipper registered so far and destroys its parent.
    void DisableExtraFlippers();

    // ---- Colour level --------------------------------------------------------
    // The colour level stops at 3; the ball multiplier follows newState + 1.
    void SetBaseState(int newState);
    int GetBaseState() const;
    // Recolours every registered part; the first failing step is logged and
    // the remaining ones are skipped.
    void SetAll(int baseState);
    void SetFlippers(engine::Sprite* newActive, engine::Sprite* newInactive);
    void SetGridColor(int baseState);
    void SetLights(int baseState);
    void SetLaneLights(int baseState);
    void SetSirens(int baseState);
    void SetSlingshots(int baseState);
    void SetTargets(int baseState);
    void SetBalls();
    // -1 stands for the current colour level.
    void SetNeonPath(int baseState);
    void AddNeonPath(engine::LineRenderer* LinePathRenderer);
    engine::Sprite* GetBoxSpriteByState() const;
    std::string GetCurrentLaserSparkleName() const;
    engine::Color GetCurrentGridColor() const;

    // ---- Lane covers and the background grid ---------------------------------
    void LowerLaneCovers();
    // At most MaxForcesOnGrid calls in the board's life reach the grid.
    void ApplyForceToGrid(engine::Vector3 position, float force);
    void ApplyLightToGrid(engine::Vector3 position, float radius, engine::Color lightColor);
    void TurnUpGridLight();
    void SetGridEnabled(bool state);

    // ---- Second floor --------------------------------------------------------
    // A fade-in during a fade-out stops the fade-out, its camera move included,
    // so the floor stays shown.
    void FadeInSecondFloor();
    void FadeOutSecondFloor(float duration, bool moveCamera, bool skipFade);
    void EnableSecondFloorRoot();
    void DisableSecondFloorRoot();
    void DisableSecondFloorObjects();
    void DisableSecondFloor();

    // ---- The player's base ---------------------------------------------------
    void UpdateLife(int ammount);
    void SetBaseSprites();

    static void ResetStatics();

    void Awake() override;
    void Start() override;
    void OnDisable() override;

protected:
    int _currentLife = 0;
    // Blocks life changes; nothing sets it.
    bool _gameWon = false;
    int _baseState = 0;
    engine::Ref<engine::VectorGrid> _backgroundGrid;
    engine::Sprite* _initialFlipperActive = nullptr;
    engine::Sprite* _initialFlipperInactive = nullptr;
    int _initialBaseDurability = 0;
    engine::RoutineHandle _secondFloorFade;
    // The camera-size tween of the running fade, stopped by a fade-in.
    engine::Tween _secondFloorCameraTween;
    int _extraFlippersCount = 0;
    int _breakoutBumpersCount = 0;
    int _miniPlungerCount = 0;
    std::vector<engine::Ref<BreakoutBumper>> _breakoutBumpers;
    std::vector<engine::Ref<MiniPlunger>> _miniPlungers;
    std::vector<engine::Ref<Flipper2d>> _extraflippers;

private:
    // The steps of SetAll; each logs its failure and answers false.
    bool TrySetGridColor(int level);
    bool TrySetLights(int level);
    bool TrySetLaneLights(int level);
    bool TrySetSirens(int level);
    bool TrySetSlingshots(int level);
    bool TrySetNeonPath(int level);
    bool TrySetTargets(int level);
    bool IsRainbow() const;
    bool IsMultiBall() const;
    void TweenCameraSize(float size, float duration);
    engine::Routine SecondFloorFadeOut(float duration, bool moveCamera, bool skipFade);
};

}  // namespace orvane
