#include "animation/AnimationControllerStatus.h"

namespace Tessaline {

AnimationControllerStatus::~AnimationControllerStatus() = default;

} // namespace Tessaline
