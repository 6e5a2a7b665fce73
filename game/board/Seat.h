#pragma once
// One theater seat on the second floor. An ordinary seat breaks with one hit
// of a ball; a golden one takes two, the first turning it into an
// ordinary-looking seat. Every hit pays, throws sparkles and shards and
// pushes the ball back with the block push; a broken seat is counted by the
// seat controller half a second after the breaking hit.
//
// Whether a seat is golden is drawn at every reset, more often on a board of
// a higher colour level.

#include "engine/scene/Math.h"
#include "engine/scene/MethodTable.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collision2D;
class Sprite;
}  // namespace engine

namespace orvane {

class Seat : public VantorBehaviour2D {
public:
    Seat();

    // The seat ignores hits while set.
    bool IsHit = false;
    bool IsGold = false;

    // Draws the seat again (golden or not) and makes it whole.
    void Reset();
    // The golden rule: a draw from 0..99 above this makes a golden seat.
    static bool IsGoldenDraw(int draw, int baseState) { return draw > 80 - 20 * baseState; }

    int TimesHit() const { return _timesHit; }

    void Start() override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;

    // By name: "RestoreHit" re-arms the seat after a golden hit; "Recycle"
    // tells the controller that the seat is broken.
    void RestoreHit();
    void Recycle();

    const engine::MethodTable* Methods() const override;

private:
    void DoCollision(engine::Collision2D& collision);
    void CommonCollisionCode(engine::Collision2D& collision, engine::Vector2 point, engine::Vector2 normal);
    void SetSeatSprite(engine::Sprite* sprite);
    void SpawnImpactEffects(engine::GameObject* sparkles, engine::GameObject* shards, engine::Vector2 point,
                            engine::Vector2 normal);

    int _timesHit = 0;
};

}  // namespace orvane
