#include "block/PatternBlockManager.h"

namespace Tessaline {

PatternBlockManager::PatternBlockManager() = default;

PatternBlockManager::~PatternBlockManager() = default;

} // namespace Tessaline
