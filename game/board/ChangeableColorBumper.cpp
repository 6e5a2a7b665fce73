/*
 * Steps a bumper's renderer through a list of sprites, one per collision, from the index that
 * Start settles.
 */
#include "game/board/ChangeableColorBumper.h"

#include "engine/render/SpriteRenderer.h"

namespace orvane {

ChangeableColorBumper::ChangeableColorBumper() { callbackFlags_ = 0; }

void ChangeableColorBumper::Start() {
    // An empty list gives -1 here, which makes ShowCurrent return before it indexes.
    _maxIndex = static_cast<int>(BumperSprites.size()) - 1;
    // A starting index outside the list starts the cycle at its first sprite.
    _currentIndex = StartingIndex >= 0 && StartingIndex <= _maxIndex ? StartingIndex : 0;
    ShowCurrent();
}

void ChangeableColorBumper::OnCollisionEnter2D(engine::Collision2D&) {
    if (BumperSprites.empty()) return;
    // With three sprites the index runs 0, 1, 2 and back to 0.
    _currentIndex = _currentIndex >= _maxIndex ? 0 : _currentIndex + 1;
    ShowCurrent();
}

void ChangeableColorBumper::ShowCurrent() {
    if (_currentIndex < 0 || _currentIndex > _maxIndex) return;
    if (engine::SpriteRenderer* renderer = spriteRenderer())
        renderer->SetSprite(BumperSprites[static_cast<std::size_t>(_currentIndex)]);
}

}  // namespace orvane
