// The board scene as the game builds it, walked for what its classes read:
// every list they index holds its entries, every look per colour level is
// there, every table template is placed, and every zone and device stands on
// the board at least once. Nothing here is set by the test; what the content
// leaves empty fails.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "content/templates/TableTemplates.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "game/board/MultiBallGate.h"
#include "game/board/Planet.h"
#include "game/core/PlanetManager.h"
#include "game/core/PrefabManager.h"
#include "game/table/AbsorbImpact.h"
#include "game/table/AnimatedTrailParticle.h"
#include "game/table/Ball2d.h"
#include "game/table/BallCustomTrail.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/BallInAreaTrigger.h"
#include "game/table/BallInGameTrigger.h"
#include "game/table/BaseAreaEffector.h"
#include "game/table/BaseTrigger.h"
#include "game/table/BoardStateManager.h"
#include "game/table/BreakoutBumper.h"
#include "game/table/DisableAfterIntro.h"
#include "game/table/DisableObjectsOnTrigger.h"
#include "game/table/DontGoThroughThings.h"
#include "game/table/EnableForMultiball.h"
#include "game/table/ExtraFlipper.h"
#include "game/table/Flipper2d.h"
#include "game/table/FlipperVicinity.h"
#include "game/table/FollowPath.h"
#include "game/table/GameOverZone.h"
#include "game/table/IgnoreBoxesArea.h"
#include "game/table/ImpactTrigger.h"
#include "game/table/InsideRamp.h"
#include "game/table/MiniPlunger.h"
#include "game/table/ParticleBasedTrail.h"
#include "game/table/Point.h"
#include "game/table/PostPass.h"
#include "game/table/PowerPanelController.h"
#include "game/table/PutBallOnPath.h"
#include "game/table/SaverBall.h"
#include "game/table/ScoreManager.h"
#include "game/table/SetAttachedObjectsStateOnTrigger.h"
#include "game/table/SpeedDampen.h"
#include "game/table/TiltBar.h"
#include "tests/game/support/BoardFixtures.h"

namespace {

using namespace orvane;

// Adds a completeness check for sprite lists to the loaded board; the tests read the scene through
// the fixture's state and the managers' Instance references.
class BoardContentTest : public game_test::LevelBoardTest {
protected:
    // Returns the first problem as text and an empty string for a complete list, so comparing with
    // "" prints the cause on failure. Eight sprites where ten are wanted give "holds 8 of 10".
    static std::string Missing(const std::vector<engine::Sprite*>& sprites, std::size_t wanted) {
        if (sprites.size() < wanted) return "holds " + std::to_string(sprites.size()) + " of " + std::to_string(wanted);
        // Walks the whole list, not just the wanted part: an empty entry 11 fails a list of twelve
        // even when ten would do.
        for (std::size_t i = 0; i < sprites.size(); ++i)
            if (!sprites[i]) return "entry " + std::to_string(i) + " is empty";
        return "";
    }
};

// ---- Lists the classes index ------------------------------------------------------

TEST_F(BoardContentTest, ScoreManagerHasDigitsSignsPlusAndMaterials) {
    const ScoreManager* score = ScoreManager::Instance.Get();
    ASSERT_NE(score, nullptr);
    // One sprite for each decimal digit.
    EXPECT_EQ(Missing(score->Numbers, 10), "") << "Numbers";
    // Two signs are the least accepted; a longer list passes too, as long as it has no empty
    // entry.
    EXPECT_EQ(Missing(score->Multipliers, 2), "") << "Multipliers";
    EXPECT_NE(score->PlusSign, nullptr);
    EXPECT_NE(score->DefaultMaterial, nullptr);
    EXPECT_NE(score->RainbowMaterial, nullptr);
    // Every sign has its colour.
    EXPECT_GE(state->MultiplierColors.size(), score->Multipliers.size());
}

TEST_F(BoardContentTest, EveryLookPerColourLevelIsThere) {
    const BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    ASSERT_NE(generator, nullptr);
    // Levels 0 to 3: green, then the three that the flipper test below steps through.
    constexpr std::size_t kLevels = 4;
    // The rows hold references, so the lists are not copied, and the name tells in the failure
    // message which one fell short.
    const struct {
        const char* name;
        const std::vector<engine::Sprite*>& sprites;
    } lists[] = {
        {"TrailParticles", state->TrailParticles},   {"SmoothTrailSprites", state->SmoothTrailSprites},
        {"LaneLightSprites", state->LaneLightSprites}, {"NeonSprites", state->NeonSprites},
    };
    for (const auto& list : lists) EXPECT_EQ(Missing(list.sprites, kLevels), "") << list.name;
    // Only the size is kept, which lets colour lists of the board state and of the ball generator
    // share one table.
    const struct {
        const char* name;
        std::size_t size;
    } colours[] = {{"GlowColor", state->GlowColor.size()},
                   {"TrailColor", state->TrailColor.size()},
                   {"BallLightColors", state->BallLightColors.size()},
                   {"NormalBallEmissionColors", generator->NormalBallEmissionColors.size()}};
    // A longer list is accepted. The check does not stop the test, so one run reports every list
    // that is too short.
    for (const auto& list : colours) EXPECT_GE(list.size, kLevels) << list.name;

    const struct {
        const char* name;
        const engine::Sprite* sprite;
    } singles[] = {
        {"YellowActive", state->YellowActive},
        {"YellowInactive", state->YellowInactive},
        {"RedActive", state->RedActive},
        {"RedInactive", state->RedInactive},
        {"BlueActive", state->BlueActive},
        {"BlueInactive", state->BlueInactive},
        {"RainbowTrailParticle", state->RainbowTrailParticle},
        {"NormalBallTexture", generator->NormalBallTexture},
        {"HolyBallTexture", generator->HolyBallTexture},
        {"RainbowBallTexture", generator->RainbowBallTexture},
    };
    for (const auto& single : singles) EXPECT_NE(single.sprite, nullptr) << single.name;
}

TEST_F(BoardContentTest, PlanetsDrawTheirLooksFromCompleteTables) {
    const PlanetManager* planets = PlanetManager::Instance.Get();
    // Stops the test here because the manager is dereferenced below; the prefab manager only has
    // to exist, so its check lets the test go on.
    ASSERT_NE(planets, nullptr) << "the board never placed Managers/PlanetManager";
    EXPECT_NE(PrefabManager::Instance.Get(), nullptr) << "the board never placed Managers/PrefabManager";
    EXPECT_EQ(Missing(planets->PlanetSprites, 1), "");
    // The three tables must run in parallel. With five planet sprites and four atmospheres, the
    // fifth planet would have no atmosphere of its own.
    EXPECT_EQ(planets->Atmospheres.size(), planets->PlanetSprites.size());
    EXPECT_EQ(planets->SurfaceTextures.size(), planets->PlanetSprites.size());
    const auto all = engine::FindObjectsOfType<Planet>(true);
    // Without a planet the loop below would check nothing and the test would pass.
    ASSERT_FALSE(all.empty());
    for (const Planet* planet : all) EXPECT_TRUE(planet->RandomizePlanet) << planet->gameObject()->name();
}

// ---- The lists at work -------------------------------------------------------------

// Each colour level above green dresses both flippers in its own skins.
TEST_F(BoardContentTest, EveryColourLevelDressesTheFlippers) {
    Flipper2d* left = state->FlipperLeft.Get();
    ASSERT_NE(left, nullptr);
    // Row order follows the levels, with level 1 in row 0; level 2 therefore reads skins[1], the
    // red pair.
    const engine::Sprite* skins[][2] = {{state->YellowActive, state->YellowInactive},
                                        {state->RedActive, state->RedInactive},
                                        {state->BlueActive, state->BlueInactive}};
    for (int level = 1; level <= 3; ++level) {
        state->SetBaseState(level);
        // Both flippers are checked after each change of level, so one that kept its former skin
        // is caught.
        for (const Flipper2d* flipper : {left, state->FlipperRight.Get()}) {
            ASSERT_NE(flipper, nullptr);
            const engine::SpriteRenderer* picture = flipper->FlipperSprite.Get();
            ASSERT_NE(picture, nullptr);
            const engine::Sprite* shown = picture->sprite();
            // Needed beside the next check: if a skin in the table were empty too, a picture
            // without a sprite would compare equal to it.
            EXPECT_NE(shown, nullptr) << "level " << level;
            // Either skin of the pair passes, since the test does not fix whether the flipper is
            // active at this moment.
            EXPECT_TRUE(shown == skins[level - 1][0] || shown == skins[level - 1][1]) << "level " << level;
        }
    }
}

// Past the last multiplier sign the ball multiplier stops at that sign.
TEST_F(BoardContentTest, MultiplierSignsCapTheBallMultiplier) {
    const ScoreManager* score = ScoreManager::Instance.Get();
    ASSERT_NE(score, nullptr);
    // An empty list would turn the expected value below into -1.
    ASSERT_FALSE(score->Multipliers.empty());
    // The level has to lie beyond the last sign's index, or the cap would not be what is measured.
    state->SetBaseState(40);
    // The highest multiplier is the last index, not the count: six signs give 5.
    EXPECT_EQ(Ball2d::GlobalScoreMultiplier, static_cast<int>(score->Multipliers.size()) - 1);
}

// ---- Templates and devices on the board -----------------------------------------------

// An object's signature: its tag and the kinds of the components on it.
struct Signature {
    std::string tag;
    // Being a set, it records a kind once even if the object carries several components of it.
    std::set<std::type_index> kinds;
};

Signature SignatureOf(const engine::GameObject& object) {
    Signature signature{object.tag(), {}};
    // The dereference makes typeid report the component's run-time class. Kinds are therefore
    // matched exactly, and a derived class does not stand in for its base.
    for (const auto& component : object.components()) signature.kinds.insert(std::type_index(typeid(*component)));
    return signature;
}

// Templates spawned on demand are placed through the parts that spawn them.
bool SpawnedByAPlacedPart(const engine::Template* part) {
    // Compares addresses, so the match is with the very template the registry returned and not
    // with one that looks alike.
    for (const BallCustomTrail* trail : engine::FindObjectsOfType<BallCustomTrail>(true))
        if (trail->TrailParticle == part) return true;
    for (const ParticleBasedTrail* trail : engine::FindObjectsOfType<ParticleBasedTrail>(true))
        if (trail->TrailParticle == part) return true;
    for (const BallGenerator2d* generator : engine::FindObjectsOfType<BallGenerator2d>(true))
        if (generator->ballPrefab == part) return true;
    return false;
}

// A template counts as placed when some object of the built scene has its
// root's tag and every kind of component its root carries, or when a placed
// part spawns it.
TEST_F(BoardContentTest, EveryTableAndManagerTemplateIsPlaced) {
    std::vector<Signature> scene;
    // Empty entries and destroyed objects are left out, so a part that is already gone cannot
    // count as placed.
    for (const engine::GameObject* object : rt().allObjects())
        if (object && !object->IsDestroyed()) scene.push_back(SignatureOf(*object));

    std::vector<std::string> names(std::begin(content::kTableTemplates), std::end(content::kTableTemplates));
    // These names are listed by hand; a further manager is checked only once its name is added
    // here or to the table list.
    for (const char* manager : {"Managers/MusicManager", "Managers/PoolManager", "Managers/AnimationsManager",
                                "Managers/PlanetManager", "Managers/PrefabManager", "Managers/PowerPanel"})
        names.emplace_back(manager);

    // The probes are built only now, after the scene was read.
    for (const std::string& name : names) {
        const engine::Template* part = rt().registry().FindTemplate(name);
        ASSERT_NE(part, nullptr) << name << " is not registered";
        // Such a template need not have an object in the scene yet, so the search by signature is
        // skipped for it.
        if (SpawnedByAPlacedPart(part)) continue;
        // The scene's signatures were copied by value beforehand, so this new object cannot count
        // as its own placement.
        const engine::GameObject* probe = part->build();
        ASSERT_NE(probe, nullptr) << name;
        const Signature wanted = SignatureOf(*probe);
        bool placed = false;
        for (const Signature& candidate : scene) {
            if (candidate.tag != wanted.tag) continue;
            bool all = true;
            // A subset test: the scene object may carry more than the template's root. Wanted
            // kinds A and B match an object with A, B and C, but not one with A and C.
            for (const std::type_index& kind : wanted.kinds) all = all && candidate.kinds.count(kind) > 0;
            // Once an object has matched, later ones that fail cannot undo it.
            placed = placed || all;
        }
        // Does not end the loop, so one run names every template that is not placed; an
        // unregistered name above ends the test at once.
        EXPECT_TRUE(placed) << name << " is registered but never placed on the board";
    }
}

// The class is a template argument and cannot be picked from a list at run time, so the table
// below calls this once per device and stores the result beside its name.
template <class T>
std::size_t Count() {
    return engine::FindObjectsOfType<T>(true).size();
}

TEST_F(BoardContentTest, EveryBallZoneAndTableDeviceStandsOnTheBoard) {
    const struct {
        const char* name;
        std::size_t count;
    } devices[] = {
        {"BaseTrigger (rolling surface)", Count<BaseTrigger>()},
        {"InsideRamp", Count<InsideRamp>()},
        {"SpeedDampen", Count<SpeedDampen>()},
        {"IgnoreBoxesArea", Count<IgnoreBoxesArea>()},
        {"BallInGameTrigger", Count<BallInGameTrigger>()},
        {"BallInAreaTrigger", Count<BallInAreaTrigger>()},
        {"SetAttachedObjectsStateOnTrigger", Count<SetAttachedObjectsStateOnTrigger>()},
        {"DisableObjectsOnTrigger", Count<DisableObjectsOnTrigger>()},
        {"GameOverZone", Count<GameOverZone>()},
        {"BaseAreaEffector", Count<BaseAreaEffector>()},
        {"DisableAfterIntro", Count<DisableAfterIntro>()},
        {"TiltBar", Count<TiltBar>()},
        {"DontGoThroughThings", Count<DontGoThroughThings>()},
        {"ImpactTrigger", Count<ImpactTrigger>()},
        {"AbsorbImpact", Count<AbsorbImpact>()},
        {"PostPass", Count<PostPass>()},
        {"ExtraFlipper", Count<ExtraFlipper>()},
        {"SaverBall", Count<SaverBall>()},
        {"PowerPanelController", Count<PowerPanelController>()},
        {"MiniPlunger", Count<MiniPlunger>()},
        {"BreakoutBumper", Count<BreakoutBumper>()},
        {"FlipperVicinity", Count<FlipperVicinity>()},
        {"EnableForMultiball", Count<EnableForMultiball>()},
        {"ParticleBasedTrail", Count<ParticleBasedTrail>()},
        {"AnimatedTrailParticle", Count<AnimatedTrailParticle>()},
        {"BallCustomTrail", Count<BallCustomTrail>()},
        {"Point", Count<Point>()},
        {"FollowPath", Count<FollowPath>()},
        {"PutBallOnPath", Count<PutBallOnPath>()},
    };
    // One object is enough; the check covers presence, not the right number or position.
    for (const auto& device : devices) EXPECT_GT(device.count, 0u) << device.name << " is never placed";
}

// The rolling surfaces cover the two ramps and the orbit: some on the ramp
// balls' layer, some on the lower floor's.
TEST_F(BoardContentTest, RollingSurfacesLieOnTheRampsAndTheOrbit) {
    int onRamps = 0;
    int onLowerFloor = 0;
    for (const BaseTrigger* surface : engine::FindObjectsOfType<BaseTrigger>(true)) {
        const int layer = surface->gameObject()->layer();
        // A surface on any other layer adds to neither count.
        if (layer == GlobalDeclarations::Layers::Ramp) ++onRamps;
        if (layer == 0) ++onLowerFloor;
    }
    // Both limits are minimums. Three surfaces on the ramp layer and two on layer 0 pass here and
    // fail the next check.
    EXPECT_GE(onRamps, 2);
    EXPECT_GE(onLowerFloor, 3);
}

}  // namespace

namespace {

// The multiball gate lets the balls out and the wall flipper, which otherwise
// moves only with a ball near it, works for the rest of the multiball.
TEST_F(BoardContentTest, MultiballWakesTheWallFlipper) {
    const EnableForMultiball* devices = EnableForMultiball::Instance.Get();
    ASSERT_NE(devices, nullptr);
    ASSERT_FALSE(devices->FlipperVicinities.empty()) << "the board lists no zone for multiball to wake";
    std::vector<Flipper2d*> sleepers;
    // Gathers the flippers of all listed zones into one list. A flipper named by two zones appears
    // twice, which only repeats its checks.
    for (const auto& zone : devices->FlipperVicinities)
        for (const auto& flipper : zone->AffectedFlippers) sleepers.push_back(flipper.Get());
    ASSERT_FALSE(sleepers.empty());
    for (const Flipper2d* flipper : sleepers) {
        // Starting conditions: the flipper depends on a nearby ball and has none. If the flag were
        // already set, the final check would pass without the gate doing anything.
        ASSERT_TRUE(flipper->IsVicinityEnabled);
        ASSERT_FALSE(flipper->_ballsInVicinity);
    }

    auto gates = engine::FindObjectsOfType<MultiBallGate>(true);
    // The test drives gates[0], so with a second gate it would be unclear which one the result
    // belongs to.
    ASSERT_EQ(gates.size(), 1u);
    MultiBallGate* gate = gates[0];
    BallGenerator2d* generator = BallGenerator2d::Instance.Get();
    generator->SpawnBallAtPosition({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false);
    Step();
    // Takes the last entry of the list as the ball just spawned.
    Ball2d* ball = generator->ballInGameList.back().Get();
    gate->OpenGate();
    // The trigger handler is called directly with the ball's collider, so the result does not
    // depend on the ball rolling into the gate. The gate is opened first.
    gate->OnTriggerEnter2D(*ball->GetComponent<engine::Collider2D>());
    // Plays one second in steps of a thirtieth, about 30 steps, before the outcome is read.
    StepSeconds(1.0, 1.0 / 30.0);
    // Checked ahead of the flippers, so a multiball that did not start is reported as such and not
    // as a sleeping flipper.
    ASSERT_TRUE(generator->IsMultiBall);
    // The flag was false for these same flippers at the start, so finding it set shows that it
    // changed during the test.
    for (const Flipper2d* flipper : sleepers) EXPECT_TRUE(flipper->_ballsInVicinity);
}

}  // namespace
