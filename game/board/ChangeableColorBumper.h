#pragma once
// A bumper that changes its picture at every hit, cycling through its sprites.

#include <vector>

#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collision2D;
class Sprite;
}  // namespace engine

namespace orvane {

class ChangeableColorBumper : public VantorBehaviour2D {
public:
    ChangeableColorBumper();

    std::vector<engine::Sprite*> BumperSprites;
    int StartingIndex = 0;

    int CurrentIndex() const { return _currentIndex; }

    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

private:
    void ShowCurrent();

    int _currentIndex = 0;
    int _maxIndex = 0;
};

}  // namespace orvane
