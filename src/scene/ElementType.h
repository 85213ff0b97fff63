#pragma once
// The kind of a document item: a 32-bit number shared by the whole system. The numbers
// are compared across subsystems and stored in files (key "enElementType"); each class
// sets its own value (0 a plain element, 15 a pattern, 42 a topstitch style, ...).
// Element::GetTypeName names the values that have a name.

#include <cstdint>

namespace Tessaline {

enum ElementType : int32_t {};

} // namespace Tessaline
