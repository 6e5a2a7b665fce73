/*
 * Defines the shared tutorial flag, which starts false, and its reset.
 */
#include "game/missions/ControlsTutorial.h"

namespace orvane {

bool ControlsTutorial::TutorialIsActive = false;

void ControlsTutorial::ResetStatics() { TutorialIsActive = false; }

}  // namespace orvane
