#include "game/table/Point.h"

namespace orvane {

Point::Point() {
    // A marker never needs a frame callback.
    callbackFlags_ = 0;
}

}  // namespace orvane
