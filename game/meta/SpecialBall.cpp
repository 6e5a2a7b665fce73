#include "game/meta/SpecialBall.h"
