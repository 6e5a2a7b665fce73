#pragma once
// The registry of the theater's seats and the theater mission. Seats report
// themselves on their first frame and report each breaking hit half a second
// later; when the last seat is down the controller completes the "clear the
// theater" mission. The seats come back the next time the second floor is
// shown, once the mission manager marks the theater for a reset (seats and
// theater balloons both cleared).
//
// The seats stand on the second floor, which may be hidden when the board is
// built, and a behaviour under a hidden parent neither wakes nor starts until
// it is shown. So the controller stands on the always-shown board and, on its
// own first frame, registers every seat below SeatsRoot (hidden ones too);
// a seat that then starts and reports itself again is not counted twice.
//
// One per board scene; it publishes itself in Instance when it wakes.

#include <vector>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Transform;
}  // namespace engine

namespace orvane {

class Seat;

class SeatController : public VantorBehaviour2D {
public:
    SeatController();

    static engine::Ref<SeatController> Instance;

    // Set in the scene: where the seats stand (may be hidden). Optional.
    engine::Ref<engine::Transform> SeatsRoot;

    // The registered seats, in registration order.
    std::vector<engine::Ref<Seat>> Seats;

    // Appends a seat not yet registered and counts it as whole.
    void AddSeatToList(Seat* newSeat);
    // One seat broken; completes the theater mission at the last one.
    void HitSeat();
    // Brings every seat back, only while the theater is marked for a reset.
    void ResetSeats();

    int TotalSeats() const { return _totalSeats; }
    int CurrentSeats() const { return _currentSeats; }

    void Awake() override;
    void Start() override;

    static void ResetStatics();

private:
    void CompleteTheater();

    int _totalSeats = 0;
    int _currentSeats = 0;
};

}  // namespace orvane
