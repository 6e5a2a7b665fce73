#pragma once
// One row of the enemy manager's splatter table. Rows are found by their
// position in the table, so EnemyType is only a label for the designer.

#include <vector>

#include "game/core/GlobalDeclarations.h"

namespace engine {
class Sprite;
}

namespace orvane {

struct EnemySplatterConfig {
    GlobalDeclarations::InvaderType EnemyType = GlobalDeclarations::InvaderType::Other;
    std::vector<engine::Sprite*> Splatters;
};

}  // namespace orvane
