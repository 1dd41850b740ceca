#pragma once

namespace brindlemar {

/// How rare a permanent card is.
enum class CardRarity { COMMON, RARE, LEGENDARY };

}  // namespace brindlemar
