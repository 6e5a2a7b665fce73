#include "game/board/SwitchGroup.h"

namespace orvane {

void SwitchGroup::ResetGroup() {}

}  // namespace orvane
