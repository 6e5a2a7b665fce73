/*
 * Registers the board content by passing one registry to the base, level board, open level and
 * scene.
 */
#include "content/Content.h"
#include "content/boards/BoardContent.h"

namespace content {

void RegisterBoards(engine::Registry& registry) {
    board::RegisterOrvaneBase(registry);
    board::RegisterOrvaneLevelBoard(registry);
    board::RegisterOpenLevel(registry);
    board::RegisterOrvaneBoardScene(registry);
}

}  // namespace content
