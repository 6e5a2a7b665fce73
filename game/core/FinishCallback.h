#pragma once
// The completion callback of the helper library's move and scale routines:
// no arguments, no result, called once when the routine ends.

#include <functional>

namespace orvane {

using FinishCallback = std::function<void()>;

}  // namespace orvane
