#include "game/core/EnableButtonDelayed.h"

#include "engine/routine/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace orvane {

// The routine does the work.
EnableButtonDelayed::EnableButtonDelayed() { callbackFlags_ = 0; }

void EnableButtonDelayed::Start() {
    _button = GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) button->SetInteractable(false);
    // On the scheduler rather than on this behaviour: a panel hidden before
    // the delay is over would stop an engine routine, and since this one runs
    // only from the first frame, the button would stay dead once shown again.
    StartHandledCoroutine(CR_EnableButton(), engine::Segment::RealtimeUpdate);
}

engine::Routine EnableButtonDelayed::CR_EnableButton() {
    co_await engine::WaitForSecondsRealtime(EnableIn);
    if (engine::Button* button = _button.Get()) button->SetInteractable(true);
}

}  // namespace orvane
