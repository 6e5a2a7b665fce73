// The collectibles of the level board: a row of coins across the lower
// playfield, the coins the rainbow road's ramp shows along the right ramp,
// and an arc of energy atoms above the centre.
//
// A block finds its coins once, when it is first set up, so its coin spawn
// points must have placed their coins under it by then. Objects built here
// wake in the order they were made, parents before children: each block's
// spawn points are therefore made first, beside the block, and moved under it
// once it exists.

#include <string>
#include <vector>

#include "content/boards/LevelFeatures.h"
#include "content/boards/NeonPieces.h"
#include "content/boards/OrvaneBoardGeometry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/board/CoinSpawnPoint.h"
#include "game/board/CurrencyBlock.h"
#include "game/board/EnergyBlock.h"
#include "game/board/EnergySpawnPoint.h"
#include "game/core/GlobalDeclarations.h"

namespace content::board {

namespace {

using GD = orvane::GlobalDeclarations;

struct CoinPlace {
    Point at;
    bool red = false;
};

// The row across the lower playfield, the red coin in the middle.
const std::vector<CoinPlace> kLowerRow = {
    {{-1.8f, -3.7f}}, {{-0.9f, -3.7f}}, {{0.0f, -3.7f}, true}, {{0.9f, -3.7f}}, {{1.8f, -3.7f}}};

// Up the right ramp, bottom to top.
const std::vector<CoinPlace> kRampCoins = {{{4.9f, 2.0f}}, {{4.9f, 3.4f}}, {{4.9f, 4.8f}}, {{4.9f, 6.2f}}};

// An arc over the centre, between the multiball gate below and the bumper above.
const std::vector<Point> kEnergyArc = {{-2.2f, 1.4f}, {-1.2f, 2.05f}, {0.0f, 2.3f}, {1.2f, 2.05f}, {2.2f, 1.4f}};

// The coin's size on the board, as the spawn point's scale hands it over.
constexpr float kCoinSize = 0.6f;
constexpr int kCollectibleOrder = 20;
constexpr float kCoinStagger = 0.12f;
constexpr float kAtomStagger = 0.15f;

// The spawn points' sprites only carry the drawing order and layer over to
// what they place; they go before anything is drawn.
GameObject* Marker(const std::string& name, Transform* parent, Point at) {
    GameObject* marker = MakeObject(name, parent, Vector3(at.x, at.y, 0.0f));
    marker->SetLayer(GD::Layers::SceneObjects);
    auto* sprite = marker->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingLayerName(GD::SortingLayers::BoardElements);
    sprite->SetSortingOrder(kCollectibleOrder);
    sprite->SetEnabled(false);
    return marker;
}

// Keeps an object switched off from the start while letting everything under
// it wake first: the block's coins are placed, then the block waits to be shown.
class HideWhenBuilt final : public engine::Behaviour {
public:
    HideWhenBuilt() { callbackFlags_ = 0; }
    engine::Ref<GameObject> Target;
    void Awake() override {
        if (GameObject* target = Target.Get()) target->SetActive(false);
        engine::Destroy(gameObject());
    }
};

// A hidden block is switched off once its coins are placed and before it wakes
// itself; whatever shows it later sets its coins up then.
orvane::CurrencyBlock* BuildCoinBlock(const std::string& name, Transform* parent, const std::vector<CoinPlace>& coins,
                                      bool hidden) {
    std::vector<GameObject*> points;
    for (std::size_t i = 0; i < coins.size(); ++i) {
        GameObject* point = Marker(name + "Coin" + std::to_string(i), parent, coins[i].at);
        point->transform()->SetLocalScale(Vector3(kCoinSize, kCoinSize, 1.0f));
        point->AddComponent<orvane::CoinSpawnPoint>()->IsRedCoin = coins[i].red;
        points.push_back(point);
    }
    HideWhenBuilt* hider = hidden ? MakeObject(name + "Hider", parent)->AddComponent<HideWhenBuilt>() : nullptr;
    GameObject* blockObject = MakeObject(name, parent);
    if (hider) hider->Target = blockObject;
    for (GameObject* point : points) point->transform()->SetParent(blockObject->transform(), true);
    auto* block = blockObject->AddComponent<orvane::CurrencyBlock>();
    block->DelayBetweenCoins = kCoinStagger;
    return block;
}

void BuildLowerRow(Transform* board) { BuildCoinBlock("LowerCoins", board, kLowerRow, false); }

void BuildRampCoins(Transform* board) {
    orvane::CurrencyBlock* block = BuildCoinBlock("RampCoins", board, kRampCoins, true);
    // Shown again with every ramp activation, so it must outlive its first round.
    block->DestroyOnDeath = false;
}

void BuildEnergyArc(Transform* board) {
    GameObject* blockObject = MakeObject("EnergyAtoms", board);
    for (std::size_t i = 0; i < kEnergyArc.size(); ++i) {
        GameObject* point = Marker("Atom" + std::to_string(i), blockObject->transform(), kEnergyArc[i]);
        point->AddComponent<orvane::EnergySpawnPoint>();
    }
    auto* block = blockObject->AddComponent<orvane::EnergyBlock>();
    block->DelayBetweenCoins = kAtomStagger;
    // The atoms come back when the mission completes: the block counts them again.
    block->DestroyOnDeath = false;
}

}  // namespace

void BuildCollectibleFeatures(const LevelBoardParts& parts) {
    if (!parts.board) return;
    BuildLowerRow(parts.board);
    BuildRampCoins(parts.board);
    BuildEnergyArc(parts.board);
}

}  // namespace content::board
