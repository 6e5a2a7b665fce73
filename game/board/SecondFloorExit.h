#pragma once
// The way off the second floor: a ball that enters or leaves (as set) drops
// back to the lower floor at once, shrinks and swells back as it falls, and
// keeps drawing above the floor for a moment. The floor hides itself once no
// ball is counted on it any more.
//
// The balls on the second floor are one list for the whole board. It starts
// empty with each board, and a ball that goes without leaving through an
// exit (lost, removed with the board's balls) drops out of it, so the floor
// can never stay shown for a ball that is gone.

#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

namespace orvane {

class Ball2d;

class SecondFloorExit : public VantorBehaviour2D {
public:
    SecondFloorExit();

    // The balls on the second floor; missing until an exit wakes.
    static std::optional<std::vector<engine::Ref<engine::GameObject>>> BallsInSecondFloor;
    static void ResetStatics();

    std::string SortOrderLayerAfterRamp = "Default";
    bool IgnoreLayer = false;
    bool OnEnter = false;
    bool OnExit = true;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void ChangeOrderAndLayer(engine::GameObject* other);

    // Takes the ball off the list; whether it was on it.
    static bool RemoveBall(const engine::GameObject* ball);
    // Drops the entries of balls that no longer exist; how many went.
    static int ForgetGoneBalls();
    static bool NoBallUpstairs();
    // The floor's fade-out, as every way down asks for it.
    static void FadeOutSecondFloor();

    engine::Routine _PlaceInLowerFloor(engine::Ref<Ball2d> ball, float delay);

private:
    // The board the list belongs to; a list met by an exit of another board
    // is left over from the last one and starts again empty.
    static engine::Ref<engine::GameObject> _listBoard;
};

}  // namespace orvane
