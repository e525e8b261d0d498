// A character's gender as set on its template; nothing behaves differently by it.
#pragma once

namespace Kelbo::Common {

enum class GenderType : int { Null = 0, Male = 1, Female = 2 };

}  // namespace Kelbo::Common
