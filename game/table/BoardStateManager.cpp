/*
 * Holds the board's colour level and recolours what depends on it. A level arrives through
 * SetBaseState or, when the base's life changes, through SetBaseSprites; both hand it to SetAll,
 * whose first step stores it in _baseState, where the sprite, sparkle and colour queries read it.
 * The class also turns tap input into flipper, paddle and plunger calls, fades the second floor in
 * and out, and ends the game when life runs out. Awake empties most of the part lists, so parts
 * have to register after it.
 */
#include "game/table/BoardStateManager.h"

#include <limits>
#include <optional>

#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorGrid.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MusicManager.h"
#include "game/core/TapInput.h"
#include "game/enemies/ShootingTarget.h"
#include "game/meta/InventoryManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/Flipper2d.h"
#include "game/table/GameLogic2d.h"
#include "game/ui/MenuLogic2d.h"

// Board parts that register here and that the manager drives.
#include "game/table/BreakoutBumper.h"
#include "game/table/MiniPlunger.h"
#include "game/board/LaneCover.h"
#include "game/board/GridAppearance.h"
#include "game/board/SeatController.h"
#include "game/board/Star2d.h"

namespace orvane {

namespace {

using GD = GlobalDeclarations;

// Levels run from 0 to 3, so a per-level table needs four entries to serve them all.
constexpr int kTopLevel = 3;
constexpr float kGridForceRadius = 2.0f;

// Adds in 64 bits, where the sum of two ints cannot overflow, then clamps to the int range: the
// largest int plus 1 stays the largest int instead of wrapping to a negative count or life.
int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// Null counts as inactive, so callers can pass the result of Get() without checking it first.
bool ActiveAndEnabled(const engine::Behaviour* behaviour) { return behaviour && behaviour->isActiveAndEnabled(); }

// The entry of a per-level table, or nothing (with a log line) when the table
// has no entry for the level.
template <class T>
std::optional<T> Entry(const std::vector<T>& table, int level, const char* tableName) {
    // The sign is tested before the cast, because a negative int would turn into a huge index.
    // With three entries, level 2 returns the last one and level 3 logs and returns nothing. A
    // null sprite stored in the table still counts as an entry.
    if (level >= 0 && static_cast<std::size_t>(level) < table.size()) return table[static_cast<std::size_t>(level)];
    engine::Log::Info(std::string("BoardStateManager: ") + tableName + " has no entry for level " +
                      std::to_string(level));
    return std::nullopt;
}

// Plays, on layer 0 from the start, the state named after the clip at the
// level's place in the object's controller.
bool PlayLevelClip(engine::GameObject* object, int level, const char* listName) {
    engine::Animator* animator = object->GetComponent<engine::Animator>();
    // An object without an animator counts as success and does not stop the recolouring; only a
    // missing clip for the level does.
    if (!animator) return true;
    const auto& clips = animator->animationClips();
    if (level < 0 || static_cast<std::size_t>(level) >= clips.size()) {
        engine::Log::Info(std::string("BoardStateManager: ") + listName + " object " + object->name() +
                          " has no clip for level " + std::to_string(level));
        return false;
    }
    animator->Play(clips[static_cast<std::size_t>(level)].name, 0, 0.0f);
    return true;
}

}  // namespace

engine::Ref<BoardStateManager> BoardStateManager::Instance;

BoardStateManager::BoardStateManager() { callbackFlags_ = 0; }

void BoardStateManager::ResetStatics() { Instance.Reset(); }

// ---- Lifecycle -----------------------------------------------------------------

void BoardStateManager::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    // The lambda captures nothing and looks Instance up at each call, so it does not hold on to
    // this manager and reports no level once Instance is empty.
    MusicManager::BoardBaseStateSource = []() -> std::optional<int> {
        if (BoardStateManager* board = Instance.Get()) return board->GetBaseState();
        return std::nullopt;
    };

    // The grid colour here and the grid light below start from entry 0, in step with _baseState
    // being set to 0; an empty table leaves the colour as it was.
    if (InteractableGrid && !InteractableGridColors.empty()) InteractableGrid->SetColor(InteractableGridColors[0]);
    for (const std::shared_ptr<engine::Material>& material : SecondFloorMaterials) {
        if (material) material->SetColor(engine::Color::White());
    }
    if (GridLight && !BallLightColors.empty()) GridLight->SetColor(BallLightColors[0]);

    // Whatever was registered in these lists before this point is dropped. The three counts are
    // cleared together with their lists because MoveFlippers uses both as loop limits.
    SaverBallClaws.clear();
    SecondFloorObjects.clear();
    ColorChangingLights.clear();
    LaneLights.clear();
    ColorChangingTargets.clear();
    LaneCovers.clear();
    Sirens.clear();
    NeonPath.clear();
    _extraflippers.clear();
    _breakoutBumpers.clear();
    _miniPlungers.clear();
    _extraFlippersCount = 0;
    _breakoutBumpersCount = 0;
    _miniPlungerCount = 0;
    _baseState = 0;

    engine::GameObject* gridObject = engine::GameObject::Find(BackgroundGridName);
    _backgroundGrid = gridObject ? gridObject->GetComponent<engine::VectorGrid>() : nullptr;

    // The left flipper's starting sprites are kept so that SetBaseSprites can bring them back at
    // level 0; they are then given to both sides and to the extra flippers.
    if (Flipper2d* left = FlipperLeft.Get()) {
        _initialFlipperActive = left->ActiveSprite;
        _initialFlipperInactive = left->InactiveSprite;
    }
    // Level four is tested first, so it wins if both checks pass. The result sets how wide the
    // life bands in SetBaseSprites are.
    if (InventoryManager::IsBaseLevelFour()) {
        _initialBaseDurability = 4;
    } else if (InventoryManager::IsBaseLevelThree()) {
        _initialBaseDurability = 3;
    } else {
        _initialBaseDurability = GD::InitialBaseDurability;
    }
    ShootingTarget::SetAnimationState(0);
}

void BoardStateManager::Start() {
    MaxLife = GD::BaseMaxLife;
    _currentLife = GD::BaseMaxLife;
    // A change of 0 leaves the sprites alone and only runs the end-of-life check on the starting
    // value.
    UpdateLife(0);
}

void BoardStateManager::OnDisable() { _baseState = 0; }

// ---- Flipper drive -------------------------------------------------------------

void BoardStateManager::MoveFlippers() {
    // While the game is paused the parts get neither a press nor a release, so they stay as they
    // were driven last.
    if (MenuLogic2d* menus = MenuLogic2d::Instance.Get(); menus && menus->IsGamePaused()) return;
    TapInput* input = TapInput::Instance.Get();
    // Without an input object both sides read as released, which sends the flippers down.
    const bool left = input && input->IsLeftScreenPressed;
    const bool right = input && input->IsRightScreenPressed;
    const bool secondFloorShown = SecondFloorRoot && SecondFloorRoot->activeInHierarchy();

    // Each side: its main flipper, the extra flippers of that side, and the
    // breakout paddles while the second floor is shown.
    const auto driveSide = [&](bool pressed, bool rightSide) {
        Flipper2d* main = (rightSide ? FlipperRight : FlipperLeft).Get();
        if (ActiveAndEnabled(main)) pressed ? main->FlipUp() : main->FlipDown();
        // The loop stops at the smaller of count and list size, so no index past the list is read
        // if the two differ.
        for (int i = 0; i < _extraFlippersCount && i < static_cast<int>(_extraflippers.size()); ++i) {
            Flipper2d* extra = _extraflippers[static_cast<std::size_t>(i)].Get();
            if (!ActiveAndEnabled(extra) || extra->RightFlipper != rightSide) continue;
            pressed ? extra->FlipUp() : extra->FlipDown();
        }
        // While the second floor is hidden the paddles get no calls at all, not even releases.
        if (!secondFloorShown) return;
        for (int i = 0; i < _breakoutBumpersCount && i < static_cast<int>(_breakoutBumpers.size()); ++i) {
            BreakoutBumper* paddle = _breakoutBumpers[static_cast<std::size_t>(i)].Get();
            if (!paddle) continue;
            if (rightSide) {
                pressed ? paddle->MoveRight() : paddle->ReleaseRight();
            } else {
                pressed ? paddle->MoveLeft() : paddle->ReleaseLeft();
            }
        }
    };
    driveSide(left, false);
    driveSide(right, true);

    // Mini plungers have no side: a press on either half of the screen activates them, and they
    // are released only when both halves are let go.
    const bool anyPressed = left || right;
    for (int i = 0; i < _miniPlungerCount && i < static_cast<int>(_miniPlungers.size()); ++i) {
        MiniPlunger* plunger = _miniPlungers[static_cast<std::size_t>(i)].Get();
        if (!ActiveAndEnabled(plunger)) continue;
        anyPressed ? plunger->Activate() : plunger->Deactivate();
    }
}

// Unlike MoveFlippers this does not look at the pause menu or the input, so it lowers the flippers
// even while the game is paused or a side is held.
void BoardStateManager::BringFlippersDown() {
    if (Flipper2d* left = FlipperLeft.Get(); ActiveAndEnabled(left)) left->FlipDown();
    if (Flipper2d* right = FlipperRight.Get(); ActiveAndEnabled(right)) right->FlipDown();
    for (const engine::Ref<Flipper2d>& entry : _extraflippers) {
        if (Flipper2d* extra = entry.Get(); ActiveAndEnabled(extra)) extra->FlipDown();
    }
}

void BoardStateManager::PlayLeftFlipperAnimation() {
    if (Flipper2d* left = FlipperLeft.Get(); ActiveAndEnabled(left)) left->FlipUpAnimation();
}

void BoardStateManager::PlayRightFlipperAnimation() {
    if (Flipper2d* right = FlipperRight.Get(); ActiveAndEnabled(right)) right->FlipUpAnimation();
}

// Each call adds one list entry and one count, duplicates included; the two have to move together,
// since MoveFlippers stops at the smaller.
void BoardStateManager::AddExtraFlipper(Flipper2d* extraFlipper) {
    _extraflippers.emplace_back(extraFlipper);
    _extraFlippersCount = SaturatingAdd(_extraFlippersCount, 1);
}

void BoardStateManager::AddBreakoutBumper(engine::Ref<BreakoutBumper> breakoutBumper) {
    _breakoutBumpers.push_back(breakoutBumper);
    _breakoutBumpersCount = SaturatingAdd(_breakoutBumpersCount, 1);
}

void BoardStateManager::AddMiniPlunger(engine::Ref<MiniPlunger> miniPlunger) {
    _miniPlungers.push_back(miniPlunger);
    _miniPlungerCount = SaturatingAdd(_miniPlungerCount, 1);
}

void BoardStateManager::DisableExtraFlippers() {
    // Only the flippers registered before this call; the registry ends empty.
    std::vector<engine::Ref<Flipper2d>> removed;
    // The swap empties the registry before anything is destroyed, so the loop walks a private list
    // that a registration made meanwhile cannot change.
    removed.swap(_extraflippers);
    _extraFlippersCount = 0;
    for (const engine::Ref<Flipper2d>& entry : removed) {
        Flipper2d* flipper = entry.Get();
        if (!flipper) continue;
        // A flipper that sits under a parent is removed by destroying the parent object; only a
        // parentless one is destroyed by itself.
        engine::Transform* parent = flipper->transform()->parent();
        engine::Destroy(parent ? parent->gameObject() : flipper->gameObject());
    }
}

// ---- Colour level ----------------------------------------------------------------

void BoardStateManager::SetBaseState(int newState) {
    // Any state outside 0 to 2, negatives included, ends at the top level with the blue sprites: 3
    // and 7 both give level 3.
    int level = kTopLevel;
    switch (newState) {
        case 0: level = 0; break;
        case 1: SetFlippers(YellowActive, YellowInactive); level = 1; break;
        case 2: SetFlippers(RedActive, RedInactive); level = 2; break;
        default: SetFlippers(BlueActive, BlueInactive); level = kTopLevel; break;
    }

    // The multiplier sign appears on the main ball when the multiplier rises.
    BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    engine::GameObject* mainBall = generator ? generator->GetMainBall() : nullptr;
    const engine::Vector3 signPosition = mainBall ? mainBall->transform()->position() : GD::VECTOR_ZERO;
    // The multiplier comes from newState, not from the limited level: state 2 passes 3, and state
    // 7 passes 8 although the colours stop at level 3. Without a main ball the sign position is
    // the zero vector.
    Ball2d::ForceScoreMultiplier(SaturatingAdd(newState, 1), 0, signPosition);

    SetAll(level);
    // This follows SetAll so that a read through BoardBaseStateSource already gives the new level.
    // In rainbow mode the music pitch is left alone.
    if (!IsRainbow()) {
        if (MusicManager* music = MusicManager::Instance.Get()) music->RestoreLevelMusicPitch();
    }
}

int BoardStateManager::GetBaseState() const { return _baseState; }

// The && chain makes the order matter. The grid step comes first and stores the level, so
// _baseState changes even if a later step fails. If a lane light sprite is missing, for example,
// the grid and lights show the new level while sirens, slingshots, balls, neon path and targets
// keep their look.
void BoardStateManager::SetAll(int baseState) {
    // The first failing step stops the recolouring; its message is logged there.
    const bool done = TrySetGridColor(baseState) && TrySetLights(baseState) && TrySetLaneLights(baseState) &&
                      TrySetSirens(baseState) && TrySetSlingshots(baseState);
    if (!done) return;
    SetBalls();
    if (TrySetNeonPath(baseState)) TrySetTargets(baseState);
}

void BoardStateManager::SetFlippers(engine::Sprite* newActive, engine::Sprite* newInactive) {
    if (Flipper2d* left = FlipperLeft.Get()) left->SwapSprites(newActive, newInactive);
    if (Flipper2d* right = FlipperRight.Get()) right->SwapSprites(newActive, newInactive);
    for (const engine::Ref<Flipper2d>& entry : _extraflippers) {
        if (Flipper2d* extra = entry.Get()) extra->SwapSprites(newActive, newInactive);
    }
}

// These public setters drop the result of their Try counterparts, so a missing table entry shows
// only as a log line. Each recolours one group without touching the others.
void BoardStateManager::SetGridColor(int baseState) { TrySetGridColor(baseState); }
void BoardStateManager::SetLights(int baseState) { TrySetLights(baseState); }
void BoardStateManager::SetLaneLights(int baseState) { TrySetLaneLights(baseState); }
void BoardStateManager::SetSirens(int baseState) { TrySetSirens(baseState); }
void BoardStateManager::SetSlingshots(int baseState) { TrySetSlingshots(baseState); }
void BoardStateManager::SetTargets(int baseState) { TrySetTargets(baseState); }
void BoardStateManager::SetNeonPath(int baseState) { TrySetNeonPath(baseState); }

void BoardStateManager::SetBalls() {
    if (BallGenerator2d* generator = BallGenerator2d::Instance.Get()) generator->SetBallsNormalTexture();
}

bool BoardStateManager::TrySetGridColor(int level) {
    // Stored before any table is read, so the level holds even when an entry is missing.
    // SetGridColor therefore changes the level of the whole board, not just the grid's look.
    _baseState = level;
    engine::Tweens::KillTarget(transform());
    if (GridAppearance* grid = Grid.Get()) {
        const std::optional<engine::Sprite*> neon = Entry(NeonSprites, level, "NeonSprites");
        if (!neon) return false;
        grid->SetColor(*neon);
    }
    if (GridLight) {
        const std::optional<engine::Color> light = Entry(BallLightColors, level, "BallLightColors");
        if (!light) return false;
        GridLight->SetColor(*light);
    }
    return true;
}

bool BoardStateManager::TrySetLights(int level) {
    for (const engine::Ref<engine::GameObject>& entry : ColorChangingLights) {
        if (engine::GameObject* light = entry.Get(); light && !PlayLevelClip(light, level, "ColorChangingLights"))
            return false;
    }
    return true;
}

bool BoardStateManager::TrySetLaneLights(int level) {
    for (const engine::Ref<engine::GameObject>& entry : LaneLights) {
        engine::GameObject* light = entry.Get();
        engine::SpriteRenderer* renderer = light ? light->GetComponent<engine::SpriteRenderer>() : nullptr;
        // The table is read only when there is a renderer to receive the sprite, so a board
        // without lane lights succeeds even with an empty LaneLightSprites.
        if (!renderer) continue;
        const std::optional<engine::Sprite*> sprite = Entry(LaneLightSprites, level, "LaneLightSprites");
        if (!sprite) return false;
        renderer->SetSprite(*sprite);
    }
    return true;
}

bool BoardStateManager::TrySetSirens(int level) {
    for (const engine::Ref<engine::GameObject>& entry : Sirens) {
        if (engine::GameObject* siren = entry.Get(); siren && !PlayLevelClip(siren, level, "Sirens")) return false;
    }
    return true;
}

bool BoardStateManager::TrySetSlingshots(int level) {
    for (const engine::Ref<engine::SpriteRenderer>& entry : Slingshots) {
        engine::SpriteRenderer* renderer = entry.Get();
        if (!renderer) continue;
        const std::optional<engine::Sprite*> sprite = Entry(SlingshotLights, level, "SlingshotLights");
        if (!sprite) return false;
        renderer->SetSprite(*sprite);
    }
    return true;
}

bool BoardStateManager::TrySetNeonPath(int level) {
    // -1 means the level already stored: with _baseState at 2, SetNeonPath(-1) uses entry 2 of
    // NeonSprites.
    if (level == -1) level = _baseState;
    const bool rainbow = IsRainbow();
    engine::LineRenderer* first = NeonPath.empty() ? nullptr : NeonPath.front().Get();
    // The texture is set once, on the first path's shared material, and shows on every path that
    // uses that material; the gradient belongs to each renderer and is set in the loop below.
    // Rainbow mode reads no table, so it cannot fail on the level.
    if (engine::Material* shared = first ? first->sharedMaterial() : nullptr) {
        if (rainbow) {
            shared->SetMainTexture(WhiteNeon);
        } else {
            const std::optional<engine::Sprite*> neon = Entry(NeonSprites, level, "NeonSprites");
            if (!neon) return false;
            shared->SetMainTexture(*neon);
        }
    }
    for (const engine::Ref<engine::LineRenderer>& entry : NeonPath) {
        if (engine::LineRenderer* path = entry.Get()) path->SetColorGradient(rainbow ? RainbowGradient : NormalGradient);
    }
    return true;
}

bool BoardStateManager::TrySetTargets(int level) {
    // The state goes through a static call, so no list of targets is walked here and the step
    // cannot fail.
    ShootingTarget::SetAnimationState(level);
    return true;
}

void BoardStateManager::AddNeonPath(engine::LineRenderer* LinePathRenderer) {
    if (!LinePathRenderer) return;
    // The path is registered before the material is looked at, so one without a material still
    // gets its gradient from the next TrySetNeonPath.
    NeonPath.emplace_back(LinePathRenderer);
    engine::Material* shared = LinePathRenderer->sharedMaterial();
    if (!shared) return;
    if (const std::optional<engine::Sprite*> neon = Entry(NeonSprites, _baseState, "NeonSprites"))
        shared->SetMainTexture(*neon);
}

engine::Sprite* BoardStateManager::GetBoxSpriteByState() const {
    // A level without an entry gives null after the log line, so callers have to expect a null
    // sprite.
    return Entry(BoxSprites, _baseState, "BoxSprites").value_or(nullptr);
}

std::string BoardStateManager::GetCurrentLaserSparkleName() const {
    // Rainbow mode wins over the level. Outside it, any level other than 1 to 3, including 0,
    // gives the green sparkle.
    if (IsRainbow()) return GD::LaserImpactSparkleRainbow;
    switch (_baseState) {
        case 1: return GD::LaserImpactSparkleYellow;
        case 2: return GD::LaserImpactSparkleRed;
        case 3: return GD::LaserImpactSparkleBlue;
        default: return GD::LaserImpactSparkleGreen;
    }
}

engine::Color BoardStateManager::GetCurrentGridColor() const {
    // Levels 0 to 3 return fixed colours, not the entries of BallLightColors, so the result can
    // differ from the colour of the grid light. The table, and then white, serves only other
    // levels.
    switch (_baseState) {
        case 0: return {0.0f, 1.0f, 0.0f, 1.0f};
        case 1: return {1.0f, 0.922f, 0.016f, 1.0f};
        case 2: return {1.0f, 0.0f, 0.0f, 1.0f};
        case 3: return {0.0f, 0.0f, 1.0f, 1.0f};
        default: return Entry(BallLightColors, _baseState, "BallLightColors").value_or(engine::Color::White());
    }
}

bool BoardStateManager::IsRainbow() const {
    BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    return generator && generator->IsRainbowBalls();
}

bool BoardStateManager::IsMultiBall() const {
    BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    return generator && generator->IsMultiBall;
}

// ---- Lane covers and the background grid -----------------------------------------

void BoardStateManager::LowerLaneCovers() {
    for (const engine::Ref<LaneCover>& entry : LaneCovers) {
        if (LaneCover* cover = entry.Get()) cover->LowerCover();
    }
}

void BoardStateManager::ApplyForceToGrid(engine::Vector3 position, float force) {
    // Forces beyond the limit are dropped. This method only raises the counter, so forces are
    // taken again only after it has been lowered outside this method.
    if (CurrentForcesOnGrid >= GD::MaxForcesOnGrid) return;
    // Counted before the grid is looked at, so a missing grid uses up the budget too.
    CurrentForcesOnGrid = SaturatingAdd(CurrentForcesOnGrid, 1);
    engine::VectorGrid* grid = _backgroundGrid.Get();
    if (!grid) return;
    grid->AddForce(position, force, kGridForceRadius, engine::Color::White(), false, false, false);
}

void BoardStateManager::ApplyLightToGrid(engine::Vector3 position, float radius,
                                         engine::Color lightColor) {
    // The light is drawn through Grid, yet a missing background grid suppresses it as well; both
    // have to exist.
    if (!_backgroundGrid) return;
    if (GridAppearance* grid = Grid.Get()) grid->AddLightToGrid(position, radius, lightColor, true);
}

void BoardStateManager::TurnUpGridLight() {
    if (!GridLight) return;
    const std::optional<engine::Color> base = Entry(BallLightColors, _baseState, "BallLightColors");
    if (!base) return;
    // The flash is one and a half times the level's colour: a channel of 0.8 becomes 1.2, so
    // values above 1 are expected here. Alpha is 1.5 whatever the table holds. The tween below
    // then brings the light back to the plain entry.
    const engine::Color flash{base->r * 1.5f, base->g * 1.5f, base->b * 1.5f, 1.5f};
    GridLight->SetColor(flash);
    engine::Tweens::ColorTo(GridLight.get(), *base, 0.3f);
}

void BoardStateManager::SetGridEnabled(bool state) {
    if (engine::VectorGrid* grid = _backgroundGrid.Get()) grid->gameObject()->SetActive(state);
}

// ---- Second floor ------------------------------------------------------------------

void BoardStateManager::TweenCameraSize(float size, float duration) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // The previous move is ended first, so that two tweens do not pull the camera size in
    // different directions.
    _secondFloorCameraTween.Kill();
    _secondFloorCameraTween = engine::Tweens::OrthoSize(camera, size, duration).SetEase(engine::Ease::Linear);
}

void BoardStateManager::FadeInSecondFloor() {
    // A fade-out still waiting would otherwise reach its end and hide the floor that is being
    // shown here.
    engine::Scheduler::Kill(_secondFloorFade);
    // The fade-out's camera move must not finish after the floor came back.
    _secondFloorCameraTween.Kill();
    EnableSecondFloorRoot();
    for (const std::shared_ptr<engine::Material>& material : SecondFloorMaterials) {
        if (!material) continue;
        // Ends a running fade to transparent, which would work against the new fade to white on
        // the same material.
        engine::Tweens::KillTarget(material.get());
        engine::Tweens::ColorTo(material.get(), engine::Color::White(), 0.1f).SetEase(engine::Ease::Linear);
    }
    for (const engine::Ref<engine::GameObject>& entry : SecondFloorObjects) {
        engine::GameObject* object = entry.Get();
        if (!object) continue;
        // Collected stars stay hidden; the other objects need switching on one by one because the
        // fade-out switches each of them off, not just the root.
        if (Star2d* star = object->GetComponent<Star2d>(); star && star->isCollected) continue;
        object->SetActive(true);
    }
    if (!IsMultiBall()) TweenCameraSize(GD::SecondFloorOrthoSize, 1.0f);
}

void BoardStateManager::FadeOutSecondFloor(float duration, bool moveCamera, bool skipFade) {
    // Restarting cancels the earlier routine together with its pending hide, so only the latest
    // duration counts.
    engine::Scheduler::Kill(_secondFloorFade);
    _secondFloorFade = StartHandledCoroutine(SecondFloorFadeOut(duration, moveCamera, skipFade));
}

engine::Routine BoardStateManager::SecondFloorFadeOut(float duration, bool moveCamera, bool skipFade) {
    // skipFade leaves the materials and the root as they are, but the wait below still applies, so
    // the floor disappears abruptly after the duration.
    if (!skipFade) {
        if (SecondFloorRoot) SecondFloorRoot->SetActive(true);
        for (const std::shared_ptr<engine::Material>& material : SecondFloorMaterials) {
            if (!material) continue;
            engine::Tweens::KillTarget(material.get());
            engine::Tweens::ColorTo(material.get(), engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, duration)
                .SetEase(engine::Ease::Linear);
        }
    }
    if (moveCamera && !IsMultiBall()) TweenCameraSize(GD::BottomFloorOrthoSize, 1.7f);
    // The objects have to stay active until the fade has run, or they would vanish partway. The
    // camera move has its own length of 1.7: with a duration of 0.5 it is still running when the
    // floor is hidden, and this routine does not wait for it.
    co_await engine::WaitForSeconds(duration);
    DisableSecondFloorObjects();
    DisableSecondFloorRoot();
}

void BoardStateManager::EnableSecondFloorRoot() {
    if (SecondFloorRoot) SecondFloorRoot->SetActive(true);
    // Seats are reset on every call, even if the root was already active or is missing.
    // SecondFloorFadeOut activates the root directly and so leaves the seats alone.
    if (SeatController* seats = SeatController::Instance.Get()) seats->ResetSeats();
}

void BoardStateManager::DisableSecondFloorRoot() {
    if (SecondFloorRoot) SecondFloorRoot->SetActive(false);
}

void BoardStateManager::DisableSecondFloorObjects() {
    for (const engine::Ref<engine::GameObject>& entry : SecondFloorObjects) {
        if (engine::GameObject* object = entry.Get()) object->SetActive(false);
    }
}

// Hides the floor at once, with no fade, wait or camera move. A fade-out still pending is not
// cancelled and repeats the same two steps later.
void BoardStateManager::DisableSecondFloor() {
    DisableSecondFloorObjects();
    DisableSecondFloorRoot();
}

// ---- The player's base -----------------------------------------------------------------

void BoardStateManager::UpdateLife(int ammount) {
    // After a win the life is frozen, so late damage can no longer end the game.
    if (_gameWon) return;
    _currentLife = SaturatingAdd(_currentLife, ammount);
    // Life is held at 0 and the ball count is cleared before GameOver, which therefore runs with
    // no balls left. The return skips the recolouring.
    if (_currentLife <= 0) {
        _currentLife = 0;
        if (GameLogic2d* logic = GameLogic2d::Instance.Get()) {
            logic->SetNumberOfBalls(0);
            logic->GameOver(false);
        }
        return;
    }
    if (ammount != 0) SetBaseSprites();
}

void BoardStateManager::SetBaseSprites() {
    // Widened to 64 bits so that the product and the differences below cannot overflow. With
    // MaxLife 20 and durability 4 the limits are 16 and 8: life 17 to 20 gives level 0, 9 to 16
    // level 1, and 1 to 8 level 2. A higher durability widens the upper bands and delays the
    // change to red.
    const long long life = _currentLife;
    const long long max = MaxLife;
    const long long durability = _initialBaseDurability;
    if (life > max - durability) {
        // Life selects only levels 0 to 2. Unlike SetBaseState, this path leaves the score
        // multiplier and the music pitch untouched.
        SetFlippers(_initialFlipperActive, _initialFlipperInactive);
        SetAll(0);
        SetGridColor(0);
    } else if (life > max - 3 * durability) {
        SetFlippers(YellowActive, YellowInactive);
        SetAll(1);
    } else {
        SetFlippers(RedActive, RedInactive);
        SetAll(2);
    }
}

}  // namespace orvane
